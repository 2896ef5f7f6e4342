/*
 * Paints a small bar chart with its value axis and optional legend. SetBars stores the bars and
 * asks for a repaint; paintEvent then works out the whole layout afresh from the bars, the font
 * and the widget's size. It takes the axis from AxisFor, cuts the room for legend, names and
 * numbers off the plot rectangle, and draws the grid before the bars so that the bars cover it.
 * Grid lines and bars use the same scale, value * length / axis.Top, so a bar ends level with the
 * line of its value.
 */
#include "ui/stat_bar_chart.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMargin = 4;
constexpr int kTick = 3;
constexpr int kLegendSwatch = 9;
// The part of its slot a bar fills: the bars that carry their values stand apart.
constexpr double kSpacedBar = 0.8;
constexpr double kFullBar = 1.0;
// About this many steps on the value axis.
constexpr int kAxisSteps = 4;

// Halves round away from zero: 2.5 is written as 3.
QString valueText(double value)
{
    return QString::number(static_cast<long long>(std::llround(value)));
}

} // namespace

// The background needs no automatic fill, as paintEvent paints the whole rectangle white. The font
// is one point smaller than the inherited one but at least 6; a font sized in pixels reports -1
// points and so also ends at 6.
TStatBarChart::TStatBarChart(TStyle style, QWidget* parent)
    : QWidget(parent)
    , mStyle(style)
{
    setAutoFillBackground(false);
    QFont small = font();
    small.setPointSizeF(std::max(small.pointSizeF() - 1.0, 6.0));
    setFont(small);
}

// For 37 the rough step is 9.25 and the power 1; 1, 2 and 5 are too small, so the step is 10 and
// the top 40. For 130 the rough step is 32.5, giving a step of 50 and a top of 150. Zero counts as
// 1 and gives a top and step of 1.
TStatBarChart::TAxis TStatBarChart::AxisFor(double largest)
{
    const double rough = std::max(largest, 1.0) / kAxisSteps;
    // The step is 1, 2 or 5 times a power of ten, never below 1.
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    int step = 1;
    // The factor 10 covers rough steps above five times the power, such as 9.25 above.
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= rough) {
            step = static_cast<int>(std::max(1.0, factor * power));
            break;
        }
    }
    // Rounding up to a whole step puts the last grid line exactly at the top. The top is at least
    // 1, so paintEvent can divide by it.
    const int top = step * static_cast<int>(std::ceil(std::max(largest, 1.0) / step));
    return {top, step};
}

void TStatBarChart::SetBars(const std::vector<TBar>& bars)
{
    mBars = bars;
    update();
}

void TStatBarChart::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QFontMetrics metrics(font());
    // Starting from 0 keeps negative values from affecting the axis.
    double largest = 0;
    int labelWidth = 0;
    for (const TBar& bar : mBars) {
        largest = std::max(largest, bar.Value);
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(QString::fromLatin1(bar.Label.c_str())));
    }
    const TAxis axis = AxisFor(largest);
    const int axisLabelWidth = metrics.horizontalAdvance(QString::number(axis.Top));

    // The extra half line above leaves room for the topmost axis number, which is centred on its
    // grid line.
    QRect plot = rect().adjusted(kMargin, kMargin + metrics.height() / 2, -kMargin, -kMargin);
    if (mStyle.Legend) {
        const int legendWidth = kLegendSwatch + 4 + labelWidth + kMargin;
        // The legend is centred on the plot's height: four lines of 12 pixels start 24 above the
        // middle.
        const int top = plot.center().y() - static_cast<int>(mBars.size()) * metrics.height() / 2;
        for (std::size_t i = 0; i < mBars.size(); ++i) {
            const int y = top + static_cast<int>(i) * metrics.height();
            const int x = plot.right() - legendWidth + kMargin;
            painter.fillRect(QRect(x, y + (metrics.height() - kLegendSwatch) / 2, kLegendSwatch, kLegendSwatch),
                mBars[i].Colour);
            painter.setPen(Qt::black);
            painter.drawText(QPoint(x + kLegendSwatch + 4, y + metrics.ascent()),
                QString::fromLatin1(mBars[i].Label.c_str()));
        }
        // The legend's width comes off the plot before the axis is laid out, so bars cannot run
        // under it.
        plot.setRight(plot.right() - legendWidth);
    }
    if (mStyle.Horizontal) {
        plot.setLeft(plot.left() + labelWidth + kTick + 2);
        plot.setBottom(plot.bottom() - metrics.height() - kTick);
        // The last number is centred on the right edge, so half of it needs room beyond the plot.
        plot.setRight(plot.right() - axisLabelWidth / 2);
    } else {
        plot.setLeft(plot.left() + axisLabelWidth + kTick + 2);
        // Keeps one line free for the value above a bar that reaches the top.
        if (mStyle.ShowValues)
            plot.setTop(plot.top() + metrics.height());
    }
    // A widget too small for a plot shows just the white ground and any legend.
    if (plot.width() <= 0 || plot.height() <= 0)
        return;

    // The value axis: grid lines and whole numbers.
    const int length = mStyle.Horizontal ? plot.width() : plot.height();
    painter.setPen(QColor(210, 210, 210));
    for (int value = 0; value <= axis.Top; value += axis.Step) {
        // With a length of 200 and a top of 40, the value 10 lies 50 pixels from the base.
        const int offset = static_cast<int>(std::lround(static_cast<double>(value) * length / axis.Top));
        const QString text = QString::number(value);
        if (mStyle.Horizontal) {
            const int x = plot.left() + offset;
            painter.setPen(QColor(210, 210, 210));
            painter.drawLine(x, plot.top(), x, plot.bottom() + kTick);
            painter.setPen(Qt::black);
            painter.drawText(QRect(x - 20, plot.bottom() + kTick, 40, metrics.height()), Qt::AlignHCenter, text);
        } else {
            // Pixel rows count downwards, so larger values are subtracted from the bottom.
            const int y = plot.bottom() - offset;
            painter.setPen(QColor(210, 210, 210));
            painter.drawLine(plot.left() - kTick, y, plot.right(), y);
            painter.setPen(Qt::black);
            painter.drawText(QRect(rect().left(), y - metrics.height() / 2, plot.left() - kTick - 2, metrics.height()),
                Qt::AlignRight | Qt::AlignVCenter, text);
        }
    }
    painter.setPen(Qt::gray);
    if (mStyle.Horizontal)
        painter.drawLine(plot.topLeft(), plot.bottomLeft());
    else
        painter.drawLine(plot.bottomLeft(), plot.bottomRight());

    // Without bars the axis from 0 to 1 stays visible, and the division by the count below is not
    // reached.
    if (mBars.empty())
        return;
    const int count = static_cast<int>(mBars.size());
    const double fill = mStyle.ShowValues ? kSpacedBar : kFullBar;
    const double slot = static_cast<double>(mStyle.Horizontal ? plot.height() : plot.width()) / count;
    for (int i = 0; i < count; ++i) {
        const TBar& bar = mBars[static_cast<std::size_t>(i)];
        // Four bars in 200 pixels have slots of 50; at a fill of 0.8 they are 40 thick and start
        // at 5, 55, 105 and 155. Starts are computed from the fractional slot, so rounding does
        // not add up along the row.
        const int start = static_cast<int>(std::lround(i * slot + slot * (1.0 - fill) / 2));
        const int thickness = std::max(1, static_cast<int>(std::lround(slot * fill)));
        // A negative value gives no bar, though its number is still written when values are shown.
        const int size = static_cast<int>(std::lround(std::max(bar.Value, 0.0) * length / axis.Top));
        // Both shapes stop one pixel short of the base line, so the line stays visible.
        const QRect shape = mStyle.Horizontal ? QRect(plot.left() + 1, plot.top() + start, size, thickness)
                                              : QRect(plot.left() + start, plot.bottom() - size, thickness, size);
        if (size > 0) {
            painter.fillRect(shape, bar.Colour);
            painter.setPen(bar.Colour.darker(140));
            // An outline reaches one pixel beyond its rectangle to the right and below, so it is
            // shrunk to stay on the bar.
            painter.drawRect(shape.adjusted(0, 0, -1, -1));
        }
        painter.setPen(Qt::black);
        if (mStyle.Horizontal) {
            painter.drawText(QRect(kMargin, shape.top(), plot.left() - kTick - kMargin - 2, thickness),
                Qt::AlignRight | Qt::AlignVCenter, QString::fromLatin1(bar.Label.c_str()));
            if (mStyle.ShowValues)
                painter.drawText(QRect(shape.right() + 3, shape.top(), 40, thickness), Qt::AlignVCenter,
                    valueText(bar.Value));
        } else if (mStyle.ShowValues) {
            // The box is 10 pixels wider on both sides, so a number can be wider than its bar and
            // remain centred.
            painter.drawText(QRect(shape.left() - 10, shape.top() - metrics.height(), shape.width() + 20,
                                 metrics.height()),
                Qt::AlignHCenter | Qt::AlignBottom, valueText(bar.Value));
        }
    }
}
