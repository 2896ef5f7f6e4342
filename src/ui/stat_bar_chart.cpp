#include "ui/stat_bar_chart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QHorizontalBarSeries>
#include <QLegend>
#include <QValueAxis>

#include <algorithm>

TStatBarChart::TStatBarChart(TStyle style, QWidget* parent)
    // A view made without a chart makes one of its own, which it lets go when given another.
    : QChartView(new QChart, parent)
{
    QChart* chart = this->chart();
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->setBackgroundRoundness(0);
    chart->legend()->setVisible(style.Legend);
    chart->legend()->setAlignment(Qt::AlignRight);
    if (style.Horizontal)
        mSeries = new QHorizontalBarSeries(chart);
    else
        mSeries = new QBarSeries(chart);
    mSeries->setBarWidth(style.ShowValues ? 0.8 : 1.0);
    mSeries->setLabelsVisible(style.ShowValues);
    mSeries->setLabelsPosition(QAbstractBarSeries::LabelsInsideEnd);
    chart->addSeries(mSeries);
    mValueAxis = new QValueAxis(chart);
    QFont small = mValueAxis->labelsFont();
    small.setPointSizeF(std::max(small.pointSizeF() - 1.5, 6.0));
    mValueAxis->setLabelsFont(small);
    mValueAxis->setLabelFormat(QStringLiteral("%.0f"));
    mValueAxis->setLabelsVisible(!style.Horizontal);
    chart->addAxis(mValueAxis, style.Horizontal ? Qt::AlignBottom : Qt::AlignLeft);
    mSeries->attachAxis(mValueAxis);
    // The bars stand side by side in one unnamed category that spans the whole plot.
    auto* categories = new QBarCategoryAxis(chart);
    categories->append(QString());
    categories->setVisible(false);
    chart->addAxis(categories, style.Horizontal ? Qt::AlignLeft : Qt::AlignBottom);
    mSeries->attachAxis(categories);
    setRenderHint(QPainter::Antialiasing);
}

void TStatBarChart::SetBars(const std::vector<TBar>& bars)
{
    mBars = bars;
    mSeries->clear();
    double largest = 0;
    for (const TBar& bar : bars) {
        auto* set = new QBarSet(QString::fromLatin1(bar.Label));
        set->append(bar.Value);
        set->setColor(bar.Colour);
        set->setBorderColor(bar.Colour.darker(140));
        set->setLabelColor(Qt::black);
        mSeries->append(set);
        largest = std::max(largest, bar.Value);
    }
    mValueAxis->setRange(0, std::max(largest, 1.0));
    mValueAxis->applyNiceNumbers();
}
