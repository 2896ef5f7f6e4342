// The progression chart's drawing on Qt Charts, built as a library of its own (libkestrow_charts.so
// beside the program) so that only a program that shows a chart loads Qt Charts and the OpenGL libraries
// it brings (ui/progression_chart.cpp loads it).

#include "ui/progression_plot.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>

namespace {

class ChartPlot final : public QChartView, public TProgressionPlot {
public:
    explicit ChartPlot(QWidget* parent)
        // A view made without a chart makes one of its own, which it lets go when given another.
        : QChartView(new QChart, parent)
    {
        QChart* chart = this->chart();
        chart->legend()->hide();
        // Room on the right for the label of the last point, which is centred on it.
        chart->setMargins(QMargins(2, 2, 18, 2));
        chart->setBackgroundRoundness(0);
        mSeries = new QLineSeries(chart);
        mSeries->setObjectName(QStringLiteral("Series2"));
        QPen pen(QColor(0xFF, 0xCC, 0x66));
        pen.setWidth(2);
        mSeries->setPen(pen);
        chart->addSeries(mSeries);

        mBottom = new QCategoryAxis(chart);
        mBottom->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        mBottom->setLineVisible(false);
        mBottom->setGridLineVisible(false);
        mBottom->setRange(0, 25);
        mLeft = new QValueAxis(chart);
        QFont small = mLeft->labelsFont();
        small.setPointSizeF(std::max(small.pointSizeF() - 1.5, 6.0));
        mLeft->setLabelsFont(small);
        mBottom->setLabelsFont(small);
        mLeft->setGridLinePen(QPen(QColor(0xC0, 0xC0, 0xC0)));
        mLeft->setRange(0, 100);
        chart->addAxis(mBottom, Qt::AlignBottom);
        chart->addAxis(mLeft, Qt::AlignLeft);
        mSeries->attachAxis(mBottom);
        mSeries->attachAxis(mLeft);
        setRenderHint(QPainter::Antialiasing);
    }

    QWidget* Widget() override { return this; }

    void SetPoints(const QList<QPointF>& points, const QList<TProgressionPlotLabel>& labels, double low,
        double high, bool roundRange, bool wholeNumbers) override
    {
        for (const QString& label : mBottom->categoriesLabels())
            mBottom->remove(label);
        for (const TProgressionPlotLabel& label : labels)
            mBottom->append(label.Text, label.At);
        mSeries->replace(points);
        mLeft->setRange(low, high);
        if (roundRange)
            mLeft->applyNiceNumbers();
        mLeft->setLabelFormat(wholeNumbers ? QStringLiteral("%.0f") : QStringLiteral("%.1f"));
    }

    QList<QPointF> Points() const override { return mSeries->points(); }

    void SetBottomRange(double first, double last) override { mBottom->setRange(first, last); }
    QPointF BottomRange() const override { return {mBottom->min(), mBottom->max()}; }

    void Zoom(double factor) override { chart()->zoom(factor); }

    void SetColours(const QColor& chartColour, const QColor& plotArea) override
    {
        chart()->setBackgroundBrush(chartColour);
        chart()->setPlotAreaBackgroundBrush(plotArea);
        chart()->setPlotAreaBackgroundVisible(true);
    }

private:
    QLineSeries* mSeries = nullptr;
    QCategoryAxis* mBottom = nullptr;
    QValueAxis* mLeft = nullptr;
};

} // namespace

// The plot, owned by its parent widget.
extern "C" Q_DECL_EXPORT TProgressionPlot* kestrowMakeProgressionPlot(QWidget* parent)
{
    return new ChartPlot(parent);
}
