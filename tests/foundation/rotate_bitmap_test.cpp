/*
 * Checks bitmap rotation for right angles, odd angles, pictures with alpha and empty pictures.
 * Turns by right angles are compared pixel by pixel, by mapping each place of the result back to
 * the source. Odd angles are checked by size, corners and centre.
 */
#include "foundation/rotate_bitmap.h"

#include "bitmap_test_images.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const QColor kBackground(255, 0, 255);

// Where the pixel (x, y) of a turned picture comes from, for a source of width w and height h.
using SourceOf = std::function<QPoint(int x, int y, int w, int h)>;

// The angle may lie outside 0 to 360: 450 and -270 are both the quarter turn of 90 degrees.
// swapsSides is set for quarter turns, where width and height change places.
struct ExactTurn {
    double angle;
    bool swapsSides;
    SourceOf source;
};

const SourceOf kStraight = [](int x, int y, int, int) { return QPoint(x, y); };
// Counter-clockwise: the top row of the result is the right-hand column of the source.
const SourceOf kQuarterLeft = [](int x, int y, int w, int) { return QPoint(w - 1 - y, x); };
const SourceOf kHalf = [](int x, int y, int w, int h) { return QPoint(w - 1 - x, h - 1 - y); };
// Clockwise: the top row of the result is the left-hand column of the source, read upwards. With h
// = 6, place (0, 0) comes from (0, 5).
const SourceOf kQuarterRight = [](int x, int y, int, int h) { return QPoint(y, h - 1 - x); };

TEST(RotateBitmap, TurnsByRightAnglesMovePixelsExactly)
{
    const ExactTurn turns[] = {
        {0, false, kStraight},
        {360, false, kStraight},
        {-720, false, kStraight},
        {90, true, kQuarterLeft},
        {450, true, kQuarterLeft},
        {-270, true, kQuarterLeft},
        {180, false, kHalf},
        {-180, false, kHalf},
        {270, true, kQuarterRight},
        {-90, true, kQuarterRight},
    };
    // Every combination of even and odd sides, and pictures one pixel thin.
    const QSize sizes[] = {{10, 6}, {5, 3}, {4, 7}, {7, 4}, {1, 1}, {1, 4}, {5, 1}};
    for (const QSize size : sizes) {
        const QImage source = patternImage(size.width(), size.height());
        for (const ExactTurn& turn : turns) {
            QImage turned;
            ASSERT_TRUE(fnRotateBitmap(source, kBackground, turned, turn.angle));
            const QSize expectedSize = turn.swapsSides ? size.transposed() : size;
            // This has to stop the test on a mismatch, since the loops below read pixels up to the
            // expected size.
            ASSERT_EQ(turned.size(), expectedSize) << turn.angle;
            EXPECT_EQ(turned.format(), QImage::Format_RGB32);
            for (int y = 0; y < expectedSize.height(); ++y) {
                for (int x = 0; x < expectedSize.width(); ++x) {
                    const QPoint from = turn.source(x, y, size.width(), size.height());
                    ASSERT_EQ(turned.pixel(x, y), source.pixel(from))
                        << "angle " << turn.angle << " size " << size.width() << "x" << size.height()
                        << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST(RotateBitmap, OddAngleGrowsTheBoxAndFillsTheCorners)
{
    const QImage source = filledImage(20, 10, qRgb(10, 200, 30), QImage::Format_RGB32);
    QImage turned;
    ASSERT_TRUE(fnRotateBitmap(source, kBackground, turned, 45));
    // 46340 / 65536 of (20 + 10) for both sides, truncated.
    EXPECT_EQ(turned.size(), QSize(21, 21));
    // The turned rectangle does not reach the corners of its box, so they show the background,
    // while the centre keeps the fill colour.
    EXPECT_EQ(turned.pixel(0, 0), kBackground.rgb());
    EXPECT_EQ(turned.pixel(20, 20), kBackground.rgb());
    EXPECT_EQ(turned.pixel(10, 10), qRgb(10, 200, 30));
}

TEST(RotateBitmap, KeepsAlphaOfPicturesThatHaveIt)
{
    const QImage source = filledImage(6, 4, qRgba(1, 2, 3, 100), QImage::Format_ARGB32);
    QImage turned;
    // The background is fully transparent, so a result that lost its alpha would show in the
    // corner as well as in the centre.
    ASSERT_TRUE(fnRotateBitmap(source, QColor(0, 0, 0, 0), turned, 30));
    EXPECT_EQ(turned.format(), QImage::Format_ARGB32);
    EXPECT_EQ(turned.pixel(turned.width() / 2, turned.height() / 2), qRgba(1, 2, 3, 100));
    EXPECT_EQ(turned.pixel(0, 0), qRgba(0, 0, 0, 0));
}

TEST(RotateBitmap, EmptyPictureGivesAnEmptyResult)
{
    // Starting from a real picture shows that the result is replaced and not just left alone.
    QImage turned = filledImage(3, 3, 0);
    EXPECT_TRUE(fnRotateBitmap(QImage(), kBackground, turned, 90));
    EXPECT_TRUE(turned.isNull());
}

} // namespace
