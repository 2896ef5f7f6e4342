/*
 * Shows the facts about a game and a small picture of its layout in one panel. Rule values travel
 * from an array of nine through fnGameInfoValuesFrom into a record, fnGameInfoTexts turns that
 * into words, and ShowValues puts the words and rating pictures into the labels. The pieces and
 * the background are loaded in the constructor; DrawPreview then composes them on mPreviewImage,
 * which the paint box draws by reference. ShowValues, ShowGameName and DrawPreview do not call
 * each other, so a caller that switches games has to call all three.
 */
#include "ui/game_info_panel.h"

#include "foundation/card_codes.h"
#include "foundation/files.h"
#include "foundation/program_state.h"
#include "foundation/rule_parameters.h"
#include "foundation/text_routines.h"
#include "model/catalogue.h"
#include "model/preview_data.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

#include <cmath>

namespace {

constexpr const char* kNoValue = "---";
// The position is the rule value, so value 0 means a long game; the picture lists below follow the
// same order and must change together with the words.
constexpr std::array<const char*, 3> TimeWords {"Long", "Medium", "Quick"};
constexpr std::array<const char*, 3> DifficultyWords {"Easy", "Medium", "Hard"};
constexpr std::array<const char*, 5> ChanceWords {"Very high", "High", "Medium", "Low", "Very low"};
constexpr std::array<const char*, 5> SkillWords {
    "Skill", "Mostly skill", "Moderate", "Mostly chance", "Chance only"};

constexpr std::array<const char*, 3> kTimePictures {"PROG_TIME_LONG", "PROG_TIME_MEDIUM", "PROG_TIME_QUICK"};
constexpr std::array<const char*, 3> kDifficultyPictures {
    "PROG_DIFF_EASY", "PROG_DIFF_MEDIUM", "PROG_DIFF_HARD"};
constexpr std::array<const char*, 5> kSkillPictures {"PROG_SKILL_DIFFICULT", "PROG_SKILL_MOSTLYSKILL",
    "PROG_SKILL_MODERATE", "PROG_SKILL_MOSTLYCHANCE", "PROG_SKILL_CHANCEONLY"};
constexpr std::array<const char*, 5> kChancePictures {
    "PROG_CHAN_VERYHIGH", "PROG_CHAN_HIGH", "PROG_CHAN_MEDIUM", "PROG_CHAN_LOW", "PROG_CHAN_VERYLOW"};
constexpr const char* kDisabledPicture = "PROG_DISABLED";

// Where a preview record's position is measured from inside the preview image.
constexpr int kPreviewOffsetX = 13;
constexpr int kPreviewOffsetY = 11;

// The named pieces after the small cards, from piece 53 on.
constexpr std::array<const char*, 47> kNamedPieces {"Joker_L", "DL001", "WL001", "WL002", "WL004", "WL005",
    "WL007", "WL008", "WL009", "WL010", "WL011", "SL001", "SL002", "Tab_d_01", "Tab_v_01", "Tab_v_02",
    "Tab_v_03", "Tab_v_04", "Tab_v_05", "Tab_v_06", "Tab_v_07", "Tab_v_08", "Tab_v_09", "Tab_v_10",
    "Tab_h_01", "Tab_h_02", "Tab_h_03", "Tab_h_04", "Tab_h_05", "Tab_h_06", "Tab_h_07", "Tab_h_08",
    "Tab_h_09", "Tab_h_10", "Tab_a_01", "Tab_a_02", "Tab_a_03", "Tab_a_04", "Tab_a_05", "Tab_a_06",
    "Tab_a_07", "Tab_a_08", "Tab_a_09", "Tab_a_10", "SL003", "Tab_s_01", "Tab_d_02"};

template <std::size_t N> std::string wordAt(const std::array<const char*, N>& words, int value)
{
    // A value outside the list, such as -1 or 3 for a list of three, gives the dashes rather than
    // an out-of-bounds read.
    return value >= 0 && value < static_cast<int>(N) ? words[static_cast<std::size_t>(value)] : kNoValue;
}

template <std::size_t N> std::string pictureAt(const std::array<const char*, N>& names, int value)
{
    return value >= 0 && value < static_cast<int>(N) ? names[static_cast<std::size_t>(value)] : "";
}

// A percentage with at most one decimal, the decimal left out when it is 0.
std::string percentText(double percent)
{
    // Rounds to whole tenths first, so that both parts come from one integer: 33.333 becomes 333
    // and then 33.3, while 49.96 becomes 500 and shows as 50.
    const long tenths = std::lround(percent * 10.0);
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0)
        text += "." + std::to_string(tenths % 10);
    return text;
}

QImage graphicsBitmap(const std::string& name)
{
    return fnLoadBitmapResource(fnGetSoundModule(), name);
}

// A piece becomes transparent where it shows fuchsia.
QImage transparentPiece(const QImage& bitmap)
{
    if (bitmap.isNull())
        return bitmap;
    QImage piece = bitmap.convertToFormat(QImage::Format_ARGB32);
    // The mask is opaque except where the bitmap is pure fuchsia, and becomes the alpha channel of
    // a copy that has room for one.
    const QImage mask = bitmap.createMaskFromColor(qRgb(255, 0, 255), Qt::MaskOutColor);
    piece.setAlphaChannel(mask);
    return piece;
}

void setPicture(QLabel* label, const std::string& name)
{
    if (name.empty())
        return;
    const QImage bitmap = graphicsBitmap(name);
    if (!bitmap.isNull())
        label->setPixmap(QPixmap::fromImage(bitmap));
}

QString latin1(const std::string& text)
{
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// The paint box: the preview image centred across, at the top.
class TPreviewBox : public QWidget {
public:
    TPreviewBox(const QImage& image, QWidget* parent)
        : QWidget(parent)
        , mImage(image)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage((width() - mImage.width()) / 2, 0, mImage);
    }

private:
    // A reference to the panel's image, not a copy: the panel replaces the image's contents and
    // calls update(), and the next paint shows them.
    const QImage& mImage;
};

} // namespace

std::array<int, 9> fnGameInfoRows()
{
    // The order is a contract with fnGameInfoValuesFrom, which takes the values by position: the
    // card count is sixth here and is read from index 5 there. The last entry, -1, fills the ninth
    // place, which is not read.
    return {Rule::GameTime, Rule::Difficulty, Rule::ChanceOfWinning, Rule::TestDealsWon,
        Rule::TestDealsPlayed, Rule::CardCount, Rule::StockPasses, Rule::SkillOrChance, -1};
}

TGameInfoValues fnGameInfoValuesFrom(const std::array<int, 9>& values)
{
    return {values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7]};
}

// Takes a count of passes through the stock, where the first pass is no redeal: 3 gives "2" and 1
// gives "0". The value 0 is answered separately, so that it does not come out as -1.
std::string fnRedealText(int redeals)
{
    if (redeals == -1)
        return "Unlimited";
    if (redeals == 0)
        return "0";
    return std::to_string(redeals - 1);
}

TGameInfoTexts fnGameInfoTexts(const TGameInfoValues& values, bool customized, int customRedeals)
{
    TGameInfoTexts texts;
    texts.Decks = std::to_string(values.Cards / kCardsPerDeck);
    // Returns before the test deals are looked at, so a customized game shows no winning rate.
    if (customized) {
        texts.GameTime = texts.Difficulty = texts.Skill = kNoValue;
        texts.Chance = "Customized game";
        texts.Redeals = fnRedealText(customRedeals);
        return texts;
    }
    texts.GameTime = wordAt(TimeWords, values.GameTime);
    texts.Difficulty = wordAt(DifficultyWords, values.Difficulty);
    texts.Skill = wordAt(SkillWords, values.Skill);
    texts.Chance = wordAt(ChanceWords, values.Chance);
    // A count of test deals that was not read, or none, shows the word alone.
    if (values.TestPlayed > 0 && values.TestWon >= 0) {
        // With 1 won of 3 played and chance 2 the text reads "Medium (1 in 3  -  33.3%)". The
        // factor 100.0 makes the division a floating-point one, and the check above keeps the
        // divisor from being 0.
        texts.Chance += " (" + std::to_string(values.TestWon) + " in " + std::to_string(values.TestPlayed)
            + "  -  " + percentText(100.0 * values.TestWon / values.TestPlayed) + "%)";
    }
    texts.Redeals = fnRedealText(values.Redeals);
    return texts;
}

std::string fnGameTimePicture(int value)
{
    return pictureAt(kTimePictures, value);
}

std::string fnDifficultyPicture(int value)
{
    return pictureAt(kDifficultyPictures, value);
}

std::string fnSkillPicture(int value)
{
    return pictureAt(kSkillPictures, value);
}

std::string fnChancePicture(int value)
{
    return pictureAt(kChancePictures, value);
}

TGameInfoPanel::TGameInfoPanel(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("pnlPreview"));
    setFixedSize(362, 406);
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);

    const auto label = [this](const char* name, const QString& text, int x, int y) {
        auto* made = new QLabel(text, this);
        made->setObjectName(QString::fromLatin1(name));
        made->move(x, y);
        made->setMinimumWidth(150);
        return made;
    };
    lblGameName = label("lblGameName", QStringLiteral("---"), 23, 8);
    lblGameName->setMinimumWidth(330);
    QFont nameFont(QStringLiteral("Tahoma"));
    nameFont.setPixelSize(17);
    nameFont.setBold(true);
    lblGameName->setFont(nameFont);

    // Has to run before the paint box is made, whose height is taken from the loaded image.
    LoadPreviewImages();
    PaintBoxPreview = new TPreviewBox(mPreviewImage, this);
    PaintBoxPreview->setObjectName(QStringLiteral("PaintBoxPreview"));
    PaintBoxPreview->setGeometry(5, 33, 348, mPreviewImage.isNull() ? 219 : mPreviewImage.height());

    const char* captions[]
        = {"Decks:", "Game time:", "Difficulty level:", "Skill level:", "Chance of winning:", "Redeals:"};
    // The captions sit 21 pixels apart, at 264, 285, 306, 327, 348 and 369; the value labels and
    // pictures below repeat these numbers, so both have to move together.
    for (int i = 0; i < 6; ++i) {
        QLabel* caption = label("", QString::fromLatin1(captions[i]), 24, 264 + 21 * i);
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
        // Lifts the helper's minimum of 150, which would stretch a caption starting at 24 over the
        // values at 147.
        caption->setMinimumWidth(0);
        caption->adjustSize();
    }
    lblDecks = label("lblDecks", QStringLiteral("---"), 147, 264);
    const auto picture = [this](const char* name, int x, int y, int w, int h) {
        auto* made = new QLabel(this);
        made->setObjectName(QString::fromLatin1(name));
        made->setGeometry(x, y, w, h);
        return made;
    };
    imgGameTime = picture("imgGameTime", 147, 285, 48, 13);
    lblGameTime = label("lblGameTime", QStringLiteral("---"), 205, 285);
    imgDifficult = picture("imgDifficult", 147, 306, 48, 13);
    lblDiffRules = label("lblDiffRules", QStringLiteral("---"), 205, 306);
    imgSkill = picture("imgSkill", 147, 327, 48, 13);
    lblSkill = label("lblSkill", QStringLiteral("---"), 205, 327);
    imgWinning = picture("imgWinning", 147, 348, 48, 13);
    lblDiffWin = label("lblDiffWin", QStringLiteral("---"), 205, 348);
    lblRedeal = label("lblRedeal", QStringLiteral("---"), 147, 369);
    imgStats = picture("imgStats", 250, 267, 32, 32);
    imgStats->setToolTip(QStringLiteral("Statistics"));
    imgStats->setCursor(Qt::PointingHandCursor);
    imgStats->hide();
    imgRules = picture("imgRules", 300, 266, 32, 32);
    imgRules->setToolTip(QStringLiteral("Game rules"));
    imgRules->setCursor(Qt::PointingHandCursor);
    // QLabel has no clicked signal, so the panel watches the two pictures and turns their mouse
    // events into calls.
    imgStats->installEventFilter(this);
    imgRules->installEventFilter(this);
}

bool TGameInfoPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const std::function<void()>& click = watched == imgRules ? RulesClicked : StatisticsClicked;
        if ((watched == imgRules || watched == imgStats) && click) {
            click();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void TGameInfoPanel::LoadPreviewImages()
{
    // Every slot starts as a null image, so a picture that fails to load leaves its piece null and
    // DrawPreview passes it over.
    mPreviewPieces.assign(kPreviewPieceCount, QImage());
    const char suits[] = {'H', 'D', 'C', 'S'};
    // Pieces are numbered from 1, suit after suit: with 13 cards each, hearts start at 1, diamonds
    // at 14, clubs at 27 and spades at 40.
    for (int s = 0; s < 4; ++s)
        LoadSuitMiniImages(suits[s], 1 + s * kCardsPerSuit);
    // The joker, piece 53, goes to index 52, and the other names follow in list order, so
    // inserting a name would shift the number of every later piece.
    for (std::size_t i = 0; i < kNamedPieces.size(); ++i)
        mPreviewPieces[static_cast<std::size_t>(kPreviewPieceJoker - 1) + i]
            = transparentPiece(graphicsBitmap(kNamedPieces[i]));
    mPreviewBackground = graphicsBitmap("OPEN_GAME_PREVIEW_BACKGROUND").convertToFormat(QImage::Format_RGB32);
    if (mPreviewBackground.isNull()) {
        // Without a background picture a white one stands in, because DrawPreview needs a real
        // image to paint on.
        mPreviewBackground = QImage(348, 219, QImage::Format_RGB32);
        mPreviewBackground.fill(Qt::white);
    }
    mPreviewImage = mPreviewBackground.copy();
}

void TGameInfoPanel::LoadSuitMiniImages(char suit, int firstPiece)
{
    const QImage strip = graphicsBitmap(std::string("CL003") + suit);
    if (strip.isNull())
        return;
    // The 13 cards in reading order in rows of 5, 5 and 3.
    for (int card = 0; card < kCardsPerSuit; ++card) {
        // Card 7, counted from 0, lies in column 7 % 5 = 2 and row 7 / 5 = 1.
        const QRect cell((card % 5) * kPreviewCardWidth, (card / 5) * kPreviewCardHeight, kPreviewCardWidth,
            kPreviewCardHeight);
        mPreviewPieces[static_cast<std::size_t>(firstPiece - 1 + card)] = transparentPiece(strip.copy(cell));
    }
}

void TGameInfoPanel::ShowValues(const TGameInfoValues& values, const TGameInfoTexts& texts, bool customized)
{
    lblDecks->setText(latin1(texts.Decks));
    lblGameTime->setText(latin1(texts.GameTime));
    lblDiffRules->setText(latin1(texts.Difficulty));
    lblSkill->setText(latin1(texts.Skill));
    lblDiffWin->setText(latin1(texts.Chance));
    // The chance text may carry the test deals and outgrow its label; without a layout the label
    // has to be resized to show it whole.
    lblDiffWin->adjustSize();
    lblRedeal->setText(latin1(texts.Redeals));
    if (customized) {
        for (QLabel* image : {imgGameTime, imgDifficult, imgWinning})
            setPicture(image, kDisabledPicture);
        return;
    }
    setPicture(imgGameTime, fnGameTimePicture(values.GameTime));
    setPicture(imgDifficult, fnDifficultyPicture(values.Difficulty));
    setPicture(imgSkill, fnSkillPicture(values.Skill));
    setPicture(imgWinning, fnChancePicture(values.Chance));
}

void TGameInfoPanel::ShowGameName(const std::string& name)
{
    lblGameName->setText(latin1(name));
}

void TGameInfoPanel::ClearPreview()
{
    mPreviewImage = mPreviewBackground.copy();
    PaintBoxPreview->update();
}

void TGameInfoPanel::DrawPreview(int gameId)
{
    // Starts from a clean background, so nothing of the last game remains, and does so before the
    // painter is opened, since an image must not be replaced while it is painted on.
    mPreviewImage = mPreviewBackground.copy();
    QPainter painter(&mPreviewImage);
    std::string line;
    if (fnLoadPreviewLine(gameId, line) && line.size() >= 5) {
        // Records are drawn in the order they are read, so a later piece covers an earlier one
        // where they overlap.
        for (const TPreviewRecord& record : fnReadPreviewRecords(line)) {
            const QImage& piece = mPreviewPieces[static_cast<std::size_t>(record.Piece - 1)];
            if (!piece.isNull())
                painter.drawImage(record.X + kPreviewOffsetX, record.Y + kPreviewOffsetY, piece);
        }
    } else {
        // A game without a preview line shows its ready picture, when the graphics module has one.
        const QImage bitmap = graphicsBitmap("GAME" + fnZeroPad(gameId, 4));
        if (!bitmap.isNull()) {
            QImage picture = bitmap.convertToFormat(QImage::Format_ARGB32);
            // The top left pixel sets the colour that becomes transparent, so it has to belong to
            // the background of the picture.
            picture.setAlphaChannel(bitmap.createMaskFromColor(bitmap.pixel(0, 0), Qt::MaskOutColor));
            painter.drawImage((mPreviewImage.width() - picture.width()) / 2, kPreviewOffsetY, picture);
        }
    }
    painter.end();
    PaintBoxPreview->update();
}
