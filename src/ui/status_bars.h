#pragma once

#include <QWidget>

#include <array>
#include <string>

// The status bar of the main window. It shows what the engine wrote into gStatusPanelTexts
// (engine/status_bar.h): 0 the pile kind with its icon, 1 the number of piles (centred), 2 the cards, 3
// the rule with its suit markers drawn as suit images, 4 the redeals, 5 nothing. The panels are drawn by
// the engine's panel routines (engine/status_drawing.h).
//
// The bar has two looks. In classic mode it is the classic status bar (sbStatusBar inside
// coolBarStatusBar): six panels on the button face. While the ribbon is shown it is the ribbon status
// bar: the ribbon's eight panels (the last two hidden) in the ribbon scheme's colours. Pointing at a
// panel shows its hint.

inline constexpr int kStatusPanelCount = 6;
inline constexpr std::array<int, kStatusPanelCount> kStatusPanelWidths {77, 23, 57, 350, 98, 90};
inline constexpr int kStatusBarMinHeight = 19;

// The ribbon status bar's panels; panel 6 (hidden) is the reference the ribbon panels are scaled by, and
// the last one is hidden too.
inline constexpr int kRibbonStatusPanelCount = 8;
using TRibbonPanelWidths = std::array<int, kRibbonStatusPanelCount>;
inline constexpr TRibbonPanelWidths kRibbonStatusPanelWidths {80, 23, 54, 370, 98, 98, 92, 50};
inline constexpr int kRibbonReferencePanel = 6;
inline constexpr int kRibbonReferenceWidth = 92;

// The hint of the panel under x on a bar with these panel widths: the first panel whose right edge is
// at or beyond x; no hint beyond the last panel and for the panels without one.
std::string fnStatusPanelHint(int x, const std::array<int, kStatusPanelCount>& widths);

// The ribbon panels fitted to the bar font: every width times (textWidth x 92 / 78) / the width of the
// reference panel, truncated. `textWidth` is the width of "1234567890123" in the bar font. Widths are
// kept when the reference panel has no width.
TRibbonPanelWidths fnScaledRibbonPanelWidths(const TRibbonPanelWidths& widths, int textWidth);

class TStatusBarWidget : public QWidget {
public:
    explicit TStatusBarWidget(QWidget* parent = nullptr);

    // The classic panel widths in use (scaled on screens with more pixels per inch).
    void SetPanelWidths(const std::array<int, kStatusPanelCount>& widths);
    const std::array<int, kStatusPanelCount>& PanelWidths() const { return mWidths; }
    // The ribbon panel widths in use (scaled to the bar font).
    void SetRibbonPanelWidths(const TRibbonPanelWidths& widths);
    const TRibbonPanelWidths& RibbonPanelWidths() const { return mRibbonWidths; }

    // True while the bar has the ribbon's look (the ribbon is shown).
    bool RibbonLook() const;
    // The rectangle of a shown panel on the bar in the current look (an empty rectangle for an index out
    // of range).
    QRect PanelRect(int index) const;

    QSize sizeHint() const override;

    // Repaints the panels whose text changed since the last call: a tick of the clock or a new move
    // count, which the bar does not show, repaints nothing.
    void RepaintChangedPanels();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void DrawClassicPanel(QPainter& painter, int index, const QRect& rect) const;
    void DrawRibbonPanel(QPainter& painter, int index, const QRect& rect, const QColor& textColour) const;
    std::array<int, kStatusPanelCount> mWidths = kStatusPanelWidths;
    TRibbonPanelWidths mRibbonWidths = kRibbonStatusPanelWidths;
    std::array<std::string, kStatusPanelCount> mTexts;
};

// Called once at the first activation of the main window. The classic panels grow on screens with more
// than 96 pixels per inch; the ribbon panels are fitted to the bar font ("Error SBC92" when the reference
// panel is not of its design width, and the scaling goes on with the width it has), and the game
// object's StatusTextHeight becomes the height of the bar font's text.
void fnScaleStatusPanels();
void fnScaleRibbonStatusPanels();

// The same on a given bar: the window's pixels per inch and its screen's height, or the main window's
// width.
void fnScaleStatusPanels(TStatusBarWidget& bar, int pixelsPerInch, int screenHeight);
void fnScaleRibbonStatusPanels(TStatusBarWidget& bar, int mainFormWidth);
