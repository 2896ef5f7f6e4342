#pragma once

#include <QWidget>

class QAction;
class QLabel;
class QMenu;

// The score and time panel at the right end of the ribbon's tab row: a picture and a caption for the
// score and the same for the time, with a context menu whose one item hides the panel for good.
class TScoreTimePanel : public QWidget {
public:
    explicit TScoreTimePanel(QWidget* parent = nullptr);

    QLabel* imgRibbonScore;
    QLabel* lblRibbonScore;
    QLabel* imgRibbonTime;
    QLabel* lblRibbonTime;
    QWidget* pnlRibbonScore;
    QWidget* pnlRibbonTime;
    QMenu* popRibbonTimeScore;
    QAction* mnuRibbonShowScoreTimeMoves;

    // Shows the two captions (the engine's score and time texts).
    void SetTexts(const QString& score, const QString& time);
    // Colours the panel and its captions and places the captions and pictures for the font given.
    void Style(const QColor& panel, const QColor& text, const QFont& font, int pixelsPerInch);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Where a caption starts in its half (right of its picture) and the room kept after it.
    static constexpr int kCaptionLeft = 22;
    static constexpr int kCaptionGap = 15;
    void fitCaptions();
    void layoutCells();
};

// The context-menu item: hides the panel until the option is switched on again.
void mnuRibbonShowScoreTimeMovesClick();
