/*
 * Shows the built-in card backs as a grid of rounded thumbnails and stores the one the player
 * marks. The constructor builds the widgets, then showBacks fills the grid and sets mGroup; a
 * press goes through pick, which moves the mark, and OK or a double click ends in btnOKClick. The
 * settings carry the state between openings: showBacks looks up the back in use there, and
 * btnOKClick writes the new one before the picture is loaded again. While the random deck setting
 * is on, pick is refused and the mark stays where it is, not displayed.
 */
#include "ui/card_back_chooser.h"

#include "foundation/files.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "play/session/game_setup.h"
#include "rendering/card_sets.h"
#include "ui/appearance_session.h"
#include "ui/help_key.h"
#include "ui/thumbnail_grid.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

constexpr int kCardBackHelpTopic = 1019;
struct TBackEntry {
    const char* Name;
    int Id;
};

constexpr const char* kBackGroup = "Animals";
// The built-in backs of the group, by name and back number.
constexpr std::array<TBackEntry, 7> kBackCatalogue {
    {{"Cross - Red", 37}, {"Mountains", 23}, {"Orange Tabby Cat", 40}, {"Puppy", 42}, {"Rhombus - Blue", 34},
        {"Sunflowers", 41}, {"Tropical Fish", 19}}};

const QColor kGridColour(251, 251, 249);
const std::string kRandomBacksOn
    = "To select a specific card back, first disable the Random Favorites option.";
constexpr double kCornerRadius = 6.0;

// A back as a small card: its picture at the thumbnail size with the corners rounded off.
QImage backThumbnail(int id, const std::string& name)
{
    const QSize size = kCardBackGrid.Tile;
    QImage back;
    fnLoadCardBackPreview(id, name, back, TRect {0, 0, size.width(), size.height()});
    QImage thumb(size, QImage::Format_RGB32);
    // RGB32 has no transparency, so the area outside the rounded corners keeps this fill and
    // blends in with a grid of the same colour.
    thumb.fill(kGridColour);
    QPainter painter(&thumb);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    // The half-pixel inset centres the one-pixel outline on whole pixels: for a width of 80 the
    // path runs from 0.5 to 79.5, so the pen covers columns 0 and 79 fully.
    card.addRoundedRect(
        QRectF(0.5, 0.5, size.width() - 1.0, size.height() - 1.0), kCornerRadius, kCornerRadius);
    painter.setClipPath(card);
    painter.drawImage(QRect(QPoint(0, 0), size), back);
    // The clip follows the middle of the outline, so left on it would cut off the outer half of
    // the pen.
    painter.setClipping(false);
    painter.setPen(QPen(QColor(120, 120, 120), 1.0));
    painter.drawPath(card);
    return thumb;
}

} // namespace

TfrmChooseCardBack::TfrmChooseCardBack(QWidget* owner)
    : C_TAdvancedForm(owner)
{
    setObjectName(QStringLiteral("frmChooseCardBack"));
    setWindowTitle(QStringLiteral("Select Card Back"));
    imgList = new TThumbnailGrid(kCardBackGrid, this);
    imgList->setObjectName(QStringLiteral("ScrollBoxCardBacks"));
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(imgList, 1);
    layout->addLayout(buttons);
    buttons->setContentsMargins(8, 0, 8, 0);
    setFixedSize(543, 432);

    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    imgList->OnPress = [this](int index) { pick(index); };
    imgList->OnDoubleClick = [this](int index) {
        // pick refuses by itself but reports nothing back, so without this test btnOKClick would
        // still run and store the back in use again.
        if (fnRandomChoiceRefuses(TSettingsStore::RandomDeck, kRandomBacksOn))
            return;
        pick(index);
        btnOKClick();
    };

    fnBindHelpTopic(this, kCardBackHelpTopic);
    ApplyAdvancedFormStyle();
    showBacks();
}

void TfrmChooseCardBack::showBacks()
{
    // The back in use is found among the built-in backs; a back of the player's own or of a graphics pack
    // is in no group, and then no group is shown.
    const bool external = fnGetSetting(TSettingsStore::HasCustomizedDeck) == "Y"
        || fnGetSetting(TSettingsStore::HasAdditionalDeck) == "Y";
    const int current = std::atoi(fnGetSetting(TSettingsStore::BackCard).c_str());
    const bool found = std::any_of(
        kBackCatalogue.begin(), kBackCatalogue.end(), [&](const TBackEntry& e) { return e.Id == current; });
    // mGroup stays empty on this path, and btnOKClick takes that as nothing to choose from.
    if (external || !found)
        return;
    mGroup = kBackGroup;
    std::vector<TThumbnail> entries;
    for (const TBackEntry& back : kBackCatalogue)
        entries.push_back({back.Id, back.Name, backThumbnail(back.Id, back.Name)});
    // With both graphics packs installed the catalogue's own order stays.
    if (!fnGraphicsPacksInstalled())
        fnSortThumbnailsByName(entries);
    imgList->SetEntries(std::move(entries));
    // The position is looked up in the grid's own list, after sorting, since the mark is an index
    // and not a back number. It is set even with random decks on, where just its display is
    // switched off, so OK still has an index to work with.
    const auto& shown = imgList->Entries();
    for (int i = 0; i < static_cast<int>(shown.size()); ++i)
        if (shown[static_cast<std::size_t>(i)].Id == current)
            imgList->SetSelected(i);
    imgList->SetShowSelection(fnGetSetting(TSettingsStore::RandomDeck) != "Y");
}

void TfrmChooseCardBack::pick(int index)
{
    if (fnRandomChoiceRefuses(TSettingsStore::RandomDeck, kRandomBacksOn))
        return;
    imgList->SetSelected(index);
}

void TfrmChooseCardBack::btnOKClick()
{
    const int index = imgList->Selected();
    if (mGroup.empty() || index < 0) {
        fnShowInfoMessage("Please select a Card Back");
        return;
    }
    const TThumbnail& back = imgList->Entries()[static_cast<std::size_t>(index)];
    // Padded to three digits, so back 37 is stored as "037", while the preference below gets "37";
    // atoi in showBacks reads the padded form as decimal 37.
    fnSetSetting(TSettingsStore::BackCard, fnZeroPad(back.Id, 3));
    fnSetSetting(TSettingsStore::HasCustomizedDeck, "N");
    fnSetSetting(TSettingsStore::HasAdditionalDeck, "N");
    fnSetAppearancePreference("Customized_Deck", "");
    fnSetAppearancePreference("Additional_Deck", "");
    fnSetAppearancePreference("Back_Card", std::to_string(back.Id));
    fnSetAppearancePreference("Back_Card_Folder", mGroup);
    hide();
    fnLoadCardBack();
    fnClearTableHighlights();
    fnRepaintTable(false);
    accept();
}

void fnShowCardBackChooser(QWidget* owner)
{
    // Declared before the dialog, so the session begins first and ends only after the dialog is
    // destroyed.
    TAppearanceSession session;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TfrmChooseCardBack dialog(owner);
    QApplication::restoreOverrideCursor();
    dialog.exec();
}
