/*
 * Two percentages are painted as bars with a raised look against a scale from 0 to 100. SetValues
 * stores them and asks for a repaint; paintEvent works out all positions afresh from the widget's
 * size and font, so a resize needs no extra step. Drawing runs from back to front: wall, grid,
 * bars, base line.
 */
#include "ui/chance_bars.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace {

const QColor kYoursColor(0xFF, 0xFF, 0x99);
const QColor kAverageColor(0xD7, 0x83, 0x00);

} // namespace

TChanceBars::TChanceBars(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(120, 90);
}

void TChanceBars::SetValues(float yours, float average)
{
    // Clamping keeps a bar from growing out of the plot.
    mYours = std::clamp(yours, 0.0f, 100.0f);
    mAverage = std::clamp(average, 0.0f, 100.0f);
    update();
}

void TChanceBars::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QFont small = font();
    // A font set in pixels reports a point size of -1, and the lower limit then gives 6.
    small.setPointSizeF(std::max(6.0, small.pointSizeF() - 1.0));
    painter.setFont(small);
    const QFontMetrics metrics(small);
    const int depth = 6;
    const int axisWidth = metrics.horizontalAdvance(QStringLiteral("100")) + 6;
    // The front plane of the bars. It leaves depth free above and to the right, where the back
    // wall is drawn shifted by (6, -6).
    const QRect plot(axisWidth, metrics.height() / 2 + depth, width() - axisWidth - depth - 2,
        height() - metrics.height() - depth - 2);
    if (plot.width() <= 0 || plot.height() <= 0)
        return;
    // The white back wall and the scale: a label and a grid line every 20 %.
    painter.fillRect(plot.translated(depth, -depth), Qt::white);
    painter.setPen(QColor(0xC0, 0xC0, 0xC0));
    painter.drawRect(plot.translated(depth, -depth));
    for (int percent = 0; percent <= 100; percent += 20) {
        // Multiplying before dividing keeps the integer result: at a height of 200, 40 % lies 80
        // pixels up.
        const int y = plot.bottom() - plot.height() * percent / 100;
        painter.setPen(QColor(0xC0, 0xC0, 0xC0));
        painter.drawLine(plot.left() + depth, y - depth, plot.right() + depth, y - depth);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(0, y - metrics.height() / 2, axisWidth - 4, metrics.height()),
            Qt::AlignRight | Qt::AlignVCenter, QString::number(percent));
    }
    // The bars, each filling half the plot, with a lighter top face and a darker side face.
    const std::array<std::pair<float, QColor>, 2> bars {{{mYours, kYoursColor}, {mAverage, kAverageColor}}};
    const int barWidth = plot.width() / 2 - 6;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const auto& [value, color] = bars[i];
        const int heightOf = static_cast<int>(static_cast<float>(plot.height()) * value / 100.0f);
        // With a plot 200 wide, the bars are 94 wide and start 3 and 103 pixels from its left
        // edge.
        const int left = plot.left() + 3 + static_cast<int>(i) * (plot.width() / 2);
        const QRect front(left, plot.bottom() - heightOf, barWidth, heightOf);
        // QRect's right edge is its last inner pixel, hence the added 1. At value 0 only this top
        // face remains visible.
        const QPolygon top({front.topLeft(), front.topLeft() + QPoint(depth, -depth),
            front.topRight() + QPoint(depth + 1, -depth), front.topRight() + QPoint(1, 0)});
        const QPolygon side({front.topRight() + QPoint(1, 0), front.topRight() + QPoint(depth + 1, -depth),
            front.bottomRight() + QPoint(depth + 1, -depth + 1), front.bottomRight() + QPoint(1, 1)});
        painter.setPen(Qt::NoPen);
        painter.setBrush(color.lighter(110));
        painter.drawPolygon(top);
        painter.setBrush(color.darker(130));
        painter.drawPolygon(side);
        painter.fillRect(front, color);
    }
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
}
