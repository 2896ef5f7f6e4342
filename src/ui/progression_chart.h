#pragma once

#include "foundation/progression_points.h"

#include <QChartView>

#include <string>

class QCategoryAxis;
class QLineSeries;
class QValueAxis;

// A line chart of a player's running percentage of won games, for one game or for all games. The
// bottom axis counts the points and names a few of them by month; it either shows every point or a
// window of points that can be scrolled.
class TProgressionChartView : public QChartView {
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

    QLineSeries* Series() const { return mSeries; }
    QCategoryAxis* BottomAxis() const { return mBottom; }
    QValueAxis* LeftAxis() const { return mLeft; }

private:
    void fitBottomAxis();

    QLineSeries* mSeries = nullptr;
    QCategoryAxis* mBottom = nullptr;
    QValueAxis* mLeft = nullptr;
    bool mBottomAutomatic = true;
};
