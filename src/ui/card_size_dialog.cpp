/*
 * The dialog edits one stored letter, the current game's own card size, and leaves the table alone
 * until it closes. Moving the slider only redraws the preview; OK and Reset change the stored
 * letter and then close. Every ending through done() reaches ApplyCardSize, which reads the letter
 * back and compares it with the one remembered at opening. Only a difference loads cards and
 * repaints, so Cancel needs no undo. Highlighting is switched off for the dialog's lifetime and
 * put back by the destructor.
 */
#include "ui/card_size_dialog.h"

#include "foundation/bitmap_filters.h"
#include "foundation/card_sizes.h"
#include "foundation/ini_file.h"
#include "foundation/resample.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "interaction/shown_moves.h"
#include "model/catalogue.h"
#include "model/main_game.h"
#include "platform/message_box.h"
#include "play/commands/table.h"
#include "play/session/form_updates.h"
#include "play/session/game_setup.h"
#include "rendering/card_drawing.h"
#include "rendering/card_images.h"
#include "rendering/card_size_file.h"
#include "rendering/cards.h"
#include "rendering/rotated_piles.h"
#include "rendering/surfaces.h"
#include "ui/card_size_choice.h"
#include "ui/card_size_list_dialog.h"
#include "ui/dialog_frame.h"
#include "ui/help_key.h"
#include "ui/small_controls.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <array>

namespace {

constexpr int kCardSizeHelpTopic = 2005;
constexpr QSize kPreviewSize(223, 251);
constexpr QSize kZoomIconSize(24, 24);
constexpr int kZoomOutIcon = 0;
constexpr int kZoomInIcon = 1;
constexpr double kPreviewSharpening = 0.7;

// The size letters of the track-bar steps, from the smallest card to the largest.
constexpr std::array<char, 7> kStepLetters = {'N', 'M', 'B', 'S', 'X', 'Y', 'Z'};

// Gives -1 when the setting holds no number, whatever the failed conversion left in id.
int currentGameId()
{
    int id = -1;
    if (!fnTryStrToInt(fnTrimRight(fnGetSetting(TSettingsStore::GameId)), id))
        id = -1;
    return id;
}

// The letter the cards are drawn at now, which may come from the automatic choice and not from the
// game's own entry.
std::string sizeInForce()
{
    return fnTrimRight(fnGetSetting(TSettingsStore::CardSizeLetter));
}

// A magnifying glass with a minus (zoomIn false) or a plus.
QImage zoomIcon(bool zoomIn)
{
    QImage icon(kZoomIconSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it must be cleared before anything is painted over it.
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 70, 130), 2.5, Qt::SolidLine, Qt::RoundCap));
    // The handle goes first because the filled lens has to cover its inner end: (14.5, 14.5) lies
    // about 7.1 from the lens centre, inside the radius of 7.5.
    painter.drawLine(QPointF(14.5, 14.5), QPointF(21.5, 21.5));
    painter.setPen(QPen(QColor(40, 70, 130), 1.6));
    painter.setBrush(QColor(225, 238, 252));
    painter.drawEllipse(QPointF(9.5, 9.5), 7.5, 7.5);
    painter.setPen(QPen(QColor(20, 40, 90), 2));
    painter.drawLine(QPointF(6, 9.5), QPointF(13, 9.5));
    if (zoomIn)
        painter.drawLine(QPointF(9.5, 6), QPointF(9.5, 13));
    return icon;
}

// Any answer other than Yes counts as a no.
bool askYesNo(const std::string& text)
{
    return fnShowMessageBox({TMessageKind::Information, "", text, TMessageButtons::YesNo}) == TMessageResult::Yes;
}

} // namespace

// Needs gMainGame and its Cards, which fnShowChooseCardsSize checks beforehand. The controls are
// built first, then the game's state is read into them.
TfrmChooseCardsSize::TfrmChooseCardsSize(QWidget* owner)
    : C_TAdvancedForm(owner)
{
    setObjectName(QStringLiteral("frmChooseCardsSize"));
    setWindowTitle(QStringLiteral("Change Card Size"));
    mGameName = fnTrimRight(fnGetSetting(TSettingsStore::GameName));

    grbCards = new QGroupBox(QString::fromStdString("Card size for: " + mGameName), this);
    grbCards->setObjectName(QStringLiteral("grbCards"));
    imgCard = new QLabel(grbCards);
    imgCard->setObjectName(QStringLiteral("imgCard"));
    imgCard->setFixedSize(kPreviewSize);
    imgCard->setFrameShape(QFrame::StyledPanel);

    TrackBar1 = new QSlider(Qt::Horizontal, grbCards);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setRange(kSmallestStep, kLargestStep);
    TrackBar1->setPageStep(1);
    // No handler is connected yet, so this first value draws no preview.
    TrackBar1->setValue(4);
    TrackBar1->setTickPosition(QSlider::TicksBothSides);
    TrackBar1->setTickInterval(1);

    mZoomIcons = new C_TImageList(kZoomIconSize, this);
    // The order of adding has to match kZoomOutIcon and kZoomInIcon.
    mZoomIcons->Add(zoomIcon(false));
    mZoomIcons->Add(zoomIcon(true));
    C_TIConDraw1 = new C_TIConDraw(grbCards);
    C_TIConDraw1->setObjectName(QStringLiteral("C_TIConDraw1"));
    C_TIConDraw2 = new C_TIConDraw(grbCards);
    C_TIConDraw2->setObjectName(QStringLiteral("C_TIConDraw2"));
    for (auto [icon, index] : {std::pair {C_TIConDraw1, kZoomOutIcon}, std::pair {C_TIConDraw2, kZoomInIcon}}) {
        icon->SetImages(mZoomIcons);
        icon->SetImageIndex(index);
        icon->setFixedSize(kZoomIconSize);
        icon->setCursor(Qt::PointingHandCursor);
    }
    // The slider clamps to its range, so a click at step 1 or, on the other icon, at step 7
    // changes nothing.
    connect(C_TIConDraw1, &C_TIConDraw::Clicked, this, [this] { TrackBar1->setValue(TrackBar1->value() - 1); });
    connect(C_TIConDraw2, &C_TIConDraw::Clicked, this, [this] { TrackBar1->setValue(TrackBar1->value() + 1); });

    auto* group = new QGridLayout(grbCards);
    group->addWidget(imgCard, 0, 0, 1, 3, Qt::AlignHCenter);
    auto* ends = new QHBoxLayout;
    ends->addWidget(new QLabel(QStringLiteral("Smaller"), grbCards));
    ends->addStretch();
    ends->addWidget(new QLabel(QStringLiteral("Larger"), grbCards));
    group->addLayout(ends, 1, 1);
    group->addWidget(C_TIConDraw1, 2, 0, Qt::AlignVCenter);
    group->addWidget(TrackBar1, 2, 1);
    group->addWidget(C_TIConDraw2, 2, 2, Qt::AlignVCenter);
    auto* steps = new QHBoxLayout;
    // Stretches go between the numbers and not outside them, which spreads 1 to 7 over the width
    // of the slider above.
    for (int step = kSmallestStep; step <= kLargestStep; ++step) {
        if (step > kSmallestStep)
            steps->addStretch();
        steps->addWidget(new QLabel(QString::number(step), grbCards));
    }
    group->addLayout(steps, 3, 1);

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnResetToDefault = new QPushButton(QStringLiteral("Reset"), this);
    btnResetToDefault->setObjectName(QStringLiteral("btnResetToDefault"));
    btnResetToDefault->setToolTip(QString::fromStdString("Reset " + mGameName + " to the default card size."));
    btnAllGames = new QPushButton(QStringLiteral("All games..."), this);
    btnAllGames->setObjectName(QStringLiteral("btnAllGames"));
    btnAllGames->setToolTip(QStringLiteral("Display all games with customized card sizes."));
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnResetToDefault, &QPushButton::clicked, this, [this] { btnResetToDefaultClick(); });
    connect(btnAllGames, &QPushButton::clicked, this, [this] { btnAllGamesClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Connected after btnOK exists, because DrawPreview enables or disables that button.
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { DrawPreview(); });

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {btnOK, btnResetToDefault, btnAllGames, btnCancel})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(grbCards);
    layout->addLayout(buttons);
    fnSetFixedDialogFrame(this, 405, 396);

    TMainGame& game = *gMainGame;
    // Saved before it is cleared, so the destructor can restore the player's setting however the
    // dialog ends.
    mSavedHighlight = game.HighlightEnabled;
    game.HighlightEnabled = 0;
    fnStopDemo(false);
    // Must be read before CurrentSizePosition, which prefers this letter, and it is the reference
    // ApplyCardSize compares with at closing.
    mOwnLetterAtOpening = game.Cards->ReadGameCardSize();
    TrackBar1->setValue(CurrentSizePosition());
    // Called outright because setValue sends no signal when the step is already 4, and the preview
    // would then stay empty.
    DrawPreview();
    btnResetToDefault->setEnabled(!mOwnLetterAtOpening.empty());
    fnBindHelpTopic(this, kCardSizeHelpTopic);
    ApplyAdvancedFormStyle();
}

TfrmChooseCardsSize::~TfrmChooseCardsSize()
{
    if (gMainGame)
        gMainGame->HighlightEnabled = mSavedHighlight;
}

// Steps count from 1 and the array from 0: step 4 reads index 3 and gives "S". The range check
// keeps the index inside the array.
std::string TfrmChooseCardsSize::PositionToSizeLetter(int position)
{
    if (position < kSmallestStep || position > kLargestStep)
        return "";
    return std::string(1, kStepLetters[static_cast<std::size_t>(position - kSmallestStep)]);
}

// The game's own letter goes before the size in force; "B", for instance, is found at step 3.
int TfrmChooseCardsSize::CurrentSizePosition() const
{
    const std::string letter = mOwnLetterAtOpening.empty() ? sizeInForce() : mOwnLetterAtOpening;
    for (int step = kSmallestStep; step <= kLargestStep; ++step) {
        if (PositionToSizeLetter(step) == letter)
            return step;
    }
    // A letter without a step (the smallest size, "L") stands beyond the steps, which the track bar shows
    // at its largest end.
    return kLargestStep;
}

void TfrmChooseCardsSize::DrawPreview()
{
    const std::string letter = PositionToSizeLetter(TrackBar1->value());
    // OK is offered only for a step that differs from the size in force. With "L" in force the
    // slider stands at step 7, "Z", so OK is enabled at once.
    btnOK->setEnabled(letter != sizeInForce());

    QImage preview(kPreviewSize, kBitmap24Format);
    // The window colour shows wherever the background picture does not reach.
    preview.fill(palette().color(QPalette::Window));
    {
        // The inner block ends this painter before other code draws into the same image.
        QPainter painter(&preview);
        painter.drawImage(0, 0, gBackgroundBitmap);
    }
    // The empty check comes first because front() on an empty string is undefined.
    const TCardSize* size = letter.empty() ? nullptr : fnFindCardSize(letter.front());
    // Without a known size or a loaded card back, the preview shows the background alone.
    if (size != nullptr && !gCardBackBitmap.isNull() && gCardWidth > 0 && gCardHeight > 0) {
        QImage card = gCardBackBitmap.copy(0, 0, gCardWidth, gCardHeight).convertToFormat(kBitmap24Format);
        const QRect cardRect(0, 0, gCardWidth, gCardHeight);
        fnBlitRoundedAll(preview, cardRect, card, cardRect);
        fnResizeBitmapSharpen(size->Width, size->Height, card, 0, kPreviewSharpening);
        QPainter painter(&preview);
        // The card has its new size by now, so the offsets centre it: a width of 71 starts at (223
        // - 71) / 2 = 76. A card wider than the preview gets a negative offset and is cut on both
        // sides.
        painter.drawImage((preview.width() - card.width()) / 2, (preview.height() - card.height()) / 2, card);
    }
    imgCard->setPixmap(QPixmap::fromImage(preview));
}

// Only stores the letter; accept() leads through done() to ApplyCardSize, which loads the cards.
void TfrmChooseCardsSize::btnOKClick()
{
    const std::string letter = PositionToSizeLetter(TrackBar1->value());
    C_TIni file(fnCardSizeFilePath());
    if (!letter.empty())
        fnWriteGameCardSize(file, currentGameId(), letter.front());
    gMainGame->Cards->ClearResetCardSizeAdvice();
    accept();
}

// A no leaves the dialog open. After a yes it closes even if no own size was stored, and
// ApplyCardSize then finds nothing changed.
void TfrmChooseCardsSize::btnResetToDefaultClick()
{
    if (!askYesNo("Reset " + mGameName + " to the default card size?"))
        return;
    if (!gMainGame->Cards->ReadGameCardSize().empty()) {
        gMainGame->Cards->ClearGameCardSize();
        gMainGame->Cards->ClearResetCardSizeAdvice();
    }
    accept();
}

void TfrmChooseCardsSize::btnAllGamesClick()
{
    hide();
    fnUpdateMainForm();
    bool allReset = false;
    {
        // The list lives only in this block, so its answer is copied out before it is destroyed.
        TfrmChooseCardsSize2 list(this);
        list.exec();
        allReset = list.AllReset();
    }
    // The current game's own size is gone as well. If it had one, closing brings in the automatic
    // size; if not, the table stays as it is.
    if (allReset) {
        accept();
        return;
    }
    show();
}

void TfrmChooseCardsSize::done(int result)
{
    C_TAdvancedForm::done(result);
    if (!mClosed) {
        // Set before the slow work, so that a second call of done() cannot apply the size twice.
        mClosed = true;
        hide();
        fnUpdateMainForm();
        ApplyCardSize();
    }
}

void TfrmChooseCardsSize::ApplyCardSize()
{
    const std::string letter = gMainGame->Cards->ReadGameCardSize();
    // Returns before the wait cursor is set, which keeps setting and restoring it in pairs.
    if (letter == mOwnLetterAtOpening)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Rotated cards drawn at the old size must not be reused at the new one.
    fnClearRotationCache();
    if (!letter.empty()) {
        // The letter must be in the settings before the reload, which takes its size from there.
        // If "X" was stored, the cards load at "X"; if the entry was removed, the other branch
        // chooses a size for the window.
        fnSetSetting(TSettingsStore::CardSizeLetter, letter);
        fnReloadCardImages();
    } else {
        fnAutoSelectCardSizeForWindow();
    }
    gMainGame->Table->HighLightCards->ClearHighlights();
    bool doesNotFit = false;
    fnRepaintTableEx(true, doesNotFit);
    mCardsStickOut = doesNotFit;
    QApplication::restoreOverrideCursor();
}

bool fnShowChooseCardsSize(QWidget* owner)
{
    if (!gMainGame || !gMainGame->Cards)
        return false;
    TfrmChooseCardsSize dialog(owner);
    dialog.exec();
    // Read after exec(), because the flag is set while the dialog closes.
    return dialog.CardsStickOut();
}
