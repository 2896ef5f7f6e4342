/*
 * Checks the glow and mark sizes computed for several card sizes, then draws pile overlays on the
 * global window surface and reads pixels back.
 */
#include "rendering/card_overlays.h"
#include "rendering/pile_overlays.h"

#include "rendering/surfaces.h"

#include <gtest/gtest.h>

namespace {

TEST(OverlaySizes, GlowAndMarkPerCardSize)
{
    struct Case {
        int width;
        int height;
        TOverlaySize glow;
        TOverlaySize mark;
    };
    // Each size is the card plus the margin on both sides: 146 + 2 x 7 = 160, 198 + 2 x 14 = 226.
    const Case cases[] = {{146, 198, {160, 212, 7}, {174, 226, 14}}, {85, 115, {93, 123, 4}, {101, 131, 8}},
        {71, 96, {77, 102, 3}, {85, 110, 7}}, {25, 32, {27, 34, 1}, {29, 36, 2}}};
    for (const Case& c : cases) {
        EXPECT_EQ(fnGlowSize(c.width, c.height), c.glow) << c.width;
        EXPECT_EQ(fnMarkSize(c.width, c.height), c.mark) << c.width;
    }
}

TEST(PileOverlay, ColourTableTypeZeroAndTheBlend)
{
    EXPECT_EQ(fnOverlayColor(6), QColor(0xFF, 0xFF, 0x80)) << "$80FFFF is light yellow";
    EXPECT_EQ(fnOverlayColor(1), QColor(0, 0, 0xFF));
    EXPECT_EQ(fnOverlayColor(15), QColor(Qt::black));

    fnResizeWindowSurface(100, 100);
    gWindowSurface.fill(QColor(100, 100, 100));
    fnDrawPileOverlay(10, 10, 20, 20, DrawSurface::MainWindow, 0, 6, true, 0, TPileKind::None, -1, -1, 0);
    EXPECT_EQ(gWindowSurface.pixelColor(15, 15), QColor(100, 100, 100));
    // The low byte is red, and about three tenths of the colour is mixed in: 100 x 0.7 + 255 x 0.3
    // gives 146, 100 x 0.7 gives 70.
    fnDrawPileOverlay(
        10, 10, 20, 20, DrawSurface::MainWindow, 1, 6, true, 0x0000FF, TPileKind::None, -1, -1, 0);
    EXPECT_EQ(gWindowSurface.pixelColor(15, 15), QColor(146, 70, 70))
        << "an explicit colour wins over the index";
    EXPECT_EQ(gWindowSurface.pixelColor(35, 15), QColor(100, 100, 100));
    fnResizeWindowSurface(0, 0);
}

} // namespace
