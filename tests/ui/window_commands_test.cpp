/*
 * Runs the whole program inside the test process, works it through its commands, ribbon, dialogs
 * and keys, and checks both what the window showed and what was left in the settings file. Each
 * body given to run() first dismisses the chooser and last queues the closing of the main window.
 * What a body sees is copied into locals of the test and mostly judged after run() has returned
 * with status 0. Tests of lasting settings call run() a second time on the same home, so the
 * second start can only know the first one's choices from what was kept.
 */
#include "play/session/game_start.h"
#include "foundation/app_config.h"
#include "foundation/card_sizes.h"
#include "foundation/files.h"
#include "foundation/ini_document.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "modal_answer.h"
#include "model/main_game.h"
#include "model/score_caption.h"
#include "program_run.h"
#include "rendering/card_images.h"
#include "rendering/cards.h"
#include "rendering/status_bar.h"
#include "ui/card_size_dialog.h"
#include "ui/chooser_form.h"
#include "ui/command_actions.h"
#include "ui/commands.h"
#include "ui/options_dialog.h"
#include "ui/ribbon.h"
#include "ui/score_panel.h"
#include "ui/table_widget.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <functional>
#include <string>
#include <vector>

// The commands of the main window as the player reaches them: through the real window, its ribbon,
// its keys and what it keeps for the next start.

namespace {

// A value of the [Preference] section of the settings file the program left in the temporary home;
// empty when the key is missing.
std::string preference(const QString& home, const std::string& key)
{
    // The settings file is searched for in the whole tree under the home, its name compared
    // without regard to case. Should several files match, the last one visited is read; with none,
    // the path stays empty and the result is an empty string.
    QString path;
    for (QDirIterator files(home, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString next = files.next();
        if (files.fileName().compare(QStringLiteral("cnfg.dat"), Qt::CaseInsensitive) == 0)
            path = next;
    }
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return "";
    bool inSection = false;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        // Trimming also drops the carriage return that splitting at the line feed leaves at the
        // end of a line.
        const QString line = QString::fromLatin1(raw).trimmed();
        if (line.startsWith(u'[')) {
            // Each section header decides anew whether the keys below it count, so a key of the
            // same name in another section is passed over.
            inSection = line.compare(QStringLiteral("[Preference]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        // The line is cut at its first equals sign, so a value may hold further ones: "A=b=c"
        // gives the key "A" and the value "b=c". A line that starts with the sign has no key and
        // is skipped.
        const qsizetype equals = line.indexOf(u'=');
        if (inSection && equals > 0
            && line.left(equals).compare(QString::fromStdString(key), Qt::CaseInsensitive) == 0)
            return line.mid(equals + 1).toStdString();
    }
    return "";
}

// Closes the chooser the first start opens, when it comes up.
void skipChooser()
{
    // Looks for a modal window up to 40 times, 25 ms apart, so about a second at most. If none
    // appears, the cast below yields null and the test goes on without a failure.
    for (int i = 0; i < 40 && QApplication::activeModalWidget() == nullptr; ++i)
        fnWait(25);
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        dialog->reject();
}

// Deals Klondike for the current player in the drawing mode, not under a fixed number, so tests
// that care about the game number must read it from the settings afterwards.
void dealKlondike()
{
    fnSelectGame(0, "Klondike", fnGetSetting(TSettingsStore::PlayerName), TGameNumberMode::Draw, true);
    fnWait(50);
}

void closeLater()
{
    // A zero timer fires only when control is back in the event loop, so the statements around the
    // call finish before the window closes. The pointer is checked when the timer fires, because
    // the window may be gone by then.
    QTimer::singleShot(0, [] {
        if (frmMain != nullptr)
            frmMain->close();
    });
}

void activate()
{
    // Activation is granted by the window system and arrives through events, so it is waited for:
    // up to 40 rounds of 10 ms. Qt matches window shortcuts only in the active window, which is
    // why this comes before keys are sent.
    frmMain->activateWindow();
    for (int i = 0; i < 40 && QApplication::activeWindow() != frmMain; ++i)
        fnWait(10);
}

} // namespace

// Three choices made by command in one run are looked up in the file and then in a second run. The
// second half reads the ribbon and the command states, which shows that the stored text is also
// understood again.
TEST_F(ProgramRun, TheSchemePinnedRibbonAndAutoplayOffLastToTheNextStart)
{
    int status = run([] {
        skipChooser();
        dealKlondike();
        fnCommandAction("dxRibbonButtonColorSilver")->trigger();
        QAction* pinned = fnCommandAction("dxRibbonButtonShowRibbonTabs");
        // Triggering a checkable command flips it. The state is looked at first so that the
        // command ends up checked whatever it was before; autoplay below is handled the same way
        // to end up unchecked.
        if (!pinned->isChecked())
            pinned->trigger();
        QAction* autoplay = fnCommandAction("mnuAutoPlay");
        if (autoplay->isChecked())
            autoplay->trigger();
        closeLater();
    });
    ASSERT_EQ(status, 0);
    EXPECT_EQ(preference(mHome.path(), "Rib_ColorScheme"), "Silver");
    EXPECT_EQ(preference(mHome.path(), "Rib_ShowTabs"), "Y");
    EXPECT_EQ(preference(mHome.path(), "AutoPlay"), "N");

    // These start out as the opposite of what is expected, so a second run whose body never got
    // this far cannot pass.
    std::string scheme;
    bool tabGroups = false;
    bool autoplayOn = true;
    status = run([&] {
        skipChooser();
        scheme = gMainCommandBars->Ribbon->ColorSchemeName();
        tabGroups = gMainCommandBars->Ribbon->ShowTabGroups();
        autoplayOn = fnCommandAction("mnuAutoPlay")->isChecked();
        closeLater();
    });
    ASSERT_EQ(status, 0);
    EXPECT_EQ(scheme, "Silver");
    EXPECT_TRUE(tabGroups);
    EXPECT_FALSE(autoplayOn);
}

// The settings are read from the file once and kept; the changes of a start, a deal and a close reach
// the file in a few writes, not one write per change.
TEST_F(ProgramRun, AStartADealAndACloseReadTheSettingsFileOnceAndWriteItAFewTimes)
{
    writePreferences();
    std::string settingsFile;
    const int status = run([&] {
        skipChooser();
        dealKlondike();
        // The name is taken while the program is running; the counts of reads and writes are
        // looked up by it once the run is over.
        settingsFile = fnSettingsFile().FileName();
        closeLater();
    });
    ASSERT_EQ(status, 0);
    const TIniFileCounts counts = fnIniFileCounts(settingsFile);
    // One parse for the whole run means later reads were served from memory. The lower bound on
    // writes catches changes that never reach the disk, the upper one a write for every change.
    EXPECT_EQ(counts.Parses, 1);
    EXPECT_GE(counts.Writes, 1);
    EXPECT_LE(counts.Writes, 6);
    // Nothing in the body sets this key, so finding it shows that rewriting the file did not lose
    // the entries the run left alone.
    EXPECT_EQ(preference(mHome.path(), "Deal_Animation"), "N") << "the file was kept whole";
    EXPECT_FALSE(preference(mHome.path(), "MainWindowState_Maximized").empty()) << "the close was written";
}

// Runs inside one process (another home each) never share settings kept in memory.
TEST_F(ProgramRun, ASecondRunInANewHomeDoesNotSeeTheFirstRunsSettings)
{
    int status = run([] {
        skipChooser();
        // A made-up key that the program itself has no use for: it can only be seen later if this
        // very write is still around.
        fnSettingsFile().WriteString("Preference", "Kept_Probe", "first");
        closeLater();
    });
    ASSERT_EQ(status, 0);
    EXPECT_EQ(preference(mHome.path(), "Kept_Probe"), "first");

    // The directory is deleted when this object goes out of scope, so it is declared in the test
    // itself and outlives both the second run and the look at its file.
    QTemporaryDir secondHome;
    ASSERT_TRUE(secondHome.isValid());
    moveHome(secondHome.path());
    std::string seen;
    status = run([&] {
        skipChooser();
        // The default "none" tells a missing key apart from one stored with an empty value.
        seen = fnSettingsFile().ReadString("Preference", "Kept_Probe", "none");
        closeLater();
    });
    ASSERT_EQ(status, 0);
    EXPECT_EQ(seen, "none");
    EXPECT_EQ(preference(secondHome.path(), "Kept_Probe"), "");
}

// The first run goes into full screen by key, out by key, in again by the ribbon's button and
// closes there, so "Y" must be kept. The second must start in full screen, leaves it by the
// restore button and must keep "N".
TEST_F(ProgramRun, FullScreenIsReachedLeftAndKeptForTheNextStart)
{
    bool fullAfterF11 = false;
    bool restoreShown = false;
    bool commandChecked = false;
    bool normalAfterEsc = false;
    bool restoreHidden = false;
    QRect before;
    QRect after;
    int status = run([&] {
        skipChooser();
        activate();
        // Taken after activation and before the first key, as the place and size the window has to
        // return to exactly when full screen is left.
        before = frmMain->geometry();
        QTest::keyClick(frmMain->Table(), Qt::Key_F11);
        // The change of window state is carried out through events, so the state is read only
        // after a short wait.
        fnWait(50);
        fullAfterF11 = frmMain->isFullScreen();
        restoreShown = frmMain->RestoreAfterFullScreenButton()->isVisible();
        commandChecked = fnCommandAction("mnuFullScreen")->isChecked();
        QTest::keyClick(frmMain->Table(), Qt::Key_Escape);
        fnWait(50);
        normalAfterEsc = !frmMain->isFullScreen();
        restoreHidden = !frmMain->RestoreAfterFullScreenButton()->isVisible();
        after = frmMain->geometry();
        // The ribbon's button goes back to full screen, and the program is closed there.
        gMainCommandBars->Button("dxRibbonButtonFullScreen")->click();
        closeLater();
    });
    ASSERT_EQ(status, 0);
    EXPECT_TRUE(fullAfterF11);
    EXPECT_TRUE(restoreShown);
    EXPECT_TRUE(commandChecked);
    EXPECT_TRUE(normalAfterEsc);
    EXPECT_TRUE(restoreHidden);
    EXPECT_EQ(after, before);
    EXPECT_EQ(preference(mHome.path(), "Full_Screen"), "Y");

    bool startedFull = false;
    bool normalAfterRestore = false;
    status = run([&] {
        skipChooser();
        startedFull = frmMain->isFullScreen();
        frmMain->RestoreAfterFullScreenButton()->click();
        fnWait(50);
        normalAfterRestore = !frmMain->isFullScreen();
        closeLater();
    });
    ASSERT_EQ(status, 0);
    EXPECT_TRUE(startedFull);
    EXPECT_TRUE(normalAfterRestore);
    EXPECT_EQ(preference(mHome.path(), "Full_Screen"), "N");
}

TEST_F(ProgramRun, TheRibbonShowsScoreAndTimeWholeAndTheNewGamesScore)
{
    std::string why;
    std::string scoreAfterDeal;
    const int status = run([&] {
        skipChooser();
        dealKlondike();
        TScoreTimePanel* panel = gMainCommandBars->ScorePanel;
        // The scores differ in length and one has a minus sign, so the labels must grow and shrink
        // with the text instead of fitting a single width.
        for (const char* score : {"-104", "208", "0"}) {
            fnShowScore(score);
            fnShowTime("0:00:04");
            // Both texts are set first, then the command bars are brought up to date and given
            // time for the layout; measuring earlier would see the widths of the previous score.
            gMainCommandBars->SyncCommandStates();
            fnWait(20);
            for (QLabel* label : {panel->lblRibbonScore, panel->lblRibbonTime}) {
                const QWidget* cell = label->parentWidget();
                const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
                // The label must be as wide as its text and end inside its cell, and the cell and
                // panel inside what holds them. QRect::right() is the last column covered: a label
                // at 0 that is 60 wide has right() 59, which fits a cell of 60, while 60 would be
                // cut.
                if (label->width() < textWidth || label->geometry().right() >= cell->width()
                    || cell->geometry().right() >= panel->width()
                    || panel->geometry().right() >= panel->parentWidget()->width())
                    why += label->text().toStdString() + " is cut; ";
            }
        }
        // A new deal shows its own score at once.
        fnSetSetting(TSettingsStore::Score, "208");
        // The old score is put on show before the deal, so a label the deal failed to refresh
        // would still read 208.
        fnShowScore("208");
        gMainCommandBars->SyncCommandStates();
        {
            // The recorder is in place while the command runs, so a message box it brings up is
            // answered without a person. Its scope ends before the wait.
            TScopedMessageRecorder answers;
            fnCommandAction("mnuNew")->trigger();
        }
        fnWait(300);
        scoreAfterDeal = panel->lblRibbonScore->text().trimmed().toStdString();
        closeLater();
    });
    ASSERT_EQ(status, 0);
    EXPECT_TRUE(why.empty()) << why;
    // The expected text is built from the score the settings hold after the run, trimmed on both
    // sides, since the label's text was trimmed as well.
    EXPECT_EQ(scoreAfterDeal, "Score:  " + fnTrimRight(fnTrimLeft(fnGetSetting(TSettingsStore::Score))));
}

TEST_F(ProgramRun, GivingUpTheGameInProgressAsksFirst)
{
    // Only the two refused attempts are recorded here, a new deal and a switch to another game,
    // hence the two equal questions expected below. The question answered with OK is not added.
    std::vector<std::string> asked;
    bool keptOnCancel = false;
    bool keptOnCancelledSwitch = false;
    bool dealtOnOk = false;
    std::string lostAfterCancel;
    std::string lostAfterOk;
    // The question is the player's choice in the options; it starts off.
    writePreferences("ConfirmQuitGame=Y\r\n");
    const int status = run([&] {
        skipChooser();
        dealKlondike();
        const std::string number = fnGetSetting(TSettingsStore::GameNumber);
        {
            TScopedMessageRecorder answers(TMessageResult::Cancel);
            fnCommandAction("mnuNew")->trigger();
            fnSelectGame(
                6, "FreeCell", fnGetSetting(TSettingsStore::PlayerName), TGameNumberMode::Draw, true);
            // Copied inside the block, because the recorder and its texts end with it.
            asked = answers.Texts();
        }
        keptOnCancel = fnGetSetting(TSettingsStore::GameNumber) == number;
        // rfind with position 0 is a test for a prefix: the name has to begin with "Klondike" but
        // may go on after it.
        keptOnCancelledSwitch = fnGetSetting(TSettingsStore::GameName).rfind("Klondike", 0) == 0;
        // Read before the game is really given up: two cancelled attempts must leave the count of
        // lost games at "0000", and the accepted one afterwards must raise it by exactly one.
        lostAfterCancel = fnGetSetting(TSettingsStore::SessionLost);
        {
            TScopedMessageRecorder answers(TMessageResult::Ok);
            fnCommandAction("mnuNew")->trigger();
        }
        fnWait(50);
        dealtOnOk = fnGetSetting(TSettingsStore::GameNumber) != number && fnGetFlag(kFlagGameInProgress);
        lostAfterOk = fnGetSetting(TSettingsStore::SessionLost);
        closeLater();
    });
    ASSERT_EQ(status, 0);
    EXPECT_EQ(asked, (std::vector<std::string> {"Quit this game?", "Quit this game?"}));
    EXPECT_TRUE(keptOnCancel);
    EXPECT_TRUE(keptOnCancelledSwitch);
    EXPECT_EQ(lostAfterCancel, "0000");
    EXPECT_TRUE(dealtOnOk);
    EXPECT_EQ(lostAfterOk, "0001");
}

TEST_F(ProgramRun, RibbonCaptionsAndTheWindowCaptionShowWhole)
{
    std::string cut;
    QString title;
    bool ownDisplayName = true;
    const int status = run([&] {
        skipChooser();
        dealKlondike();
        TRibbonWidget* ribbon = gMainCommandBars->Ribbon;
        // The tab groups are switched on so that the buttons of the selected tab are on screen;
        // hidden buttons are left out of the measuring below.
        ribbon->SetShowTabGroups(true);
        for (int tab = 0; tab < ribbon->TabCount(); ++tab) {
            ribbon->Tabs()->setCurrentIndex(tab);
            fnWait(20);
            for (TCommandButton* button : gMainCommandBars->Buttons()) {
                // Every tab is visited in turn, and a button is measured while its tab is showing.
                // Controls whose name starts with "QAT_" are left out.
                if (!button->isVisible() || button->ControlName().rfind("QAT_", 0) == 0)
                    continue;
                // A caption may be broken into lines, and each has to fit by itself. Four pixels
                // of the width are kept free: on a button 60 pixels wide a line may take 56.
                for (const QString& line : button->text().split(u'\n'))
                    if (button->fontMetrics().horizontalAdvance(line) > button->width() - 4)
                        cut += button->ControlName() + " \"" + line.toStdString() + "\"; ";
            }
        }
        title = frmMain->windowTitle();
        // The window system shows the caption followed by the application's display name when the
        // program gives one of its own.
        const QString name = QApplication::applicationName();
        // Without a display name of its own, Qt gives the application name as the display name. If
        // the display name follows this probe, none was set and the caption is not extended with
        // it. The real name is put back at once, as the program is still running.
        QApplication::setApplicationName(QStringLiteral("probe"));
        ownDisplayName = QApplication::applicationDisplayName() != QStringLiteral("probe");
        QApplication::setApplicationName(name);
        closeLater();
    });
    ASSERT_EQ(status, 0);
    EXPECT_TRUE(cut.empty()) << cut;
    EXPECT_EQ(title.count(QStringLiteral("Kestrow Card Games")), 1) << title.toStdString();
    EXPECT_FALSE(ownDisplayName);
}

// Every choice of the Options dialog: what it keeps in the settings file, that play follows it at once
// after OK, and that the next start reads it back into play and into the dialog.
TEST_F(ProgramRun, EveryOptionIsKeptAndTakesEffect)
{
    // Each case sets a value other than a first start's, the [Preference] key and value it is kept as,
    // what play reads (nullptr: read from the file when it is next needed) and what the dialog shows.
    const struct {
        const char* Key;
        // Compared as exact text with what the file holds, so a number has to be written as the
        // program writes it, such as "-31".
        const char* Stored;
        std::function<void(TfrmOptions&)> Set;
        // A row without this function counts as being in force both times it is asked, so it is
        // judged by the file and the dialog alone.
        std::function<bool()> InForce;
        std::function<bool(const TfrmOptions&)> Shown;
    } cases[] = {
        {"Statusbar", "N", [](TfrmOptions& d) { d.chkStatusbar->setChecked(false); }, nullptr,
            [](const TfrmOptions& d) { return !d.chkStatusbar->isChecked(); }},
        {"HighLights_Mouse_Over_Card", "0", [](TfrmOptions& d) { d.chkHighlightMouseOverCard->setChecked(false); },
            [] { return gMainGame->HighLights_Mouse_Over_Card == 0; },
            [](const TfrmOptions& d) { return !d.chkHighlightMouseOverCard->isChecked(); }},
        {"ConfirmQuit", "Y", [](TfrmOptions& d) { d.chkConfirmOnExit->setChecked(true); }, nullptr,
            [](const TfrmOptions& d) { return d.chkConfirmOnExit->isChecked(); }},
        {"ConfirmQuitGame", "Y", [](TfrmOptions& d) { d.chkConfirmQuitGame->setChecked(true); },
            [] { return gMainGame->ConfirmQuitGame == 1; },
            [](const TfrmOptions& d) { return d.chkConfirmQuitGame->isChecked(); }},
        {"Sounds_Enabled", "N", [](TfrmOptions& d) { d.chkSoundsEnabled->setChecked(true); },
            [] { return fnGetSetting(TSettingsStore::SoundsEnabled) == "N"; },
            [](const TfrmOptions& d) { return d.chkSoundsEnabled->isChecked(); }},
        {"Rib_ScoreTime", "N", [](TfrmOptions& d) { d.chkRibbonScoreTime->setChecked(false); },
            [] { return gMainCommandBars->ScorePanel->isHidden(); },
            [](const TfrmOptions& d) { return !d.chkRibbonScoreTime->isChecked(); }},
        {"Animation_Type", "0",
            [](TfrmOptions& d) { d.rgAnimationType->button(TfrmOptions::kSimpleAnimation)->setChecked(true); },
            [] { return gMainGame->Animation_Type == 0; },
            [](const TfrmOptions& d) { return d.rgAnimationType->checkedId() == TfrmOptions::kSimpleAnimation; }},
        {"Speed_Move_Card", "-31", [](TfrmOptions& d) { d.trbSpeed->setValue(TfrmOptions::kFastestSpeed); },
            [] { return gMainGame->Cards->Speed.Level == -31; },
            [](const TfrmOptions& d) { return d.trbSpeed->value() == TfrmOptions::kFastestSpeed; }},
    };
    // The exit question, once switched on, is answered OK.
    std::vector<std::string> asked;
    // The question comes up while close() is running, so the recorder has to live inside the
    // timer's function around that call. Texts are appended, which lets both runs share one list.
    const auto closeAnswering = [&asked] {
        QTimer::singleShot(0, [&asked] {
            TScopedMessageRecorder answers(TMessageResult::Ok);
            frmMain->close();
            const std::vector<std::string> texts = answers.Texts();
            asked.insert(asked.end(), texts.begin(), texts.end());
        });
    };
    std::vector<bool> atOnce;
    std::vector<bool> shownBefore;
    int status = run([&] {
        skipChooser();
        dealKlondike();
        // The answer is prepared before the command is triggered, because the dialog is modal and
        // has to be worked while it is open.
        answerNextModal<TfrmOptions>([&](TfrmOptions& dialog) {
            for (const auto& c : cases) {
                // Noted before the control is touched: a row whose value was already showing would
                // prove nothing, and the loop at the end fails it for that.
                shownBefore.push_back(c.Shown(dialog));
                c.Set(dialog);
            }
            dialog.btnOK->click();
        });
        fnCommandAction("mnuCustomize")->trigger();
        for (const auto& c : cases)
            atOnce.push_back(!c.InForce || c.InForce());
        closeAnswering();
    });
    ASSERT_EQ(status, 0);
    // The result lists are filled inside the bodies and later read by index, so their length is
    // checked first to keep a body that stopped early from leading to a read past the end.
    ASSERT_EQ(atOnce.size(), std::size(cases));
    EXPECT_EQ(asked, std::vector<std::string> {"Exit Kestrow Card Games 2010?"})
        << "the exit question is asked from the first close on";

    std::vector<bool> afterStart;
    std::vector<bool> shownAfterStart;
    status = run([&] {
        skipChooser();
        // Asked before the dialog is opened in this run, so the values must have been put in force
        // by the start itself.
        for (const auto& c : cases)
            afterStart.push_back(!c.InForce || c.InForce());
        answerNextModal<TfrmOptions>([&](TfrmOptions& dialog) {
            for (const auto& c : cases)
                shownAfterStart.push_back(c.Shown(dialog));
            // Cancel ends the dialog without confirming anything, so this run only looks at the
            // choices of the first.
            dialog.btnCancel->click();
        });
        fnCommandAction("mnuCustomize")->trigger();
        closeAnswering();
    });
    ASSERT_EQ(status, 0);
    ASSERT_EQ(shownAfterStart.size(), std::size(cases));
    // One question came from each close; the second shows that the choice to be asked also
    // survived the restart.
    EXPECT_EQ(asked.size(), 2U);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Adds the row's key to each failure below, which would otherwise not tell which option it
        // is about.
        SCOPED_TRACE(cases[i].Key);
        EXPECT_FALSE(shownBefore[i]) << "a first start already shows the value set";
        EXPECT_EQ(preference(mHome.path(), cases[i].Key), cases[i].Stored);
        EXPECT_TRUE(atOnce[i]);
        EXPECT_TRUE(afterStart[i]);
        EXPECT_TRUE(shownAfterStart[i]);
    }
}

// The size chosen in "Change Card Size" is the game's own: the table is drawn at it when the dialog
// closes, and the next deal of the game draws it again, with card images of that size.
TEST_F(ProgramRun, ACardSizeChosenInTheDialogIsTheSizeTheNextDealDraws)
{
    std::string before;
    std::string chosen;
    QSize afterClose;
    QSize nextDeal;
    QSize faceImage;
    const int status = run([&] {
        skipChooser();
        dealKlondike();
        before = fnGetSetting(TSettingsStore::CardSizeLetter);
        answerNextModal<TfrmChooseCardsSize>([&](TfrmChooseCardsSize& dialog) {
            // The position depends on the size in use, 1 when it is "M" and 2 otherwise. The
            // letter is then worked out from where the slider really stands, so the expected size
            // follows the slider's own value.
            dialog.TrackBar1->setValue(before == "M" ? 1 : 2);
            chosen = TfrmChooseCardsSize::PositionToSizeLetter(dialog.TrackBar1->value());
            dialog.btnOK->click();
        });
        fnShowChooseCardsSize(frmMain);
        // Read as soon as the dialog has returned and before any new deal, to see that the table
        // took the size by itself. The same globals are read again after the deal.
        afterClose = QSize(gCardWidth, gCardHeight);
        {
            TScopedMessageRecorder answers;
            fnCommandAction("mnuNew")->trigger();
        }
        fnWait(100);
        nextDeal = QSize(gCardWidth, gCardHeight);
        faceImage = gCardBitmaps[0].size();
        closeLater();
    });
    ASSERT_EQ(status, 0);
    // Exactly one letter is required before front() is called, which must not be used on an empty
    // string; the size found for it is checked for null before use as well.
    ASSERT_EQ(chosen.size(), 1U);
    const TCardSize* size = fnFindCardSize(chosen.front());
    ASSERT_NE(size, nullptr);
    const QSize expected(size->Width, size->Height);
    EXPECT_EQ(afterClose, expected);
    EXPECT_EQ(nextDeal, expected);
    EXPECT_EQ(faceImage, expected);
}

// The chooser's icons show the player's results only while that preference is on: a change of it while
// the Options dialog is open reaches every icon of the chooser when the dialog closes.
TEST_F(ProgramRun, TheChoosersIconsFollowTheResultsPreferenceChangedWhileTheOptionsAreOpen)
{
    // Gives the icon as an image of its own, so the picture taken first can be compared with a
    // later one. If the game is not in the tree the result is a null image, which the check after
    // the run catches before the two are compared.
    const auto klondikeIcon = [] {
        QTreeWidget* all = frmOpenGame->Tree(TfrmOpenGame::ViewAllGames);
        const auto found = all->findItems(QStringLiteral("Klondike"), Qt::MatchExactly);
        return found.isEmpty() ? QImage() : found.front()->icon(0).pixmap(16, 16).toImage();
    };
    QImage plain;
    QImage coloured;
    const int status = run([&] {
        skipChooser();
        dealKlondike();
        plain = klondikeIcon();
        answerNextModal<TfrmOptions>([](TfrmOptions& dialog) {
            // The preference is changed directly and the dialog then cancelled, so the icons have
            // to be renewed on closing the dialog, whichever button closes it.
            gMainGame->Open_Show_Won_Lost = 1;
            dialog.btnCancel->click();
        });
        fnCommandAction("mnuCustomize")->trigger();
        coloured = klondikeIcon();
        closeLater();
    });
    ASSERT_EQ(status, 0);
    ASSERT_FALSE(plain.isNull());
    EXPECT_NE(coloured, plain) << "the never-played icon replaces the plain one";
}

// The score and time panel sits at the right of the ribbon's tabs; in a narrow window it gives way
// rather than cover the last tabs, and comes back when there is room.
TEST_F(ProgramRun, TheScorePanelNeverCoversTheRibbonsTabs)
{
    std::string why;
    std::vector<bool> shown;
    const int status = run([&] {
        skipChooser();
        dealKlondike();
        TRibbonWidget* ribbon = gMainCommandBars->Ribbon;
        QWidget* panel = gMainCommandBars->ScorePanel;
        QTabBar* tabs = ribbon->Tabs();
        // Goes from wide to narrow and back, so the last step shows that a panel that gave way
        // returns.
        for (int width : {1000, 700, 600, 1000}) {
            frmMain->resize(width, 600);
            fnWait(50);
            // The tab's rectangle is in the tab bar's coordinates and the panel has a parent of
            // its own. Both are brought into the ribbon's coordinates, as only then does the
            // intersection mean anything.
            const QRect lastTab = tabs->tabRect(tabs->count() - 1).translated(tabs->mapTo(ribbon, QPoint()));
            const QRect place(panel->mapTo(ribbon, QPoint()), panel->size());
            // A hidden panel covers nothing, so only a visible one can fail here. The message
            // gives the width the window really has, which may differ from the one asked for.
            if (panel->isVisible() && place.intersects(lastTab))
                why += "at " + std::to_string(frmMain->width()) + " pixels the panel covers the last tab; ";
            shown.push_back(panel->isVisible());
        }
        closeLater();
    });
    ASSERT_EQ(status, 0);
    EXPECT_TRUE(why.empty()) << why;
    // Only the two widths of 1000 demand a visible panel. At 700 and 600 it may show or hide, as
    // long as it stays off the last tab.
    ASSERT_EQ(shown.size(), 4U);
    EXPECT_TRUE(shown.front());
    EXPECT_TRUE(shown.back());
}
