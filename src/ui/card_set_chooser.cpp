/*
 * Lets the player browse card sets by group and take one into use. The constructor fills the group
 * tree and finds the set in use; showGroup turns the current tree node into thumbnails, pick
 * records the marked set and its group, and btnOKClick writes settings and preferences, reloads
 * the cards and repaints. A set's id tells its kind: a built-in number, one of two pack ids, or
 * the id shared by the player's own sets. mCurrentGroup and mCurrentName keep the mark while the
 * player moves between groups. Accepting and rejecting both pass through done, which saves the
 * window size and the startup choice.
 */
#include "ui/card_set_chooser.h"

#include "foundation/app_config.h"
#include "foundation/card_set_tile.h"
#include "foundation/files.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "model/main_game.h"
#include "play/session/game_setup.h"
#include "play/session/game_start.h"
#include "play/session/startup.h"
#include "rendering/card_images.h"
#include "rendering/card_sets.h"
#include "rendering/cards.h"
#include "ui/appearance_session.h"
#include "ui/card_set_groups.h"
#include "ui/card_size_choice.h"
#include "ui/card_size_dialog.h"
#include "ui/command_actions.h"
#include "ui/command_icons.h"
#include "ui/help_key.h"
#include "ui/stored_size.h"
#include "ui/thumbnail_grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kCardSetHelpTopic = 2005;
struct TCardSetNode {
    const char* Group;
    const char* Name;
    int Id;
};

// Kept in the user role of the tree node for the player's own sets. The other nodes hold nothing
// there, which toInt reads as 0, so the two cannot be mixed up.
constexpr int kCustomGroupId = -100;
// The player's own sets share this one id, so they are told apart by name alone.
constexpr int kCustomSetId = -102;
// The ids of the sets of the two graphics packs.
constexpr int kPackOneSetId = -1001;
constexpr int kPackTwoSetId = -1002;

const std::string kRandomSetsOn = "To select a specific card set, first disable the Random Favorites option";
const std::string kFixedCardSize
    = "You are using a fixed card size. This command is not available for the fixed card sizes.\r\n"
      "You can change the card size for all the \"resizable\" card sets.\r\n"
      "To access them, click \"Change Appearance\" on the \"Tools\" Menu and choose a card set from the "
      "\"Select Card Set\" command.";
constexpr int kTreeWidth = 190;
QString latin1(const std::string& text)
{
    return QString::fromLatin1(text.c_str());
}

std::string customSetFolder()
{
    return gDataFolder + "custom card sets/";
}

bool sameName(const std::string& a, const std::string& b)
{
    return latin1(a).compare(latin1(b), Qt::CaseInsensitive) == 0;
}

// A named set as the chooser lists it: its row of the names table, the kind its id tells and its code.
struct TListedSet {
    int Row = -1;
    int Id = 0;
    std::string Code;
};

TListedSet listedSet(const TCardsNamesList& names, const std::string& name)
{
    // An unknown name gives a negative Row, with Id 0 and an empty Code. An empty pack field means
    // a built-in set, whose code is its number: "012" becomes 12. Pack "01" gives -1001 and any
    // other pack -1002.
    TListedSet set;
    names.FindByDisplayName(name, set.Row);
    if (set.Row < 0)
        return set;
    std::string pack;
    names.GetField(set.Row, 2, pack);
    names.GetField(set.Row, 3, set.Code);
    if (pack.empty())
        set.Id = std::atoi(set.Code.c_str());
    else
        set.Id = pack == "01" ? kPackOneSetId : kPackTwoSetId;
    return set;
}

bool isPackSet(int id)
{
    return id == kPackOneSetId || id == kPackTwoSetId;
}

// A set's tile: its preview picture of the graphics module, grey when its pack is not installed.
QImage presetTile(const TCardsNamesList& names, int row, const std::string& name)
{
    std::string preview;
    names.GetField(row, 1, preview);
    QImage tile;
    // When the preview cannot be loaded, a tile is drawn from the name alone, so the set still
    // appears in the grid.
    if (!fnLoadJpegResource(tile, preview, "QEL.RGF", gGraphicsModule))
        tile = fnDrawCardSetTile(QImage(), name);
    bool packPresent = false;
    if (!names.IsSetAvailable(row, packPresent))
        tile = tile.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
    return tile;
}

// The display name of the set in use among the named sets (a built-in set by its number, a pack set by
// its code); empty when it is none of them.
std::string namedSetInUse(const TCardsNamesList& names)
{
    const bool pack = fnGetSetting(TSettingsStore::HasAdditionalCardsSet) == "Y";
    const std::string code = pack ? fnAppearancePreference("Additional_Cards_Set") : fnGetSetting(TSettingsStore::CardSet);
    for (int row = 0; row < names.Count(); ++row) {
        std::string rowPack;
        std::string rowCode;
        names.GetField(row, 2, rowPack);
        names.GetField(row, 3, rowCode);
        // The pack field must agree with the kind as well, since a pack's code could otherwise
        // equal a built-in number. Pack codes compare as text without regard to case, built-in
        // ones as numbers, so "7" and "007" are the same set.
        const bool same = pack ? !rowPack.empty() && sameName(rowCode, code)
                               : rowPack.empty() && std::atoi(rowCode.c_str()) == std::atoi(code.c_str());
        if (same) {
            std::string name;
            names.GetField(row, 4, name);
            return name;
        }
    }
    return {};
}

// The group a set is shown in: the group it was chosen in when that one lists it, else the first that does.
std::string groupOfSet(const std::string& name)
{
    const auto lists = [&name](const TCardSetGroup& group) {
        return std::find(group.Sets.begin(), group.Sets.end(), name) != group.Sets.end();
    };
    const TCardSetGroup* chosenIn = fnFindCardSetGroup(fnAppearancePreference("Card_Folder"));
    if (chosenIn != nullptr && lists(*chosenIn))
        return chosenIn->Name;
    for (const TCardSetGroup& group : fnCardSetGroups())
        if (lists(group))
            return group.Name;
    return {};
}

QImage customSheet(const std::string& name)
{
    QImage sheet;
    const std::string path = customSetFolder() + name + ".crs";
    if (fnCanLoadImageFile(path))
        fnLoadBitmapFile(sheet, path);
    return sheet;
}

// The player's own sets: the ".crs" sheets of their folder, by name.
std::vector<std::string> customSetNames()
{
    std::vector<std::string> names;
    const QDir folder(latin1(customSetFolder()));
    for (const QString& file : folder.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase))
        if (file.endsWith(QStringLiteral(".crs"), Qt::CaseInsensitive))
            names.push_back(file.left(file.size() - 4).toLatin1().toStdString());
    return names;
}

// The picture of the " Card Size " button: the main window's medium command picture of that name.
QIcon cardSizeIcon()
{
    // Without the main window's command bars, or with no such picture, the icon is empty and the
    // button shows just its text.
    const int index = fnCommandIconIndex(TCommandImageList::Medium, "BTN_SIZE_");
    if (gMainCommandBars == nullptr || index < 0
        || static_cast<std::size_t>(index) >= gMainCommandBars->Images.Medium.size())
        return {};
    return gMainCommandBars->Images.Medium[static_cast<std::size_t>(index)];
}

} // namespace

// Picks a grid size by screen height and adds the tree's width and fixed extra space. A height of
// 768 gives 492 x 485 plus 262 x 78, so 754 x 563; the limits are exclusive, so 800 already takes
// the largest grid.
QSize fnCardSetChooserFirstSize(int screenHeight)
{
    QSize grid(492, 582);
    if (screenHeight < 500)
        grid = QSize(276, 300);
    else if (screenHeight < 650)
        grid = QSize(467, 368);
    else if (screenHeight < 800)
        grid = QSize(492, 485);
    return grid + QSize(48 + kTreeWidth + 24, 20 + 10 + 48);
}

TfrmChooseCards::TfrmChooseCards(QWidget* owner)
    : C_TAdvancedForm(owner)
{
    setObjectName(QStringLiteral("frmChooseCards"));
    setWindowTitle(QStringLiteral("Select Card Set"));
    tbBar = new QToolBar(this);
    tbBar->setObjectName(QStringLiteral("tbBar"));
    tbBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tbBar->setIconSize(QSize(24, 24));
    tbSize = tbBar->addAction(cardSizeIcon(), QStringLiteral(" Card Size "));
    tbSize->setObjectName(QStringLiteral("tbSize"));
    connect(tbSize, &QAction::triggered, this, [this] { mnuChangeCardSizeClick(); });
    trvCards = new QTreeWidget(this);
    trvCards->setObjectName(QStringLiteral("trvCards"));
    trvCards->setRootIsDecorated(false);
    trvCards->setFixedWidth(kTreeWidth);
    imgList = new TThumbnailGrid(kCardSetGrid, this);
    imgList->setObjectName(QStringLiteral("ScrollBox1"));
    chkShowStartup = new QCheckBox(QStringLiteral("Show at Startup"), this);
    chkShowStartup->setObjectName(QStringLiteral("chkShowStartup"));
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto* body = new QHBoxLayout;
    body->addWidget(trvCards);
    body->addWidget(imgList, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(chkShowStartup);
    bottom->addStretch();
    bottom->addWidget(btnOK);
    bottom->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(tbBar);
    layout->addLayout(body, 1);
    layout->addLayout(bottom);

    for (const TCardSetGroup& group : fnCardSetGroups()) {
        auto* node = new QTreeWidgetItem(QStringList(latin1(group.Name)));
        if (group.Name == kCustomCardSetGroup)
            node->setData(0, Qt::UserRole, kCustomGroupId);
        // Without MatchRecursive the search covers the top-level nodes alone, so a parent has to
        // be listed before its children; a group whose parent is not found becomes a top-level
        // node itself.
        const QList<QTreeWidgetItem*> parents
            = group.Parent.empty() ? QList<QTreeWidgetItem*>() : trvCards->findItems(latin1(group.Parent), Qt::MatchExactly);
        if (parents.isEmpty())
            trvCards->addTopLevelItem(node);
        else
            parents.first()->addChild(node);
    }

    // The set in use and its group; a built-in set of fixed sizes is in none.
    if (fnGetSetting(TSettingsStore::HasCustomizedCardsSet) == "Y") {
        mCurrentGroup = kCustomCardSetGroup;
        mCurrentName = fnAppearancePreference("Customized_Cards_Set");
    } else {
        mCurrentName = namedSetInUse(mNames);
        mCurrentGroup = groupOfSet(mCurrentName);
    }
    // Recursive this time, because the group may sit below a parent.
    const QList<QTreeWidgetItem*> groups
        = trvCards->findItems(latin1(mCurrentGroup), Qt::MatchExactly | Qt::MatchRecursive);
    if (!mCurrentGroup.empty() && !groups.isEmpty())
        trvCards->setCurrentItem(groups.first());
    // The change signal is connected further down, so the selection above has not filled the grid
    // and this call does it once.
    showGroup();
    fnDressChooserTree(*trvCards, [](const QTreeWidgetItem*) { return true; }, false);

    const C_TIni settings = fnSettingsFile();
    chkShowStartup->setChecked(settings.ReadString("Preference", "Select_Cards_Startup", "Y") == "Y");
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize client = fnCardSetChooserFirstSize(screen != nullptr ? screen->geometry().height() : 800);
    resize(fnStoredSizeOnScreen({settings.ReadInteger("Preference", "Select_Cards_ClientWidth", client.width()),
        settings.ReadInteger("Preference", "Select_Cards_ClientHeight", client.height())}));

    connect(trvCards, &QTreeWidget::currentItemChanged, this, [this] { showGroup(); });
    imgList->OnPress = [this](int index) { pick(index); };
    imgList->OnDoubleClick = [this](int index) {
        // btnOKClick rejects the dialog while random sets are on, so without this test a refused
        // double click would close the window.
        if (fnRandomChoiceRefuses(TSettingsStore::RandomCard, kRandomSetsOn))
            return;
        pick(index);
        btnOKClick();
    };
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    fnBindHelpTopic(this, kCardSetHelpTopic);
    ApplyAdvancedFormStyle();
}

void TfrmChooseCards::showGroup()
{
    const QTreeWidgetItem* node = trvCards->currentItem();
    std::vector<TThumbnail> entries;
    // No node is made current at opening when the set in use has no group; the grid is then left
    // empty.
    if (node == nullptr) {
        imgList->SetEntries(std::move(entries));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::string group = node->text(0).toLatin1().toStdString();
    if (node->data(0, Qt::UserRole).toInt() == kCustomGroupId) {
        for (const std::string& name : customSetNames())
            entries.push_back({kCustomSetId, name, fnDrawCardSetTile(customSheet(name), name)});
    } else if (const TCardSetGroup* listed = fnFindCardSetGroup(group)) {
        for (const std::string& name : listed->Sets) {
            const TListedSet set = listedSet(mNames, name);
            if (set.Row >= 0)
                entries.push_back({set.Id, name, presetTile(mNames, set.Row, name)});
        }
    }
    // Unless both packs are installed, the built-in sets come first and the pack sets after them, each
    // part by name.
    if (!fnGraphicsPacksInstalled()) {
        fnSortThumbnailsByName(entries);
        // A stable partition keeps the name order inside both parts: pack set A, built-in B, pack
        // set C, built-in D come out as B, D, A, C. The player's own sets are not pack sets, so
        // they keep plain name order.
        std::stable_partition(
            entries.begin(), entries.end(), [](const TThumbnail& entry) { return !isPackSet(entry.Id); });
    }
    imgList->SetEntries(std::move(entries));
    // The group is compared as well as the name, so a set listed in several groups is marked just
    // in the one it was chosen in.
    if (group == mCurrentGroup) {
        const auto& shown = imgList->Entries();
        for (int i = 0; i < static_cast<int>(shown.size()); ++i)
            if (sameName(shown[static_cast<std::size_t>(i)].Name, mCurrentName))
                imgList->SetSelected(i);
    }
    imgList->SetShowSelection(fnGetSetting(TSettingsStore::RandomCard) != "Y");
    imgList->ScrollToSelected();
    QApplication::restoreOverrideCursor();
}

// The name and group are remembered so that showGroup can mark the set again when the player comes
// back to its group. Needs a current tree node and an index within the grid's entries.
void TfrmChooseCards::pick(int index)
{
    if (fnRandomChoiceRefuses(TSettingsStore::RandomCard, kRandomSetsOn))
        return;
    imgList->SetSelected(index);
    mCurrentGroup = trvCards->currentItem()->text(0).toLatin1().toStdString();
    mCurrentName = imgList->Entries()[static_cast<std::size_t>(index)].Name;
}

void TfrmChooseCards::btnOKClick()
{
    const int index = imgList->Selected();
    // A built-in set of fixed sizes belongs to no group, so nothing is marked although a set is in
    // use; OK then closes the dialog like Cancel. The same goes for random sets. The player is
    // asked to choose only when neither holds.
    if (index < 0 || fnGetSetting(TSettingsStore::RandomCard) == "Y") {
        const bool fixedSet
            = C_TCards::IsFixedCardSet(fnGetSetting(TSettingsStore::HasAdditionalCardsSet) == "Y",
                fnGetSetting(TSettingsStore::HasCustomizedCardsSet) == "Y");
        if (fixedSet || fnGetSetting(TSettingsStore::RandomCard) == "Y")
            reject();
        else
            fnShowInfoMessage("Please select a Card Set.");
        return;
    }
    const TThumbnail& set = imgList->Entries()[static_cast<std::size_t>(index)];
    const bool custom = set.Id == kCustomSetId;
    const bool pack = isPackSet(set.Id);
    const TListedSet listed = custom ? TListedSet() : listedSet(mNames, set.Name);
    // A pack set whose pack is not installed is shown grey, and taking it does nothing.
    bool packPresent = false;
    // This comes before the first write, so a refused pack set leaves the settings as they were
    // and the dialog open. For a set of the player's own the row is -1, and testing custom first
    // keeps that row from being looked up.
    if (!custom && !mNames.IsSetAvailable(listed.Row, packPresent))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    hide();
    // Only a built-in set has a number to store, such as "005" for id 5. For the other kinds
    // CardSet keeps its last number, while the "Card" preference is emptied.
    const std::string code = custom || pack ? "" : fnZeroPad(set.Id, 3);
    if (!code.empty())
        fnSetSetting(TSettingsStore::CardSet, code);
    // The two flags are never both "Y", as the ids -102, -1001 and -1002 are distinct. The next
    // opening reads them to tell which kind of set is in use.
    fnSetSetting(TSettingsStore::HasCustomizedCardsSet, custom ? "Y" : "N");
    fnSetSetting(TSettingsStore::HasAdditionalCardsSet, pack ? "Y" : "N");
    fnSetAppearancePreference("Card", code);
    fnSetAppearancePreference("Customized_Cards_Set", custom ? set.Name : "");
    fnSetAppearancePreference("Additional_Cards_Set", pack ? listed.Code : "");
    fnSetAppearancePreference("Card_Folder", trvCards->currentItem()->text(0).toLatin1().toStdString());
    if (gMainGame && gMainGame->Cards) {
        // The new pictures have to be loaded before a size is chosen for them and the table is
        // drawn.
        gMainGame->Cards->Load.ReloadCards(false);
        fnAutoSelectCardSizeForWindow();
        fnClearTableHighlights();
        fnRepaintTableEx(false, mDoesNotFit);
    }
    QApplication::restoreOverrideCursor();
    accept();
}

void TfrmChooseCards::mnuChangeCardSizeClick()
{
    if (!gMainGame || !gMainGame->Cards)
        return;
    // With an empty back picture, the cards and the back are loaded before ScalableCardSet is read
    // and the size dialog opens.
    if (gCardBackBitmap.width() == 0 || gCardBackBitmap.height() == 0) {
        gMainGame->Cards->Load.ReloadCards(true);
        fnLoadCardBack();
    }
    if (gMainGame->ScalableCardSet == 0) {
        fnShowInfoMessage(kFixedCardSize);
        return;
    }
    mDoesNotFit = fnShowChooseCardsSize(this);
}

void TfrmChooseCards::saveWindow()
{
    C_TIni settings = fnSettingsFile();
    settings.WriteString("Preference", "Select_Cards_Startup", chkShowStartup->isChecked() ? "Y" : "N");
    settings.WriteInteger("Preference", "Select_Cards_ClientWidth", width());
    settings.WriteInteger("Preference", "Select_Cards_ClientHeight", height());
}

// QDialog sends accept, reject and the window's close button through here, so the size and the
// startup choice are saved even when the player cancels.
void TfrmChooseCards::done(int result)
{
    saveWindow();
    C_TAdvancedForm::done(result);
}

void fnShowCardSetChooser(QWidget* owner)
{
    // The answer is copied out because the dialog dies with the inner block, which also ends the
    // session before the offer is made. The hook may be unset, and then nothing is offered.
    bool doesNotFit = false;
    {
        TAppearanceSession session;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        TfrmChooseCards dialog(owner);
        QApplication::restoreOverrideCursor();
        dialog.exec();
        doesNotFit = dialog.CardsDoNotFit();
    }
    if (doesNotFit && gGameStartHooks.OfferResetCustomCardSize)
        gGameStartHooks.OfferResetCustomCardSize();
}
