#pragma once

#include "ui/statistics_details.h"

#include <QWidget>

#include <vector>

// A bar chart of a few coloured bars on a white ground: upright or lying, with the values written on the
// bars and a legend naming them when asked. The value axis counts in whole steps (every value shown is a
// count or a whole percentage), and a lying chart names its bars beside them.
class TStatBarChart : public QWidget {
public:
    struct TStyle {
        bool Horizontal = false;
        bool ShowValues = false;
        bool Legend = false;
    };
    explicit TStatBarChart(TStyle style, QWidget* parent = nullptr);

    void SetBars(const std::vector<TBar>& bars);
    const std::vector<TBar>& Bars() const { return mBars; }

    // The value axis: its top (a whole number of steps) and its step; at least 1 each.
    struct TAxis {
        int Top = 1;
        int Step = 1;
    };
    static TAxis AxisFor(double largest);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TStyle mStyle;
    std::vector<TBar> mBars;
};
