#include "ui/pie_chart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

// Fuchsia is the transparent colour of the gauge.
QBrush fillOf(const QColor& color)
{
    return color == QColor(0xFF, 0x00, 0xFF) ? QBrush(Qt::NoBrush) : QBrush(color);
}

// The side wall below the top ellipse between two angles (degrees, counter-clockwise from the right,
// within the front half 180 .. 360).
QPainterPath wallPath(const QRectF& top, double depth, double from, double to)
{
    const QRectF base = top.translated(0, depth);
    QPainterPath path;
    path.arcMoveTo(top, from);
    path.arcTo(top, from, to - from);
    path.arcTo(base, to, from - to);
    path.closeSubpath();
    return path;
}

} // namespace

C_TPieChart::C_TPieChart(QWidget* parent)
    : QWidget(parent)
{
    resize(135, 75);
}

void C_TPieChart::SetValue(int value)
{
    if (value < 0)
        return;
    mValue = value;
    update();
}

void C_TPieChart::SetMaximum(int maximum)
{
    if (maximum <= 0)
        return;
    mMaximum = maximum;
    update();
}

void C_TPieChart::SetDepth(int depth)
{
    if (depth < 0)
        return;
    mDepth = depth;
    update();
}

void C_TPieChart::SetUsedColor(const QColor& color)
{
    mUsedColor = color;
    update();
}

void C_TPieChart::SetUsedShadowColor(const QColor& color)
{
    mUsedShadowColor = color;
    update();
}

void C_TPieChart::SetFreeColor(const QColor& color)
{
    mFreeColor = color;
    update();
}

void C_TPieChart::SetFreeShadowColor(const QColor& color)
{
    mFreeShadowColor = color;
    update();
}

void C_TPieChart::SetLineColor(const QColor& color)
{
    mLineColor = color;
    update();
}

int C_TPieChart::UsedDegrees() const
{
    const double degrees = std::round(static_cast<double>(mValue) / mMaximum * 360.0);
    return static_cast<int>(std::clamp(degrees, 0.0, 360.0));
}

void C_TPieChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double depth = std::min<double>(mDepth, height() - 2);
    const QRectF top(0.5, 0.5, width() - 1.0, height() - 1.0 - depth);
    const int used = UsedDegrees();
    // The used sector runs clockwise from the left point (180 degrees): it covers 180 - used .. 180.
    const double usedFrom = 180.0 - used;
    painter.setPen(QPen(mLineColor, 1));

    // The front wall (the lower half of the ellipse), free, then the part of it under the used sector.
    painter.setBrush(fillOf(mFreeShadowColor));
    painter.drawPath(wallPath(top, depth, 180.0, 360.0));
    if (used > 180) {
        painter.setBrush(fillOf(mUsedShadowColor));
        painter.drawPath(wallPath(top, depth, usedFrom + 360.0, 360.0));
    }

    // The top: the free sector, then the used one over it.
    if (used < 360) {
        painter.setBrush(fillOf(mFreeColor));
        if (used == 0)
            painter.drawEllipse(top);
        else
            painter.drawPie(top, static_cast<int>(usedFrom * 16), -(360 - used) * 16);
    }
    if (used > 0) {
        painter.setBrush(fillOf(mUsedColor));
        if (used == 360)
            painter.drawEllipse(top);
        else
            painter.drawPie(top, 180 * 16, -used * 16);
    }
}
