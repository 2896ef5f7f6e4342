#include "foundation/files.h"

#include <algorithm>

namespace {

bool inside(int x, int y, int left, int top, int right, int bottom)
{
    return left <= x && x <= right && top <= y && y <= bottom;
}

TRect normalized(const TRect& r)
{
    return {std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
        std::max(r.Top, r.Bottom)};
}

} // namespace

int fnRectOverlapMeasure(std::int16_t l1, std::int16_t t1, std::int16_t r1, std::int16_t b1, std::int16_t l2,
    std::int16_t t2, std::int16_t r2, std::int16_t b2)
{
    // The corners of the moving rectangle, in the order the drop search has always ranked them.
    if (inside(l1, t1, l2, t2, r2, b2)) {
        return (r2 - l1) * (b2 - t1);
    }
    if (inside(r1, b1, l2, t2, r2, b2)) {
        return (r1 - l2) * (b1 - t2);
    }
    if (inside(r1, t1, l2, t2, r2, b2)) {
        return (r1 - l2) * (b2 - t1);
    }
    if (inside(l1, b1, l2, t2, r2, b2)) {
        return (r2 - l1) * (b1 - t2);
    }
    const bool leftEdgeOver = l2 <= l1 && l1 <= r2;
    const bool rightEdgeOver = l2 <= r1 && r1 <= r2;
    if (!leftEdgeOver && !rightEdgeOver) {
        return 0;
    }
    // A vertical edge of the moving rectangle crosses the target: sample it every 50 pixels. The
    // walk counts in full integers, so it ends even when the rectangle reaches the top of the
    // 16-bit range (a 16-bit counter would wrap and never pass the bottom edge).
    for (int y = t1; y <= b1; y += 50) {
        if (t2 <= y && y <= b2) {
            return leftEdgeOver ? (r2 - l1) * (b1 - t1) : (r1 - l2) * (b1 - t1);
        }
    }
    return 0;
}

bool fnRectsIntersect(const TRect& a, const TRect& b)
{
    const TRect na = normalized(a);
    const TRect nb = normalized(b);
    return std::max(na.Left, nb.Left) <= std::min(na.Right, nb.Right)
        && std::max(na.Top, nb.Top) <= std::min(na.Bottom, nb.Bottom);
}

bool fnSameRect(const TRect& a, const TRect& b)
{
    return a == b;
}

void fnNoOperation() { }
