#pragma once

#include "foundation/program_state.h"

#include <functional>
#include <string>

// The work of the main window's one-second timer: the game clock and the pile hint under a pointer that
// moved. Also the relayout of a window resize: its first half runs in the resize handler, its second half
// as soon as the events of the resize have been handled (so that a series of resizes delivered together
// costs one card-size computation, and the grown area is drawn within a frame); a relayout held back by
// a pause of a sequence is completed by a later tick. The window steps go through hooks so the logic runs
// without a window.

// The elapsed game time from the clock start to now, both times of day (fractions of a day), as
// "h:nn:ss". A now earlier than the start means midnight has passed since the start.
std::string fnElapsedClockText(TDateTime start, TDateTime now);

// The current time of day as a fraction of a day.
TDateTime fnTimeOfDayNow();

struct TClockHooks {
    // The time of day now. Optional: unset, the system clock, which is what the window would answer;
    // tests set it to run the clock over midnight.
    std::function<TDateTime()> Now;
    // First half of the relayout, at the resize: the table images sized for the window; during the
    // start-up only the status bar is placed.
    std::function<void()> ResizeTableBuffers;
    std::function<void()> LayoutStatusBar;
    // Asks the window to complete the pending relayout once the events of the resize have been handled.
    std::function<void()> ScheduleRelayout;
    // Second half: the score and time panel placed, the card size chosen for the window,
    // the table's scroll bar fitted (true when it repainted the table) and the table repainted.
    std::function<void()> PlaceScoreTimePanel;
    std::function<void()> AutoSelectCardSize;
    std::function<bool()> UpdateScrollBar;
    std::function<void()> RepaintTable;
};
extern TClockHooks gClockHooks;

// The resize handler's bookkeeping (TfrmMain.FormResize): the highlight state remembered and switched
// off during a game, then either the status bar placed (start-up) or the relayout marked pending, the
// table images resized at once and the second half scheduled.
void fnNoteWindowResize();

// The second half of a pending relayout, unless the start-up (before the first activation) or a pause of
// a sequence holds it back: the score panel placed, the card size chosen, the scroll bar fitted, the
// table repainted and the highlight state given back.
void fnCompletePendingRelayout();

// Whether a tick has work: the clock runs (a game in progress) or a relayout is pending. The window runs
// its timer only then, and not while it is minimized: nobody sees the clock, and the time it shows
// is brought up to date when the window comes back and before the window closes (the time shown is
// the time the game's records keep).
bool fnClockTickHasWork();

// The elapsed time of the running clock shown (the first step of a tick); nothing when the clock does not
// run.
void fnShowClockTime();

// The tick (TfrmMain.UpdateClock): the clock shown while it runs, the pile hint refreshed when
// `refreshHint` is set and the pointer moved, and a pending relayout completed. During a pause of a
// sequence only the clock is shown; the rest waits for a later tick.
void fnClockTick(bool refreshHint);
