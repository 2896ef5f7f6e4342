#pragma once

#include <QObject>

#include <functional>

class QEvent;

// The application-wide input filter of the main window. While an animation or an automatic sequence
// runs, mouse, keyboard and command input is dropped before any widget sees it (never queued and
// replayed later), while paint, timer and activation events pass, so the table and the clock keep
// updating. A pause of a sequence (fnWaitMs) drops the same input and the wheel, in any mode. While an
// information overlay waits, the first press or key only ends the overlay.

enum class TInputFilterMode {
    Normal, // every event goes where it is sent
    BlockInput, // mouse, keyboard and command input is dropped
    EndsOverlay // the first press or key ends the overlay and is dropped
};

// The mode the program returns to when a sequence ends (the saved message hook of the start-up).
extern TInputFilterMode gSavedOnMessage;

// Installs the filter on the application once (the program entry and window tests call it); further
// calls do nothing.
void fnInstallInputFilter();

// Whether input is being dropped now: the mode blocks input, or a pause of a sequence runs (fnWaitMs).
bool fnInputBlocked();

// The mode in force, and switching it. The routine that switches a filter in puts gSavedOnMessage back
// when it ends.
TInputFilterMode fnInputFilterMode();
void fnSetInputFilterMode(TInputFilterMode mode);
void fnBlockInput();
void fnRestoreSavedOnMessage();
void fnInstallOverlayFilter();

// Whether the block-input filter drops the event: presses, releases, double clicks and moves of the
// mouse (also on the window frame), keys, shortcuts and context-menu requests. The wheel passes.
bool AppMessageBlockInput(const QEvent& event);

// Whether the overlay filter takes the event: a press of any mouse button (also on the window frame)
// or a key press ends the overlay through CancelOverlay and is dropped; everything else passes.
bool AppMessageEndsOverlay(const QEvent& event);

// Ends the overlay state: clears the end-display flag (the result: whether it was set) and switches
// the piles-information and hidden-cards views off.
bool CancelOverlay();

// Called when CancelOverlay ends a showing end display, so that the wait for it ends at once; an empty
// handler (the default) does nothing.
void fnSetOverlayEndedHandler(std::function<void()> handler);

// Called when the filter mode returns to normal, and when a pause ends while the mode is normal; the
// main window uses it to carry out a close that was asked for while input was blocked.
using TInputRestoredHandler = void (*)();
void fnSetInputRestoredHandler(TInputRestoredHandler handler);

// The event filter object itself (exposed for tests that install it on a single widget).
class TAppInputFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
