/*
 * Reads a player's progression points, turns them into plot coordinates and passes them to a plot
 * object whose maker comes from a library loaded at run time. The view keeps the point count and
 * whether the bottom axis is automatic, so the axis can be fitted again without another read. When
 * no plot could be made, Fill still reads the points and returns their periods, while the drawing
 * calls do nothing.
 */
#include "ui/progression_chart.h"

#include "foundation/files.h"
#include "model/main_game.h"
#include "platform/file_lookup.h"
#include "ui/progression_plot.h"

#include <QLibrary>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kFewPoints = 30;
constexpr int kManyPoints = 150;

// The chart library's maker, loaded with the first chart and kept loaded; null while the library is
// missing or does not load (it is looked for again with the next chart).
TProgressionPlotMaker plotMaker()
{
    static TProgressionPlotMaker maker = nullptr;
    if (maker == nullptr) {
        // The end of this local QLibrary does not unload the library, so the function pointer kept
        // in the static stays valid.
        QLibrary library(fnNativePath(fnProgramFolder() + "libkestrow_charts.so"));
        maker = reinterpret_cast<TProgressionPlotMaker>(library.resolve("kestrowMakeProgressionPlot"));
    }
    return maker;
}

} // namespace

TProgressionChartView::TProgressionChartView(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (const TProgressionPlotMaker make = plotMaker()) {
        mPlot = make(this);
        layout->addWidget(mPlot->Widget());
    }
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

    QList<QPointF> points;
    QList<TProgressionPlotLabel> labels;
    double lowest = 100;
    double highest = 0;
    // The index serves as the x value, so the points stand evenly spaced whatever time lies
    // between them; a label takes the x of its own point.
    for (std::size_t i = 0; i < shown.Points.size(); ++i) {
        const TProgressionPoint& point = shown.Points[i];
        points.append(QPointF(static_cast<double>(i), point.Percent));
        if (!point.Label.empty())
            labels.append({QString::fromLatin1(point.Label), static_cast<double>(i)});
        lowest = std::min(lowest, point.Percent);
        highest = std::max(highest, point.Percent);
    }
    mPointCount = points.size();
    if (mPlot) {
        // On a free axis a flat line at 50 asks for 49 to 51, and one at 100 for 99 to 100, as the
        // limits are held within 0 and 100.
        if (shown.FixedValueAxis)
            mPlot->SetPoints(points, labels, 0, 100, false, shown.WholeNumbers);
        else
            // Room above and below a flat line, so that it does not lie on the frame.
            mPlot->SetPoints(points, labels, std::max(lowest - 1, 0.0), std::min(highest + 1, 100.0), true,
                shown.WholeNumbers);
    }
    // Must follow the update of mPointCount, from which the automatic range is worked out; when a
    // window was chosen this does nothing.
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
    if (mPlot)
        mPlot->SetBottomRange(first, first + span);
}

void TProgressionChartView::Zoom(double factor)
{
    if (mPlot)
        mPlot->Zoom(factor);
}

void TProgressionChartView::SetColours(const QColor& chart, const QColor& plotArea)
{
    if (mPlot)
        mPlot->SetColours(chart, plotArea);
}

QList<QPointF> TProgressionChartView::Points() const
{
    return mPlot ? mPlot->Points() : QList<QPointF>();
}

QPointF TProgressionChartView::BottomRange() const
{
    return mPlot ? mPlot->BottomRange() : QPointF();
}

void TProgressionChartView::fitBottomAxis()
{
    // The last x is the count minus one: 30 points give 0 to 29. With one point or none the end is
    // 1, so the axis keeps a length.
    if (mBottomAutomatic && mPlot)
        mPlot->SetBottomRange(0, std::max<double>(static_cast<double>(mPointCount) - 1, 1));
}
