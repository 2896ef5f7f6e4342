/*
 * Checks that the ribbon, the classic menus and the toolbars are views of one set of actions, and
 * what several commands do when they run. The fixture builds the commands onto a plain main window
 * and takes them down before the session ends. Actions are compared by pointer, because a separate
 * action with the same name could drift out of step in its checked or enabled state. The tests put
 * their own functions in place of the browser, the random game's start and the statistics window,
 * then check what those functions were given.
 */
#include "ui/commands.h"
#include "ui/statistics_dialog.h"

#include "chooser_fixture.h"
#include "foundation/help_links.h"
#include "interaction/random_game.h"
#include "model/undo_snapshots.h"
#include "play/moves/autoplay.h"
#include "play/session/headless_game.h"
#include "ui/command_actions.h"
#include "ui/ribbon.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QUrl>

#include <set>

namespace {

// A bare main window with the commands built onto it, over the installed catalogue.
class Commands : public ChooserFixture {
protected:
    void SetUp() override
    {
        ChooserFixture::SetUp();
        fnBuildMainCommands(mWindow);
    }

    void TearDown() override
    {
        // The commands are freed while the window, a member of the fixture, still exists, and
        // before the base class ends its part.
        fnFreeMainCommands();
        // A selector set by a test holds a reference to that test's local list, so it must not
        // stay set.
        fnSetRandomGameSelector({});
        fnSetFlag(kFlagGameInProgress, false);
        gAutoplaySwitch = {};
        ChooserFixture::TearDown();
    }

    // Every action offered by the classic menus (sub-menus included) or by a classic toolbar.
    static std::set<QAction*> classicActions()
    {
        std::set<QAction*> found;
        // A lambda cannot call itself by name, so the walk goes through a std::function. It adds
        // the action that opens a sub-menu as well as the actions inside it.
        std::function<void(QMenu*)> walk = [&](QMenu* menu) {
            for (QAction* action : menu->actions()) {
                found.insert(action);
                if (action->menu() != nullptr)
                    walk(action->menu());
            }
        };
        for (QAction* top : gMainCommandBars->MenuBar->actions())
            walk(top->menu());
        // rfind with position 0 tests for a prefix. These two prefixes take in the classic
        // toolbars and leave out names such as dxRibbonButtonRedo and QAT_Undo.
        for (TCommandButton* button : gMainCommandBars->Buttons())
            if (button->ControlName().rfind("dxTB", 0) == 0 || button->ControlName().rfind("dbTB", 0) == 0)
                found.insert(button->Command());
        return found;
    }

    QMainWindow mWindow;
    TScopedMessageRecorder mMessages;
};

TEST_F(Commands, EveryRibbonCommandIsTheSameActionInTheClassicBars)
{
    const std::set<QAction*> classic = classicActions();
    std::set<std::string> names;
    for (TCommandButton* button : gMainCommandBars->Buttons()) {
        const std::string control = button->ControlName();
        if (control.rfind("dxRibbonButton", 0) != 0 || button->Command() == nullptr)
            continue;
        const std::string command = button->Command()->objectName().toStdString();
        // The scheme and tab buttons belong to the ribbon itself; the picture button is never offered.
        if (control.find("Color") != std::string::npos || control == "dxRibbonButtonShowRibbonTabs"
            || control == "dxRibbonButtonAddGraphics")
            continue;
        EXPECT_TRUE(classic.count(button->Command()) == 1) << control << " -> " << command;
        // Being a set, it counts a command with several ribbon buttons once, so the total below is
        // of distinct commands.
        names.insert(command);
    }
    EXPECT_EQ(names.size(), 25u);
    // One action per command: the table has no name twice.
    std::set<std::string> table;
    for (const TCommandInfo& info : fnCommandTable())
        EXPECT_TRUE(table.insert(info.Name).second) << info.Name;
    // The Upgrade menu's "Orvella Info" pages are the same actions as the ribbon's sub-menu.
    EXPECT_TRUE(classic.count(fnCommandAction("mnuUpgrade_CardBacks")) == 1);
}

TEST_F(Commands, ShortcutsAndHelpContextsOfTheMenuCommands)
{
    const struct {
        const char* Name;
        const char* Keys;
        int Context;
    } cases[] = {{"mnuNew", "F2", 4014}, {"mnuOpen", "Ctrl+F12", 4015}, {"mnuUndo", "Ctrl+Z", 4005},
        {"mnuRedo", "Ctrl+Y", 4006}, {"mnuAutoPlay", "F7", 4007}, {"mnuRules", "F1", 4013},
        {"mnuCustomize", "Ctrl+O", 1019}, {"mnuRandomAll", "Ctrl+Shift+A", 0},
        {"mnuRandomFavorites", "Ctrl+Shift+F", 0}, {"mnuRestartGame", "Ctrl+F2", 0},
        {"mnuSave", "Ctrl+Shift+F12", 0}, {"mnuFullScreen", "F11", 0}, {"mnuGameStatistics", "F4", 0},
        {"mnuPopGameInformation", "F5", 0}};
    for (const auto& c : cases) {
        QAction* action = fnCommandAction(c.Name);
        ASSERT_NE(action, nullptr) << c.Name;
        EXPECT_EQ(action->shortcut(), QKeySequence(QString::fromLatin1(c.Keys))) << c.Name;
        // An action without this property gives an invalid QVariant, which toInt turns into 0. A
        // row with 0 therefore passes whether the context is 0 or was not set.
        EXPECT_EQ(action->property("HelpContext").toInt(), c.Context) << c.Name;
        // The shortcut works while the menu bar is hidden (ribbon mode): the window holds the action.
        EXPECT_TRUE(mWindow.actions().contains(action)) << c.Name;
    }
}

TEST_F(Commands, EveryGameCommandHasARibbonButtonAndAMenuItem)
{
    // The commands that only keys reached: each has a ribbon button and an item in the classic menus.
    const std::set<QAction*> classic = classicActions();
    for (const char* name : {"mnuRestartGame", "mnuSave", "mnuOpenSavedGame", "mnuSnapshotPosition",
             "mnuUndoToSnapshot", "mnuFullScreen", "mnuGameStatistics", "mnuPopGameInformation",
             "mnuUpgradeInfo", "mnuLogStatistics"}) {
        QAction* action = fnCommandAction(name);
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(classic.count(action), 1u) << name;
        int ribbonButtons = 0;
        for (TCommandButton* button : gMainCommandBars->Buttons())
            if (button->Command() == action && button->ControlName().rfind("dxRibbonButton", 0) == 0) {
                ++ribbonButtons;
                // Holding the command is not enough: the button must also be found by its name
                // inside the ribbon's group area.
                EXPECT_NE(gMainCommandBars->Ribbon->GroupArea()->findChild<TCommandButton*>(
                              QString::fromStdString(button->ControlName())),
                    nullptr)
                    << name;
                // An icon is asked for only when there are large images; with an empty list the
                // check passes.
                EXPECT_FALSE(button->icon().isNull() && !gMainCommandBars->Images.Large.empty()) << name;
            }
        EXPECT_EQ(ribbonButtons, 1) << name;
    }
    // The random games: the ribbon's button opens the popup menu, which the File menu holds too.
    TCommandButton* random = gMainCommandBars->Button("dxRibbonButtonRandomGame");
    ASSERT_NE(random, nullptr);
    EXPECT_EQ(random->menu(), gMainCommandBars->RandomGamePopup);
    EXPECT_EQ(classic.count(fnCommandAction("mnuRandomAll")), 1u);
}

TEST_F(Commands, ALinkWithoutABrowserSaysWhereThePageIs)
{
    // An opener that returns false plays the part of a browser that does not start.
    const TUrlOpener previous = fnSetUrlOpener([](const QUrl&) { return false; });
    fnCommandAction("dxRibbonButtonWebsite")->trigger();
    fnCommandAction("dxRibbonButtonOrvellaDownload")->trigger();
    // Put back before the ASSERT below, which would leave the test at once on failure.
    fnSetUrlOpener(previous);
    ASSERT_EQ(mMessages.Messages().size(), 2u);
    EXPECT_EQ(mMessages.Messages()[0].Text, fnPageNotOpenedText(std::string("http://") + kFreeSolitaireSite));
    EXPECT_EQ(mMessages.Messages()[1].Text,
        fnPageNotOpenedText(std::string("http://") + kPaidFamilySite + "download.htm"));
    // A browser that starts gets the page and nothing is said.
    mMessages.Clear();
    std::vector<QUrl> opened;
    const TUrlOpener again = fnSetUrlOpener([&opened](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    fnCommandAction("dxRibbonButtonWebsite")->trigger();
    fnSetUrlOpener(again);
    EXPECT_TRUE(mMessages.Messages().empty());
    ASSERT_EQ(opened.size(), 1u);
}

TEST_F(Commands, RandomGameCommandStartsAnOfferedGame)
{
    std::vector<int> chosen;
    // The selector receives the drawn game and deals it without a window from a fixed number, so
    // only the choice of game is left to chance. It returns whether the deal worked.
    fnSetRandomGameSelector([&](int id, const std::string&, const std::string&, int, bool) {
        chosen.push_back(id);
        std::string reason;
        return fnDealGameHeadless(id, "1234567", reason);
    });
    fnCommandAction("mnuRandomAll")->trigger();
    ASSERT_EQ(chosen.size(), 1u);
    std::set<int> offered;
    // The id is read from the three characters that start at position 4 of a catalogue row; stoi
    // throws if they hold no number.
    for (const std::string& row : *gMainGame->CatalogueRows)
        offered.insert(std::stoi(row.substr(4, 3)));
    EXPECT_EQ(offered.count(chosen.front()), 1u);
    // A type of the "From game type" sub-menu with a game in the catalogue (Klondike type 5).
    for (QAction* action : gMainCommandBars->RandomGameTypeMenu->actions())
        if (action->text() == QLatin1String("Klondike type"))
            action->trigger();
    // A size of 2 shows that one entry matched: none would leave 1, and two would have called the
    // selector twice.
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_EQ(gMainGame->GameTypeById(chosen.back()), 5) << chosen.back();
    EXPECT_EQ(gMainCommandBars->RandomGameTypeMenu->actions().size(), 26);
}

TEST_F(Commands, AutoplayButtonsShareOneStateAndFollowTheEngine)
{
    // The buttons must be enabled, because click() does nothing on a disabled one.
    gCommandStates.AutoplayEnabled = true;
    // The state was written directly, so the count of changes is raised by hand before the sync.
    // The fnEnable functions used further down need no such step.
    ++gCommandStates.Changes;
    gMainCommandBars->SyncCommandStates();
    std::vector<TCommandButton*> mirrors;
    for (TCommandButton* button : gMainCommandBars->Buttons())
        if (button->Command() == fnCommandAction("mnuAutoPlay"))
            mirrors.push_back(button);
    ASSERT_EQ(mirrors.size(), 5u); // ribbon, quick access, large, small and floating
    // The click lands on one button, yet all five must follow, which works only through the action
    // they share. The trigger further down tests the same from the action's side.
    mirrors[2]->click();
    for (TCommandButton* button : mirrors)
        EXPECT_TRUE(button->isChecked()) << button->ControlName();
    EXPECT_TRUE(gAutoplaySwitch.Down);
    fnCommandAction("mnuAutoPlay")->trigger();
    for (TCommandButton* button : mirrors)
        EXPECT_FALSE(button->isChecked()) << button->ControlName();
    EXPECT_FALSE(gAutoplaySwitch.Down);

    // The engine's command states disable the actions and every button that shows them.
    fnEnableUndoRedoButtons(false);
    fnEnableAutoplayButtons(false);
    gMainCommandBars->SyncCommandStates();
    EXPECT_FALSE(fnCommandAction("mnuUndo")->isEnabled());
    EXPECT_FALSE(gMainCommandBars->Button("dxRibbonButtonRedo")->isEnabled());
    EXPECT_FALSE(gMainCommandBars->Button("dxTBSmall_Autoplay")->isEnabled());
    fnEnableUndoRedoButtons(true);
    gMainCommandBars->SyncCommandStates();
    EXPECT_TRUE(gMainCommandBars->Button("QAT_Undo")->isEnabled());
}

TEST_F(Commands, StatisticsCommandsOnlySayThatStatisticsAreOff)
{
    gMainGame->Disable_Statistics = 1;
    // The commands are called as plain functions, not through their actions, so the message has to
    // come from the functions themselves.
    for (void (*command)() : {mnuGameStatisticsClick, mnuPopGameInformationClick, mnuLogStatisticsClick,
             mnuUpgradeInfoClick, mnuPlayersStatisticsClick}) {
        mMessages.Clear();
        command();
        ASSERT_EQ(mMessages.Messages().size(), 1u);
        EXPECT_EQ(mMessages.Messages().front().Text, kStatisticsDisabledText);
    }
    gMainGame->Disable_Statistics = 0;
    mMessages.Clear();
    int shown = 0;
    // With statistics switched on again the same command must reach its window; the presenter
    // counts the call instead of showing it.
    fnSetStatisticsPresenter([&shown](TfrmStatistics&) { ++shown; });
    mnuGameStatisticsClick();
    fnSetStatisticsPresenter({});
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(mMessages.Messages().empty());
}

TEST_F(Commands, RestartDoesNothingWithoutAGame)
{
    fnSetFlag(kFlagGameInProgress, false);
    // With no game running there is nothing to give up or deal again, so not even a question may
    // appear.
    mnuRestartGameClick();
    EXPECT_TRUE(mMessages.Messages().empty());
}

} // namespace
