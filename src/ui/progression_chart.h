#pragma once

#include "foundation/progression_points.h"

#include <QList>
#include <QPointF>
#include <QWidget>

#include <string>

class TProgressionPlot;

// A line chart of a player's running percentage of won games, for one game or for all games. The
// bottom axis counts the points and names a few of them by month; it either shows every point or a
// window of points that can be scrolled. The drawing is the chart library's (ui/progression_plot.h),
// loaded with the first chart; without that library the chart stays empty.
class TProgressionChartView : public QWidget {
public:
    explicit TProgressionChartView(QWidget* parent = nullptr);

    // Reads the points of the player's games of `gameName` (every game when `allGames`), at most about
    // 30 of them when `fewPoints`, else 150, within the bounds, and shows them. Gives the periods of the
    // first and last record read ("yyyymm", empty when none).
    struct TPeriods {
        std::string First;
        std::string Last;
    };
    TPeriods Fill(bool fewPoints, bool allGames, const std::string& gameName, const std::string& player,
        const TProgressionBounds& bounds = {});

    // The bottom axis either follows the points (automatic) or shows the window of `span` points from
    // `first` on.
    void SetBottomAutomatic(bool automatic);
    void SetBottomWindow(double first, double span);
    bool BottomAutomatic() const { return mBottomAutomatic; }

    // Zooms in (a factor above 1) or out; the colours of the chart and of its plot area.
    void Zoom(double factor);
    void SetColours(const QColor& chart, const QColor& plotArea);

    // What the chart shows: its points, and the span of the bottom axis as (first, last).
    QList<QPointF> Points() const;
    QPointF BottomRange() const;

private:
    void fitBottomAxis();

    TProgressionPlot* mPlot = nullptr;
    qsizetype mPointCount = 0;
    bool mBottomAutomatic = true;
};
