/*
 * Runs the dialog in which the player picks a game from one of six stacked trees, with an
 * information panel beside them. Showing the form reads the stored view, fills that view's tree if
 * needed, selects a node and then enables the trees; OK stores the choice and closes. Tree nodes
 * carry an id: a value of 0 or more is treated as a game, while groups, hints and placeholders
 * have reserved ids. Groups load lazily, with a placeholder child standing in until they are
 * opened. SortedGameList feeds most fills, and mFilling keeps selection changes made during a fill
 * from being taken for the player's.
 */
#include "ui/chooser_form.h"
#include "ui/wait_cursor.h"

#include "foundation/app_config.h"
#include "foundation/files.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "model/catalogue.h"
#include "model/favourites.h"
#include "model/main_game.h"
#include "platform/one_based.h"
#include "play/session/form_updates.h"
#include "play/session/game_end.h"
#include "play/session/game_start.h"
#include "rendering/pile_drawing.h"
#include "ui/commands.h"
#include "ui/game_info_panel.h"
#include "ui/small_controls.h"
#include "ui/stored_size.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>

std::unique_ptr<TfrmOpenGame> frmOpenGame;

namespace {

// Item data roles on column 0. The id under kIdRole drives the logic here: lookups, lazy filling
// and the test for a game all read it through NodeId, and not the caption.
constexpr int kIdRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;
constexpr int kSelectedImageRole = Qt::UserRole + 2;

TPlayedStateSource& playedStateSource()
{
    // A function-local static is built on first use, so a source can be set during start-up
    // whatever the order in which other statics are initialised.
    static TPlayedStateSource source;
    return source;
}

QString latin1(const std::string& text)
{
    // Latin-1 maps each byte to the code point of the same number, so the conversion cannot fail.
    // GetSelection makes the reverse trip with toLatin1.
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

int readInt(const std::string& text, int fallback)
{
    int value = fallback;
    // The fallback is returned outright on failure, so it does not matter what a failed conversion
    // leaves in value. Blanks at the end are dropped first, since ids may come from padded text.
    return fnTryStrToInt(fnTrimRight(text), value) ? value : fallback;
}

// Every node of the tree, depth first.
void collectNodes(QTreeWidgetItem* node, std::vector<QTreeWidgetItem*>& nodes)
{
    nodes.push_back(node);
    for (int i = 0; i < node->childCount(); ++i)
        collectNodes(node->child(i), nodes);
}

// The position in this list is the node's absolute index, which favourites and the stored
// selection use. It takes in children of collapsed nodes and placeholders too. The pointers are a
// snapshot: deleting a node while walking the list would leave one dangling.
std::vector<QTreeWidgetItem*> allNodes(const QTreeWidget* tree)
{
    std::vector<QTreeWidgetItem*> nodes;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        collectNodes(tree->topLevelItem(i), nodes);
    return nodes;
}

} // namespace

void fnSetPlayedStateSource(TPlayedStateSource source)
{
    // Setting an empty source goes back to fnGamePlayedState, because fnChooserPlayedState tests
    // the source before calling it.
    playedStateSource() = std::move(source);
}

// The won tree reads the result as 1 for won and 2 for lost, and puts any other value under Not
// Played.
int fnChooserPlayedState(int gameId)
{
    return playedStateSource() ? playedStateSource()(gameId) : fnGamePlayedState(gameId);
}

// ---------------------------------------------------------------------------------------------
// Creation

TfrmOpenGame::TfrmOpenGame(QWidget* owner)
    : C_TAdvancedForm(owner)
{
    setObjectName(QStringLiteral("frmOpenGame"));
    setWindowTitle(QStringLiteral("Select a Solitaire"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(599, 452);

    imgTrv = new C_TImageList(QSize(16, 16), this);
    mStack = new QStackedWidget(this);
    // The view number indexes this array, mTrees and the stack's pages alike, so the names must
    // stay in the order of the view constants.
    const char* names[ViewCount]
        = {"trvAllGames", "trvGameGroups", "trvSelected", "trvFavorites", "trvRecents", "trvWon"};
    for (int view = 0; view < ViewCount; ++view) {
        auto* tree = new QTreeWidget(mStack);
        tree->setObjectName(QString::fromLatin1(names[view]));
        tree->setHeaderHidden(true);
        tree->setColumnCount(1);
        tree->setIndentation(19);
        tree->setUniformRowHeights(true);
        tree->setIconSize(QSize(16, 16));
        tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Only these two views have branches from the start. The favourites tree turns its arrows
        // on later, when fnFillFavoritesTree meets a folder.
        tree->setRootIsDecorated(view == ViewGroups || view == ViewWon);
        tree->setStyleSheet(QStringLiteral("QTreeView::item { height: 18px; }"));
        connect(tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current, QTreeWidgetItem*) { trvGamesChange(current); });
        connect(tree, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* node, int) { trvGamesDblClick(node); });
        // Unlike the selection handler this one does not look at mFilling, so it can run while
        // SelectNode opens parents during a fill. ExpandNode then finds no placeholder and
        // returns.
        connect(tree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) {
            TWaitCursor hourglass;
            ExpandNode(nullptr, node, -1);
        });
        connect(tree, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* node, int) {
            // Enter on a game confirms it as OK does; on a group it opens or closes the group.
            if (NodeId(node) >= 0)
                btnOKClick();
        });
        mTrees[static_cast<std::size_t>(view)] = tree;
        mStack->addWidget(tree);
    }

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });

    // The trees on the left, the selected game's information on the right.
    pnlPreview = new TGameInfoPanel(this);
    pnlPreview->RulesClicked = [this] { tbRulesClick(); };
    pnlPreview->StatisticsClicked = [this] { tbStatisticsClick(); };
    // The two pictures are the main window's own command pictures of the rules and the statistics.
    for (const auto& [picture, command] : {std::pair {pnlPreview->imgRules, "mnuRules"},
             std::pair {pnlPreview->imgStats, "mnuGameStatistics"}}) {
        // A command that is not registered gives no action, and the picture then simply stays
        // empty.
        if (const QAction* action = fnCommandAction(command))
            picture->setPixmap(action->icon().pixmap(32, 32));
    }
    auto* area = new QHBoxLayout;
    area->setContentsMargins(9, 8, 8, 5);
    area->setSpacing(8);
    area->addWidget(mStack, 1);
    area->addWidget(pnlPreview, 0, Qt::AlignTop);
    auto* strip = new QHBoxLayout;
    strip->setContentsMargins(8, 0, 8, 6);
    strip->addStretch(1);
    strip->addWidget(btnOK);
    strip->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(area, 1);
    layout->addLayout(strip);

    PopupMenu1 = new QMenu(this);
    mnuRules = PopupMenu1->addAction(QStringLiteral("&Rules"));
    mnuStatistics = PopupMenu1->addAction(QStringLiteral("Statistics..."));
    mnuStatistics->setShortcut(QKeySequence(Qt::Key_F4));
    PopupMenu1->addSeparator();
    mnuFavoriteGames = PopupMenu1->addAction(QStringLiteral("Favorite games..."));
    mnuFavoriteGames->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    mnuPlayers = PopupMenu1->addAction(QStringLiteral("Players..."));
    PopupMenu1->addSeparator();
    mnuDelete = PopupMenu1->addAction(QStringLiteral("Delete"));
    connect(mnuRules, &QAction::triggered, this, [this] { tbRulesClick(); });
    connect(mnuStatistics, &QAction::triggered, this, [this] { tbStatisticsClick(); });
    connect(mnuFavoriteGames, &QAction::triggered, this, [this] { mnuFavoriteGamesClick(); });
    // In the favourites view mnuFavoriteGamesClick removes the current entry, so Delete can share
    // it there.
    connect(mnuDelete, &QAction::triggered, this, [this] {
        if (mStack->currentIndex() == ViewFavorites)
            mnuFavoriteGamesClick();
    });
    // The popup menu is hidden most of the time, and shortcuts of actions that live only in it
    // would not fire. Adding these two to the form makes F4 and Ctrl+F work without opening the
    // menu.
    addAction(mnuStatistics);
    addAction(mnuFavoriteGames);

    ApplyAdvancedFormStyle();
    // This must stay last: it disables the trees, loads pictures into imgTrv and builds the group
    // tree, so those objects have to exist.
    FormCreate();
}

TfrmOpenGame::~TfrmOpenGame() = default;

void TfrmOpenGame::FormCreate()
{
    // The trees stay disabled until FormShow has finished its set-up. trvGamesChange and
    // FocusVisibleTree both return early while they are.
    SetTreesEnabled(false);
    GameChosen = false;
    SavedGameOpened = false;
    CustomizedGameList.clear();
    // The pictures come first: the group tree's nodes take theirs as they are made.
    LoadTreeImages();
    BuildGroupTree();
    const int treeNum = fnSettingsFile().ReadInteger("Preference", "Game_TreeNum", -30);
    // Only a negative number can name a group here. A stored 12 becomes 0, for which ExpandNode
    // does nothing, while a stored -30 or the default opens that group at the first showing of the
    // group view.
    RememberedGroupNode = treeNum < 0 ? treeNum : 0;
    SortedGameList = gMainGame ? fnBuildSortedGameList(*gMainGame->CatalogueRows) : StringList();
    fnInitFavorites();
}

void TfrmOpenGame::LoadTreeImages()
{
    imgTrv->Clear();
    // Nodes refer to pictures by number and the pictures are added in the order of the names, so
    // reordering the names would change the pictures on the nodes.
    for (const std::string& name : fnChooserImageNames())
        imgTrv->Add(fnLoadBitmapResource(fnGetSoundModule(), name), true);
}

void TfrmOpenGame::BuildGroupTree()
{
    QTreeWidget* tree = Tree(ViewGroups);
    tree->clear();
    // The lambda calls itself for the child groups, which needs a named std::function captured by
    // reference. It must therefore not be kept beyond this method.
    std::function<void(QTreeWidgetItem*, const TGroupDesign&)> add
        = [&](QTreeWidgetItem* parent, const TGroupDesign& group) {
              QTreeWidgetItem* node
                  = AddNode(tree, parent, group.Caption, group.Id, group.Image, group.SelectedImage);
              // The dummy child gives the group its expand arrow and marks it as not yet filled.
              // It goes in before the designed children because ExpandNode and RemovePlaceholder
              // look only at the first child.
              if (group.Lazy)
                  AddNode(tree, node, group.Id == kGroupNewGames ? "Nil" : "nil", kNodePlaceholder, -1, -1);
              for (const TGroupDesign& child : group.Children)
                  add(node, child);
          };
    for (const TGroupDesign& group : fnChooserGroupDesign())
        add(nullptr, group);
}

// ---------------------------------------------------------------------------------------------
// Nodes

int TfrmOpenGame::NodeId(const QTreeWidgetItem* node)
{
    // No node gives -1, so a missing selection fails the same "id >= 0" test as a group does.
    return node == nullptr ? -1 : node->data(0, kIdRole).toInt();
}

// Counts nodes depth first from 0: with one group holding two games and a second group after it,
// the second group has index 3. Filling a lazy group shifts the indexes of the nodes that follow,
// so an index is good only for the tree as it stands.
int TfrmOpenGame::AbsoluteIndex(const QTreeWidgetItem* node)
{
    if (node == nullptr || node->treeWidget() == nullptr)
        return -1;
    const std::vector<QTreeWidgetItem*> nodes = allNodes(node->treeWidget());
    const auto found = std::find(nodes.begin(), nodes.end(), node);
    return found == nodes.end() ? -1 : static_cast<int>(found - nodes.begin());
}

QTreeWidgetItem* TfrmOpenGame::AddNode(QTreeWidget* tree, QTreeWidgetItem* parent, const std::string& caption,
    int id, int image, int selectedImage)
{
    auto* node = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    node->setText(0, latin1(caption));
    node->setData(0, kIdRole, id);
    SetNodeImage(node, image, selectedImage);
    return node;
}

void TfrmOpenGame::SetNodeImage(QTreeWidgetItem* node, int image, int selectedImage) const
{
    node->setData(0, kImageRole, image);
    node->setData(0, kSelectedImageRole, selectedImage);
    // The icon is built anew, so a picture number that yields no pixmap leaves that mode out, and
    // when both do the node loses the icon it had.
    QIcon icon;
    const QPixmap normal = imgTrv->Image(image);
    if (!normal.isNull())
        icon.addPixmap(normal, QIcon::Normal);
    const QPixmap selected = imgTrv->Image(selectedImage);
    if (!selected.isNull())
        icon.addPixmap(selected, QIcon::Selected);
    node->setIcon(0, icon);
}

// The node starts without a picture of its own and gets one from the row of its type; a type code
// not in the table leaves it as it is. When the id is the wanted one, the node becomes the current
// one and its parents open.
QTreeWidgetItem* TfrmOpenGame::AddGameNode(
    QTreeWidget* tree, QTreeWidgetItem* parent, const TChooserGame& game, int idToSelect)
{
    QTreeWidgetItem* node = AddNode(tree, parent, fnTrimRight(game.Name), game.Id, -1, -1);
    const int row = fnGameTypeRow(game.TypeCode);
    if (row >= 0)
        SetGameNodeIcon(game.Id, row, node);
    if (game.Id == idToSelect)
        SelectNode(node);
    return node;
}

void TfrmOpenGame::SelectNode(QTreeWidgetItem* node)
{
    // The parents are opened first, so that the node has a visible row to scroll to.
    for (QTreeWidgetItem* parent = node->parent(); parent != nullptr; parent = parent->parent())
        parent->setExpanded(true);
    node->treeWidget()->setCurrentItem(node);
    node->treeWidget()->scrollToItem(node);
}

void TfrmOpenGame::RemovePlaceholder(QTreeWidgetItem* node)
{
    // takeChild only detaches the node and hands it over, so it has to be deleted here. A group
    // already filled, or one without children, is left alone.
    if (node != nullptr && node->childCount() > 0 && NodeId(node->child(0)) == kNodePlaceholder)
        delete node->takeChild(0);
}

// Gives the first match in depth-first order, although one game may stand under several groups. A
// game in a group not yet opened has no node and is not found.
QTreeWidgetItem* TfrmOpenGame::FindNode(QTreeWidget* tree, int id) const
{
    for (QTreeWidgetItem* node : allNodes(tree)) {
        if (NodeId(node) == id)
            return node;
    }
    return nullptr;
}

QTreeWidget* TfrmOpenGame::Tree(int view) const
{
    return view >= 0 && view < ViewCount ? mTrees[static_cast<std::size_t>(view)] : nullptr;
}

int TfrmOpenGame::CurrentGameId() const
{
    // A setting that is not a number counts as -1, no game in progress.
    return readInt(fnGetSetting(TSettingsStore::GameId), -1);
}

bool TfrmOpenGame::ColouredIcons() const
{
    return gMainGame && gMainGame->Open_Show_Won_Lost != 0;
}

// The six trees are switched together, which lets other methods ask only the tree of all games
// whether the form is ready.
void TfrmOpenGame::SetTreesEnabled(bool enabled)
{
    for (QTreeWidget* tree : mTrees)
        tree->setEnabled(enabled);
}

// ---------------------------------------------------------------------------------------------
// Selection and views

TfrmOpenGame::TSelection TfrmOpenGame::GetSelection() const
{
    TSelection selection;
    const int view = mStack->currentIndex();
    const QTreeWidget* tree = Tree(view);
    const QTreeWidgetItem* node = tree != nullptr ? tree->currentItem() : nullptr;
    // With nothing current the selection goes back with its default values, so callers test Id or
    // AbsoluteIndex before they use the rest.
    if (node == nullptr)
        return selection;
    selection.Id = NodeId(node);
    selection.Text = node->text(0).toLatin1().toStdString();
    selection.AbsoluteIndex = AbsoluteIndex(node);
    selection.TreeNumber = view;
    selection.ParentId = node->parent() != nullptr ? NodeId(node->parent()) : -1;
    return selection;
}

void TfrmOpenGame::FocusVisibleTree()
{
    if (!Tree(ViewAllGames)->isEnabled())
        return;
    if (QTreeWidget* tree = Tree(mStack->currentIndex()))
        tree->setFocus();
}

void TfrmOpenGame::ShowTree(QTreeWidget* tree)
{
    mStack->setCurrentWidget(tree);
}

// Fills the view's tree before showing it, and mostly only once, so the player's selection and
// open branches survive a change of view. A number that is no view returns before anything
// changes.
void TfrmOpenGame::ShowView(int view)
{
    TWaitCursor hourglass;
    switch (view) {
    case ViewAllGames:
        if (Tree(ViewAllGames)->topLevelItemCount() == 0)
            FillAllGames(nullptr, CurrentGameId());
        break;
    case ViewGroups:
        // With no node current, which is so when FormShow did not select one, the group of
        // kGroupSpiderType is filled and the game with id 18 selected if it is in there.
        if (Tree(ViewGroups)->currentItem() == nullptr) {
            if (QTreeWidgetItem* spider = FindNode(Tree(ViewGroups), kGroupSpiderType))
                ExpandNode(nullptr, spider, 18);
        }
        break;
    case ViewSelected:
        FillSelectedGames();
        break;
    case ViewFavorites:
        FillFavoritesOnce();
        break;
    case ViewRecents:
        break;
    case ViewWon:
        // After RefreshWonList has cleared the tree, both the item count and mWonNode say "not
        // built", so it is rebuilt and the game in progress selected. Otherwise FillWonTree
        // returns at once.
        FillWonTree(nullptr, Tree(ViewWon)->topLevelItemCount() == 0 ? CurrentGameId() : -1, false);
        break;
    default:
        return;
    }
    // The tree must be shown before the focus is set, because FocusVisibleTree takes the tree from
    // the stack's current page.
    ShowTree(Tree(view));
    FocusVisibleTree();
    ShowGameInfo(false);
}

// Moving to a lazy group fills it at once, even while it stays closed. Changes made by the form
// itself are ignored while it fills a tree or is not ready yet.
void TfrmOpenGame::trvGamesChange(QTreeWidgetItem* node)
{
    if (mFilling || !Tree(ViewAllGames)->isEnabled() || node == nullptr)
        return;
    TWaitCursor hourglass;
    ExpandNode(nullptr, node, -1);
    ShowGameInfo(false);
}

// ---------------------------------------------------------------------------------------------
// Filling

void TfrmOpenGame::ExpandNode(QTreeWidget* tree, QTreeWidgetItem* node, int idToSelect)
{
    const int id = NodeId(node);
    // A group is filled at most once: afterwards its first child is a game, or it has no children,
    // and either ends the call here. Games and groups without a placeholder end here as well.
    if (node == nullptr || id >= 0 || node->childCount() == 0 || NodeId(node->child(0)) != kNodePlaceholder)
        return;
    if (tree == nullptr)
        tree = node->treeWidget() != nullptr ? node->treeWidget() : Tree(ViewGroups);
    // The old value is put back rather than false, so a fill that calls this keeps its own guard.
    // The early returns below must restore it too, or the form would stop reacting to selections.
    const bool wasFilling = mFilling;
    mFilling = true;
    int row = 0;
    int value = 0;
    std::vector<TChooserGame> games;
    if (id == kGroupGamesForChildren || id == kGroupOriginalGames) {
        games = fnSectionGames(id == kGroupGamesForChildren ? "[SectK]" : "[SectO]");
    } else if (fnFeatureLeaf(id, row, value)) {
        games = fnFeatureGroupGames(SortedGameList, id);
    } else if (id == kGroupNewGames) {
        games = fnNewGames(SortedGameList);
    } else if (id == kGroupCustomizedGames) {
        // This call removes the placeholder itself and also rebuilds CustomizedGameList, so the
        // common ending below is skipped.
        FillCustomizedGames(tree, node, idToSelect);
        mFilling = wasFilling;
        return;
    } else if (id == -2010 || id == -11 || id == -10) {
        mFilling = wasFilling;
        return;
    } else {
        // An id that none of the tests above claims is taken for a game type, so a new kind of
        // group needs its own branch before this one.
        games = fnGamesOfType(SortedGameList, fnTypeCodeOfGroup(id));
    }
    // The placeholder goes even when no games were found; the group is then empty and is not read
    // again.
    RemovePlaceholder(node);
    for (const TChooserGame& game : games)
        AddGameNode(tree, node, game, idToSelect);
    mFilling = wasFilling;
}

void TfrmOpenGame::FillAllGames(QTreeWidgetItem* parent, int idToSelect)
{
    // Without the flag, selecting the wanted game halfway through would run trvGamesChange and
    // update the information panel on a half-filled tree.
    mFilling = true;
    for (const std::string& entry : SortedGameList)
        AddGameNode(Tree(ViewAllGames), parent, fnDecodeSortedGameEntry(entry), idToSelect);
    mFilling = false;
}

void TfrmOpenGame::FillCustomizedGames(QTreeWidget* tree, QTreeWidgetItem* node, int idToSelect)
{
    CustomizedGameList.clear();
    if (node == nullptr || !gMainGame)
        return;
    StringList names;
    StringList ids;
    StringList overrides;
    StringList baseIds;
    // The four lists run in parallel: entry i of each belongs to the same customized game.
    gMainGame->ReadCustomGames(names, ids, overrides, baseIds);
    RemovePlaceholder(node);
    if (names.empty()) {
        // The hint has an id of its own, so a double click on it shows the advice instead of
        // trying to open a game.
        AddNode(tree, node, kCustomizeHintText, kNodeCustomizeHint, kImageHint, kImageHint);
        return;
    }
    for (int i = 0; i < names.count(); ++i) {
        const int id = readInt(ids.at(i), -1);
        QTreeWidgetItem* game
            = AddNode(tree, node, fnTrimRight(names.at(i)), id, kImageCustomizedGame, kImageCustomizedGame);
        // Each entry is laid out in fixed columns: the id at width 4, the base id at width 4, then
        // three characters of the overrides. Copy counts from 1, so the inner call keeps
        // characters 1 to 7 and the outer one 4 to 6: "ABCDEFG" gives "DEF".
        CustomizedGameList.append(fnPadRight(ids.at(i), 4) + fnPadRight(baseIds.at(i), 4)
            + Copy(Copy(overrides.at(i), 1, 7), 4, 3));
        if (id == idToSelect)
            SelectNode(game);
    }
}

void TfrmOpenGame::RefreshCustomizedGames(QTreeWidget* tree)
{
    QTreeWidgetItem* node = FindNode(tree, kGroupCustomizedGames);
    if (node == nullptr)
        return;
    qDeleteAll(node->takeChildren());
    // The fresh placeholder is what FillCustomizedGames replaces. If there is no main game it
    // returns early, and the placeholder remains so that the group can still be opened later.
    AddNode(tree, node, "nil", kNodePlaceholder, -1, -1);
    FillCustomizedGames(tree, node, -1);
}

void TfrmOpenGame::FillSelectedGames()
{
    QTreeWidget* tree = Tree(ViewSelected);
    if (tree->topLevelItemCount() > 0)
        return;
    mFilling = true;
    for (const TChooserGame& game : fnSectionGames("[SectS]"))
        AddGameNode(tree, nullptr, game, CurrentGameId());
    mFilling = false;
}

void TfrmOpenGame::FillFavoritesOnce()
{
    // An empty list of favourites still shows its hint node, so it too counts as filled and is not
    // read again.
    if (Tree(ViewFavorites)->topLevelItemCount() == 0)
        ReloadFavorites(Tree(ViewFavorites));
}

void TfrmOpenGame::ReloadFavorites(QTreeWidget* tree)
{
    mFilling = true;
    tree->clear();
    FillFavorites(tree, nullptr);
    mFilling = false;
}

void TfrmOpenGame::FillFavorites(QTreeWidget* tree, QTreeWidgetItem* parent)
{
    // This deletes and remakes the nodes under the customized games group, so pointers to them do
    // not outlive a fill of the favourites.
    RefreshCustomizedGames(Tree(ViewGroups));
    // The stored position is an absolute index. The default of -1 matches nothing, since a node in
    // a tree has an index of 0 or more.
    fnFillFavoritesTree(*this, tree, parent, fnSettingsFile().ReadInteger("Preference", "Game_TreePos", -1));
    if (tree->topLevelItemCount() == 0)
        AddNode(tree, nullptr, kAddFavoriteHintText, kNodeAddFavoriteHint, kImageHint, kImageHint);
}

void TfrmOpenGame::FillWonTree(QTreeWidgetItem* /*parent*/, int idToSelect, bool force)
{
    // mWonNode doubles as the mark that the tree is built. Clearing the tree deletes the three
    // branch nodes, so whoever clears it must renew or reset all three pointers.
    if (mWonNode != nullptr && !force)
        return;
    QTreeWidget* tree = Tree(ViewWon);
    mFilling = true;
    tree->clear();
    mWonNode = AddNode(tree, nullptr, "Won", kWonBranch, 130, 131);
    mLostNode = AddNode(tree, nullptr, "Lost", kLostBranch, 132, 133);
    mNotPlayedNode = AddNode(tree, nullptr, "Not Played", kNotPlayedBranch, 134, 135);
    for (const std::string& entry : SortedGameList) {
        const TChooserGame game = fnDecodeSortedGameEntry(entry);
        const int state = fnChooserPlayedState(game.Id);
        QTreeWidgetItem* branch = state == 1 ? mWonNode : (state == 2 ? mLostNode : mNotPlayedNode);
        AddGameNode(tree, branch, game, idToSelect);
    }
    mFilling = false;
}

void TfrmOpenGame::RefreshWonList()
{
    // Only a visible list is worth rebuilding now. Otherwise it is emptied, and ShowView builds it
    // from the current states when it is next wanted.
    if (mStack->currentIndex() == ViewWon && isVisible()) {
        FillWonTree(nullptr, CurrentGameId(), true);
        return;
    }
    Tree(ViewWon)->clear();
    mWonNode = mLostNode = mNotPlayedNode = nullptr;
}

void TfrmOpenGame::UpdateWonListForGame(int id, const std::string& name, int oldState, int newState)
{
    // A tree not yet built needs no update, because its first fill reads the new state anyway.
    if (mWonNode == nullptr)
        return;
    // States other than 0, 1 and 2 have no branch: such an old state removes nothing, and such a
    // new state adds nothing.
    const auto branchOf = [this](int state) -> QTreeWidgetItem* {
        switch (state) {
        case 0:
            return mNotPlayedNode;
        case 1:
            return mWonNode;
        case 2:
            return mLostNode;
        default:
            return nullptr;
        }
    };
    if (QTreeWidgetItem* from = branchOf(oldState)) {
        for (int i = 0; i < from->childCount(); ++i) {
            if (NodeId(from->child(i)) == id) {
                delete from->takeChild(i);
                break;
            }
        }
    }
    QTreeWidgetItem* to = branchOf(newState);
    if (to == nullptr)
        return;
    // The names compare as the tree was sorted: without regard to case.
    const std::string caption = fnTrimRight(Copy(name, 1, 50));
    // Finds the first child whose name sorts after the new one; equal names stay ahead of it. With
    // "Alaska", "Klondike" and "Yukon" present, "Golf" passes only "Alaska" and goes in at place
    // 1.
    int place = 0;
    while (place < to->childCount()
        && fnLowerCaseLatin1(to->child(place)->text(0).toLatin1().toStdString())
            <= fnLowerCaseLatin1(caption))
        ++place;
    // Made without a parent, because a node constructed under one is appended at its end.
    // insertChild puts it in its sorted place and passes ownership to the branch.
    auto* node = new QTreeWidgetItem;
    node->setText(0, latin1(caption));
    node->setData(0, kIdRole, id);
    to->insertChild(place, node);
    // RefreshGameIcon looks the game up by id in the trees, so the node must already be inserted
    // and carry its id. It returns false when coloured icons are off, and then the plain picture
    // of the game's type is set here.
    if (!RefreshGameIcon(id)) {
        const int row = gMainGame ? fnGameTypeRow(gMainGame->GameTypeById(id)) : -1;
        if (row >= 0)
            SetNodeImage(node, GameTypeTable[static_cast<std::size_t>(row)].Normal,
                GameTypeTable[static_cast<std::size_t>(row)].Normal);
    }
    // mFilling is not set here, so on an enabled form this selection also updates the information
    // panel.
    SelectNode(node);
}

// ---------------------------------------------------------------------------------------------
// Icons

void TfrmOpenGame::SetGameNodeIcon(int id, int typeRow, QTreeWidgetItem* node) const
{
    if (node == nullptr)
        return;
    // The played state is asked for only when icons are coloured by it; otherwise 0 is passed. A
    // negative result leaves the node's present picture.
    const int image
        = fnGameNodeIcon(typeRow, ColouredIcons(), ColouredIcons() ? fnChooserPlayedState(id) : 0);
    if (image >= 0)
        SetNodeImage(node, image, image);
}

void TfrmOpenGame::SetGameIconInTree(QTreeWidget* tree, int id, int typeRow) const
{
    // Goes on after a match, unlike FindNode, because a game can stand under several groups and
    // each of its nodes must change.
    for (QTreeWidgetItem* node : allNodes(tree)) {
        if (NodeId(node) == id)
            SetGameNodeIcon(id, typeRow, node);
    }
}

// The result says whether coloured icons are in use, not whether a node was found.
bool TfrmOpenGame::RefreshGameIcon(int id)
{
    if (!ColouredIcons())
        return false;
    const int row = gMainGame ? fnGameTypeRow(gMainGame->GameTypeById(id)) : -1;
    for (QTreeWidget* tree : mTrees)
        SetGameIconInTree(tree, id, row);
    return true;
}

void TfrmOpenGame::RefreshTreeIcons(QTreeWidget* tree)
{
    for (QTreeWidgetItem* node : allNodes(tree)) {
        const int id = NodeId(node);
        // Nodes with negative ids, such as groups, keep the pictures they were made with.
        if (id >= 0 && gMainGame)
            SetGameNodeIcon(id, fnGameTypeRow(gMainGame->GameTypeById(id)), node);
    }
}

void TfrmOpenGame::RefreshAllGameIcons()
{
    TWaitCursor hourglass;
    for (QTreeWidget* tree : mTrees)
        RefreshTreeIcons(tree);
}

// ---------------------------------------------------------------------------------------------
// Showing, confirming and closing

void TfrmOpenGame::showEvent(QShowEvent* event)
{
    C_TAdvancedForm::showEvent(event);
    // This runs at every showing of the form, so FormShow has to bear repetition: one-time steps
    // in it guard themselves.
    FormShow();
}

void TfrmOpenGame::FormShow()
{
    TWaitCursor hourglass;
    // A view the settings cannot mean (a hand-edited or damaged file) shows the list of all games,
    // rather than no list at all.
    int view = fnSettingsFile().ReadInteger("Preference", "Game_TreeType", ViewAllGames);
    if (view < 0 || view >= ViewCount)
        view = ViewAllGames;
    // The remembered group is opened once, and before ShowView, which would otherwise find nothing
    // current and turn to its default group. Setting it to -1 leaves the tree as the player left
    // it on later showings.
    if (RememberedGroupNode != -1 && view == ViewGroups) {
        const int current = CurrentGameId();
        if (QTreeWidgetItem* group = FindNode(Tree(ViewGroups), RememberedGroupNode))
            ExpandNode(Tree(ViewGroups), group, current);
        // A customized game may not be in the remembered group. If nothing was selected there, the
        // customized games group is tried as well.
        if (current >= kFirstCustomGameId && Tree(ViewGroups)->currentItem() == nullptr) {
            if (QTreeWidgetItem* custom = FindNode(Tree(ViewGroups), kGroupCustomizedGames))
                ExpandNode(Tree(ViewGroups), custom, current);
        }
        RememberedGroupNode = -1;
    }
    ShowView(view);
    // The game in progress changed since the last showing (another game was chosen elsewhere, or the one
    // just won): the list of all games goes to it. Otherwise the player's last selection stays.
    const int current = CurrentGameId();
    if (current != mGameAtLastShowing) {
        mGameAtLastShowing = current;
        QTreeWidget* all = Tree(ViewAllGames);
        if (QTreeWidgetItem* node = view == ViewAllGames && current >= 0 ? FindNode(all, current) : nullptr)
            SelectNode(node);
    }
    // Enabling comes before focusing, as FocusVisibleTree does nothing on disabled trees; the call
    // made inside ShowView has no effect at the first showing.
    SetTreesEnabled(true);
    FocusVisibleTree();
    ShowGameInfo(true);
}

void TfrmOpenGame::btnOKClick()
{
    const TSelection selection = GetSelection();
    // Groups, hints and an empty selection all end here: the player gets a message and the form
    // stays open.
    if (selection.Id < 0) {
        fnShowInfoMessage(kOpenAGameText);
        FocusVisibleTree();
        return;
    }
    // These are set before the screen check, so after a refusal they name a game that was not
    // confirmed. GameChosen is set only further down, once the choice stands.
    ChosenGameId = selection.Id;
    ChosenGameName = selection.Text;
    if (gMainGame && !gMainGame->CheckScreenResolution(selection.Id))
        return;
    // The selection was copied at the top, so hiding the form does not affect what is stored. A
    // modal exec returns only after this handler ends, by which time GameChosen and the dialog's
    // result are set.
    hide();
    fnUpdateMainForm();
    C_TIni settings = fnSettingsFile();
    fnWriteGamePreferences(settings, selection.Id, selection.Text, selection.ParentId,
        selection.AbsoluteIndex, selection.TreeNumber);
    GameChosen = true;
    done(QDialog::Accepted);
}

void TfrmOpenGame::btnCancelClick()
{
    done(QDialog::Rejected);
}

void TfrmOpenGame::trvGamesDblClick(QTreeWidgetItem* node)
{
    const int id = NodeId(node);
    if (id >= 0) {
        btnOKClick();
    } else if (id == kGroupCustomizedGames || id == kNodeCustomizeHint) {
        fnShowInfoMessage(kCustomizeAdvice);
    }
}

// OK, Cancel and Escape all come through this override, so FormClose runs however the dialog ends,
// and before the base class hides it.
void TfrmOpenGame::done(int result)
{
    FormClose();
    C_TAdvancedForm::done(result);
}

void TfrmOpenGame::FormClose()
{
    if (readInt(fnGetSetting(TSettingsStore::GameId), -1) < 0)
        fnEnableGameCommands(false);
    fnUpdateMainForm();
}

// ---------------------------------------------------------------------------------------------
// Context menu

void TfrmOpenGame::contextMenuEvent(QContextMenuEvent* event)
{
    // The items are enabled before the menu appears. They act on the current node, and popup
    // returns at once without waiting for a choice.
    PopupMenu1Popup();
    PopupMenu1->popup(event->globalPos());
}

void TfrmOpenGame::PopupMenu1Popup()
{
    const TSelection selection = GetSelection();
    const bool game = selection.Id >= 0;
    mnuRules->setEnabled(game);
    mnuStatistics->setEnabled(game);
    // In the favourites view Delete is offered for folders as well as games, but not for the hint.
    mnuDelete->setEnabled((game && selection.Id >= kFirstCustomGameId)
        || (selection.TreeNumber == ViewFavorites && selection.Id != kNodeAddFavoriteHint));
}

// Works as a switch on the view: in the favourites it removes the current entry, elsewhere it adds
// the current game. Removal goes by position rather than id, since folders share one id.
void TfrmOpenGame::mnuFavoriteGamesClick()
{
    const TSelection selection = GetSelection();
    C_TIni settings = fnSettingsFile();
    if (selection.TreeNumber == ViewFavorites) {
        if (selection.Id == kNodeAddFavoriteHint || selection.AbsoluteIndex < 0)
            return;
        fnRemoveFavoriteEntry(settings, selection.AbsoluteIndex);
    } else {
        if (selection.Id < 0) {
            fnShowInfoMessage(kOpenAGameText);
            return;
        }
        fnAddFavoriteGame(settings, selection.Id, selection.Text);
    }
    // The tree is rebuilt even when another view is showing, so FillFavoritesOnce later finds it
    // up to date.
    ReloadFavorites(Tree(ViewFavorites));
}

// ---------------------------------------------------------------------------------------------
// Window size

void TfrmOpenGame::SaveWindowSize() const
{
    C_TIni settings = fnSettingsFile();
    settings.WriteInteger("Preference", "Open_Game_ClientWidth", width());
    settings.WriteInteger("Preference", "Open_Game_ClientHeight", height());
}

void TfrmOpenGame::RestoreWindowSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen known, 800 makes all three size tests below fail and the form's present size
    // remains the default. A height of 768 gives 754 by 645 on a high-DPI display and changes
    // nothing otherwise.
    const int screenHeight = screen != nullptr ? screen->geometry().height() : 800;
    const bool highDpi = fnIsHighDpi();
    QSize size(width(), height());
    if (screenHeight < 500)
        size = QSize(610, 429);
    else if (screenHeight < 650 && highDpi)
        size = QSize(700, 500);
    else if (screenHeight < 800 && highDpi)
        size = QSize(754, 645);
    const C_TIni settings = fnSettingsFile();
    QSize stored(settings.ReadInteger("Preference", "Open_Game_ClientWidth", size.width()),
        settings.ReadInteger("Preference", "Open_Game_ClientHeight", size.height()));
    // Two particular stored sizes, and any that is not positive, give way to the form's present
    // size, not to the default chosen above.
    if (stored == QSize(640, 483) || stored == QSize(640, 490) || stored.width() <= 0 || stored.height() <= 0)
        stored = QSize(width(), height());
    stored = fnStoredSizeOnScreen(stored);
    if (stored != QSize(width(), height()))
        resize(stored);
}

// ---------------------------------------------------------------------------------------------
// Favourites

void fnFillFavoritesTree(TfrmOpenGame& form, QTreeWidget* tree, QTreeWidgetItem* parent, int indexToSelect)
{
    // Arrows are off until a folder turns up, so a flat list of favourites is not indented for
    // nothing.
    tree->setRootIsDecorated(false);
    std::vector<TFavoriteEntry> entries;
    fnReadFavorites(fnSettingsFile(), entries);
    std::vector<QTreeWidgetItem*> nodes;
    for (const TFavoriteEntry& entry : entries) {
        // Parent is an index into the entries, and nodes has one element per entry in the same
        // order, so a parent must come before its children. For a folder, a game with Parent 0 and
        // a game with Parent -1, the second game lands at top level.
        QTreeWidgetItem* under = entry.Parent >= 0 ? nodes[static_cast<std::size_t>(entry.Parent)] : parent;
        auto* node = under != nullptr ? new QTreeWidgetItem(under) : new QTreeWidgetItem(tree);
        node->setText(0, latin1(entry.Name));
        node->setData(0, kIdRole, entry.IsFolder() ? kNodeFavoriteFolderState : entry.Id);
        if (entry.IsFolder()) {
            tree->setRootIsDecorated(true);
            QIcon icon;
            icon.addPixmap(form.imgTrv->Image(kImageFavoriteFolder), QIcon::Normal);
            icon.addPixmap(form.imgTrv->Image(kImageFavoriteFolderSelected), QIcon::Selected);
            node->setIcon(0, icon);
        } else if (gMainGame) {
            const int row = fnGameTypeRow(gMainGame->GameTypeById(entry.Id));
            if (row >= 0)
                form.SetGameNodeIcon(entry.Id, row, node);
        }
        nodes.push_back(node);
        // The index is worked out while the tree grows. It stays right as long as entries come
        // depth first, because later nodes are then added only after this one.
        if (TfrmOpenGame::AbsoluteIndex(node) == indexToSelect) {
            for (QTreeWidgetItem* up = node->parent(); up != nullptr; up = up->parent())
                up->setExpanded(true);
            tree->setCurrentItem(node);
        }
    }
}
