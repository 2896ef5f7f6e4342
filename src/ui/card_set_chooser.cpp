#include "ui/card_set_chooser.h"

#include "engine/card_sets.h"
#include "engine/game_setup.h"
#include "engine/game_start.h"
#include "engine/main_game.h"
#include "engine/startup.h"
#include "foundation/app_config.h"
#include "foundation/files.h"
#include "foundation/resample.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "rendering/card_images.h"
#include "rendering/cards.h"
#include "ui/appearance_session.h"
#include "ui/help_key.h"
#include "ui/card_size_choice.h"
#include "ui/card_size_dialog.h"
#include "ui/command_actions.h"
#include "ui/command_icons.h"
#include "ui/stored_size.h"
#include "ui/thumbnail_grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QPainter>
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

constexpr const char* kCustomGroup = "Customized";
constexpr int kCustomGroupId = -100;
constexpr int kCustomSetId = -102;
constexpr std::array<const char*, 4> kGroups {{"General", "History", "Large Print", "Traditional"}};
constexpr std::array<TCardSetNode, 4> kBuiltInSets {{{"General", "Modern", 12}, {"History", "Medieval", 11},
    {"Large Print", "Large Print", 13}, {"Traditional", "English Pattern", 2}}};

const std::string kRandomSetsOn = "To select a specific card set, first disable the Random Favorites option";
const std::string kFixedCardSize
    = "You are using a fixed card size. This command is not available for the fixed card sizes.\r\n"
      "You can change the card size for all the \"resizable\" card sets.\r\n"
      "To access them, click \"Change Appearance\" on the \"Tools\" Menu and choose a card set from the "
      "\"Select Card Set\" command.";
constexpr QSize kTile {220, 170};
constexpr QSize kPreviewCard {85, 115};
constexpr int kFanLeft = 25;
constexpr int kFanStep = 42;
constexpr int kFanTop = 10;
constexpr double kPreviewSharpen = 0.7;
constexpr int kTreeWidth = 190;
// The rows of a card sheet; the third holds the court cards of the first suit, which the tile shows.
constexpr int kSheetColumns = 5;
constexpr int kSheetRows = 12;
constexpr int kCourtRow = 2;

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

// A tile of a set: three of its court cards fanned out, and its name under them.
QImage cardSetTile(const QImage& sheet, const std::string& name)
{
    QImage tile(kTile, QImage::Format_RGB32);
    tile.fill(Qt::white);
    QPainter painter(&tile);
    if (!sheet.isNull()) {
        const int cellWidth = sheet.width() / kSheetColumns;
        const int cellHeight = sheet.height() / kSheetRows;
        for (int i = 0; i < 3; ++i) {
            QImage card = sheet.copy(i * cellWidth, kCourtRow * cellHeight, cellWidth, cellHeight);
            fnResizeBitmapSharpen(kPreviewCard.width(), kPreviewCard.height(), card, 0, kPreviewSharpen);
            const QRect at(QPoint(kFanLeft + i * kFanStep, kFanTop), kPreviewCard);
            painter.fillRect(at.translated(2, 2), QColor(0, 0, 0, 60));
            painter.drawImage(at.topLeft(), card);
            painter.setPen(QColor(140, 140, 140));
            painter.drawRect(at.adjusted(0, 0, -1, -1));
        }
    }
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(
        QRect(5, 140, 205, 26), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, latin1(name));
    return tile;
}

QImage builtInSheet(int id)
{
    QImage sheet;
    fnLoadJpegResource(sheet, "CZ" + fnZeroPad(id, 3), "QEL.RGF", gGraphicsModule);
    return sheet;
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
    const int index = fnCommandIconIndex(TCommandImageList::Medium, "BTN_SIZE_");
    if (gMainCommandBars == nullptr || index < 0
        || static_cast<std::size_t>(index) >= gMainCommandBars->Images.Medium.size())
        return {};
    return gMainCommandBars->Images.Medium[static_cast<std::size_t>(index)];
}

// The client size of the window the first time: the grid room by the screen's height, the tree and the
// bars around it.
QSize defaultClientSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int height = screen ? screen->geometry().height() : 800;
    QSize grid(492, 582);
    if (height < 500)
        grid = QSize(276, 300);
    else if (height < 650)
        grid = QSize(467, 368);
    else if (height < 800)
        grid = QSize(492, 485);
    return grid + QSize(48 + kTreeWidth + 24, 20 + 10 + 48);
}

} // namespace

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

    for (const char* group : kGroups)
        trvCards->addTopLevelItem(new QTreeWidgetItem(QStringList(QString::fromLatin1(group))));
    auto* custom = new QTreeWidgetItem(QStringList(QString::fromLatin1(kCustomGroup)));
    custom->setData(0, Qt::UserRole, kCustomGroupId);
    trvCards->addTopLevelItem(custom);

    // The set in use and its group; a set of a graphics pack, or a built-in set of fixed sizes, is in none.
    if (fnGetSetting(TSettingsStore::HasCustomizedCardsSet) == "Y") {
        mCurrentGroup = kCustomGroup;
        mCurrentName = fnAppearancePreference("Customized_Cards_Set");
    } else if (fnGetSetting(TSettingsStore::HasAdditionalCardsSet) != "Y") {
        const int id = std::atoi(fnGetSetting(TSettingsStore::CardSet).c_str());
        for (const TCardSetNode& set : kBuiltInSets) {
            if (set.Id == id) {
                mCurrentGroup = set.Group;
                mCurrentName = set.Name;
            }
        }
    }
    const QList<QTreeWidgetItem*> groups = trvCards->findItems(latin1(mCurrentGroup), Qt::MatchExactly);
    if (!mCurrentGroup.empty() && !groups.isEmpty())
        trvCards->setCurrentItem(groups.first());
    showGroup();
    fnDressChooserTree(*trvCards, [](const QTreeWidgetItem*) { return true; }, false);

    const C_TIni settings = fnSettingsFile();
    chkShowStartup->setChecked(settings.ReadString("Preference", "Select_Cards_Startup", "Y") == "Y");
    const QSize client = defaultClientSize();
    resize(fnStoredSizeOnScreen({settings.ReadInteger("Preference", "Select_Cards_ClientWidth", client.width()),
        settings.ReadInteger("Preference", "Select_Cards_ClientHeight", client.height())}));

    connect(trvCards, &QTreeWidget::currentItemChanged, this, [this] { showGroup(); });
    imgList->OnPress = [this](int index) { pick(index); };
    imgList->OnDoubleClick = [this](int index) {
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
    if (node == nullptr) {
        imgList->SetEntries(std::move(entries));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::string group = node->text(0).toLatin1().toStdString();
    if (node->data(0, Qt::UserRole).toInt() == kCustomGroupId) {
        for (const std::string& name : customSetNames())
            entries.push_back({kCustomSetId, name, cardSetTile(customSheet(name), name)});
    } else {
        for (const TCardSetNode& set : kBuiltInSets)
            if (group == set.Group)
                entries.push_back({set.Id, set.Name, cardSetTile(builtInSheet(set.Id), set.Name)});
    }
    if (!fnGraphicsPacksInstalled())
        fnSortThumbnailsByName(entries);
    imgList->SetEntries(std::move(entries));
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
    QApplication::setOverrideCursor(Qt::WaitCursor);
    hide();
    const bool custom = set.Id == kCustomSetId;
    const std::string code = custom ? "" : fnZeroPad(set.Id, 3);
    if (!custom)
        fnSetSetting(TSettingsStore::CardSet, code);
    fnSetSetting(TSettingsStore::HasCustomizedCardsSet, custom ? "Y" : "N");
    fnSetSetting(TSettingsStore::HasAdditionalCardsSet, "N");
    fnSetAppearancePreference("Card", code);
    fnSetAppearancePreference("Customized_Cards_Set", custom ? set.Name : "");
    fnSetAppearancePreference("Additional_Cards_Set", "");
    fnSetAppearancePreference("Card_Folder", trvCards->currentItem()->text(0).toLatin1().toStdString());
    if (gMainGame && gMainGame->Cards) {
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

void TfrmChooseCards::done(int result)
{
    saveWindow();
    C_TAdvancedForm::done(result);
}

void fnShowCardSetChooser(QWidget* owner)
{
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
