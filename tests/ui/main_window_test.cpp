#include "play/session/game_end.h"
#include "foundation/files.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "foundation/stopwatch.h"
#include "interaction/saved_games.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "platform/message_box.h"
#include "play/session/game_start.h"
#include "program_run.h"
#include "rendering/card_images.h"
#include "rendering/grid_slots.h"
#include "rendering/pile_drawing.h"
#include "rendering/status_bar.h"
#include "ui/chooser_form.h"
#include "ui/clock_timer.h"
#include "ui/input_filter.h"
#include "ui/main_window.h"
#include "ui/program_entry.h"
#include "ui/table_widget.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScrollBar>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <functional>

namespace {

// Resizes the main window and lets the events of the resize be handled: the relayout is done within a frame,
// without the clock's tick.
void fnResizeAndRelayout(int width, int height)
{
    frmMain->resize(width, height);
    fnWait(16);
}

// Every pile of the game on the table lies inside the client area: left of its right edge less the
// margin the choice keeps, and above the status bar, the tableau piles with all the cards dealt to them.
bool fnAllPilesFit(std::string& why)
{
    const int right = frmMain->ClientArea()->width() - 10;
    const int bottom = gMainGame->StatusBar->GetTop();
    auto inside = [&](const char* kind, int i, int x, int y, int depth) {
        if (x >= 0 && x + gCardWidth < right && y >= 0 && y + gCardHeight + depth < bottom)
            return true;
        why = std::string(kind) + " " + std::to_string(i) + " at " + std::to_string(x) + ","
            + std::to_string(y) + " card " + std::to_string(gCardWidth) + "x" + std::to_string(gCardHeight)
            + " in " + std::to_string(right) + "x" + std::to_string(bottom);
        return false;
    };
    for (int i = 0; i < gGameRules[Rule::TableauCount]; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const int cards = static_cast<int>(gFilaPiles.line(i).size() / 3);
        if (!inside("tableau", i, gFilaX[k], gFilaY[k], std::max(0, cards - 1) * gMainGame->FanUpY))
            return false;
    }
    for (int i = 0; i < gGameRules[Rule::FoundationCount]; ++i)
        if (!inside("foundation", i, gMainGame->GetFoundationX(i), gMainGame->GetFoundationY(i), 0))
            return false;
    for (int i = 0; i < std::min(gGameRules[Rule::StockGroupCount], 2); ++i)
        if (!inside("stock", i, gMainGame->GetStockX(i), gMainGame->GetStockY(i), 0))
            return false;
    return true;
}

} // namespace

// Without a game there is no card size to choose: the first game's choice loads the only card set.
TEST_F(ProgramRun, FirstStartOpensTheChooserBeforeAnyCardSetLoadsAndClosesCleanly)
{
    bool chooserSeen = false;
    bool windowShown = false;
    bool cardsLoaded = true;
    // As in a process of its own, no card image is left from an earlier run.
    for (QImage& image : gCardBitmaps)
        image = QImage();
    const int status = run([&] {
        QDialog* chooser = waitForModal();
        chooserSeen = chooser != nullptr && chooser->objectName() == QStringLiteral("frmOpenGame");
        windowShown = frmMain != nullptr && frmMain->isVisible();
        // The relayout of a resize before any game is chosen has no cards to size either.
        if (frmMain)
            fnResizeAndRelayout(frmMain->width() - 40, frmMain->height() - 30);
        cardsLoaded = !gCardBitmaps[0].isNull();
        if (chooser)
            chooser->reject();
        QTimer::singleShot(0, [] {
            if (frmMain)
                frmMain->close();
        });
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(chooserSeen);
    EXPECT_TRUE(windowShown);
    EXPECT_FALSE(cardsLoaded);
    EXPECT_EQ(frmMain, nullptr);
    EXPECT_EQ(gMainGame, nullptr);
}

TEST_F(ProgramRun, ADealtGameIsSavedAtCloseAndResumedAtTheNextStart)
{
    QImage shot;
    bool inProgress = false;
    QRgb besidePiles = qRgb(0, 0, 0);
    int status = run([&] {
        if (QDialog* chooser = waitForModal())
            chooser->reject();
        fnSelectGame(0, "Klondike", fnGetSetting(TSettingsStore::PlayerName), TGameNumberMode::Draw, true);
        inProgress = fnGetFlag(kFlagGameInProgress);
        QWidget* table = frmMain->Table();
        besidePiles = table->grab(QRect(4, table->height() * 3 / 4, 1, 1)).toImage().pixel(0, 0);
        // One clock tick completes the relayout for the window's final size.
        fnWait(1200);
        shot = frmMain->grab().toImage();
        frmMain->close();
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(inProgress);
    // The first game of a run is dealt onto the painted background, not onto empty table images.
    EXPECT_NE(besidePiles, qRgb(0, 0, 0));
    ASSERT_FALSE(shot.isNull());
    shot.save(QCoreApplication::applicationDirPath() + QStringLiteral("/main_window_klondike.png"));

    bool resumed = false;
    bool chooserShown = false;
    bool resumedFits = false;
    std::string why;
    status = run([&] {
        fnWait(200);
        chooserShown = QApplication::activeModalWidget() != nullptr;
        resumed = fnGetFlag(kFlagGameInProgress);
        // The resumed game gets the card size of the window before its first drawing.
        resumedFits = resumed && fnAllPilesFit(why);
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
        QTimer::singleShot(0, [] {
            if (frmMain)
                frmMain->close();
        });
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(resumed);
    EXPECT_TRUE(resumedFits) << why;
    EXPECT_FALSE(chooserShown);
}

// A bookmark lives as long as its game in this session: its temporary file goes when the window
// closes on the game in progress, which is saved at exit without it.
TEST_F(ProgramRun, ABookmarkFileGoesWhenTheWindowClosesOnAGameInProgress)
{
    std::string bookmark;
    const int status = run([&] {
        if (QDialog* chooser = waitForModal())
            chooser->reject();
        fnSelectGame(0, "Klondike", fnGetSetting(TSettingsStore::PlayerName), TGameNumberMode::Draw, true);
        fnSaveGame(kSaveToBookmark);
        bookmark = gMainGame->BookmarkFile;
        frmMain->close();
    });
    EXPECT_EQ(status, 0);
    ASSERT_FALSE(bookmark.empty());
    EXPECT_FALSE(fnFileExists(bookmark));
}

// The system's request to end the program (SIGTERM at log-out) closes it as the player's close does:
// the game in progress is saved first.
TEST_F(ProgramRun, ARequestToEndSavesTheGameFirst)
{
    std::string dataFolder;
    const int status = run([&] {
        if (QDialog* chooser = waitForModal())
            chooser->reject();
        fnSelectGame(0, "Klondike", fnGetSetting(TSettingsStore::PlayerName), TGameNumberMode::Draw, true);
        dataFolder = gDataFolder;
        std::raise(SIGTERM);
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(frmMain, nullptr);
    EXPECT_TRUE(fnFileExists(dataFolder + "Stat_e01.dat"));
    // The request ended with its run: a dialog the process shows afterwards is not cancelled for it.
    QDialog later;
    QTimer::singleShot(100, &later, &QDialog::accept);
    EXPECT_EQ(later.exec(), QDialog::Accepted);
}

TEST_F(ProgramRun, ACloseDuringBlockedInputWaitsForTheSequenceToEnd)
{
    bool stayedOpen = false;
    const int status = run([&] {
        if (QDialog* chooser = waitForModal())
            chooser->reject();
        fnBlockInput();
        frmMain->close();
        fnWait(20);
        stayedOpen = frmMain != nullptr && frmMain->isVisible() && frmMain->ClosePending();
        fnRestoreSavedOnMessage();
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(frmMain, nullptr);
}

TEST_F(ProgramRun, ACloseDuringAPauseWaitsForThePauseToEnd)
{
    bool stayedOpen = false;
    const int status = run([&] {
        if (QDialog* chooser = waitForModal())
            chooser->reject();
        // The close comes during the pause and is looked at before the pause ends.
        QTimer::singleShot(1, [] { frmMain->close(); });
        QTimer::singleShot(15, [&] {
            stayedOpen = frmMain != nullptr && frmMain->isVisible() && frmMain->ClosePending();
        });
        fnWaitMs(30);
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(frmMain, nullptr);
}

// An idle window wakes only for the clock of a game in progress, and not while it is minimized: the relayout
// after the start-up and after a resize is done at once and leaves the timer nothing to do.
TEST_F(ProgramRun, TheOneSecondTimerRunsOnlyWhileItsTickHasWork)
{
    struct TStep {
        const char* What;
        bool Active;
    };
    std::vector<TStep> steps;
    int relayoutAfterStart = -1;
    std::string timeWhenRestored;
    const int status = run([&] {
        if (QDialog* chooser = waitForModal())
            chooser->reject();
        // The events of the step are handled, then the event loop goes idle once: the window looks at its
        // timer each time the loop is about to wait.
        const auto note = [&](const char* what) {
            fnWait(30);
            QEventLoop idle;
            QTimer::singleShot(10, &idle, &QEventLoop::quit);
            idle.exec();
            steps.push_back({what, frmMain->ClockTimer()->isActive()});
        };
        relayoutAfterStart = gMainGame->RelayoutPending;
        note("no game");
        frmMain->resize(frmMain->width() == 1000 ? 960 : 1000, 760);
        note("resized");
        fnSelectGame(0, "Klondike", fnGetSetting(TSettingsStore::PlayerName), TGameNumberMode::Draw, true);
        note("game in progress");
        frmMain->showMinimized();
        note("minimized");
        // An hour passes unseen; the restored window shows it before any tick.
        gClockHooks.Now = [] { return fnGetTime(kTimeClockStart) + 1.0 / 24; };
        frmMain->showNormal();
        timeWhenRestored = fnReadTimeCaption();
        gClockHooks.Now = nullptr;
        note("restored");
        {
            const TScopedMessageRecorder answerOk;
            fnEndGame();
        }
        note("game given up");
        frmMain->close();
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(relayoutAfterStart, 0);
    EXPECT_EQ(timeWhenRestored, "1:00:00");
    const std::vector<bool> expected = {false, false, true, false, true, false};
    ASSERT_EQ(steps.size(), expected.size());
    for (std::size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(steps[i].Active, expected[i]) << steps[i].What;
}

// The table follows the window within a frame of the resize: the card size chosen for the new size, and the
// area a larger window adds shows the table, not black.
TEST_F(ProgramRun, TheCardSizeAndTheTableFollowTheWindowWithinAFrame)
{
    int largeWidth = 0;
    int smallWidth = 0;
    int againWidth = 0;
    bool largeFits = false;
    bool smallFits = false;
    int pendingAfterGrowth = -1;
    QRgb grownCorner = 0;
    std::string why;
    const int status = run([&] {
        if (QDialog* chooser = waitForModal())
            chooser->reject();
        fnResizeAndRelayout(1000, 760);
        fnSelectGame(0, "Klondike", fnGetSetting(TSettingsStore::PlayerName), TGameNumberMode::Draw, true);
        largeWidth = gCardWidth;
        largeFits = fnAllPilesFit(why);
        fnResizeAndRelayout(560, 420);
        smallWidth = gCardWidth;
        smallFits = fnAllPilesFit(why);
        fnResizeAndRelayout(1000, 760);
        againWidth = gCardWidth;
        pendingAfterGrowth = gMainGame->RelayoutPending;
        // Above the status bar, at the far corner of what the window gained.
        const QImage shown = frmMain->Table()->grab().toImage();
        grownCorner = shown.pixel(shown.width() - 4, gMainGame->StatusBar->GetTop() - 4);
        frmMain->close();
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(largeFits) << why;
    EXPECT_TRUE(smallFits) << why;
    EXPECT_LT(smallWidth, largeWidth);
    EXPECT_EQ(againWidth, largeWidth);
    EXPECT_EQ(pendingAfterGrowth, 0);
    EXPECT_NE(qRgb(qRed(grownCorner), qGreen(grownCorner), qBlue(grownCorner)), qRgb(0, 0, 0));
}

TEST_F(ProgramRun, ADealtGridOfCardsFitsAWindowThatLeavesRoomForIt)
{
    // The snake of 44 cards fills six rows of the grid below two rows of foundations.
    int gridBottom = 0;
    int statusTop = 0;
    bool scrollBarShown = true;
    const int status = run([&] {
        if (QDialog* chooser = waitForModal())
            chooser->reject();
        fnResizeAndRelayout(1024, 768);
        fnSelectGame(GameId::SnakeRow, "Snake Columns", fnGetSetting(TSettingsStore::PlayerName),
            TGameNumberMode::Draw, true);
        fnWait(50);
        int x = 0;
        fnGridCellPosition(gGameRules[Rule::TableauDealCount] - 1, x, gridBottom);
        gridBottom += gCardHeight;
        statusTop = gMainGame->StatusBar->GetTop();
        scrollBarShown = frmMain->TableScrollBar()->isVisible();
        frmMain->close();
    });
    EXPECT_EQ(status, 0);
    EXPECT_LT(gridBottom, statusTop);
    EXPECT_FALSE(scrollBarShown);
}
