/*
 * Checks the geometry and the pixels of a card turned by fnDrawRotatedCard, using cards of a
 * single colour so that a pixel tells card from ground. The tests cover the three ways to call it:
 * with a null image that receives a new frame, with no result at all when only the bounds are
 * wanted, and with an image that already holds a picture to be drawn over.
 */
#include "rendering/rotated_card.h"

#include <gtest/gtest.h>

namespace {

QImage plainCard(int width, int height, QRgb colour)
{
    QImage card(width, height, QImage::Format_RGB32);
    card.fill(colour);
    return card;
}

TEST(RotatedCard, TheCardTurnsAboutItsCentreRightOfAndBelowTheFramesMiddle)
{
    struct Case {
        int width;
        int height;
        float angle;
        QSize frame;
        double boundsWidth;
        double boundsHeight;
    };
    // The frame is 1.8 times the card's width and 1.3 times its height, cut to whole pixels: 146 x
    // 198 gives 262 x 257. At 45 degrees both bounds sides are (25 + 32) * 0.7071, about 40.3.
    const Case cases[] = {{146, 198, 0.0f, {262, 257}, 146, 198}, {146, 198, 90.0f, {262, 257}, 198, 146},
        {146, 198, -90.0f, {262, 257}, 198, 146}, {25, 32, 45.0f, {45, 41}, 40.3, 40.3},
        {71, 96, 180.0f, {127, 124}, 71, 96}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " at " + std::to_string(c.angle));
        QImage result;
        QRectF bounds;
        fnDrawRotatedCard(plainCard(c.width, c.height, qRgb(200, 0, 0)), qRgba(255, 255, 255, 0), &result, bounds,
            c.angle);
        EXPECT_EQ(result.size(), c.frame);
        EXPECT_NEAR(bounds.width(), c.boundsWidth, 0.1);
        EXPECT_NEAR(bounds.height(), c.boundsHeight, 0.1);
        // The centre of the turned card.
        EXPECT_NEAR(bounds.center().x(), (c.width - 1) / 1.1, 1.0);
        // The tolerance of one pixel is needed because the card turns about (width - 1) / 2 while
        // the bounds span the full width. Upright, 146 pixels from 59.3 centre on 132.3, half a
        // pixel beyond 145 / 1.1.
        EXPECT_NEAR(bounds.center().y(), (c.height - 1) / 1.5, 1.0);
        const QPoint centre = bounds.center().toPoint();
        EXPECT_EQ(result.pixel(centre), qRgb(200, 0, 0));
        // Outside the turned card the frame keeps its ground.
        EXPECT_EQ(result.pixel(0, 0), qRgba(255, 255, 255, 0));
        EXPECT_EQ(result.pixel(c.frame.width() - 1, c.frame.height() - 1), qRgba(255, 255, 255, 0));
    }
}

TEST(RotatedCard, UprightCardLandsAtItsPlaceAndBoundsComeWithoutAResult)
{
    // Angle 0 on a 146 x 198 card: top-left at (131.8 - 72.5, 131.3 - 98.5).
    QRectF bounds;
    fnDrawRotatedCard(plainCard(146, 198, qRgb(0, 0, 200)), 0, nullptr, bounds, 0.0f);
    EXPECT_NEAR(bounds.left(), 145 / 1.1 - 72.5, 0.01);
    EXPECT_NEAR(bounds.top(), 197 / 1.5 - 98.5, 0.01);
}

TEST(RotatedCard, TheTurnedCardsEdgesBlendIntoWhatTheResultHeld)
{
    QImage beneath = plainCard(120, 80, qRgb(0, 128, 0));
    QRectF bounds;
    fnDrawRotatedCard(plainCard(40, 50, qRgb(255, 255, 255)), 0, &beneath, bounds, 30.0f);
    // The 120 x 80 picture is cut to the frame of a 40 x 50 card, 72 x 65, and keeps its format
    // and its green corner; the ground colour passed in is not painted over it.
    EXPECT_EQ(beneath.size(), QSize(72, 65));
    EXPECT_EQ(beneath.format(), QImage::Format_RGB32);
    EXPECT_EQ(beneath.pixel(0, 0), qRgb(0, 128, 0));
    EXPECT_EQ(beneath.pixel(bounds.center().toPoint()), qRgb(255, 255, 255));
    // Along a row through the card, between the table and the card there are blended pixels.
    int blended = 0;
    const int y = static_cast<int>(bounds.center().y());
    for (int x = 0; x < beneath.width(); ++x) {
        const QRgb pixel = beneath.pixel(x, y);
        blended += pixel != qRgb(0, 128, 0) && pixel != qRgb(255, 255, 255) ? 1 : 0;
    }
    // The row crosses the card's outline twice, so smooth edges give at least one mixed pixel on
    // either side. The upper limit catches a blur that spreads into the card.
    EXPECT_GE(blended, 2);
    EXPECT_LE(blended, 6);
}

} // namespace
