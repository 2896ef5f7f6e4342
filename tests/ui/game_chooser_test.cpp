/*
 * Opens the game chooser, acts on it as a player would, and checks the reported result, the stored
 * settings, the messages and the contents of its trees. Tests that need the modal dialog pass a
 * step to chooseWith or driveChooser, which runs it inside the dialog's event loop; others create
 * the form and call its methods directly. Settings, the played-state source and the resource
 * module are put in place before the form is created, because they decide what it shows. The
 * ChooserLists tests need no form and check the icon tables and the sorted list entries.
 */
#include "chooser_fixture.h"

#include "ui/chooser_lists.h"
#include "platform/window/help_window.h"
#include "ui/game_info_panel.h"
#include "ui/game_menu.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include <functional>

namespace {

// Runs `drive` on the modal chooser once `open` has shown it; a chooser still open afterwards is
// cancelled so a failing step cannot hang the test.
void driveChooser(const std::function<void()>& open, std::function<void(TfrmOpenGame&)> drive)
{
    // The form must exist before the timer fires, since the queued step dereferences frmOpenGame.
    fnCreateGameChooser();
    // A zero timer waits for an event loop, so the step runs once open() has entered the modal
    // one. The step is captured by value, which keeps it alive until then.
    QTimer::singleShot(0, [drive] {
        drive(*frmOpenGame);
        // A failed ASSERT inside the step returns from the step alone, so this check still runs
        // and closes the dialog.
        if (frmOpenGame->isVisible())
            frmOpenGame->btnCancel->click();
    });
    open();
}

// The result is filled when fnShowGameChooser returns, that is, after the step has run and the
// dialog has closed. A step that picks nothing therefore yields the result of a cancelled chooser.
TGameChooserResult chooseWith(std::function<void(TfrmOpenGame&)> drive)
{
    TGameChooserResult result;
    driveChooser([&result] { result = fnShowGameChooser(); }, std::move(drive));
    return result;
}

// True when the node lists every one of `games`, in that order, among its children (the catalogue grows,
// so the tests name the games they rely on rather than every game of a group).
bool listsInOrder(const QTreeWidgetItem* node, const QStringList& games)
{
    // Direct children outside `games` are skipped and the rest compared as a whole, so a missing,
    // repeated or misplaced game fails. Extra children go unnoticed, which matters when checking
    // that a game has left a node.
    QStringList listed;
    for (int i = 0; i < node->childCount(); ++i)
        if (games.contains(node->child(i)->text(0)))
            listed << node->child(i)->text(0);
    return listed == games;
}

// Selects the first node with this caption at any depth and presses OK. The search sees nodes
// already in the tree, so a group that still holds its placeholder has to be expanded first. If
// nothing matches, the dialog stays open and driveChooser cancels it.
void pick(TfrmOpenGame& form, int view, const QString& caption)
{
    QTreeWidget* tree = form.Tree(view);
    const auto found = tree->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(found.isEmpty()) << caption.toStdString();
    tree->setCurrentItem(found.front());
    form.btnOK->click();
}

} // namespace

TEST_F(ChooserFixture, AGamePickedInTheAllGamesViewIsStoredAndReported)
{
    // Read while the dialog is open and compared later with the stored Game_TreePos; it stays -1
    // if FreeCell is not listed, which stops the test at ASSERT_GE.
    int row = -1;
    const TGameChooserResult result = chooseWith([&row](TfrmOpenGame& form) {
        QTreeWidget* all = form.Tree(TfrmOpenGame::ViewAllGames);
        EXPECT_TRUE(all->isVisible());
        const auto found = all->findItems(QStringLiteral("FreeCell"), Qt::MatchExactly);
        if (!found.isEmpty())
            row = all->indexOfTopLevelItem(found.front());
        pick(form, TfrmOpenGame::ViewAllGames, QStringLiteral("FreeCell"));
    });
    ASSERT_GE(row, 0);
    EXPECT_TRUE(result.GamePicked);
    EXPECT_FALSE(result.Cancelled);
    EXPECT_EQ(result.GameId, 6);
    EXPECT_EQ(result.GameName, "FreeCell");
    // A top-level game of the all-games view: no parent, its row in name order, view 0.
    const C_TIni file = settings();
    // Each default differs from the expected value, so a key that was not written fails the check;
    // Game_TreeNum uses 0 because -1 is the right answer there.
    EXPECT_EQ(file.ReadInteger("Preference", "Game", -5), 6);
    EXPECT_EQ(file.ReadString("Preference", "Game_Name", ""), "FreeCell");
    EXPECT_EQ(file.ReadInteger("Preference", "Game_TreeNum", 0), -1);
    EXPECT_EQ(file.ReadInteger("Preference", "Game_TreePos", -5), row);
    EXPECT_EQ(file.ReadInteger("Preference", "Game_TreeType", -5), 0);
    EXPECT_TRUE(mMessages.Messages().empty());
}

// A view number the settings cannot mean shows the list of all games, from which a game can be chosen.
TEST_F(ChooserFixture, AnImpossibleViewInTheSettingsShowsAllGames)
{
    for (const int stored : {77, -3}) {
        SCOPED_TRACE(stored);
        // Written again on each pass, because a successful pick stores the view it was made in and
        // would replace the impossible number.
        settings().WriteInteger("Preference", "Game_TreeType", stored);
        const TGameChooserResult result = chooseWith([](TfrmOpenGame& form) {
            QTreeWidget* all = form.Tree(TfrmOpenGame::ViewAllGames);
            EXPECT_TRUE(all->isVisible());
            EXPECT_GT(all->topLevelItemCount(), 0);
            pick(form, TfrmOpenGame::ViewAllGames, QStringLiteral("FreeCell"));
        });
        EXPECT_TRUE(result.GamePicked);
        EXPECT_EQ(result.GameName, "FreeCell");
    }
}

TEST_F(ChooserFixture, AGamePickedInATypeGroupReachesTheGameSwitch)
{
    settings().WriteInteger("Preference", "Game_TreeType", 1);
    // The open-a-game command hands the chosen game to the game switch, which makes it the current game.
    driveChooser([] { gMainGame->Menu->ChooseGame(); },
        [](TfrmOpenGame& form) {
            QTreeWidget* groups = form.Tree(TfrmOpenGame::ViewGroups);
            EXPECT_TRUE(groups->isVisible());
            QTreeWidgetItem* klondike = nodeNamed(groups, QStringLiteral("Klondike type"));
            ASSERT_NE(klondike, nullptr);
            // The group holds its placeholder until it is opened.
            EXPECT_EQ(captions(klondike), QStringList {QStringLiteral("nil")});
            // Expanding the node swaps the placeholder for the group's games; without it pick()
            // would not find the game below.
            klondike->setExpanded(true);
            EXPECT_TRUE(listsInOrder(
                klondike, {QStringLiteral("Klondike"), QStringLiteral("Klondike (Draw Three)")}));
            pick(form, TfrmOpenGame::ViewGroups, QStringLiteral("Klondike (Draw Three)"));
        });
    EXPECT_EQ(fnGetSetting(TSettingsStore::GameId), "5");
    EXPECT_EQ(fnGetSetting(TSettingsStore::GameName), "Klondike (Draw Three)");
    // TreeIconsComeFromTheResourceModule stores this same number to have the chooser open with
    // Klondike (Draw Three) selected.
    EXPECT_EQ(settings().ReadInteger("Preference", "Game_TreeNum", 0), -202030);
    EXPECT_EQ(settings().ReadInteger("Preference", "Game_TreeType", -5), 1);
}

TEST_F(ChooserFixture, TheGroupViewFirstShownOpensSpiderType)
{
    settings().WriteInteger("Preference", "Game_TreeType", 1);
    // With 0 stored as the node, Spider type is expected to be filled already; the step expands
    // nothing itself and leaves the closing to driveChooser.
    settings().WriteInteger("Preference", "Game_TreeNum", 0);
    chooseWith([](TfrmOpenGame& form) {
        QTreeWidgetItem* spider
            = nodeNamed(form.Tree(TfrmOpenGame::ViewGroups), QStringLiteral("Spider type"));
        ASSERT_NE(spider, nullptr);
        EXPECT_TRUE(listsInOrder(spider, {QStringLiteral("Spider (One Suit)")}));
    });
}

TEST_F(ChooserFixture, OkWithoutAGameAsksForOneAndStaysOpen)
{
    struct Case {
        int View;
        const char* Caption; // nullptr: nothing selected
    };
    const Case cases[] = {
        {TfrmOpenGame::ViewGroups, "Game Type"},
        {TfrmOpenGame::ViewRecents, nullptr},
        {TfrmOpenGame::ViewFavorites, "(Double click to add a game)"},
    };
    for (const Case& c : cases) {
        // Messages add up across the cases, and each case expects exactly one.
        mMessages.Clear();
        bool stayedOpen = false;
        const TGameChooserResult result = chooseWith([&](TfrmOpenGame& form) {
            form.ShowView(c.View);
            QTreeWidget* tree = form.Tree(c.View);
            tree->setCurrentItem(c.Caption ? nodeNamed(tree, QString::fromLatin1(c.Caption)) : nullptr);
            // OK is disabled without a game; its handler, which Enter and double clicks also reach, asks.
            form.ShowGameInfo(false);
            EXPECT_FALSE(form.btnOK->isEnabled()) << c.View;
            // Called directly because click() on a disabled button does nothing.
            form.btnOKClick();
            // Has to be read inside the step, since driveChooser cancels the dialog right after
            // it.
            stayedOpen = form.isVisible();
        });
        EXPECT_TRUE(stayedOpen) << c.View;
        EXPECT_FALSE(result.GamePicked) << c.View;
        EXPECT_EQ(mMessages.Texts(), std::vector<std::string> {kOpenAGameText}) << c.View;
    }
}

TEST_F(ChooserFixture, SectionAndFeatureGroupsListTheirCatalogueGames)
{
    fnCreateGameChooser();
    TfrmOpenGame& form = *frmOpenGame;
    QTreeWidget* groups = form.Tree(TfrmOpenGame::ViewGroups);
    // A game can belong to several groups: Spider (One Suit) is expected under both Games for
    // Children and Easy.
    const std::pair<const char*, QStringList> cases[] = {
        {"Games for Children", {QStringLiteral("Klondike"), QStringLiteral("Spider (One Suit)")}},
        {"Hard", {QStringLiteral("Klondike (Draw Three)")}},
        {"Easy", {QStringLiteral("Spider (One Suit)")}},
        {"FreeCell type", {QStringLiteral("FreeCell")}},
        {"Yukon type", {QStringLiteral("Yukon")}},
    };
    for (const auto& [group, games] : cases) {
        QTreeWidgetItem* node = nodeNamed(groups, QString::fromLatin1(group));
        ASSERT_NE(node, nullptr) << group;
        // Fills the group without showing the form or expanding the node on screen.
        form.ExpandNode(nullptr, node, -1);
        EXPECT_TRUE(listsInOrder(node, games)) << group;
    }
    form.FillSelectedGames();
    QTreeWidget* selected = form.Tree(TfrmOpenGame::ViewSelected);
    // This search covers top-level items, where FreeCell must appear exactly once.
    EXPECT_EQ(selected->findItems(QStringLiteral("FreeCell"), Qt::MatchExactly).size(), 1);
}

TEST_F(ChooserFixture, CustomizingHintsShowTheAdvice)
{
    fnCreateGameChooser();
    TfrmOpenGame& form = *frmOpenGame;
    QTreeWidgetItem* custom
        = nodeNamed(form.Tree(TfrmOpenGame::ViewGroups), QStringLiteral("Customized games"));
    ASSERT_NE(custom, nullptr);
    form.ExpandNode(nullptr, custom, -1);
    ASSERT_EQ(captions(custom), QStringList {QString::fromLatin1(kCustomizeHintText)});
    // Both the hint line and the group node above it bring up the advice, hence two equal
    // messages.
    form.trvGamesDblClick(custom->child(0));
    form.trvGamesDblClick(custom);
    EXPECT_EQ(mMessages.Texts(), (std::vector<std::string> {kCustomizeAdvice, kCustomizeAdvice}));
}

TEST_F(ChooserFixture, WonAndLostViewSortsGamesByResultAndMovesThem)
{
    // The state picks the node: 1 puts FreeCell (6) in the first, 2 puts Spider (13) in the
    // second, and 0 leaves the other games in the third.
    fnSetPlayedStateSource([](int id) { return id == 6 ? 1 : (id == 13 ? 2 : 0); });
    gMainGame->Open_Show_Won_Lost = 1;
    fnCreateGameChooser();
    TfrmOpenGame& form = *frmOpenGame;
    // Before the view was built nothing moves.
    form.UpdateWonListForGame(0, "Klondike", 0, 1);
    EXPECT_EQ(form.Tree(TfrmOpenGame::ViewWon)->topLevelItemCount(), 0);

    form.ShowView(TfrmOpenGame::ViewWon);
    QTreeWidget* tree = form.Tree(TfrmOpenGame::ViewWon);
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    EXPECT_EQ(captions(tree->topLevelItem(0)), QStringList {QStringLiteral("FreeCell")});
    EXPECT_EQ(captions(tree->topLevelItem(1)), QStringList {QStringLiteral("Spider (One Suit)")});
    EXPECT_TRUE(listsInOrder(
        tree->topLevelItem(2), {QStringLiteral("Klondike"), QStringLiteral("Klondike (Draw Three)")}));

    // Game 5 had state 0 and now gets 1, so it moves from the third node to the first and becomes
    // the current item.
    form.UpdateWonListForGame(5, "Klondike (Draw Three)", 0, 1);
    EXPECT_EQ(captions(tree->topLevelItem(0)),
        (QStringList {QStringLiteral("FreeCell"), QStringLiteral("Klondike (Draw Three)")}));
    EXPECT_TRUE(listsInOrder(tree->topLevelItem(2), {QStringLiteral("Klondike")}));
    // The check above would pass even if the moved game were still there, because listsInOrder
    // skips games it was not asked about.
    EXPECT_FALSE(listsInOrder(tree->topLevelItem(2), {QStringLiteral("Klondike (Draw Three)")}));
    EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("Klondike (Draw Three)"));
}

TEST(ChooserLists, ImageListOrderAndIconChoice)
{
    const std::vector<std::string>& names = fnChooserImageNames();
    // An ASSERT, because the names are indexed by table values below and a short list would be
    // read past its end.
    ASSERT_EQ(static_cast<int>(names.size()), kChooserImageCount);
    // Every type row's four icons name that type's pictures.
    for (const TGameTypeRow& row : GameTypeTable) {
        // The Normal picture's name is the stem of the other three, which add _WIN, _NOWIN and
        // _NOPLAYED; type 800 takes its stem from the literal instead.
        const std::string base
            = row.TypeCode == 800 ? "TREE5_CUSTOMIZED_GAMES" : names[static_cast<std::size_t>(row.Normal)];
        EXPECT_EQ(names[static_cast<std::size_t>(row.Won)], base + "_WIN") << row.TypeCode;
        EXPECT_EQ(names[static_cast<std::size_t>(row.NotWon)], base + "_NOWIN") << row.TypeCode;
        EXPECT_EQ(names[static_cast<std::size_t>(row.NotPlayed)], base + "_NOPLAYED") << row.TypeCode;
    }
    EXPECT_EQ(names[130], "OG_WON1");
    EXPECT_EQ(names[135], "OG_NOT_PLAYED2");

    const int klondike = fnGameTypeRow(5);
    // With the flag false the state is ignored and the plain icon 15 comes back. With it true,
    // states 0, 1 and 2 give 91, 45 and 66; an unknown state or a row of -1 gives -1.
    EXPECT_EQ(fnGameNodeIcon(klondike, false, 1), 15);
    EXPECT_EQ(fnGameNodeIcon(klondike, true, 0), 91);
    EXPECT_EQ(fnGameNodeIcon(klondike, true, 1), 45);
    EXPECT_EQ(fnGameNodeIcon(klondike, true, 2), 66);
    EXPECT_EQ(fnGameNodeIcon(klondike, true, 3), -1);
    EXPECT_EQ(fnGameNodeIcon(-1, false, 0), -1);
    EXPECT_EQ(fnGameTypeRow(99), -1);
}

TEST(ChooserLists, SortedGameListEntries)
{
    // A row holds the type code, the game id, two flag characters and the name: "004 006
    // 00freecell" decodes to type 4, id 6 and not new, while the " 1" before Spider makes it new.
    const StringList rows = {"005 000 01Klondike", "004 006 00freecell", "008 013  1Spider (One Suit)"};
    // Sorting ignores case: freecell comes before Klondike, although a plain byte comparison would
    // put its small f last.
    const StringList sorted = fnBuildSortedGameList(rows);
    ASSERT_EQ(sorted.count(), 3);
    EXPECT_EQ(sorted.at(0).size(), 57u);
    const TChooserGame first = fnDecodeSortedGameEntry(sorted.at(0));
    EXPECT_EQ(first.Name, "freecell");
    EXPECT_EQ(first.Id, 6);
    EXPECT_EQ(first.TypeCode, 4);
    EXPECT_FALSE(first.NewGame);
    const TChooserGame last = fnDecodeSortedGameEntry(sorted.at(2));
    EXPECT_EQ(last.Name, "Spider (One Suit)");
    EXPECT_TRUE(last.NewGame);
}

TEST_F(ChooserFixture, TreeIconsComeFromTheResourceModule)
{
    const TModuleHandle module = fnLoadLibrary("QEL.RGF");
    ASSERT_NE(module, 0);
    // The form's pictures are loaded from this module, so it is set before the form is created.
    fnSetSoundModule(module);
    for (const std::string& name : fnChooserImageNames())
        EXPECT_FALSE(fnLoadBitmapResource(module, name).isNull()) << name;

    // View, game and node number together make the chooser open on the groups with that game
    // selected, so its icon can be checked without any clicks.
    settings().WriteInteger("Preference", "Game_TreeType", 1);
    fnSetSetting(TSettingsStore::GameId, "5");
    settings().WriteInteger("Preference", "Game_TreeNum", -202030);
    fnCreateGameChooser();
    TfrmOpenGame& form = *frmOpenGame;
    form.show();
    QTreeWidget* groups = form.Tree(TfrmOpenGame::ViewGroups);
    ASSERT_NE(groups->currentItem(), nullptr);
    EXPECT_EQ(groups->currentItem()->text(0), QStringLiteral("Klondike (Draw Three)"));
    EXPECT_FALSE(groups->currentItem()->icon(0).isNull());
    nodeNamed(groups, QStringLiteral("Games by Features"))->setExpanded(true);
    // A picture of the chooser for a person to look at.
    EXPECT_TRUE(form.grab().save(QStringLiteral("chooser_screenshot.png")));
    form.hide();
    // The global is cleared before the library is freed, so it does not keep a handle to an
    // unloaded module.
    fnSetSoundModule(0);
    fnFreeLibrary(module);
}

// Once the game in progress has changed (another game chosen elsewhere, or one just won), the chooser
// shows that game selected; while it has not, the player's own last selection stays.
TEST_F(ChooserFixture, TheChooserGoesToTheGameInProgressOnceItChanged)
{
    // Returns the caption selected when the chooser appears, or an empty string if there is none,
    // then moves the selection to `browseTo` if given. OK is not pressed, so driveChooser cancels
    // and no game is chosen.
    const auto selectedAtShowing = [](const QString& browseTo) {
        QString shown;
        chooseWith([&](TfrmOpenGame& form) {
            QTreeWidget* all = form.Tree(TfrmOpenGame::ViewAllGames);
            if (all->currentItem() != nullptr)
                shown = all->currentItem()->text(0);
            if (!browseTo.isEmpty())
                all->setCurrentItem(all->findItems(browseTo, Qt::MatchExactly).value(0));
        });
        return shown;
    };
    fnSetSetting(TSettingsStore::GameId, "0");
    // Game 0 is Klondike, so it is selected first and the browse then moves to Spider. The second
    // showing still has game 0 and keeps Spider; changing the id to 6 brings up FreeCell.
    EXPECT_EQ(selectedAtShowing(QStringLiteral("Spider (One Suit)")), QStringLiteral("Klondike"));
    EXPECT_EQ(selectedAtShowing({}), QStringLiteral("Spider (One Suit)")) << "a cancelled browse is kept";
    fnSetSetting(TSettingsStore::GameId, "6");
    EXPECT_EQ(selectedAtShowing({}), QStringLiteral("FreeCell"));
}

// The rules picture of the modal chooser brings the game's help up in front, and the help takes input
// (the modal chooser does not block it); it stays on screen once the chooser has closed.
TEST_F(ChooserFixture, TheRulesComeUpInFrontOfTheChooserAndTakeInput)
{
    bool shown = false;
    // Both addresses are copied out of the step so they can be compared after the chooser has
    // closed.
    QUrl before;
    QUrl afterClick;
    chooseWith([&](TfrmOpenGame& form) {
        QTreeWidget* all = form.Tree(TfrmOpenGame::ViewAllGames);
        all->setCurrentItem(all->findItems(QStringLiteral("FreeCell"), Qt::MatchExactly).value(0));
        QLabel* rules = form.pnlPreview->imgRules;
        // Sent to the window rather than to the label, so it takes the route of a real click,
        // where a modal block would apply; mapTo turns the label's centre into form coordinates.
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, rules->mapTo(&form, rules->rect().center()));
        C_THelpWindow* help = fnHelpWindow();
        ASSERT_NE(help, nullptr);
        shown = help->isVisible();
        before = help->Browser()->source();
        // The toolbar button made for the contents action, needed here for its position in the
        // help window.
        const QWidget* contents = help->findChild<QToolBar*>()->widgetForAction(help->ContentsAction());
        QTest::mouseClick(
            help->windowHandle(), Qt::LeftButton, {}, contents->mapTo(help, contents->rect().center()));
        afterClick = help->Browser()->source();
    });
    C_THelpWindow* help = fnHelpWindow();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(before.toString().contains(QStringLiteral("FreeCell"), Qt::CaseInsensitive)) << before.toString().toStdString();
    EXPECT_NE(afterClick, before) << "the click on the contents button reached the help";
    EXPECT_TRUE(help->isVisible()) << "the help outlives the chooser";
    // Without a parent the help window is not hidden or destroyed along with the chooser, so the
    // test frees it itself.
    EXPECT_EQ(help->parentWidget(), nullptr);
    fnFreeHelpWindow();
}
