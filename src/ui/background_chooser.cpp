/*
 * Runs the dialog in which the player picks the table background and marks which backgrounds the
 * random choice may use. Each tree node carries an id, and that id decides how the preview is
 * painted, which colour controls are offered and which values OK stores. Built-in entries come
 * from fixed tables, the player's own pictures from the settings file, and further ones from the
 * graphics pack lists. Selecting a node repaints the shared preview image; the choice and the
 * marks are written only by OK, whereas adding or deleting an own picture changes the settings
 * file at once.
 */
#include "ui/background_chooser.h"

#include "foundation/app_config.h"
#include "foundation/files.h"
#include "foundation/gradient.h"
#include "foundation/graphics_packs.h"
#include "foundation/ini_file.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "platform/message_box.h"
#include "play/session/background.h"
#include "play/session/game_setup.h"
#include "rendering/card_sets.h"
#include "ui/appearance_session.h"
#include "ui/help_key.h"
#include "ui/random_marks.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <array>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr int kBackgroundHelpTopic = 1019;
struct TBackgroundNode {
    const char* Text;
    int Id;
};

// The captions stand in alphabetical order, which loadPackPictures relies on when it inserts pack
// pictures among them in sorted place.
constexpr std::array<TBackgroundNode, 3> kPictures {
    {{"Felt", 501}, {"Leaves", 502}, {"Pink Silk Hearts", 503}}};
// Apart from the custom entry, the id is the colour itself as 0xBBGGRR: Navy is 8388608 or
// 0x800000, which is blue 128 alone, and Olive is 32896 or 0x008080, which is red 128 with green
// 128.
constexpr std::array<TBackgroundNode, 7> kColours {
    {{"(Custom color)", kBackgroundCustomColour}, {"Blue", 16711680}, {"Green", 32768}, {"Navy", 8388608},
        {"Olive", 32896}, {"Teal", 8421376}, {"White", 16777215}}};
constexpr const char* kOthers = "Others";
constexpr const char* kTiled = "Tiled";
constexpr const char* kOwnGroup = "Customized";
constexpr const char* kAddOwnText = "(Double click to add a Background)";
constexpr const char* kOwnSection = "Customized backgrounds";
// The pack lists' section whose pictures stand among the top-level pictures.
constexpr const char* kDesktopSection = "Desktop";
// The group nodes for colours, tiled pictures and pack sections carry this id as well, so choosing
// one of them stores the default background.
constexpr int kDefaultBackground = 0;
constexpr int kPreviewWidth = 402;
constexpr int kNarrowPreviewWidth = 335;
constexpr int kPreviewHeight = 252;
// The list of "Rnd_cfg.dat" that keeps the marks of the backgrounds.
constexpr const char* kRandomList = "Backgrounds";
// Whether an item takes part in the random choice, kept with each item node.
constexpr int kIncludedRole = Qt::UserRole + 1;
constexpr int kMarkSize = 16;

QString latin1(const std::string& text)
{
    return QString::fromLatin1(text.c_str());
}

// Reads the caption back through the same Latin-1 encoding that makeNode used, so that it can be
// compared byte for byte with text from the settings and the pack lists.
std::string text(const QTreeWidgetItem* node)
{
    return node->text(0).toLatin1().toStdString();
}

// A node without a stored id reads as 0, the same as the default background.
int nodeId(const QTreeWidgetItem* node)
{
    return node->data(0, Qt::UserRole).toInt();
}

// The node returned has no parent yet; the caller must hand it to the tree or to another node,
// which then owns it.
QTreeWidgetItem* makeNode(const std::string& caption, int id)
{
    auto* node = new QTreeWidgetItem(QStringList(latin1(caption)));
    node->setData(0, Qt::UserRole, id);
    return node;
}

// Tells backgrounds from groups. The ids for own and pack pictures are named explicitly, because
// the test for a positive id is meant for built-in pictures and colours.
bool isItem(int id)
{
    return id > 0 || id == kOwnPicture || id == kPackPicture;
}

// The mark of an item in the tree: a ticked box while it takes part in the random choice, an empty one
// while it does not.
QIcon randomMark(bool included)
{
    QPixmap mark(kMarkSize, kMarkSize);
    mark.fill(Qt::transparent);
    QPainter painter(&mark);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(2.5, 2.5, 11, 11);
    painter.setPen(QPen(included ? QColor(47, 98, 192) : QColor(150, 156, 164), 1));
    painter.setBrush(included ? QColor(47, 98, 192) : QColor(236, 238, 241));
    painter.drawRoundedRect(box, 2, 2);
    if (included) {
        painter.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF({QPointF(5, 8), QPointF(7.2, 10.4), QPointF(11, 5.5)}));
    }
    return QIcon(mark);
}

std::string ownKey(int index)
{
    return "Background" + fnZeroPad(index, 3);
}

// The entries of the player's own pictures, in index order up to the first missing one.
std::vector<std::string> ownEntries()
{
    std::vector<std::string> entries;
    C_TIni settings = fnSettingsFile();
    for (int i = 0;; ++i) {
        // An entry made of nothing but spaces is trimmed to empty and so ends the list just as a
        // missing key does. Entries after a gap are not read, which is why the keys must be
        // numbered without holes.
        std::string entry = settings.ReadString(kOwnSection, ownKey(i), "");
        while (!entry.empty() && entry.back() == ' ')
            entry.pop_back();
        if (entry.empty())
            return entries;
        entries.push_back(entry);
    }
}

void writeOwnEntries(const std::vector<std::string>& entries)
{
    C_TIni settings = fnSettingsFile();
    // The whole section goes first. Otherwise, after a deletion from three entries to two, the key
    // with index 2 would remain and ownEntries would read it as a third picture.
    settings.EraseSection(kOwnSection);
    for (std::size_t i = 0; i < entries.size(); ++i)
        settings.WriteString(kOwnSection, ownKey(static_cast<int>(i)), entries[i]);
}

// Turns a caption made by fnOwnBackgroundEntryText back into the path of the picture; the caption
// is the only place where the tree keeps that path.
std::string ownPicturePath(const std::string& entry)
{
    std::string path;
    fnResourceNameFromListEntry(entry, path);
    return path;
}

// Finds the pack's name for a picture from its caption; selectCurrent makes the opposite lookup
// when the dialog opens.
std::string packPictureName(const std::string& entry)
{
    std::string name;
    fnPackItemNameByValue(entry, "Backgrounds", name);
    return name;
}

// The first node, in tree order, that the test accepts.
QTreeWidgetItem* findNode(QTreeWidget* tree, const std::function<bool(QTreeWidgetItem*)>& test)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if (test(*it))
            return *it;
    return nullptr;
}

} // namespace

// Maps a node id to the values OK stores, in the order picture, default flag, fixed colour, own
// flag and pack flag. The special ids are compared before the ranges, so that none of them is
// taken for the default or for a picture number. Felt, 501, gives picture "501" and colour 0,
// while Blue gives picture "0" and fixed colour 16711680.
TBackgroundValues fnBackgroundValues(int id)
{
    if (id == kOwnPicture)
        return {"0", "N", 0, "Y", "N"};
    if (id == kPackPicture)
        return {"0", "N", 0, "N", "Y"};
    if (id <= kDefaultBackground)
        return {"0", "Y", 0, "N", "N"};
    if (id == kBackgroundCustomColour)
        return {"0", "N", 0, "N", "N"};
    if (id <= kBackgroundLastPicture)
        return {std::to_string(id), "N", 0, "N", "N"};
    return {"0", "N", id, "N", "N"};
}

std::string fnOwnBackgroundEntryText(const std::string& path)
{
    // Both kinds of slash count, and the folder keeps its last one: "C:/pics/sea.png" becomes
    // "sea.png (C:/pics/)". A bare file name is returned unchanged.
    const std::size_t slash = path.find_last_of("/\\");
    if (slash == std::string::npos)
        return path;
    return path.substr(slash + 1) + " (" + path.substr(0, slash + 1) + ")";
}

// Builds the controls, fills the tree and selects the stored background, all before the signals
// are connected, so that the preview is painted once at the end and not at each step of the setup.
TfrmChooseBackground::TfrmChooseBackground(QWidget* owner)
    : C_TAdvancedForm(owner)
{
    setObjectName(QStringLiteral("frmChooseBackground"));
    setWindowTitle(QStringLiteral("Select Background"));
    auto* treeLabel = new QLabel(QStringLiteral("Select a background:"), this);
    trvBackGrounds = new QTreeWidget(this);
    trvBackGrounds->setObjectName(QStringLiteral("trvBackGrounds"));
    auto* example = new QGroupBox(this);
    example->setObjectName(QStringLiteral("grbBackGroundExample"));
    lblBackGround = new QLabel(example);
    lblBackGround->setObjectName(QStringLiteral("lblBackGround"));
    imgBackground = new QLabel(example);
    imgBackground->setObjectName(QStringLiteral("imgBackground"));
    imgBackground->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    const int previewWidth = fnIsNarrowScreen() ? kNarrowPreviewWidth : kPreviewWidth;
    imgBackground->setFixedSize(previewWidth, kPreviewHeight);
    // The image is two pixels smaller each way than the label, leaving one pixel on each side for
    // the sunken frame: 402 by 252 gives 400 by 250.
    mPreview = QImage(previewWidth - 2, kPreviewHeight - 2, QImage::Format_RGB32);
    mPreview.fill(Qt::white);
    auto* pnlColor = new QWidget(example);
    pnlColor->setObjectName(QStringLiteral("pnlColor"));
    chkFadeBackground = new QCheckBox(QStringLiteral("&Fade background"), pnlColor);
    chkFadeBackground->setObjectName(QStringLiteral("chkFadeBackground"));
    btnColore = new QPushButton(QStringLiteral("Colors..."), pnlColor);
    btnColore->setObjectName(QStringLiteral("btnColore"));
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    pnlRandomBackgrounds = new QWidget(this);
    pnlRandomBackgrounds->setObjectName(QStringLiteral("pnlRandomBackgrounds"));
    btnBackgroundInclude = new QPushButton(QStringLiteral("Include"), pnlRandomBackgrounds);
    btnBackgroundInclude->setObjectName(QStringLiteral("btnBackgroundInclude"));
    btnBackgroundInclude->setCheckable(true);
    btnBackgroundAll = new QPushButton(QStringLiteral("All"), pnlRandomBackgrounds);
    btnBackgroundAll->setObjectName(QStringLiteral("btnBackgroundAll"));
    btnBackgroundClear = new QPushButton(QStringLiteral("Clear all"), pnlRandomBackgrounds);
    btnBackgroundClear->setObjectName(QStringLiteral("btnBackgroundClear"));
    // The buttons share the narrow width of the tree above them: Include on a row of its own.
    auto* randomButtons = new QGridLayout(pnlRandomBackgrounds);
    randomButtons->setContentsMargins(0, 0, 0, 0);
    randomButtons->addWidget(btnBackgroundInclude, 0, 0, 1, 2);
    randomButtons->addWidget(btnBackgroundAll, 1, 0);
    randomButtons->addWidget(btnBackgroundClear, 1, 1);
    // With their width hint ignored, the captions of these buttons cannot widen the column beyond
    // what the tree needs.
    for (QPushButton* button : {btnBackgroundInclude, btnBackgroundAll, btnBackgroundClear})
        button->setSizePolicy(QSizePolicy::Ignored, button->sizePolicy().verticalPolicy());
    // The switch itself is not offered here; the dialog follows the player's stored choice.
    chkRandomBackground = new QCheckBox(QStringLiteral("&Random backgrounds"), this);
    chkRandomBackground->setObjectName(QStringLiteral("chkRandomBackground"));
    chkRandomBackground->hide();

    auto* colourRow = new QHBoxLayout(pnlColor);
    colourRow->setContentsMargins(0, 0, 0, 0);
    colourRow->addWidget(chkFadeBackground);
    colourRow->addStretch();
    colourRow->addWidget(btnColore);
    auto* exampleLayout = new QVBoxLayout(example);
    exampleLayout->addWidget(lblBackGround);
    exampleLayout->addWidget(imgBackground, 0, Qt::AlignHCenter);
    exampleLayout->addWidget(pnlColor);
    exampleLayout->addStretch();
    // OK and Cancel stand under the tree, which so gets the room for its longest caption.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* left = new QVBoxLayout;
    left->addWidget(treeLabel);
    left->addWidget(trvBackGrounds, 1);
    left->addWidget(pnlRandomBackgrounds);
    left->addWidget(chkRandomBackground);
    left->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(example);
    setFixedSize(683, 356);

    mCustomColour = std::atoi(fnGetSetting(TSettingsStore::BackgroundColor).c_str());
    // A value of 0, which atoi also gives for empty or non-numeric text, is replaced by the system
    // colour of button faces.
    if (mCustomColour == 0)
        mCustomColour = -16777201;
    chkFadeBackground->setChecked(fnGetSetting(TSettingsStore::FadeBackground) == "Y");
    // The order matters: selectCurrent needs the finished tree, the folder icons are drawn for the
    // node it selected, and showSelected needs both the selection and the marks for the Include
    // button.
    buildTree();
    selectCurrent();
    // The predicate names the nodes that get folder icons. Pictures and colours are left out, as
    // their icon slot shows the mark for the random choice.
    fnDressChooserTree(*trvBackGrounds, [](const QTreeWidgetItem* node) {
        return nodeId(node) == kDefaultBackground || nodeId(node) == kOwnPicturesGroup;
    }, true);
    // Any stored value other than "N" counts as on, an empty one included.
    chkRandomBackground->setChecked(fnGetSetting(TSettingsStore::RandomBackground) != "N");
    // Remembered so that btnOKClick can tell whether the switch changed and the marks need saving.
    mRandomAtOpening = chkRandomBackground->isChecked();
    loadRandomMarks();
    showRandomMarks();
    showSelected();

    connect(trvBackGrounds, &QTreeWidget::currentItemChanged, this, [this] { showSelected(); });
    connect(trvBackGrounds, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* node) {
        if (nodeId(node) == kOwnPicturesGroup || nodeId(node) == kAddOwnPicture)
            addOwnPictureFromDialog();
    });
    // The shortcut belongs to the tree alone, so the Delete key acts only while the tree has the
    // focus.
    auto* remove = new QShortcut(QKeySequence::Delete, trvBackGrounds, nullptr, nullptr, Qt::WidgetShortcut);
    connect(remove, &QShortcut::activated, this, [this] { DeleteOwnPicture(); });
    connect(btnColore, &QPushButton::clicked, this, [this] { chooseColour(); });
    // Fading applies to plain colours, so the preview is repainted only when the custom colour or
    // a fixed colour is selected.
    connect(chkFadeBackground, &QCheckBox::toggled, this, [this] {
        const QTreeWidgetItem* node = trvBackGrounds->currentItem();
        const int id = node ? nodeId(node) : 0;
        if (id == kBackgroundCustomColour)
            fillPreviewColour(mCustomColour);
        else if (id > kBackgroundLastPicture)
            fillPreviewColour(id);
    });
    connect(chkRandomBackground, &QCheckBox::toggled, this, [this] { showRandomMarks(); });
    connect(btnBackgroundInclude, &QPushButton::clicked, this, [this] { btnBackgroundIncludeClick(); });
    connect(btnBackgroundAll, &QPushButton::clicked, this, [this] { selectOrClearAll(true); });
    connect(btnBackgroundClear, &QPushButton::clicked, this, [this] { selectOrClearAll(false); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    fnBindHelpTopic(this, kBackgroundHelpTopic);
    ApplyAdvancedFormStyle();
}

// Reads as false for a node on which no mark was ever set.
bool TfrmChooseBackground::Included(const QTreeWidgetItem* node)
{
    return node->data(0, kIncludedRole).toBool();
}

// Looks each mark up by caption, so two backgrounds with the same caption would get the same mark.
void TfrmChooseBackground::loadRandomMarks()
{
    for (QTreeWidgetItemIterator it(trvBackGrounds); *it; ++it)
        if (isItem(nodeId(*it)))
            (*it)->setData(0, kIncludedRole, fnRandomMarkIncluded(kRandomList, text(*it)));
}

// Passes on the full set of items with their present marks, not just the ones that changed.
void TfrmChooseBackground::saveRandomMarks()
{
    std::vector<TRandomMark> marks;
    for (QTreeWidgetItemIterator it(trvBackGrounds); *it; ++it)
        if (isItem(nodeId(*it)))
            marks.push_back({text(*it), nodeId(*it), Included(*it)});
    fnSaveRandomMarks(kRandomList, marks);
}

// Redraws the marks on the items and shows or hides the buttons along with them. When the switch
// is off the item icons are cleared; group nodes are skipped so that their folders stay.
void TfrmChooseBackground::showRandomMarks()
{
    const bool on = chkRandomBackground->isChecked();
    pnlRandomBackgrounds->setVisible(on);
    const QIcon included = randomMark(true);
    const QIcon excluded = randomMark(false);
    for (QTreeWidgetItemIterator it(trvBackGrounds); *it; ++it)
        if (isItem(nodeId(*it)))
            (*it)->setIcon(0, on ? (Included(*it) ? included : excluded) : QIcon());
}

// Brings the buttons into line with the selected node. On a group, or with nothing selected, the
// three are disabled and Include keeps its last caption.
void TfrmChooseBackground::showIncludeButton()
{
    const QTreeWidgetItem* node = trvBackGrounds->currentItem();
    const bool item = node != nullptr && isItem(nodeId(node));
    for (QPushButton* button : {btnBackgroundInclude, btnBackgroundAll, btnBackgroundClear})
        button->setEnabled(item);
    if (!item)
        return;
    // Setting the checked state from code does not emit clicked, so this cannot run
    // btnBackgroundIncludeClick and change the mark.
    btnBackgroundInclude->setChecked(Included(node));
    btnBackgroundInclude->setText(Included(node) ? QStringLiteral("Unselect") : QStringLiteral("Select"));
}

void TfrmChooseBackground::btnBackgroundIncludeClick()
{
    QTreeWidgetItem* node = trvBackGrounds->currentItem();
    if (node == nullptr || !isItem(nodeId(node)))
        return;
    mMarksChanged = true;
    // A checkable button has already flipped when clicked is emitted, so its state is the new
    // mark: a ticked item, shown with the button down, is stored as false here.
    node->setData(0, kIncludedRole, btnBackgroundInclude->isChecked());
    showIncludeButton();
    showRandomMarks();
}

void TfrmChooseBackground::selectOrClearAll(bool all)
{
    mMarksChanged = true;
    TMessageRequest question;
    question.Kind = TMessageKind::Information;
    question.Text = all ? "Select all?" : "Clear all?";
    question.Buttons = TMessageButtons::YesNo;
    if (fnShowMessageBox(question) != TMessageResult::Yes)
        return;
    for (QTreeWidgetItemIterator it(trvBackGrounds); *it; ++it)
        if (isItem(nodeId(*it)))
            (*it)->setData(0, kIncludedRole, all);
    showRandomMarks();
    // Besides the preview, this refreshes the Include button, whose caption may no longer fit the
    // selected item's mark.
    showSelected();
}

// Adds the fixed entries first and the pack lists last, because loadPackPictures looks up the
// "Others" group by caption and places its top-level pictures in front of the first node with
// children.
void TfrmChooseBackground::buildTree()
{
    for (const TBackgroundNode& picture : kPictures)
        trvBackGrounds->addTopLevelItem(makeNode(picture.Text, picture.Id));
    QTreeWidgetItem* others = makeNode(kOthers, 0);
    trvBackGrounds->addTopLevelItem(others);
    QTreeWidgetItem* colours = makeNode("Colors", 0);
    others->addChild(colours);
    for (const TBackgroundNode& colour : kColours)
        colours->addChild(makeNode(colour.Text, colour.Id));
    trvBackGrounds->addTopLevelItem(makeNode(kOwnGroup, kOwnPicturesGroup));
    fillOwnPictures();
    const std::string plus = fnProgramFolder() + "plus/";
    // Without the folder, or with neither list in it, the tree simply holds the built-in and own
    // backgrounds.
    if (fnDirectoryAccessible(plus)) {
        for (const char* list : {"b01.dat", "b02.dat"})
            if (fnFileExists(plus + list))
                loadPackPictures(plus + list);
    }
    trvBackGrounds->expandAll();
}

// Merges one pack list into the tree. Each section becomes a group under "Tiled", except the
// desktop section, whose pictures join the top level. A second list reuses the groups that the
// first one made.
void TfrmChooseBackground::loadPackPictures(const std::string& file)
{
    // With needChildren set, a picture that happens to bear the section's name is passed over and
    // only a node that already holds children is taken as the group.
    auto named = [this](const std::string& caption, bool needChildren) {
        return findNode(trvBackGrounds, [&](QTreeWidgetItem* node) {
            return text(node) == caption && (!needChildren || node->childCount() > 0);
        });
    };
    QTreeWidgetItem* others = named(kOthers, false);
    if (others == nullptr) {
        others = makeNode(kOthers, 0);
        trvBackGrounds->addTopLevelItem(others);
    }
    QTreeWidgetItem* tiled = named(kTiled, false);
    if (tiled == nullptr) {
        tiled = makeNode(kTiled, 0);
        others->addChild(tiled);
    }
    const C_TIni list(file);
    for (const std::string& section : list.ReadSections()) {
        // A null group marks the desktop section and sends its pictures to the top-level branch
        // further down.
        QTreeWidgetItem* group = nullptr;
        if (section != kDesktopSection) {
            group = named(section, true);
            if (group == nullptr) {
                group = makeNode(section, 0);
                tiled->addChild(group);
            }
        }
        for (const std::string& key : list.ReadSection(section)) {
            const std::string caption = list.ReadString(section, key, "");
            QTreeWidgetItem* node = makeNode(caption, kPackPicture);
            if (group != nullptr) {
                int at = 0;
                // Inserting after equal captions keeps the group sorted and leaves duplicates in
                // the order they were read. The comparison goes by character code, so capitals
                // come before small letters.
                while (at < group->childCount() && text(group->child(at)) <= caption)
                    ++at;
                group->insertChild(at, node);
                continue;
            }
            // Among the top-level pictures, in sorted place, before the first group.
            int at = 0;
            while (at < trvBackGrounds->topLevelItemCount()) {
                const QTreeWidgetItem* top = trvBackGrounds->topLevelItem(at);
                // A picture named "Marble" passes "Felt" and "Leaves" and stops at "Pink Silk
                // Hearts", place 2. One named "Zebra" passes all three and is stopped at place 3
                // by the children of "Others", whose name alone would not stop it.
                if (text(top) > caption || top->childCount() > 0 || nodeId(top) == kOwnPicturesGroup)
                    break;
                ++at;
            }
            trvBackGrounds->insertTopLevelItem(at, node);
        }
    }
}

// Rebuilds the own-pictures group from the settings file. Pointers to its former child nodes are
// invalid afterwards, so callers must look the nodes up again.
void TfrmChooseBackground::fillOwnPictures()
{
    QTreeWidgetItem* group = NodeById(kOwnPicturesGroup);
    // Removing the selected child would otherwise report a new current item and run showSelected
    // in the middle of the rebuild.
    const QSignalBlocker quiet(trvBackGrounds);
    // takeChildren detaches the nodes and passes their ownership to the caller, hence the explicit
    // deletion.
    qDeleteAll(group->takeChildren());
    const std::vector<std::string> entries = ownEntries();
    for (const std::string& entry : entries) {
        QTreeWidgetItem* node = makeNode(entry, kOwnPicture);
        // Nodes rebuilt while the dialog is open do not go through loadRandomMarks, so their mark
        // is read here.
        node->setData(0, kIncludedRole, fnRandomMarkIncluded(kRandomList, entry));
        group->addChild(node);
    }
    // The way to add a picture stays in view after the first one was added.
    group->addChild(makeNode(kAddOwnText, kAddOwnPicture));
    group->setExpanded(true);
    showRandomMarks();
}

// Several nodes can share an id, such as 0 or that of own pictures; the first in tree order is
// returned, or null if there is none.
QTreeWidgetItem* TfrmChooseBackground::NodeById(int id) const
{
    return findNode(trvBackGrounds, [id](QTreeWidgetItem* node) { return nodeId(node) == id; });
}

// Finds the node for the stored background. The own and pack flags are tested first, then the
// default flag, the fixed colour and the picture number; if none of them applies, the custom
// colour is taken.
void TfrmChooseBackground::selectCurrent()
{
    QTreeWidgetItem* node = nullptr;
    const int fixed = std::atoi(fnGetSetting(TSettingsStore::BackgroundFixedColor).c_str());
    const int picture = std::atoi(fnGetSetting(TSettingsStore::BackgroundImage).c_str());
    if (fnGetSetting(TSettingsStore::HasCustomizedBackground) == "Y") {
        // The settings keep the path, while the tree shows the caption, so the caption is rebuilt
        // from the path and compared.
        const std::string entry = fnOwnBackgroundEntryText(fnAppearancePreference("Customized_Background"));
        node = findNode(trvBackGrounds, [&](QTreeWidgetItem* n) { return text(n) == entry; });
    } else if (fnGetSetting(TSettingsStore::HasAdditionalBackground) == "Y") {
        std::string name = fnAppearancePreference("Additional_Background");
        // Drops any folder before the lookup: "packs/a.jpg" becomes "a.jpg", and a name without a
        // slash is kept whole.
        name = name.substr(name.find_last_of("/\\") == std::string::npos ? 0 : name.find_last_of("/\\") + 1);
        std::string caption;
        fnPackItemValueByName(name, "Backgrounds", caption);
        // The id is checked too, so that a built-in entry with the same caption is not selected
        // instead.
        node = findNode(trvBackGrounds,
            [&](QTreeWidgetItem* n) { return nodeId(n) == kPackPicture && text(n) == caption; });
    } else if (fnGetSetting(TSettingsStore::BackgroundDef) == "Y") {
        // The default background is what the groups stand for.
        node = NodeById(0);
        // A group has no picture of its own and showSelected shows the image as it stands, so
        // green (32768 is 0x008000, green 128) is painted beforehand.
        QPainter(&mPreview).fillRect(mPreview.rect(), fnColourFromSetting(32768));
    } else if (fixed != 0) {
        node = NodeById(fixed);
    } else if (picture != 0) {
        node = NodeById(picture);
    } else {
        node = NodeById(kBackgroundCustomColour);
    }
    // If the stored picture is no longer listed, nothing is selected here.
    if (node != nullptr)
        trvBackGrounds->setCurrentItem(node);
}

// Paints the selected background into mPreview and brings the label, the colour controls and the
// Include button into line with it. A group paints nothing, so the image drawn last stays in view.
void TfrmChooseBackground::showSelected()
{
    showIncludeButton();
    const QTreeWidgetItem* node = trvBackGrounds->currentItem();
    if (node == nullptr || !isItem(nodeId(node))) {
        imgBackground->setPixmap(QPixmap::fromImage(mPreview));
        if (node == nullptr)
            enableColourControls(0);
        return;
    }
    // Override cursors are stacked, so each one set must be restored; a return added between here
    // and the end would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int id = nodeId(node);
    C_TBackground painter;
    // Ids above the last picture number are colours, so they are sorted out before the remaining
    // positive ids are treated as pictures.
    if (id > kBackgroundLastPicture) {
        fillPreviewColour(id);
    } else if (id == kBackgroundCustomColour) {
        fillPreviewColour(mCustomColour);
    } else if (id > 0) {
        painter.PaintBackground(mPreview, id, "", true, 0, 0);
    } else if (id == kOwnPicture) {
        painter.LoadBackgroundBitmap(mPreview, mPreview.width(), mPreview.height(),
            ownPicturePath(text(node)), false, QImage(), false, 1, true);
    } else {
        // A pack picture is decoded into memory and passed as an image, with no path. If the pack
        // is absent or the picture fails to load, mPreview is left as it was.
        QImage picture;
        const std::string name = packPictureName(text(node));
        if (gApplicationConfig && gApplicationConfig->GraphicsPack
            && gApplicationConfig->GraphicsPack->LoadJpegBitmap(picture, name, 0))
            painter.LoadBackgroundBitmap(
                mPreview, mPreview.width(), mPreview.height(), "", false, picture, false, 1, true);
    }
    imgBackground->setPixmap(QPixmap::fromImage(mPreview));
    lblBackGround->setText(node->text(0));
    enableColourControls(id);
    QApplication::restoreOverrideCursor();
}

void TfrmChooseBackground::fillPreviewColour(int colour)
{
    QPainter painter(&mPreview);
    if (chkFadeBackground->isChecked())
        fnFillGradientVertical(painter, mPreview.rect(), fnColourFromSetting(colour), Qt::black);
    else
        painter.fillRect(mPreview.rect(), fnColourFromSetting(colour));
    // Painting is finished before the image is copied into the pixmap for the label.
    painter.end();
    imgBackground->setPixmap(QPixmap::fromImage(mPreview));
}

// A fixed colour such as Blue can be faded but not changed, the custom colour allows both, and a
// picture allows neither, in which case the whole panel is hidden.
void TfrmChooseBackground::enableColourControls(int id)
{
    btnColore->setEnabled(id == kBackgroundCustomColour);
    chkFadeBackground->setEnabled(id == kBackgroundCustomColour || id > kBackgroundLastPicture);
    chkFadeBackground->parentWidget()->setVisible(btnColore->isEnabled() || chkFadeBackground->isEnabled());
}

void TfrmChooseBackground::chooseColour()
{
    const QColor colour = QColorDialog::getColor(fnColourFromSetting(mCustomColour), this);
    // A cancelled colour dialog returns an invalid colour, and the previous custom colour then
    // stays.
    if (!colour.isValid())
        return;
    // Kept in the dialog only; the settings receive it when OK is pressed.
    mCustomColour = fnColourSetting(colour);
    fillPreviewColour(mCustomColour);
}

// Adds a picture to the stored list and selects it. Returns false after a message, with the list
// unchanged, if the file is missing or cannot be loaded as an image.
bool TfrmChooseBackground::AddOwnPicture(const std::string& path)
{
    if (!fnCanLoadImageFile(path)) {
        fnShowInfoMessage(
            (fnFileExists(path) ? "Image is not valid: " : "Customized background image not found: ") + path);
        return false;
    }
    std::vector<std::string> entries = ownEntries();
    const std::string entry = fnOwnBackgroundEntryText(path);
    entries.push_back(entry);
    writeOwnEntries(entries);
    fillOwnPictures();
    // The new picture is the last of the player's own, just before the way to add another.
    QTreeWidgetItem* group = NodeById(kOwnPicturesGroup);
    // With three entries the new one is child 2 and the line for adding is child 3. Signals are
    // live again by now, so this selection also paints the preview.
    trvBackGrounds->setCurrentItem(group->child(static_cast<int>(entries.size()) - 1));
    return true;
}

void TfrmChooseBackground::addOwnPictureFromDialog()
{
    std::string documents;
    fnGetPersonalFolder(documents);
    // A documents folder that was never made would be offered as a file name; the home folder serves then.
    QString folder = latin1(documents);
    if (!QDir(folder).exists())
        folder = QDir::homePath();
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Open"), folder,
        QStringLiteral(
            "All image files (*.jpg *.jpeg *.bmp *.png);;Bitmaps (*.bmp);;JPG files (*.jpg *.jpeg);;"
            "PNG files (*.png)"));
    // An empty name means the file dialog was cancelled.
    if (!file.isEmpty())
        AddOwnPicture(file.toLatin1().toStdString());
}

// Takes the selected own picture off the list after a question; the image file itself is not
// touched. On any other node it does nothing.
void TfrmChooseBackground::DeleteOwnPicture()
{
    QTreeWidgetItem* node = trvBackGrounds->currentItem();
    if (node == nullptr || nodeId(node) != kOwnPicture)
        return;
    TMessageRequest question;
    question.Kind = TMessageKind::Warning;
    question.Text = "Are you sure you want to delete this background?";
    question.Buttons = TMessageButtons::YesNo;
    if (fnShowMessageBox(question) == TMessageResult::No)
        return;
    std::vector<std::string> entries = ownEntries();
    // fillOwnPictures adds the nodes in entry order and puts the line for adding last, so the
    // place in the group is also the index of the entry.
    const int index = node->parent()->indexOfChild(node);
    entries.erase(entries.begin() + index);
    writeOwnEntries(entries);
    fillOwnPictures();
    // The old node was deleted in the rebuild, so the first remaining own picture is selected.
    // With none left the node is null, which showSelected accepts.
    trvBackGrounds->setCurrentItem(NodeById(kOwnPicture));
}

// Stores the selected background, both in the settings store and under the preference keys, then
// redraws the table and closes the dialog. The two must agree, since selectCurrent takes the flags
// from the store and the paths from the preferences.
void TfrmChooseBackground::btnOKClick()
{
    const QTreeWidgetItem* node = trvBackGrounds->currentItem();
    if (node == nullptr) {
        fnShowInfoMessage("Please select a Background.");
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int id = nodeId(node);
    const TBackgroundValues values = fnBackgroundValues(id);
    const std::string fade = chkFadeBackground->isChecked() ? "Y" : "N";
    fnSetSetting(TSettingsStore::BackgroundImage, values.Picture);
    // The custom colour is kept whatever is chosen (only the custom-colour node paints with it), so that the
    // next opening offers it again rather than the default colour.
    fnSetSetting(TSettingsStore::BackgroundColor, std::to_string(mCustomColour));
    fnSetSetting(TSettingsStore::BackgroundFixedColor, std::to_string(values.FixedColour));
    fnSetSetting(TSettingsStore::BackgroundDef, values.Default);
    fnSetSetting(TSettingsStore::HasCustomizedBackground, values.Own);
    fnSetSetting(TSettingsStore::HasAdditionalBackground, values.Pack);
    fnSetSetting(TSettingsStore::FadeBackground, fade);
    fnSetAppearancePreference("Background_bmp", values.Picture);
    fnSetAppearancePreference("Background_Col", std::to_string(mCustomColour));
    fnSetAppearancePreference("Background_Fixed_Col", std::to_string(values.FixedColour));
    fnSetAppearancePreference("Background_Def", values.Default);
    fnSetAppearancePreference("Fade_Background", fade);
    // Each path is written only for its own kind of background and emptied otherwise, so no path
    // from an earlier choice is left behind.
    fnSetAppearancePreference("Customized_Background", values.Own == "Y" ? ownPicturePath(text(node)) : "");
    fnSetAppearancePreference("Additional_Background", values.Pack == "Y" ? packPictureName(text(node)) : "");
    const std::string random = chkRandomBackground->isChecked() ? "Y" : "N";
    fnSetSetting(TSettingsStore::RandomBackground, random);
    fnSetAppearancePreference("Random_Background", random);
    // The marks are left unsaved if neither they nor the random switch were touched.
    if (mMarksChanged || chkRandomBackground->isChecked() != mRandomAtOpening)
        saveRandomMarks();
    // The dialog is hidden and old highlights are removed before the repaint, so the table is
    // redrawn with neither in the way; accept then ends the modal loop.
    hide();
    fnClearTableHighlights();
    fnRepaintTable(true);
    QApplication::restoreOverrideCursor();
    accept();
}

void fnShowBackgroundChooser(QWidget* owner)
{
    // Declared before the dialog and so destroyed after it: hover highlights stay off until the
    // dialog is gone.
    TAppearanceSession session;
    // The wait cursor covers the constructor, which reads the lists and paints the first preview,
    // and is taken off before the player can act.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TfrmChooseBackground dialog(owner);
    QApplication::restoreOverrideCursor();
    dialog.exec();
}
