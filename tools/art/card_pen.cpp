/*
 * Turns the centre lines of letters into areas to fill. A convex nib polygon is made for the
 * stroke weight, then carried along the flattened lines, and each straight step adds the convex
 * hull of the nib at its two ends. The hull routine gives every piece the same direction, which
 * the winding fill relies on where pieces overlap.
 */
#include "art/card_pen.h"

#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// At this weight the broad nib would be only 0.224 pixels thick (2 x 0.07 x 1.6).
constexpr double kSmallestShapedWeight = 1.6;

// The first two arguments are half axes, so the nib is twice as wide as `across`. The polygon is
// left open: its first point is not repeated.
QPolygonF ellipse(double across, double along, double degrees, int points)
{
    QPolygonF nib;
    const double tilt = degrees * std::numbers::pi / 180.0;
    for (int i = 0; i < points; ++i) {
        const double angle = 2.0 * std::numbers::pi * i / points;
        const QPointF point(across * std::cos(angle), along * std::sin(angle));
        nib << QTransform().rotateRadians(tilt).map(point);
    }
    return nib;
}

// Positive when o, a, b turn from the x axis towards the y axis, negative for the other turn and
// zero on a line: (0, 0), (1, 0), (1, 1) gives 1.
double cross(const QPointF& o, const QPointF& a, const QPointF& b)
{
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

// The convex hull of the points, always turning the same way (monotone chain).
QPolygonF convexHull(std::vector<QPointF> points)
{
    // Both passes need this order: the first and last points are then certain to be on the hull.
    std::sort(points.begin(), points.end(), [](const QPointF& a, const QPointF& b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    if (points.size() < 3) {
        return QPolygonF(QList<QPointF>(points.begin(), points.end()));
    }
    std::vector<QPointF> hull(2 * points.size());
    std::size_t count = 0;
    for (const QPointF& point : points) {
        // Zero counts as a reason to drop too, so points on a straight edge and duplicates go: (0,
        // 0), (1, 0), (2, 0) loses the middle one.
        while (count >= 2 && cross(hull[count - 2], hull[count - 1], point) <= 0) {
            --count;
        }
        hull[count++] = point;
    }
    // The way back may not remove points of the first chain. It starts at the last but one point
    // because the last is already in the hull.
    const std::size_t lowerCount = count + 1;
    for (auto point = points.rbegin() + 1; point != points.rend(); ++point) {
        while (count >= lowerCount && cross(hull[count - 2], hull[count - 1], *point) <= 0) {
            --count;
        }
        hull[count++] = *point;
    }
    // The second pass ends on the starting point again, so that repeat is left out.
    return QPolygonF(QList<QPointF>(hull.begin(), hull.begin() + static_cast<std::ptrdiff_t>(count - 1)));
}

} // namespace

QPolygonF fnIndexNib(TIndexPen pen, double weight)
{
    if (weight < kSmallestShapedWeight) {
        pen = TIndexPen::Round;
    }
    switch (pen) {
    case TIndexPen::Oval:
        // Tilted up to the right: strokes rising to the right are thin, upright ones full.
        return ellipse(0.55 * weight, 0.165 * weight, -25.0, 24);
    case TIndexPen::Broad: {
        const double half = 0.56 * weight;
        const double thin = 0.07 * weight;
        return QTransform().rotate(-38.0).map(QPolygonF(
            {QPointF(-half, -thin), QPointF(half, -thin), QPointF(half, thin), QPointF(-half, thin)}));
    }
    case TIndexPen::Round:
        break;
    }
    // Round pens and all light strokes end here. The diameter equals the weight, and heavier nibs
    // get more corners to stay smooth.
    return ellipse(0.5 * weight, 0.5 * weight, 0.0, weight > 6.0 ? 32 : 16);
}

QPainterPath fnSweepNib(const QPainterPath& centreLines, const QPolygonF& nib)
{
    QPainterPath swept;
    swept.setFillRule(Qt::WindingFill);
    const QList<QPolygonF> lines = centreLines.toSubpathPolygons();
    for (const QPolygonF& line : lines) {
        if (line.isEmpty()) {
            continue;
        }
        // A lone point has no step to sweep, so it gets one print of the nib, passed through the
        // hull for the common direction.
        if (line.size() == 1) {
            swept.addPolygon(
                convexHull(std::vector<QPointF>(nib.begin(), nib.end())).translated(line.first()));
            swept.closeSubpath();
            continue;
        }
        // For a convex nib the hull of both end positions is exactly the area a straight move
        // covers. Neighbouring steps share the nib at their joint, so bends have no gaps.
        for (qsizetype i = 0; i + 1 < line.size(); ++i) {
            std::vector<QPointF> points;
            points.reserve(static_cast<std::size_t>(2 * nib.size()));
            for (const QPointF& corner : nib) {
                points.push_back(line[i] + corner);
                points.push_back(line[i + 1] + corner);
            }
            swept.addPolygon(convexHull(std::move(points)));
            swept.closeSubpath();
        }
    }
    return swept;
}
