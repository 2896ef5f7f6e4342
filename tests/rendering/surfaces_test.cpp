/*
 * Exercises the link between the scrolled table images and the window surface: converting rows by
 * ScrollOffset, copying the visible part, asking for repaints and resizing. All of it works on
 * global images and on gMainGame, so the fixture makes a new game before each test and afterwards
 * drops the game, the images and the repaint handler.
 */
#include "rendering/surfaces.h"

#include "foundation/bitmap_filters.h"
#include "model/main_game.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class SurfacesTest : public ::testing::Test {
protected:
    void SetUp() override { gMainGame = std::make_unique<TMainGame>(); }
    void TearDown() override
    {
        // The tests install handlers that capture a local vector by reference, so one left in
        // place would write to a dead vector.
        fnSetRepaintHandler({});
        gMainGame.reset();
        gBackBuffer = QImage();
        gBackgroundBitmap = QImage();
        gWindowSurface = QImage();
    }
};

TEST_F(SurfacesTest, TableImagesAreOffsetByTheScrollPositionAndTheWindowIsNot)
{
    gMainGame->ScrollOffset = 120;
    QImage other(4, 4, kBitmap24Format);
    EXPECT_EQ(fnWindowToTableY(10), 130);
    EXPECT_EQ(fnTableToWindowY(130), 10);
    EXPECT_EQ(fnSurfaceOffsetY(DrawSurface::BackBuffer), 120);
    EXPECT_EQ(fnSurfaceOffsetY(DrawSurface::MainWindow), 0);
    EXPECT_EQ(fnImageOffsetY(gBackgroundBitmap), 120);
    EXPECT_EQ(fnImageOffsetY(other), 0);
    EXPECT_EQ(&fnSurfaceImage(DrawSurface::BackBuffer), &gBackBuffer);
    EXPECT_EQ(&fnSurfaceImage(DrawSurface::MainWindow), &gWindowSurface);
    // With no game there is no scroll position, and the conversion leaves row 10 at 10.
    gMainGame.reset();
    EXPECT_EQ(fnWindowToTableY(10), 10);
}

TEST_F(SurfacesTest, FlipCopiesExactlyTheVisiblePartAndRepaintsTheWindow)
{
    fnSetTableBufferSize(40, 200);
    // Each pixel encodes its own column and row, so a copy taken from the wrong place shows up as
    // a wrong colour.
    for (int y = 0; y < gBackBuffer.height(); ++y)
        for (int x = 0; x < gBackBuffer.width(); ++x)
            gBackBuffer.setPixel(x, y, qRgb(x, y, 7));
    fnResizeWindowSurface(40, 100);
    std::vector<QRect> repaints;
    fnSetRepaintHandler([&](const QRect& rect) { repaints.push_back(rect); });
    gMainGame->ScrollOffset = 50;
    fnCopyBackBufferToWindow();
    for (int y = 0; y < gWindowSurface.height(); ++y)
        for (int x = 0; x < gWindowSurface.width(); ++x)
            ASSERT_EQ(gWindowSurface.pixel(x, y), qRgb(x, y + 50, 7)) << x << "," << y;
    ASSERT_EQ(repaints.size(), 1u);
    EXPECT_EQ(repaints[0], QRect(0, 0, 40, 100));

    // Scrolled past the back buffer's last row, the rows it does not have stay as they were.
    gMainGame->ScrollOffset = 150;
    fnCopyBackBufferToWindow();
    EXPECT_EQ(gWindowSurface.pixel(3, 49), qRgb(3, 199, 7));
    // Window row 50 would need table row 200, one past the last. It keeps table row 100 from the
    // first copy, made at offset 50.
    EXPECT_EQ(gWindowSurface.pixel(3, 50), qRgb(3, 100, 7));
}

TEST_F(SurfacesTest, OnlyDrawingOnTheWindowSurfaceAsksForARepaint)
{
    std::vector<QRect> repaints;
    fnResizeWindowSurface(30, 20);
    fnSetTableBufferSize(30, 20);
    fnImageChanged(gWindowSurface, QRect(5, 5, 10, 10));
    // Without a handler a request does nothing.
    EXPECT_TRUE(repaints.empty());
    fnSetRepaintHandler([&](const QRect& rect) { repaints.push_back(rect); });
    fnImageChanged(gBackBuffer, QRect(5, 5, 10, 10));
    fnImageChanged(gWindowSurface, QRect(25, 15, 10, 10));
    ASSERT_EQ(repaints.size(), 1u);
    // The request reaches to 35 and 25, and is clipped to the 30 by 20 window, leaving 5 by 5.
    EXPECT_EQ(repaints[0], QRect(25, 15, 5, 5));
}

TEST_F(SurfacesTest, ResizingKeepsThePixelsThatStillFit)
{
    fnSetTableBufferSize(10, 10);
    gBackBuffer.fill(qRgb(1, 2, 3));
    fnSetTableBufferSize(10, 30);
    EXPECT_EQ(gBackBuffer.size(), QSize(10, 30));
    EXPECT_EQ(gBackgroundBitmap.size(), QSize(10, 30));
    EXPECT_EQ(gBackBuffer.pixel(9, 9), qRgb(1, 2, 3));
    EXPECT_EQ(gBackBuffer.pixel(9, 10), qRgb(0, 0, 0));
}

} // namespace
