/*
 * These tests draw the pie gauge into an image without showing it and compare single pixels with
 * the colours set for the used and free parts. They also check that rejected settings leave the
 * old ones in place and that a fuchsia part is not painted.
 */
#include "ui/pie_chart.h"

#include <QImage>
#include <gtest/gtest.h>

#include <string>

namespace {

// The four colours all differ, so one pixel tells both used from free and top from wall.
const QColor kUsed(0x99, 0xFF, 0x66);
const QColor kUsedShadow(0x5B, 0xB7, 0x00);
const QColor kFree(0xFF, 0x79, 0x4B);
const QColor kFreeShadow(0xB1, 0x36, 0x01);

// Points of a 135 x 75 gauge of depth 10: on the top, in its four quarters, and on the front wall.
const QPoint kTopLeftQuarter(30, 20);
const QPoint kTopRightQuarter(105, 20);
const QPoint kBottomRightQuarter(105, 48);
const QPoint kBottomLeftQuarter(30, 48);
// The two wall points lie equally far from the middle of the width, below the two lower quarters.
// A wall therefore turns to the used shadow only when the sector reaches its quarter: the right
// one at 75, the left one at 100.
const QPoint kLeftWall(20, 61);
const QPoint kRightWall(115, 61);

QImage drawn(int value)
{
    C_TPieChart pie;
    pie.resize(135, 75);
    pie.SetUsedColor(kUsed);
    pie.SetUsedShadowColor(kUsedShadow);
    pie.SetFreeColor(kFree);
    pie.SetFreeShadowColor(kFreeShadow);
    pie.SetValue(value);
    return pie.grab().toImage();
}

// A quarter of the maximum covers one quarter of the circle, starting at the top left. At 75 the
// sector has passed over the top and down the right side, leaving only the bottom left free; 150
// draws the same full circle as 100.
TEST(PieChart, TheUsedSectorRunsClockwiseFromTheLeftOverTheTop)
{
    const struct {
        int Value;
        QColor TopLeft, TopRight, BottomRight, BottomLeft, LeftWall, RightWall;
    } cases[] = {
        {0, kFree, kFree, kFree, kFree, kFreeShadow, kFreeShadow},
        {25, kUsed, kFree, kFree, kFree, kFreeShadow, kFreeShadow},
        {50, kUsed, kUsed, kFree, kFree, kFreeShadow, kFreeShadow},
        {75, kUsed, kUsed, kUsed, kFree, kFreeShadow, kUsedShadow},
        {100, kUsed, kUsed, kUsed, kUsed, kUsedShadow, kUsedShadow},
        {150, kUsed, kUsed, kUsed, kUsed, kUsedShadow, kUsedShadow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Value));
        const QImage image = drawn(c.Value);
        EXPECT_EQ(image.pixelColor(kTopLeftQuarter), c.TopLeft);
        EXPECT_EQ(image.pixelColor(kTopRightQuarter), c.TopRight);
        EXPECT_EQ(image.pixelColor(kBottomRightQuarter), c.BottomRight);
        EXPECT_EQ(image.pixelColor(kBottomLeftQuarter), c.BottomLeft);
        EXPECT_EQ(image.pixelColor(kLeftWall), c.LeftWall);
        EXPECT_EQ(image.pixelColor(kRightWall), c.RightWall);
    }
}

TEST(PieChart, ValuesOutOfRangeAreIgnored)
{
    C_TPieChart pie;
    pie.SetValue(40);
    pie.SetMaximum(80);
    pie.SetDepth(6);
    // Valid settings come first, so that each rejected call has something to spoil. The surviving
    // 40 of 80 is half of the circle, hence 180 degrees.
    pie.SetValue(-1);
    pie.SetMaximum(0);
    pie.SetMaximum(-5);
    pie.SetDepth(-2);
    EXPECT_EQ(pie.Value(), 40);
    EXPECT_EQ(pie.Maximum(), 80);
    EXPECT_EQ(pie.Depth(), 6);
    EXPECT_EQ(pie.UsedDegrees(), 180);
}

TEST(PieChart, AFuchsiaColourLetsTheBackgroundThrough)
{
    C_TPieChart pie;
    pie.resize(135, 75);
    pie.SetUsedColor(kUsed);
    pie.SetValue(25);
    // With this on, Qt fills the widget with the palette's Window colour before painting, so white
    // shows wherever the pie leaves its free part unpainted.
    pie.setAutoFillBackground(true);
    QPalette colors = pie.palette();
    colors.setColor(QPalette::Window, Qt::white);
    pie.setPalette(colors);
    const QImage image = pie.grab().toImage();
    EXPECT_EQ(image.pixelColor(kTopRightQuarter), QColor(Qt::white)) << "the free colour starts fuchsia";
    EXPECT_EQ(image.pixelColor(kTopLeftQuarter), kUsed);
}

} // namespace
