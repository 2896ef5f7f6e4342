/*
 * Paints a vertical gradient as stacked solid bands, using one rounded multiply-and-divide for
 * both the band edges and the colour steps.
 */
#include "foundation/gradient.h"

#include <QPainter>
#include <cstdint>
#include <limits>

int fnMulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    std::int64_t product = std::int64_t {a} * b;
    std::int64_t divisor = c;
    if (divisor < 0) {
        product = -product;
        divisor = -divisor;
    }
    const std::int64_t half = divisor / 2;
    // Division cuts towards zero, so half the divisor is added with the product's sign: 7 / 2
    // gives 4 and -7 / 2 gives -4.
    const std::int64_t result = product >= 0 ? (product + half) / divisor : (product - half) / divisor;
    if (result < std::numeric_limits<int>::min() || result > std::numeric_limits<int>::max())
        return -1;
    return static_cast<int>(result);
}

void fnFillGradientVertical(QPainter& canvas, const QRect& rect, const QColor& colour1, const QColor& colour2)
{
    if (rect.isEmpty())
        return;
    const int left = rect.left();
    const int top = rect.top();
    const int bottom = rect.top() + rect.height();
    const int height = rect.height();
    constexpr int kBands = 256;
    for (int n = 0; n < kBands; ++n) {
        int bandTop = bottom - fnMulDiv(n + 1, height, kBands);
        const int bandBottom = bottom - fnMulDiv(n, height, kBands);
        if (n == kBands - 1)
            bandTop = top;
        // In a rectangle under 256 pixels high some bands round to no height. Neighbours share the
        // same computed edge, so skipping these leaves no gap.
        if (bandBottom <= bandTop)
            continue;
        // From red 0 at the bottom to 255 at the top, band 128 gets 127.5, rounded to 128.
        const QColor colour(colour2.red() + fnMulDiv(n, colour1.red() - colour2.red(), kBands),
            colour2.green() + fnMulDiv(n, colour1.green() - colour2.green(), kBands),
            colour2.blue() + fnMulDiv(n, colour1.blue() - colour2.blue(), kBands));
        canvas.fillRect(QRect(left, bandTop, rect.width(), bandBottom - bandTop), colour);
    }
}
