/*
 * Starts the program inside the test process and checks, from steps run while it is up, that what
 * the engine asks for reaches the window. The first test turns the members of the hook tables into
 * plain name-and-flag records while the program runs and judges them after it has ended. The later
 * tests share a fixture that stores preferences before the start; they then deal, drag or trigger
 * commands and look at what a player would see: message boxes, proposed file names, cursors and
 * menu pictures. An answer to a modal dialog is registered before the action that opens it, since
 * the test regains control only when the dialog has closed.
 */
#include "play/special/calculation_games.h"
#include "foundation/ini_file.h"
#include "interaction/quit_game.h"
#include "interaction/shown_moves.h"
#include "interaction/table_mouse.h"
#include "modal_answer.h"
#include "model/game_ids.h"
#include "platform/file_dialogs.h"
#include "play/commands/table.h"
#include "play/deal/redeal.h"
#include "play/session/game_end.h"
#include "play/session/game_setup.h"
#include "play/session/game_start.h"
#include "play/session/startup.h"
#include "play/special/cribbage_rounds.h"
#include "program_run.h"
#include "rendering/card_size_file.h"
#include "table_window_fixture.h"
#include "ui/card_set_chooser.h"
#include "ui/card_size_dialog.h"
#include "ui/clock_timer.h"
#include "ui/command_actions.h"
#include "ui/commands.h"
#include "ui/cursors.h"
#include "ui/message_boxes.h"

#include <QAction>
#include <QPushButton>
#include <QSlider>

#include <set>
#include <sstream>
#include <string>
#include <vector>

// The engine asks the window for its steps through hook tables; a hook nobody installs is a feature the
// player never gets. The program is started as `main` starts it, and every member of every hook table
// must then be answered.

namespace {

// The hooks that stay empty on purpose: the engine's own answer is the one the window would give.
const std::set<std::string> kOptionalHooks = {
    // The system clock; tests set it to run the game clock over midnight.
    "TClockHooks.Now",
};

// A copy of one hook's state that outlives the run, so the checks can be made after the program
// has ended.
struct THookState {
    // Table and member joined by a dot, such as "TRedealHooks.BlockInput"; entries of
    // kOptionalHooks must be spelled the same way to match.
    std::string Name;
    bool Installed;
};

// Pairs the comma-separated member names with whether each member is set.
template <class... Members>
std::vector<THookState> hookStates(const std::string& table, const char* names, const Members&... members)
{
    // The names come from the macro's stringized argument list and the flags from the same list as
    // values, so the n-th name belongs to the n-th flag. "BlockInput, RestoreInput" with the table
    // "TRedealHooks" gives "TRedealHooks.BlockInput" and "TRedealHooks.RestoreInput".
    std::vector<THookState> states;
    std::istringstream list(names);
    std::string name;
    // A braced list is evaluated from left to right, which keeps the flags in the order of the
    // names. The cast asks a member whether it holds a function and does not call it.
    for (const bool installed : {static_cast<bool>(members)...}) {
        // Skipping white space first drops the blank that follows a comma in the stringized list;
        // otherwise it would become part of the name and the lookup in kOptionalHooks would miss.
        std::getline(list >> std::ws, name, ',');
        states.push_back({table + "." + name, installed});
    }
    return states;
}

} // namespace

// Names every member of a hook table in order. The binding does not compile once a member is added or
// removed, so a new hook cannot escape the check.
#define KESTROW_HOOK_STATES(Table, hooks, ...)                                                               \
    [&] {                                                                                                    \
        const auto& [__VA_ARGS__] = hooks;                                                                   \
        return hookStates(#Table, #__VA_ARGS__, __VA_ARGS__);                                                \
    }()

TEST_F(ProgramRun, EveryHookTheEngineCallsIsAnsweredByTheRunningProgram)
{
    // Written before the start, so that the program finds its preferences when it comes up.
    writePreferences();
    std::vector<THookState> states;
    // The tables are read inside the step because the hooks are to be judged as the running
    // program has set them, not as they stand before the start or after the end.
    const int status = run([&] {
        const std::vector<std::vector<THookState>> tables = {
            KESTROW_HOOK_STATES(TGameStartHooks, gGameStartHooks, SetCaption, HideCribbagePanel,
                ShowHourglass, RestoreCursor, RunAutoplayCommand, NewButtonEnabled, EnableNewAndRules,
                ForgetSaveFileName, RefreshChooserWonList, HideScrollBar, CheckFloatingToolbar, BlockInput,
                RestoreInput, ClearShownMoves, ScrollTableToTop, AutoSelectCardSize,
                OfferResetCustomCardSize),
            KESTROW_HOOK_STATES(TGameSetupHooks, gGameSetupHooks, ScreenWidth, EnableCustomize,
                IsScalableCardSet, ReloadCards, LayoutStatusBar, PlaceScrollBar, PlaceScoreTimePanel,
                PaintBackground, RefreshMainForm, ClientWidth, ClientHeight, MeasureWindow),
            KESTROW_HOOK_STATES(TStartUpHooks, gStartUpHooks, ApplySkin, SetRibbonMode, SetCursor,
                LoadMenuIcons, TurnAutoplayOn, RibbonVisible, RibbonColorScheme, ScreenWidth, ScreenHeight,
                ScreensArea, MoveWindow, SetOuterSize, SetClientSize, SetMaximized, FullScreen),
            KESTROW_HOOK_STATES(TGameEndHooks, fnGameEndHooks(), OpenChooser, CloseMainWindow,
                RefreshGameIcon, ShowMemoryGameEnd, PlayWinningAnimation),
            KESTROW_HOOK_STATES(TRedealHooks, gRedealHooks, BlockInput, RestoreInput),
            KESTROW_HOOK_STATES(TCalculationHooks, gCalculationHooks, ShowOperatorBoxes, HideOperatorBoxes,
                ShowGameButton, HideGameButton),
            KESTROW_HOOK_STATES(TCribbageHooks, gCribbageHooks, PlacePanels, ShowScores, HideScores,
                ShowInstruction, ShowDealsLeft),
            KESTROW_HOOK_STATES(TTableCompanionHooks, gTableCompanionHooks, StopDemo, TableMouseDown,
                TableMouseUp, TableClick),
            KESTROW_HOOK_STATES(TTableMouseHooks, gTableMouseHooks, SetTableCursor),
            KESTROW_HOOK_STATES(TDemoHooks, gDemoHooks, PauseClock),
            KESTROW_HOOK_STATES(TQuitGameHooks, gQuitGameHooks, HideCribbagePanels, OpenChooser,
                LayoutStatusBar, SetScrollBarQuietly),
            KESTROW_HOOK_STATES(TClockHooks, gClockHooks, Now, ResizeTableBuffers, LayoutStatusBar, ScheduleRelayout,
                PlaceScoreTimePanel, AutoSelectCardSize, UpdateScrollBar, RepaintTable),
        };
        for (const std::vector<THookState>& table : tables)
            states.insert(states.end(), table.begin(), table.end());
        // A dialog that is open at this point would stand between the test and the main window, so
        // it is dismissed before the close is asked for.
        if (auto* dialog = waitForModal())
            dialog->reject();
        // Queued instead of called directly, so the window closes from the event loop after this
        // step has returned.
        QTimer::singleShot(0, [] { frmMain->close(); });
    });
    ASSERT_EQ(status, 0);
    // Guards against a step that never ran: with no records the loop below would pass without
    // checking a single hook.
    ASSERT_FALSE(states.empty());
    for (const THookState& hook : states) {
        // Checked in both directions. "TClockHooks.Now" fails the test if it is set, which keeps
        // the optional list from going stale; a name outside the list fails if it is empty.
        if (kOptionalHooks.count(hook.Name) != 0)
            EXPECT_FALSE(hook.Installed) << hook.Name << " is answered now: drop it from the optional list";
        else
            EXPECT_TRUE(hook.Installed) << hook.Name << " is called by the engine and answered by nobody";
    }
}

namespace {

// What the hooks give the player, in the running program with the player's own table cursor (the right
// hand).
class WindowHooks : public TableWindowFixture {
protected:
    void SetUp() override
    {
        TableWindowFixture::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so it has to be asked for
        // here before the preferences are written.
        if (HasFatalFailure())
            return;
        // Cursor 12 is the number the cursor test below compares with; change both together.
        writePreferences("ConfirmQuitGame=N\r\nCursor=12\r\n");
    }

    // A window of 640 x 480, laid out at once instead of at the next clock tick.
    static void narrowWindow()
    {
        frmMain->resize(640, 480);
        // Gives the resize time to be delivered, so that the forced clock update works with the
        // new window size.
        QTest::qWait(30);
        frmMain->UpdateClock(true);
    }

    // Klondike gets the card size of its own that the player chose in the card-size dialog.
    static void giveKlondikeItsOwnSize(const char* letter)
    {
        // Has to run before the program starts. Opening with WriteOnly replaces the whole file, so
        // "Z" leaves just the section Games with 0000=Z, the key the tests later read back. The
        // file is flushed and closed when the function returns.
        std::string base;
        fnGetAppDataFolder(base);
        QFile sizes(QString::fromStdString(base) + QStringLiteral("/Halvorn/Kestrow/Crd_sz.dat"));
        ASSERT_TRUE(sizes.open(QIODevice::WriteOnly));
        sizes.write(QByteArray("[Games]\r\n0000=") + letter + "\r\n");
    }

    // Compares the pictures pixel by pixel, so two cursors built separately from one image count
    // as equal. The shape alone would not do: it is the same for all bitmap cursors.
    static bool sameCursor(const QCursor& shown, const QCursor& expected)
    {
        return shown.shape() == expected.shape() && shown.hotSpot() == expected.hotSpot()
            && shown.pixmap().toImage() == expected.pixmap().toImage();
    }
};

} // namespace

TEST_F(WindowHooks, AGameSizeThatDoesNotFitTheWindowIsOfferedForResetAtTheDeal)
{
    giveKlondikeItsOwnSize("Z");
    std::string caption;
    std::string sizeAfter;
    int widestRight = 0;
    EXPECT_EQ(run([&] {
        // The deal itself brings up the box, so the answer is registered first. OK accepts the
        // reset, in contrast to the next test, which presses Cancel.
        answerNextModal<TfrmMsgAdvice>([&](TfrmMsgAdvice& box) {
            caption = box.windowTitle().toStdString();
            box.btnOK->click();
        });
        // Narrowed before the deal, because the stored size is held against the window when the
        // game is dealt.
        narrowWindow();
        dealKlondike("1");
        // A new reader is opened on the file after the deal; the empty default is what comes back
        // once the key is gone.
        sizeAfter = C_TIni(fnCardSizeFilePath()).ReadString("Games", "0000", "");
        // Takes the right edge of a pile as its card's left plus the card width and keeps the
        // largest, so one pile sticking out is enough to fail the check against the table's width.
        for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
            const TPileRef pile = fnTableauPile(i);
            widestRight
                = std::max(widestRight, fnPileCardLeft(pile.Name(), pile.Index, 0, false) + gCardWidth);
        }
        EXPECT_LE(widestRight, frmMain->Table()->width()) << "every pile on the table after the reset";
    }),
        0);
    EXPECT_EQ(caption, "Customized card size too large");
    EXPECT_EQ(sizeAfter, "") << "the game's own size is dropped";
    EXPECT_NE(fnGetSetting(TSettingsStore::CardSizeLetter), "Z");
}

TEST_F(WindowHooks, ACardSizeChosenInTheCardSetDialogThatDoesNotFitIsOfferedForReset)
{
    std::string caption;
    std::string sizeAfter;
    EXPECT_EQ(run([&] {
        narrowWindow();
        dealKlondike("1");
        // Three dialogs are involved: the chooser, the size dialog opened from it and the advice
        // box. Their answers are nested so that each is registered just before the action that
        // leads to its dialog.
        answerNextModal<TfrmChooseCards>([&](TfrmChooseCards& dialog) {
            answerNextModal<TfrmChooseCardsSize>([](TfrmChooseCardsSize& size) {
                // The largest size on the slider, chosen so that it cannot fit the narrowed
                // window.
                size.TrackBar1->setValue(size.TrackBar1->maximum());
                size.btnOK->click();
            });
            dialog.tbSize->trigger();
            // Registered before the chooser is cancelled, as closing it is what leads to the box.
            // Cancelling the chooser is not expected to undo the size already confirmed with OK in
            // the size dialog.
            answerNextModal<TfrmMsgAdvice>([&](TfrmMsgAdvice& box) {
                caption = box.windowTitle().toStdString();
                box.btnCancel->click();
            });
            dialog.btnCancel->click();
        });
        fnShowCardSetChooser(frmMain);
        settle();
        sizeAfter = C_TIni(fnCardSizeFilePath()).ReadString("Games", "0000", "");
    }),
        0);
    EXPECT_EQ(caption, "Customized card size too large");
    EXPECT_FALSE(sizeAfter.empty()) << "No keeps the size the player chose";
}

TEST_F(WindowHooks, SavingAfterAGameSwitchProposesTheNewGamesName)
{
    std::vector<std::string> proposed;
    EXPECT_EQ(run([&] {
        dealKlondike("1");
        const std::string file = mHome.filePath(QStringLiteral("first.gam")).toStdString();
        // The first pass saves under first.gam, which the second pass must then be offered. The
        // answers object lives for one pass, so its request count starts again at zero and must be
        // exactly one.
        for (const std::string& answer : {file, std::string()}) {
            TScopedFileDialogAnswers answers({answer});
            fnCommandAction("mnuSave")->trigger();
            settle();
            ASSERT_EQ(answers.Requests().size(), 1U);
            proposed.push_back(answers.Requests().front().FileName);
        }
        // Changing the game must make the program forget first.gam; the proposal after this call
        // shows whether it did.
        fnSelectGame(
            GameId::Golf, "Golf", fnGetSetting(TSettingsStore::PlayerName), TGameNumberMode::Draw, true);
        settle();
        TScopedFileDialogAnswers cancel({std::string()});
        fnCommandAction("mnuSave")->trigger();
        settle();
        ASSERT_EQ(cancel.Requests().size(), 1U);
        proposed.push_back(cancel.Requests().front().FileName);
    }),
        0);
    // A failed ASSERT inside the step leaves only that lambda, so the count is checked again
    // before the entries are indexed.
    ASSERT_EQ(proposed.size(), 3U);
    EXPECT_EQ(proposed[0], "Klondike.gam");
    EXPECT_NE(proposed[1].find("first.gam"), std::string::npos) << "the same game offers its last file";
    EXPECT_EQ(proposed[2], "Golf.gam");
}

TEST_F(WindowHooks, TheTableShowsThePlayersCursorGrabbingWhileACardIsDragged)
{
    EXPECT_EQ(run([&] {
        // Makes sure real pictures are being compared; two cursors that were never loaded could
        // also look alike.
        ASSERT_EQ(fnScreenCursor(12).shape(), Qt::BitmapCursor) << "the cursors are loaded at the start";
        EXPECT_TRUE(sameCursor(frmMain->Table()->cursor(), fnScreenCursor(12)));
        dealKlondike("1");
        // The point is kept so that both moves and the release are offsets from it: first (20,
        // 30), then (40, 60), where the card is let go.
        const QPoint from = pointOn("Fila7");
        press(from);
        moveTo(from + QPoint(20, 30));
        moveTo(from + QPoint(40, 60));
        EXPECT_TRUE(sameCursor(frmMain->Table()->cursor(), fnScreenCursor(22))) << "grabbing";
        release(from + QPoint(40, 60));
        settle();
        EXPECT_TRUE(sameCursor(frmMain->Table()->cursor(), fnScreenCursor(12))) << "back after the release";
    }),
        0);
}

TEST_F(WindowHooks, TheMenusShowTheMenuImageListWithItsDisabledPictures)
{
    EXPECT_EQ(run([&] {
        const TCommandImageLists& lists = gMainCommandBars->Images;
        // Fatal, because the entries 8 and 28 are indexed further down.
        ASSERT_EQ(lists.Menu.size(), 40U);
        for (std::size_t i = 0; i < lists.Menu.size(); ++i)
            EXPECT_FALSE(lists.Menu[i].isNull()) << lists.MenuNames[i];
        // Undo is entry 8 and its disabled picture entry 28.
        const QIcon undo = fnCommandAction("mnuUndo")->icon();
        EXPECT_EQ(undo.pixmap(16, 16, QIcon::Normal).toImage(), lists.Menu[8].pixmap(16, 16).toImage());
        // Qt greys the normal picture by itself when an icon has no disabled one, so only a match
        // with entry 28 proves that the list's own picture was installed.
        EXPECT_EQ(undo.pixmap(16, 16, QIcon::Disabled).toImage(), lists.Menu[28].pixmap(16, 16).toImage());
        EXPECT_EQ(lists.MenuNames[28], "UNDO_001_xp_16X16_DISABLED");
    }),
        0);
}
