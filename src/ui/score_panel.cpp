/*
 * Shows the score and the time in two cells side by side, placed by hand instead of by a Qt
 * layout. New texts or a new font go first through fitCaptions, which may raise the panel's
 * minimum width, and then through layoutCells, which divides the actual width; a resize needs only
 * layoutCells. The context menu's item leads to a free function that switches the panel off
 * through the ribbon manager.
 */
#include "ui/score_panel.h"

#include "foundation/files.h"
#include "foundation/program_state.h"
#include "ui/ribbon_bars.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>

#include <algorithm>

namespace {

// A missing icon leaves the label empty but still 16 by 16 pixels, with its hint.
QLabel* makePicture(QWidget* parent, const char* resource, const char* hint)
{
    auto* picture = new QLabel(parent);
    picture->setFixedSize(16, 16);
    picture->setToolTip(QString::fromLatin1(hint));
    const QIcon icon = fnLoadIconResource(fnGetIconModule(), resource);
    if (!icon.isNull())
        picture->setPixmap(icon.pixmap(16, 16));
    return picture;
}

} // namespace

TScoreTimePanel::TScoreTimePanel(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground, true);
    setAutoFillBackground(true);
    resize(200, 20);
    setMinimumSize(200, 20);
    pnlRibbonScore = new QWidget(this);
    pnlRibbonTime = new QWidget(this);
    imgRibbonScore = makePicture(pnlRibbonScore, "SCORE_001_xp_16X16", "Score");
    imgRibbonTime = makePicture(pnlRibbonTime, "TIME_001_xp_16X16", "Time");
    lblRibbonScore = new QLabel(QStringLiteral("Score: 0"), pnlRibbonScore);
    lblRibbonScore->setToolTip(QStringLiteral("Score"));
    lblRibbonScore->setObjectName(QStringLiteral("lblRibbonScore"));
    lblRibbonTime = new QLabel(QStringLiteral("Time: 0:00:00"), pnlRibbonTime);
    lblRibbonTime->setToolTip(QStringLiteral("Time"));
    lblRibbonTime->setObjectName(QStringLiteral("lblRibbonTime"));
    popRibbonTimeScore = new QMenu(this);
    mnuRibbonShowScoreTimeMoves = popRibbonTimeScore->addAction(QStringLiteral("Show Score/Time/Moves"));
    mnuRibbonShowScoreTimeMoves->setCheckable(true);
    mnuRibbonShowScoreTimeMoves->setChecked(true);
    // The signal is triggered, not toggled, so setting the tick from code does not hide the panel.
    connect(
        mnuRibbonShowScoreTimeMoves, &QAction::triggered, this, [] { mnuRibbonShowScoreTimeMovesClick(); });
    // Qt holds back the resize event of a widget that is not yet shown, so the cells are placed
    // here directly. This must come last, because it uses all the labels and both cells.
    layoutCells();
}

void TScoreTimePanel::SetTexts(const QString& score, const QString& time)
{
    // Unchanged texts cost no measuring or moving, which matters if the texts are refreshed often.
    if (lblRibbonScore->text() == score && lblRibbonTime->text() == time)
        return;
    lblRibbonScore->setText(score);
    lblRibbonTime->setText(time);
    fitCaptions();
    layoutCells();
}

void TScoreTimePanel::fitCaptions()
{
    // Each half of the panel holds its picture, its whole caption and a gap after it; the panel widens
    // for a longer caption (a score of four digits and a sign, a time of hours) and never narrows, so it
    // does not jump while the score changes.
    int half = 0;
    for (QLabel* label : {lblRibbonScore, lblRibbonTime})
        half = std::max(half, kCaptionLeft + label->sizeHint().width() + kCaptionGap);
    // Inverts the split in layoutCells, where the score cell gets 4953/10000 of the width. A
    // caption of 80 pixels needs a half of 22 + 80 + 15 = 117, which gives 236 + 1 = 237, and 237
    // splits back to 117. Without the added 1 the score cell would be 116, a pixel short.
    const int needed = half * 10000 / 4953 + 1;
    if (needed > minimumWidth()) {
        setMinimumWidth(needed);
        resize(std::max(width(), needed), height());
    }
}

void TScoreTimePanel::Style(const QColor& panel, const QColor& text, const QFont& font, int pixelsPerInch)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, panel);
    colours.setColor(QPalette::WindowText, text);
    setPalette(colours);
    for (QLabel* label : {lblRibbonScore, lblRibbonTime}) {
        label->setFont(font);
        label->setPalette(colours);
        // The labels must take their new size before the gap below is computed from the time
        // label's width.
        label->adjustSize();
    }
    // A time caption that nearly touches the panel's edge widens the whole panel.
    if (pixelsPerInch <= 96) {
        const int gap = width() / 2 - kCaptionLeft - lblRibbonTime->width();
        // The panel grows by three times the shortfall, where two would just restore the gap. At
        // width 200 with a time caption of 70 the gap is 100 - 22 - 70 = 8, so the minimum becomes
        // 200 + 7 * 3 = 221.
        if (gap < kCaptionGap)
            setMinimumWidth(width() + (kCaptionGap - gap) * 3);
    }
    fitCaptions();
    layoutCells();
    update();
}

void TScoreTimePanel::contextMenuEvent(QContextMenuEvent* event)
{
    // Choosing the item unticks it, so the tick is restored before the menu opens again.
    mnuRibbonShowScoreTimeMoves->setChecked(true);
    popRibbonTimeScore->exec(event->globalPos());
}

void TScoreTimePanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutCells();
}

void TScoreTimePanel::layoutCells()
{
    // Two cells of (nearly) half the width; each holds its picture and its caption near the bottom.
    const int scoreWidth = width() * 4953 / 10000;
    pnlRibbonScore->setGeometry(0, 0, scoreWidth, height());
    pnlRibbonTime->setGeometry(scoreWidth, 0, width() - scoreWidth, height());
    const int textHeight = QFontMetrics(lblRibbonScore->font()).height();
    for (QLabel* label : {lblRibbonScore, lblRibbonTime}) {
        label->adjustSize();
        label->move(kCaptionLeft, std::max(0, height() - textHeight - 2));
    }
    // Both pictures are centred on the score caption, as the two captions share font and top. In a
    // panel 20 high with text and label 13 high, the caption lies at 5 and the pictures at 5 + (13
    // - 16) / 2 = 4.
    const int pictureTop = lblRibbonScore->y() + (lblRibbonScore->height() - 16) / 2;
    imgRibbonScore->move(1, std::max(0, pictureTop));
    imgRibbonTime->move(1, std::max(0, pictureTop));
}

// The item's tick is not read: a click means hide. Before the game object exists there is no
// manager and nothing happens.
void mnuRibbonShowScoreTimeMovesClick()
{
    if (C_TRibbonBars* bars = fnRibbonBars()) {
        bars->SetScoreTimeShown(false);
        bars->UpdateScoreTimePanel();
    }
}
