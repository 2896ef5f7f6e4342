#include "rendering/card_bitmaps.h"
#include "plain_image.h"

#include "foundation/bitmap_filters.h"
#include "model/main_game.h"
#include "rendering/rotated_piles.h"
#include "rendering/surfaces.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every strip row is covered by exactly one run, in order, and each run reads rows the template has.
void expectCovers(const std::vector<TShadowRun>& runs, int templateHeight, int stripHeight)
{
    int next = 0;
    for (const TShadowRun& run : runs) {
        EXPECT_EQ(run.StripRow, next);
        EXPECT_GT(run.Rows, 0);
        EXPECT_GE(run.TemplateRow, 0);
        EXPECT_LE(run.TemplateRow + run.Rows, templateHeight);
        next = run.StripRow + run.Rows;
    }
    EXPECT_EQ(next, stripHeight);
}

TEST(ShadowStripRunsTest, CoverTheStripWithCapsAndARepeatedMiddle)
{
    struct Case {
        int templateHeight;
        int stripHeight;
        int singleCard;
    };
    // Size Z templates, a small size whose template is shorter than two caps, one shorter than a cap,
    // and strips shorter than the caps.
    for (const Case c :
        {Case {232, 232, 232}, Case {232, 400, 232}, Case {232, 1500, 232}, Case {71, 300, 71},
            Case {37, 300, 37}, Case {20, 90, 37}, Case {232, 50, 232}, Case {232, 20, 232}}) {
        SCOPED_TRACE(testing::Message() << c.templateHeight << " " << c.stripHeight);
        expectCovers(fnShadowStripRuns(c.templateHeight, c.stripHeight, c.singleCard), c.templateHeight,
            c.stripHeight);
    }
    // A single card gets the whole template; a stack gets caps and middle runs from row 35.
    EXPECT_EQ(fnShadowStripRuns(232, 232, 232), (std::vector<TShadowRun> {{0, 0, 232}}));
    const auto stack = fnShadowStripRuns(232, 400, 232);
    EXPECT_EQ(stack,
        (std::vector<TShadowRun> {{0, 0, 35}, {35, 35, 162}, {35, 197, 162}, {35, 359, 6}, {197, 365, 35}}));
    EXPECT_TRUE(fnShadowStripRuns(0, 100, 50).empty());
}

class CardBitmapsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gMainGame = std::make_unique<TMainGame>();
        gCardWidth = 10;
        gCardHeight = 14;
        fnClearRotationCache();
    }
    void TearDown() override
    {
        gMainGame.reset();
        fnClearRotationCache();
        gBackBuffer = QImage();
        gBackgroundBitmap = QImage();
    }
};

TEST_F(CardBitmapsTest, StraightCopiesSkipUnplacedCardsAndScrollOnTheBackBuffer)
{
    const QImage card = plainImage(10, 14, qRgb(250, 0, 0));
    QImage canvas = plainImage(40, 60, qRgb(0, 0, 0));
    const QImage before = canvas;
    fnDrawCardBitmap(card, -10000, 5, -1, 0, canvas);
    fnDrawCardBitmap(card, 5, -10000, -1, 0, canvas);
    EXPECT_EQ(canvas, before);

    gMainGame->ScrollOffset = 20;
    fnSetTableBufferSize(40, 60);
    gBackBuffer.fill(Qt::black);
    fnDrawCardBitmap(card, 2, 3, -1, 0, DrawSurface::BackBuffer);
    EXPECT_EQ(gBackBuffer.pixel(2, 23), qRgb(250, 0, 0));
    EXPECT_EQ(gBackBuffer.pixel(2, 22), qRgb(0, 0, 0));
    EXPECT_EQ(gBackBuffer.pixel(11, 36), qRgb(250, 0, 0));
    EXPECT_EQ(gBackBuffer.pixel(12, 37), qRgb(0, 0, 0));
}

TEST_F(CardBitmapsTest, RotatedCardsAreTintedThirtyPercentWhenAsked)
{
    const QImage card = plainImage(10, 14, qRgb(255, 255, 255));
    for (const int tint : {-1, 0xFF0000}) {
        QImage canvas = plainImage(40, 40, qRgb(0, 0, 0));
        fnDrawCardBitmap(card, 5, 5, tint, 90, canvas);
        TRect bounds;
        fnAPRM(10, 14, bounds, 90.0f);
        // The bounds are the card's offset in its frame and its width and height.
        const int cx = 5 + bounds.Left + bounds.Right / 2;
        const int cy = 5 + bounds.Top + bounds.Bottom / 2;
        // The tint is 0xBBGGRR: 0xFF0000 is blue.
        EXPECT_EQ(canvas.pixel(cx, cy), tint < 0 ? qRgb(255, 255, 255) : qRgb(178, 178, 255)) << tint;
    }
}

TEST_F(CardBitmapsTest, ShadowStripsDarkenTheTableBesideAndBelowTheStack)
{
    TMainGame& game = *gMainGame;
    game.ShadowSize = 3;
    // Templates at half strength: every shadow pixel is half the table under it.
    game.ShadowImage1 = plainImage(5, 17, qRgb(128, 128, 128));
    game.ShadowImage2 = plainImage(10, 4, qRgb(128, 128, 128));
    game.ShadowImage3 = plainImage(4, 4, qRgb(128, 128, 128));
    game.CornerImages[16] = plainImage(4, 4, qRgb(0, 0, 0));
    fnSetTableBufferSize(60, 80);
    gBackBuffer.fill(qRgb(200, 100, 50));
    QImage canvas = plainImage(60, 80, qRgb(1, 1, 1));
    const QRect stack(10, 20, 10, 14);
    fnDrawDragShadow(canvas, stack, stack);
    const QRgb shaded = qRgb(100, 50, 25);
    // The right strip: 5 wide ending 3 pixels right of the stack, from its top to 3 below it.
    EXPECT_EQ(canvas.pixel(18, 20), shaded);
    EXPECT_EQ(canvas.pixel(22, 36), shaded);
    EXPECT_EQ(canvas.pixel(23, 20), qRgb(1, 1, 1));
    EXPECT_EQ(canvas.pixel(22, 37), qRgb(1, 1, 1));
    // The bottom strip: the bottom template's size, from the stack's left, ending 3 below it.
    EXPECT_EQ(canvas.pixel(10, 33), shaded);
    EXPECT_EQ(canvas.pixel(10, 36), shaded);
    EXPECT_EQ(canvas.pixel(9, 36), qRgb(1, 1, 1));
    EXPECT_EQ(canvas.pixel(12, 32), qRgb(1, 1, 1));
    // An all-black corner mask leaves the corner out.
    EXPECT_EQ(canvas.pixel(18 - 4, 37 - 5 - 4), qRgb(1, 1, 1));
}

} // namespace
