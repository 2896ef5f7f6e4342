/*
 * Checks the rounding integer arithmetic and the vertical colour fill. The fill tests paint on a
 * canvas of one known colour that is larger than the rectangle, then read the pixels back, so both
 * gaps and paint outside the rectangle show up.
 */
#include "foundation/gradient.h"

#include "bitmap_test_images.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(Gradient, MulDivRoundsHalvesAwayFromZero)
{
    // 3 * 5 / 2 = 7.5 gives 8, and its negative -8. INT_MAX * 2 / 2 needs a product wider than
    // int. A result too large for int and a zero divisor both give -1, which can also be a genuine
    // result.
    const struct {
        int a, b, c, expected;
    } cases[] = {
        {1, 1, 2, 1},
        {-1, 1, 2, -1},
        {3, 5, 2, 8},
        {-3, 5, 2, -8},
        {1, 3, -2, -2},
        {255, 100, 256, 100},
        {255, -100, 256, -100},
        {INT_MAX, 2, 2, INT_MAX},
        {INT_MAX, 4, 2, -1},
        {2, 3, 0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fnMulDiv(c.a, c.b, c.c), c.expected) << c.a << " * " << c.b << " / " << c.c;
}

QImage gradientOn(const QRect& rect, const QColor& top, const QColor& bottom)
{
    // QRect::right() is left + width - 1, so adding 3 leaves two columns beyond the rectangle, and
    // bottom() likewise two rows.
    QImage canvas = filledImage(rect.right() + 3, rect.bottom() + 3, qRgb(1, 2, 3), QImage::Format_RGB32);
    QPainter painter(&canvas);
    fnFillGradientVertical(painter, rect, top, bottom);
    painter.end();
    return canvas;
}

TEST(Gradient, RunsFromColourTwoAtTheBottomToAlmostColourOneAtTheTop)
{
    const QColor top(200, 0, 40);
    const QColor bottom(0, 255, 40);
    // Taller and shorter than the 256 bands; below 256 rows some bands are empty, so the end
    // colours are only reached by the taller ones.
    for (const int height : {600, 256, 100, 1}) {
        const QRect rect(4, 5, 10, height);
        const QImage canvas = gradientOn(rect, top, bottom);
        if (height >= 256) {
            EXPECT_EQ(canvas.pixel(4, rect.bottom()), bottom.rgb()) << height;
            // Band 255: 0 + MulDiv(255, 200, 256) = 199, 255 + MulDiv(255, -255, 256) = 1.
            EXPECT_EQ(canvas.pixel(13, rect.top()), qRgb(199, 1, 40)) << height;
        }
        // Every pixel of the rectangle is painted, nothing outside it.
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                const bool inside = rect.contains(x, y);
                // Blue is 40 in both end colours and 3 in the background, so painted and unpainted
                // pixels cannot be confused.
                EXPECT_EQ(canvas.pixel(x, y) == qRgb(1, 2, 3), !inside) << height << " at " << x << "," << y;
            }
        }
        // Red rises and green falls from the bottom upwards.
        for (int y = rect.top(); y < rect.bottom(); ++y) {
            EXPECT_GE(qRed(canvas.pixel(4, y)), qRed(canvas.pixel(4, y + 1)));
            EXPECT_LE(qGreen(canvas.pixel(4, y)), qGreen(canvas.pixel(4, y + 1)));
        }
    }
}

TEST(Gradient, EmptyRectanglePaintsNothing)
{
    // Width 0 makes right() 1, so the canvas is 4 by 9 pixels.
    const QImage canvas = gradientOn(QRect(2, 2, 0, 5), Qt::white, Qt::black);
    EXPECT_EQ(canvas, filledImage(canvas.width(), canvas.height(), qRgb(1, 2, 3), QImage::Format_RGB32));
}

} // namespace
