#include "ui/progression_chart.h"

#include "model/main_game.h"

#include <QCategoryAxis>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>

namespace {

constexpr int kFewPoints = 30;
constexpr int kManyPoints = 150;

} // namespace

TProgressionChartView::TProgressionChartView(QWidget* parent)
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

TProgressionChartView::TPeriods TProgressionChartView::Fill(bool fewPoints, bool allGames,
    const std::string& gameName, const std::string& player, const TProgressionBounds& bounds)
{
    int gameId = -1;
    if (!allGames)
        gameId = gMainGame != nullptr ? gMainGame->GameIdByName(gameName) : -1;
    TProgressionPoints read;
    // A name that is no game has no points.
    if (allGames || gameId >= 0)
        read = fnReadProgression(player, gameId, fewPoints ? kFewPoints : kManyPoints, bounds);
    const TProgressionChart shown = fnProgressionChart(read.Points);

    mSeries->clear();
    for (const QString& label : mBottom->categoriesLabels())
        mBottom->remove(label);
    QList<QPointF> points;
    double lowest = 100;
    double highest = 0;
    for (std::size_t i = 0; i < shown.Points.size(); ++i) {
        const TProgressionPoint& point = shown.Points[i];
        points.append(QPointF(static_cast<double>(i), point.Percent));
        if (!point.Label.empty())
            mBottom->append(QString::fromLatin1(point.Label), static_cast<double>(i));
        lowest = std::min(lowest, point.Percent);
        highest = std::max(highest, point.Percent);
    }
    mSeries->replace(points);
    if (shown.FixedValueAxis) {
        mLeft->setRange(0, 100);
    } else {
        // Room above and below a flat line, so that it does not lie on the frame.
        mLeft->setRange(std::max(lowest - 1, 0.0), std::min(highest + 1, 100.0));
        mLeft->applyNiceNumbers();
    }
    mLeft->setLabelFormat(shown.WholeNumbers ? QStringLiteral("%.0f") : QStringLiteral("%.1f"));
    fitBottomAxis();
    return {read.FirstPeriod, read.LastPeriod};
}

void TProgressionChartView::SetBottomAutomatic(bool automatic)
{
    mBottomAutomatic = automatic;
    fitBottomAxis();
}

void TProgressionChartView::SetBottomWindow(double first, double span)
{
    mBottomAutomatic = false;
    mBottom->setRange(first, first + span);
}

void TProgressionChartView::fitBottomAxis()
{
    if (mBottomAutomatic)
        mBottom->setRange(0, std::max<double>(static_cast<double>(mSeries->count()) - 1, 1));
}
