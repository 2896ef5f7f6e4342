#pragma once

#include <QWidget>

#include <array>
#include <string>

// The classic status bar of the main window: six owner-drawn panels that show what the engine wrote
// into gStatusPanelTexts (engine/status_bar.h): 0 the pile kind with its icon, 1 the number of piles
// (centred), 2 the cards, 3 the rule with its suit markers drawn as suit symbols, 4 the redeals, 5
// nothing. Pointing at a panel shows its hint.

inline constexpr int kStatusPanelCount = 6;
inline constexpr std::array<int, kStatusPanelCount> kStatusPanelWidths {77, 23, 57, 350, 98, 90};
inline constexpr int kStatusBarMinHeight = 19;

// The hint of the panel under x on a bar with these panel widths: the first panel whose right edge is
// at or beyond x; no hint beyond the last panel and for the panels without one.
std::string fnStatusPanelHint(int x, const std::array<int, kStatusPanelCount>& widths);

// The status bar (sbStatusBar inside coolBarStatusBar).
class TStatusBarWidget : public QWidget {
public:
    explicit TStatusBarWidget(QWidget* parent = nullptr);

    // The panel widths in use (scaled on screens with more pixels per inch).
    void SetPanelWidths(const std::array<int, kStatusPanelCount>& widths);
    const std::array<int, kStatusPanelCount>& PanelWidths() const { return mWidths; }
    // The rectangle of a panel on the bar (an empty rectangle for an index out of range).
    QRect PanelRect(int index) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void DrawPanel(QPainter& painter, int index, const QRect& rect) const;
    std::array<int, kStatusPanelCount> mWidths = kStatusPanelWidths;
};
