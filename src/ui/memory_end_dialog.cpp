/*
 * Builds and shows the result dialog of a finished memory game, with one notebook page per game,
 * all laid out by the same code from one table of captions, names and points.
 * fnShowMemoryEndDialog makes the form, has fnFillMemoryEnd choose the page and write the game's
 * figures, then hands it to the presenter or runs it modally. The constructor writes what is the
 * same for every game, and showing picks and places the coloured picture, so filling has to come
 * before showing. The total is read from the stored score, not added up from the rows. Closing
 * goes through done, which also updates the main form and table unless a game is in progress.
 */
#include "ui/memory_end_dialog.h"

#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "play/session/form_updates.h"
#include "play/session/game_end.h"
#include "play/special/memory_games.h"

#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>

#include <array>
#include <string>

namespace {

// What tells the pages apart: their names, the design captions of their upper boxes, the names of their
// labels and the points of their legends.
struct TPageDesign {
    // The rows of kPages fill these fields by position. Nearly all are plain strings, so two
    // swapped entries still compile and show only as a wrong caption or object name.
    const char* Title;
    const char* UpperCaption;
    const char* EachMatch;
    const char* EachMatch2;
    const char* EachMiss;
    const char* EachMiss2;
    const char* StartScore;
    const char* Matches;
    const char* TotMatches;
    const char* Misses;
    const char* TotMisses;
    const char* ScoreToWin;
    const char* Total;
    const char* Picture;
    int PerMatch;
    // Zero or negative in every row, so the product with the misses is already a deduction.
    int PerMiss;
};

// Indexed by TPage: the rows must stay in the order of that enum, which is also the order in which
// the constructor adds the pages to the notebook.
constexpr TPageDesign kPages[TfrmMemoryEnd::PageCount] = {
    {"Pairs", "Grid: 6 x 4 ", "lblEachMatch", "lblEachMatch2", "lblEachMiss", "lblEachMiss2", "lblStartScore",
        "lblMatches", "lblTotMatches", "lblMisses", "lblTotMisses", "lblScoreToWin", "lblTotalPair",
        "imgPair", 10, -2},
    {"Ace-To-King", "Sequence ", "lblEachSequence", "lblEachMatchSequence", "lblMissSequence",
        "lblEachMissSequence", "lblStartScoreSequence", "lblMatchesSequence", "lblTotMatchesSequence",
        "lblMissesSequence", "lblTotMissesSequence", "lblScoreToWinSequence", "lblTotalSequence",
        "imgSequence", 15, -1},
    {"Forget me not", "Cards: 10 ", "lblEachFmn", "lblEachFmn2", "lblMissFmn", "lblMissFmn2",
        "lblStartScoreFmn", "lblMatchesFmn", "lblTotMatchesFmn", "lblMissesFmn", "lblTotMissesFmn",
        "lblScoreToWinFmn", "LblTotalFmn", "imgForgetMeNot", 10, 0},
    {"Concentration", "Cards: 52 ", "lblEachCon", "lblEachCon2", "lblMissCon", "lblMissCon2",
        "lblStartScoreCon", "lblMatchesCon", "lblTotMatchesCon", "lblMissesCon", "lblTotMissesCon",
        "lblScoreToWinCon", "lblTotalCon", "imgConcentration", 7, -1},
};

// Only written into the start label of each page; no sum here uses it, so changing it does not
// change the total shown.
constexpr int kStartScore = -52;
constexpr int kPictureWidth = 61;
constexpr int kPictureHeight = 37;

// The text the total is measured by when the pictures are placed.
const QString kTotalDesignText = QStringLiteral("123");

// Empty means modal showing; it stays set for every later dialog until replaced.
TMemoryEndPresenter gPresenter;

QString number(int value)
{
    return QString::number(value);
}

// Makes a label 16 pixels high, owned by its parent. Fixed captions pass a null name and get no
// object name.
QLabel* label(QWidget* parent, const QString& text, const char* name, int x, int y, int width)
{
    auto* result = new QLabel(text, parent);
    if (name != nullptr)
        result->setObjectName(QString::fromLatin1(name));
    result->setGeometry(x, y, width, 16);
    return result;
}

// A rounded badge in the colour, with a lighter rim; the total is written over it.
QPixmap badge(const QColor& fill)
{
    QPixmap picture(kPictureWidth, kPictureHeight);
    // A new pixmap has undefined content, so it is cleared first; the corners outside the rounded
    // shape stay transparent.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(fill.lighter(160), 2));
    painter.setBrush(fill);
    // The rectangle is inset by 1 because the pen is 2 wide and reaches 1 pixel beyond it on each
    // side; without the inset the rim would be cut off at the edge.
    painter.drawRoundedRect(QRectF(1, 1, kPictureWidth - 2, kPictureHeight - 2), 9, 9);
    return picture;
}

// The label stays hidden and serves only as a store for its pixmap, which FormShow copies to the
// current page.
QLabel* pictureLabel(QWidget* parent, const QColor& fill, const char* name)
{
    auto* result = new QLabel(parent);
    result->setObjectName(QString::fromLatin1(name));
    result->setPixmap(badge(fill));
    result->setFixedSize(kPictureWidth, kPictureHeight);
    result->hide();
    return result;
}

QPushButton* hiddenButton(QWidget* parent, const QString& text, const char* name)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->hide();
    return button;
}

// A row of the score box: its caption, then the count, "x", the points and "=" their product, in the
// labels of the given names.
void scoreRow(QWidget* box, const QString& caption, int y, const std::array<const char*, 3>& names,
    const std::array<QLabel**, 3>& labels)
{
    label(box, caption, nullptr, 10, y, 60);
    *labels[0] = label(box, QString(), names[0], 72, y, 25);
    label(box, QStringLiteral("x"), nullptr, 98, y, 10);
    *labels[1] = label(box, QString(), names[1], 110, y, 25);
    label(box, QStringLiteral("="), nullptr, 137, y, 10);
    *labels[2] = label(box, QString(), names[2], 150, y, 45);
}

// One page: the legend box above, the score box below.
TfrmMemoryEnd::TPageLabels buildPage(QWidget* page, const TPageDesign& design)
{
    TfrmMemoryEnd::TPageLabels labels;
    labels.Upper = new QGroupBox(QString::fromLatin1(design.UpperCaption), page);
    labels.Upper->setGeometry(8, 8, 201, 65);
    label(labels.Upper, QStringLiteral("For each match:"), nullptr, 10, 20, 100);
    labels.EachMatch = label(labels.Upper, QString(), design.EachMatch, 120, 20, 60);
    label(labels.Upper, QStringLiteral("For each miss:"), nullptr, 10, 40, 100);
    labels.EachMiss = label(labels.Upper, QString(), design.EachMiss, 120, 40, 60);

    auto* lower = new QGroupBox(QStringLiteral("Score "), page);
    lower->setGeometry(8, 79, 201, 130);
    label(lower, QStringLiteral("Start:"), nullptr, 10, 18, 60);
    labels.StartScore = label(lower, QString(), design.StartScore, 150, 18, 45);
    // scoreRow writes the new labels through these addresses. The middle column is the second copy
    // of the points, the first being in the legend above.
    scoreRow(lower, QStringLiteral("Matches:"), 36, {design.Matches, design.EachMatch2, design.TotMatches},
        {&labels.Matches, &labels.EachMatch2, &labels.TotMatches});
    scoreRow(lower, QStringLiteral("Misses"), 54, {design.Misses, design.EachMiss2, design.TotMisses},
        {&labels.Misses, &labels.EachMiss2, &labels.TotMisses});
    label(lower, QStringLiteral("(Score to win:"), nullptr, 10, 72, 90);
    labels.ScoreToWin = label(lower, QString(), design.ScoreToWin, 102, 72, 60);
    label(lower, QStringLiteral("Total:"), nullptr, 10, 100, 60);
    // The picture lies under the total, which is written over it.
    labels.Picture = new QLabel(lower);
    labels.Picture->setObjectName(QString::fromLatin1(design.Picture));
    labels.Picture->setFixedSize(kPictureWidth, kPictureHeight);
    labels.Total = label(lower, kTotalDesignText, design.Total, 150, 100, 45);
    QFont bold = labels.Total->font();
    bold.setBold(true);
    labels.Total->setFont(bold);
    // Keeps the number in front of the picture, since the two overlap once FormShow has moved the
    // picture.
    labels.Total->raise();
    return labels;
}

} // namespace

TfrmMemoryEnd::TfrmMemoryEnd(QWidget* owner)
    : C_TAdvancedForm(owner)
{
    setObjectName(QStringLiteral("frmMemoryEnd"));
    setWindowTitle(QStringLiteral("Game [lost] [won]"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    Notebook1 = new QStackedWidget(this);
    Notebook1->setObjectName(QStringLiteral("Notebook1"));
    Notebook1->setGeometry(0, 0, 209, 209);
    // Each page gets the same index in the notebook, in Pages and in kPages, so one page number
    // selects the matching entry in all three.
    for (int p = 0; p < PageCount; ++p) {
        auto* page = new QWidget(Notebook1);
        page->setObjectName(QString::fromLatin1(kPages[p].Title));
        Notebook1->addWidget(page);
        Pages[static_cast<std::size_t>(p)] = buildPage(page, kPages[p]);
    }
    imgGreen = pictureLabel(this, QColor(46, 150, 60), "imgGreen");
    imgRed = pictureLabel(this, QColor(196, 44, 44), "imgRed");
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnOK->setGeometry(144, 218, 65, 25);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    btnNuova = hiddenButton(this, QStringLiteral("New..."), "btnNuova");
    btnApriPartita = hiddenButton(this, QStringLiteral(" Open..."), "btnApriPartita");
    btnRipeti = hiddenButton(this, QStringLiteral("Restart..."), "btnRipeti");

    // The legend: both copies of the points of a match and of a miss, and the start score.
    for (int p = 0; p < PageCount; ++p) {
        const TPageLabels& labels = Pages[static_cast<std::size_t>(p)];
        for (QLabel* each : {labels.EachMatch, labels.EachMatch2})
            each->setText(number(PointsPerMatch(p)));
        for (QLabel* each : {labels.EachMiss, labels.EachMiss2})
            each->setText(number(PointsPerMiss(p)));
        labels.StartScore->setText(number(kStartScore));
    }
    setFixedSize(216, 248);
    ApplyAdvancedFormStyle();
}

// A page outside the range, such as the -1 of fnMemoryEndPage, gives 0 points instead of reading
// past the table.
int TfrmMemoryEnd::PointsPerMatch(int page)
{
    return page >= 0 && page < PageCount ? kPages[page].PerMatch : 0;
}

int TfrmMemoryEnd::PointsPerMiss(int page)
{
    return page >= 0 && page < PageCount ? kPages[page].PerMiss : 0;
}

void TfrmMemoryEnd::showEvent(QShowEvent* event)
{
    C_TAdvancedForm::showEvent(event);
    FormShow();
}

void TfrmMemoryEnd::FormShow()
{
    // The page and MemoryGameWon are read at this moment, so a change made after showing does not
    // alter the picture until the next show.
    const int page = Notebook1->currentIndex();
    if (page >= 0 && page < PageCount)
        Pages[static_cast<std::size_t>(page)].Picture->setPixmap(
            (MemoryGameWon ? imgGreen : imgRed)->pixmap(Qt::ReturnByValue));
    // One place serves every page: the pictures are centred on where the total's design text would lie.
    const QLabel* total = Pages[PagePairs].Total;
    const QFontMetrics metrics(total->font());
    // With a text 18 pixels wide, left is 150 + 9 - 30 - 1 = 128. Measuring the fixed design text,
    // not the actual total, keeps the picture still whatever the length of the score.
    const int left = total->x() + metrics.horizontalAdvance(kTotalDesignText) / 2 - kPictureWidth / 2 - 1;
    const int top = total->y() + metrics.height() / 2 - kPictureHeight / 2;
    for (const TPageLabels& labels : Pages)
        labels.Picture->move(left, top);
    update();
}

void TfrmMemoryEnd::done(int result)
{
    // The base ends the dialog first; the table behind it is updated only afterwards. OK arrives
    // here through accept.
    C_TAdvancedForm::done(result);
    FormClose();
}

void TfrmMemoryEnd::FormClose()
{
    // While a game is in progress the table is left alone, so its cards are not taken away.
    if (fnGetFlag(kFlagGameInProgress))
        return;
    hide();
    fnUpdateMainForm();
    fnShowBareTable();
}

int fnMemoryEndPage(int gameId)
{
    switch (gameId) {
    case GameId::Pairs:
        return TfrmMemoryEnd::PagePairs;
    case GameId::AceToKing:
        return TfrmMemoryEnd::PageAceToKing;
    case GameId::ForgetMeNot:
        return TfrmMemoryEnd::PageForgetMeNot;
    case GameId::Concentration:
        return TfrmMemoryEnd::PageConcentration;
    default:
        return -1;
    }
}

bool fnFillMemoryEnd(TfrmMemoryEnd& form, bool won)
{
    const int page = fnMemoryEndPage(gGameRules[Rule::GameId]);
    // Leaves before anything in the form is touched, so a refused form keeps its state.
    if (page < 0)
        return false;
    form.MemoryGameWon = won;
    form.setWindowTitle(won ? QStringLiteral("Game Won") : QStringLiteral("Game Lost"));
    form.Notebook1->setCurrentIndex(page);
    const TfrmMemoryEnd::TPageLabels& labels = form.Pages[static_cast<std::size_t>(page)];
    const TMemoryResult result = fnMemoryGameResult();
    labels.Matches->setText(number(result.Matches));
    labels.Misses->setText(number(result.Misses));
    // On the Pairs page, 5 matches and 3 misses give 5 * 10 = 50 here and 3 * -2 = -6 in the next
    // row.
    labels.TotMatches->setText(number(result.Matches * TfrmMemoryEnd::PointsPerMatch(page)));
    labels.TotMisses->setText(number(result.Misses * TfrmMemoryEnd::PointsPerMiss(page)));
    // The bracket closes the one opened by the caption "(Score to win:".
    labels.ScoreToWin->setText(number(gGameRules[Rule::TargetScore]) + QStringLiteral(")"));
    const std::string total = fnTrimLeft(fnTrimRight(fnGetSetting(TSettingsStore::Score)));
    labels.Total->setText(QString::fromLatin1(total.data(), static_cast<qsizetype>(total.size())));
    if (page == TfrmMemoryEnd::PagePairs) {
        static constexpr const char* kGrids[] = {"Grid: 4 x 3", "Grid: 6 x 4", "Grid: 8 x 5"};
        const int rows = gGameRules[Rule::TableauCount];
        // The row count picks the caption: 3 gives index 0, "Grid: 4 x 3", and 5 gives index 2,
        // "Grid: 8 x 5". Any other count keeps the design caption set by buildPage.
        if (rows >= 3 && rows <= 5)
            labels.Upper->setTitle(QString::fromLatin1(kGrids[rows - 3]));
    }
    return true;
}

void fnSetMemoryEndPresenter(TMemoryEndPresenter presenter)
{
    gPresenter = std::move(presenter);
}

void fnShowMemoryEndDialog(QWidget* owner, bool won)
{
    // The form lives on the stack and is destroyed on return, so a presenter must not keep the
    // reference it is given.
    TfrmMemoryEnd form(fnDialogOwner(owner));
    // For any game other than the four memory games nothing is shown and the presenter is not
    // called.
    if (!fnFillMemoryEnd(form, won))
        return;
    if (gPresenter)
        gPresenter(form);
    else
        form.exec();
}
