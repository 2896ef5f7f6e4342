#include "rendering/pile_drawing.h"

#include "foundation/bitmap_filters.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "rendering/card_images.h"
#include "rendering/surfaces.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr int kCardWidth = 20;
constexpr int kCardHeight = 28;
constexpr int kBaseX = 40;
constexpr int kBaseY = 30;
const QRgb kFelt = qRgb(0, 90, 30);
const QRgb kBack = qRgb(20, 20, 160);

// A stock of plain blue backs at (40, 30) on a plain felt table, both surfaces showing the bare table.
class PileDepthTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gGameRules.Clear();
        gGameRules.Set(Rule::StockFaceDown, 1);
        gMainGame = std::make_unique<TMainGame>();
        gMainGame->StockFaceX[0] = kBaseX;
        gMainGame->StockFaceYUnscrolled[0] = kBaseY;
        gCardWidth = kCardWidth;
        gCardHeight = kCardHeight;
        QImage corner(4, 4, kBitmap24Format);
        corner.fill(kBack);
        for (QImage& image : gMainGame->CornerImages)
            image = corner;
        gCardBackBitmap = QImage(kCardWidth, kCardHeight, kBitmap24Format);
        gCardBackBitmap.fill(kBack);
        fnResizeWindowSurface(120, 120);
        fnSetTableBufferSize(120, 120);
        gBackgroundBitmap.fill(kFelt);
        gBackBuffer.fill(kFelt);
        gWindowSurface.fill(kFelt);
    }
    void TearDown() override
    {
        gMainGame.reset();
        gGameRules.Clear();
        gCardBackBitmap = QImage();
        fnResizeWindowSurface(0, 0);
        fnSetTableBufferSize(0, 0);
    }

    static void drawStockEdge(int cards)
    {
        for (DrawSurface surface : {DrawSurface::MainWindow, DrawSurface::BackBuffer})
            fnDrawPileDepth(surface, 0, 0, cards * 3);
    }

    // True when every pixel of the edge area up-left of the base (outside the base card) is bare felt.
    static bool edgeAreaIsFelt(const QImage& image)
    {
        for (int y = kBaseY - 16; y < kBaseY + kCardHeight; ++y)
            for (int x = kBaseX - 16; x < kBaseX + kCardWidth; ++x)
                if ((x < kBaseX || y < kBaseY) && image.pixel(x, y) != kFelt)
                    return false;
        return true;
    }
};

TEST_F(PileDepthTest, AShrinkingStockLeavesNoTraceOfItsFormerEdge)
{
    drawStockEdge(30);
    ASSERT_EQ(gBackBuffer.pixel(kBaseX - 5, kBaseY + 10), kBack) << "30 cards show a six-pixel edge";
    ASSERT_EQ(gWindowSurface.pixel(kBaseX - 5, kBaseY + 10), kBack);

    // The last-but-one card: no edge any more, only the card at the base.
    drawStockEdge(1);
    EXPECT_TRUE(edgeAreaIsFelt(gBackBuffer));
    EXPECT_TRUE(edgeAreaIsFelt(gWindowSurface));
    EXPECT_EQ(gMainGame->GetStockX(0), kBaseX);

    // The empty stock shows its marker on the bare table: no card is left under it.
    drawStockEdge(30);
    drawStockEdge(0);
    for (const QImage* image : {&gBackBuffer, &gWindowSurface}) {
        EXPECT_TRUE(edgeAreaIsFelt(*image));
        EXPECT_EQ(image->pixel(kBaseX + kCardWidth / 2, kBaseY + kCardHeight / 2), kFelt);
    }
}

TEST_F(PileDepthTest, TheWindowEdgeIsComposedOverTheBareTableAtTheScrollPosition)
{
    gMainGame->ScrollOffset = 10;
    QImage rows(120, 120, kBitmap24Format);
    for (int y = 0; y < rows.height(); ++y)
        for (int x = 0; x < rows.width(); ++x)
            rows.setPixel(x, y, qRgb(0, y, 0));
    gBackgroundBitmap = rows;
    gWindowSurface.fill(Qt::white);
    fnDrawPileDepth(DrawSurface::MainWindow, 0, 0, 0);
    // Window row y shows table row y + 10.
    EXPECT_EQ(gWindowSurface.pixel(kBaseX - 10, kBaseY - 12), qRgb(0, kBaseY - 12 + 10, 0));
    EXPECT_EQ(gWindowSurface.pixel(kBaseX + 5, kBaseY + 5), qRgb(0, kBaseY + 5 + 10, 0));
}

} // namespace
