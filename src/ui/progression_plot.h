#pragma once

// The drawing of a progression chart. It is made on Qt Charts by a library of its own beside the program
// (libkestrow_charts.so, ui/chart_module/), which the program loads when the first chart is made: Qt
// Charts brings the OpenGL libraries, and a start that shows no statistics maps none of them.

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>

class QWidget;

// A name under the bottom axis, at a point's place.
struct TProgressionPlotLabel {
    QString Text;
    double At = 0;
};

class TProgressionPlot {
public:
    virtual ~TProgressionPlot() = default;

    // The widget that shows the chart: a child of the parent given to the maker, which owns it (and the
    // plot with it).
    virtual QWidget* Widget() = 0;

    // Shows the line through the points and the bottom axis's names. The left axis runs from `low` to
    // `high`, widened to round numbers when `roundRange` is set, and names its values as whole numbers
    // or with one decimal.
    virtual void SetPoints(const QList<QPointF>& points, const QList<TProgressionPlotLabel>& labels, double low,
        double high, bool roundRange, bool wholeNumbers)
        = 0;
    virtual QList<QPointF> Points() const = 0;

    // The span of the bottom axis, as (first, last).
    virtual void SetBottomRange(double first, double last) = 0;
    virtual QPointF BottomRange() const = 0;

    // Zooms in (a factor above 1) or out around the middle of the plot area.
    virtual void Zoom(double factor) = 0;
    // The colours of the chart's background and of its plot area.
    virtual void SetColours(const QColor& chart, const QColor& plotArea) = 0;
};

// The library's maker of plots, exported as kestrowMakeProgressionPlot.
using TProgressionPlotMaker = TProgressionPlot* (*)(QWidget* parent);
