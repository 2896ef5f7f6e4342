/*
 * Checks how a dragged card is drawn frame by frame: the area to refresh, and what reaches the
 * window surface and the back buffer. Each frame builds on the last place drawn, kept in the
 * global drag rectangle, so the order of the calls matters.
 */
#include "rendering/drag_frame.h"

#include "foundation/settings_store.h"
#include "model/main_game.h"
#include "rendering/surfaces.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The old place joined with the card at (30, 5) reaches right 101 and bottom 116. Without a shadow
// one row is added, 117; a shadow of 8 gives 111 and 127.
TEST(DragFrameArea, UnionWidenedForTheShadowOrOnePixelTaller)
{
    const TRect previous {10, 20, 81, 116};
    EXPECT_EQ(fnDragFrameArea(previous, 30, 5, 71, 96, false, 8), (TRect {10, 5, 101, 117}));
    EXPECT_EQ(fnDragFrameArea(previous, 30, 5, 71, 96, true, 8), (TRect {10, 5, 111, 127}));
}

class DragFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gMainGame = std::make_unique<TMainGame>();
        gCardWidth = 20;
        gCardHeight = 30;
        gDragHeight = 30;
        fnResizeWindowSurface(200, 200);
        fnSetTableBufferSize(200, 200);
        gBackBuffer.fill(Qt::darkGreen);
        gWindowSurface.fill(Qt::darkGreen);
        gDragBitmap = QImage(20, 30, gBackBuffer.format());
        gDragBitmap.fill(Qt::red);
        gDragRect = {0, 0, 20, 30};
        fnSetSetting(178, 1, "N");
    }
    void TearDown() override
    {
        fnSetSetting(178, 1, " ");
        gMainGame.reset();
        fnResizeWindowSurface(0, 0);
        fnSetTableBufferSize(0, 0);
        gDragBitmap = QImage();
    }
};

TEST_F(DragFrameTest, DrawsOnceOnTheWindowOnlyAndSettlesIntoTheBackBuffer)
{
    EXPECT_TRUE(fnDrawDragFrame(50, 60, false, 1, 0, TPileKind::None, -1));
    // The card has not moved since the last frame, so nothing is drawn and the answer is false.
    EXPECT_FALSE(fnDrawDragFrame(50, 60, false, 1, 0, TPileKind::None, -1));
    EXPECT_EQ(gWindowSurface.pixelColor(60, 75), QColor(Qt::red));
    EXPECT_EQ(gBackBuffer.pixelColor(60, 75), QColor(Qt::darkGreen))
        << "a frame never stays in the back buffer";
    EXPECT_EQ(gDragRect, (TRect {50, 60, 70, 90}));

    EXPECT_TRUE(fnDrawDragFrame(100, 60, false, 1, 0, TPileKind::None, -1));
    EXPECT_EQ(gWindowSurface.pixelColor(60, 75), QColor(Qt::darkGreen))
        << "the old place shows the table again";

    // With true the card stays in the back buffer; (130, 115) is the middle of the 20 x 30 card.
    EXPECT_TRUE(fnDrawDragFrame(120, 100, true, 1, 0, TPileKind::None, -1));
    EXPECT_EQ(gBackBuffer.pixelColor(130, 115), QColor(Qt::red));
}

} // namespace
