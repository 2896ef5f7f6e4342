/*
 * Checks the clock text, the work put off after a window resize and the hints of the status bar
 * panels. The clock code reaches the window through the functions in gClockHooks; the fixture
 * replaces them with counters, so the tests see how often each job ran without having a window. A
 * resize is noted first and finished later, by the relayout call and the next tick.
 */
#include "play/session/headless_session.h"
#include "foundation/program_state.h"
#include "model/main_game.h"
#include "rendering/status_bar.h"
#include "ui/clock_timer.h"
#include "ui/status_bars.h"

#include <gtest/gtest.h>

namespace {

TDateTime fnAt(int h, int m, int s)
{
    // A time is a fraction of a day: 12:00:00 gives 43200 / 86400.0 = 0.5. With a whole-number
    // divisor each time of day would come out as 0.
    return (h * 3600 + m * 60 + s) / 86400.0;
}

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gMainGame = std::make_unique<TMainGame>();
        gClockHooks = {};
        gClockHooks.AutoSelectCardSize = [this] { ++cardSizeRuns; };
        gClockHooks.ResizeTableBuffers = [this] { ++bufferResizes; };
        gClockHooks.LayoutStatusBar = [this] { ++statusLayouts; };
        gClockHooks.RepaintTable = [this] { ++repaints; };
        gClockHooks.ScheduleRelayout = [this] { ++schedules; };
        fnSetFlag(kFlagGameInProgress, true);
    }
    // The hooks capture this fixture, so they must not outlive it.
    void TearDown() override { gClockHooks = {}; }
    // The flags, times and the game object go back as they were.
    TProgramStateGuard mGuard;
    int cardSizeRuns = 0;
    int bufferResizes = 0;
    int statusLayouts = 0;
    int repaints = 0;
    int schedules = 0;
};

} // namespace

TEST(ClockText, ElapsedTimeAcrossMidnightAndOnBoundaries)
{
    // The start is later in the day than the end, so midnight lies between them: 30 + 30 seconds
    // give one minute.
    EXPECT_EQ(fnElapsedClockText(fnAt(23, 59, 30), fnAt(0, 0, 30)), "0:01:00");
    EXPECT_EQ(fnElapsedClockText(fnAt(10, 0, 0), fnAt(10, 0, 0)), "0:00:00");
    EXPECT_EQ(fnElapsedClockText(fnAt(8, 0, 0), fnAt(9, 2, 5)), "1:02:05");
    EXPECT_EQ(fnElapsedClockText(fnAt(0, 0, 1), fnAt(23, 59, 59)), "23:59:58");
}

TEST_F(ClockTest, TickShowsTheRunningClock)
{
    fnSetFlag(kFlagClockRunning, true);
    fnSetTime(kTimeClockStart, fnAt(23, 59, 30));
    gClockHooks.Now = [] { return fnAt(0, 0, 30); };
    fnClockTick(true);
    EXPECT_NE(gCaptionTexts.Time.find("0:01:00"), std::string::npos) << gCaptionTexts.Time;
}

TEST_F(ClockTest, SeveralResizesBeforeTheRelayoutGiveOneAndHighlightsComeBack)
{
    gMainGame->HighlightEnabled = 0;
    for (int i = 0; i < 3; ++i)
        fnNoteWindowResize();
    EXPECT_EQ(bufferResizes, 3);
    EXPECT_EQ(schedules, 3);
    EXPECT_EQ(gMainGame->HighlightEnabled, 0);
    fnCompletePendingRelayout();
    fnClockTick(true);
    // The tick after the finished relayout must not lay the table out again, hence one run for
    // three resizes.
    EXPECT_EQ(cardSizeRuns, 1);
    EXPECT_EQ(repaints, 1);
    // After two or more resizes within a tick the highlights come back switched on.
    EXPECT_EQ(gMainGame->HighlightEnabled, 1);
}

TEST_F(ClockTest, OneResizeRestoresTheHighlightStateItHad)
{
    gMainGame->HighlightEnabled = 0;
    fnNoteWindowResize();
    fnClockTick(true);
    EXPECT_EQ(gMainGame->HighlightEnabled, 0);
    gMainGame->HighlightEnabled = 1;
    fnNoteWindowResize();
    // Highlights stay off between the resize and the tick that restores them.
    EXPECT_EQ(gMainGame->HighlightEnabled, 0);
    fnClockTick(true);
    EXPECT_EQ(gMainGame->HighlightEnabled, 1);
}

TEST_F(ClockTest, DuringStartUpAResizeOnlyPlacesTheStatusBarAndIsLaidOutAfterTheFirstActivation)
{
    fnSetFlag(kFlagFirstActivationPending, true);
    fnNoteWindowResize();
    fnClockTick(true);
    fnCompletePendingRelayout();
    EXPECT_EQ(statusLayouts, 1);
    EXPECT_EQ(bufferResizes, 0);
    EXPECT_EQ(schedules, 0);
    EXPECT_EQ(cardSizeRuns, 0);
    fnSetFlag(kFlagFirstActivationPending, false);
    // The resize noted during start-up is still pending, so no new one is needed here.
    fnCompletePendingRelayout();
    EXPECT_EQ(cardSizeRuns, 1);
    EXPECT_EQ(repaints, 1);
}

TEST(StatusPanelHints, PanelUnderThePointer)
{
    struct Case {
        int x;
        const char* hint;
    };
    // The first panel ends at x 77, so 77 and 78 test both sides of its edge.
    const Case cases[] = {{0, "Type of card pile"}, {77, "Type of card pile"}, {78, "Number of piles"},
        {157, "Number of cards"}, {300, "Rule"}, {600, "Number of redeals"}, {650, ""}, {696, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(fnStatusPanelHint(c.x, kStatusPanelWidths), c.hint) << c.x;
}
