#include "ui/clock_timer.h"

#include "foundation/stopwatch.h"
#include "model/main_game.h"
#include "rendering/status_bar.h"

#include <QTime>

#include <cmath>
#include <cstdio>

TClockHooks gClockHooks;

namespace {

constexpr double kSecondsPerDay = 86400.0;

template <typename F, typename... Args> void fnCall(const F& hook, Args... args)
{
    if (hook)
        hook(args...);
}

} // namespace

std::string fnElapsedClockText(TDateTime start, TDateTime now)
{
    const double elapsed = now >= start ? now - start : 1.0 - start + now;
    // Whole seconds; the rounding keeps a value a hair below a second boundary on that boundary.
    long long seconds = std::llround(std::floor(elapsed * kSecondsPerDay + 1e-6));
    if (seconds < 0)
        seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

TDateTime fnTimeOfDayNow()
{
    return QTime::currentTime().msecsSinceStartOfDay() / (kSecondsPerDay * 1000.0);
}

void fnNoteWindowResize()
{
    if (!gMainGame)
        return;
    TMainGame& game = *gMainGame;
    const bool playing = fnGetFlag(kFlagGameInProgress);
    // A held card's press switched the highlights off only until its release, which gives them back
    // from its own saved value; the state to come back to after the relayout is that one.
    if (playing && game.RelayoutPending == 0)
        game.HighlightBeforeResize = game.HeldCard != 0 ? game.SavedHighlightEnabled : game.HighlightEnabled;
    else
        game.HighlightBeforeResize = 1;
    if (playing)
        game.HighlightEnabled = 0;
    if (fnGetFlag(kFlagFirstActivationPending)) {
        // The table is laid out again only once the window is up, but the resize is remembered: a window
        // that grows between being shown and its first activation would otherwise keep a table and a
        // background painted for its former size.
        game.RelayoutPending = 1;
        fnCall(gClockHooks.LayoutStatusBar);
        return;
    }
    game.RelayoutPending = 1;
    fnCall(gClockHooks.ResizeTableBuffers);
    fnCall(gClockHooks.ScheduleRelayout);
}

void fnCompletePendingRelayout()
{
    if (!gMainGame)
        return;
    TMainGame& game = *gMainGame;
    if (game.RelayoutPending == 0 || fnGetFlag(kFlagFirstActivationPending) || fnPauseRunning())
        return;
    game.RelayoutPending = 0;
    fnCall(gClockHooks.PlaceScoreTimePanel);
    fnCall(gClockHooks.AutoSelectCardSize);
    const bool repainted = gClockHooks.UpdateScrollBar ? gClockHooks.UpdateScrollBar() : false;
    if (!repainted)
        fnCall(gClockHooks.RepaintTable);
    // While a card is held the highlights stay off; its release gives them back.
    if (fnGetFlag(kFlagGameInProgress) && game.HeldCard == 0)
        game.HighlightEnabled = game.HighlightBeforeResize;
}

bool fnClockTickHasWork()
{
    return gMainGame && (fnGetFlag(kFlagClockRunning) || gMainGame->RelayoutPending != 0);
}

void fnShowClockTime()
{
    if (!gMainGame || !fnGetFlag(kFlagClockRunning))
        return;
    const TDateTime now = gClockHooks.Now ? gClockHooks.Now() : fnTimeOfDayNow();
    fnShowTime(fnElapsedClockText(fnGetTime(kTimeClockStart), now));
}

void fnClockTick(bool refreshHint)
{
    if (!gMainGame)
        return;
    TMainGame& game = *gMainGame;
    if (fnGetFlag(kFlagClockRunning)) {
        fnShowClockTime();
        // A tick during a pause of a sequence only shows the time: the hint and a pending relayout
        // would draw on a table the sequence is still changing, so they wait for a later tick.
        if (!refreshHint || fnPauseRunning())
            return;
        const bool moved = game.MouseX != game.TimerMouseX || game.MouseY != game.TimerMouseY;
        if (moved && fnGetFlag(kFlagGameInProgress) && game.HeldCard == 0) {
            fnUpdatePileHint(false, game.MouseX, game.MouseY);
            game.TimerMouseX = game.MouseX;
            game.TimerMouseY = game.MouseY;
        }
    }
    fnCompletePendingRelayout();
}
