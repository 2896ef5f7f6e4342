#pragma once

#include "ui/statistics_details.h"

#include <QChartView>

#include <vector>

class QAbstractBarSeries;
class QValueAxis;

// A bar chart of a few coloured bars on a white ground: upright or lying, with the values written on
// the bars and a legend naming them when asked.
class TStatBarChart : public QChartView {
public:
    struct TStyle {
        bool Horizontal = false;
        bool ShowValues = false;
        bool Legend = false;
    };
    explicit TStatBarChart(TStyle style, QWidget* parent = nullptr);

    void SetBars(const std::vector<TBar>& bars);
    const std::vector<TBar>& Bars() const { return mBars; }

private:
    QAbstractBarSeries* mSeries = nullptr;
    QValueAxis* mValueAxis = nullptr;
    std::vector<TBar> mBars;
};
