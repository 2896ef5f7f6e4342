#include "rendering/card_flip.h"

#include "foundation/bitmap_filters.h"
#include "foundation/card_sizes.h"
#include "rendering/card_images.h"
#include "rendering/surfaces.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The width of a frame's card: from its left edge to the top-right corner.
double frameWidth(const TFlipFrame& frame)
{
    return frame.Corners[1].x() - frame.Corners[0].x();
}

TEST(CardFlipFrames, TheBackNarrowsToASliverAndTheFaceOpensOnTheEndPoint)
{
    struct Case {
        TFlipKind kind;
        QSize card;
        double sliver; // the back's width in the last frame of the first half
        QPoint firstOffset; // the back's top-left corner in the work image in the first frame
    };
    // Z: t = 11, u = 1, so the back is 132 pixels narrower; L: t = u = v = w = 1.
    const Case cases[] = {{TFlipKind::Card, {146, 198}, 145 - 132, {73 - 5, 99 - 5}},
        {TFlipKind::Stock, {146, 198}, 145 - 132, {146 - 6, 198 - 3}},
        {TFlipKind::StockDown, {146, 198}, 145 - 132, {146 - 2, 198 - 5}},
        {TFlipKind::Card, {25, 32}, 24 - 12, {12 - 1, 16 - 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " " + std::to_string(c.card.width()));
        const QPoint start(300, 200);
        const QPoint end(500, 290);
        const std::vector<TFlipFrame> frames = fnCardFlipFrames(c.kind, c.card, c.card, start, end);
        ASSERT_EQ(frames.size(), 24u);
        const QSize work = fnFlipWorkSize(c.kind, c.card);
        const QPoint base(work.width() - c.card.width(), work.height() - c.card.height());
        for (std::size_t i = 0; i < frames.size(); ++i)
            EXPECT_EQ(frames[i].Face, i >= 12) << i;
        EXPECT_EQ(frames[0].Corners[0], QPointF(c.firstOffset));
        EXPECT_DOUBLE_EQ(frameWidth(frames[11]), c.sliver);
        for (std::size_t i = 1; i < 12; ++i)
            EXPECT_LT(frameWidth(frames[i]), frameWidth(frames[i - 1])) << i;
        for (std::size_t i = 13; i < 24; ++i)
            EXPECT_GT(frameWidth(frames[i]), frameWidth(frames[i - 1])) << i;
        // The last frame is the upright card with its top-left corner on the end point.
        const TFlipFrame& last = frames.back();
        EXPECT_EQ(last.Position + base, end);
        const QPointF topLeft(base);
        const QPointF size(c.card.width() - 1, c.card.height() - 1);
        EXPECT_EQ(last.Corners, QPolygonF({topLeft, topLeft + QPointF(size.x(), 0), topLeft + size,
                                    topLeft + QPointF(0, size.y())}));
        // The card starts on the start point and travels by eighteenths from the seventh frame on.
        EXPECT_EQ(frames[5].Position + base, start);
        EXPECT_EQ(frames[6].Position + base, start + QPoint(11, 5));
        EXPECT_EQ(frames[22].Position + base, start + QPoint(17 * 11, 17 * 5));
    }
}

TEST(CardFlipFrames, AShortWayTurnsInPlaceAndStillLandsOnTheEndPoint)
{
    const QSize card(71, 96);
    const QPoint start(40, 50);
    const QPoint end(57, 50);
    const std::vector<TFlipFrame> frames = fnCardFlipFrames(TFlipKind::Card, card, card, start, end);
    const QSize work = fnFlipWorkSize(TFlipKind::Card, card);
    const QPoint base(work.width() - card.width(), work.height() - card.height());
    for (std::size_t i = 0; i + 1 < frames.size(); ++i)
        EXPECT_EQ(frames[i].Position + base, start) << i;
    EXPECT_EQ(frames.back().Position + base, end);
}

class CardFlipOnTheWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        gCardWidth = 40;
        gCardHeight = 50;
        fnResizeWindowSurface(240, 160);
        fnSetTableBufferSize(240, 160);
        gBackBuffer.fill(kTable);
        gWindowSurface.fill(kTable);
        gCardBackBitmap = QImage(40, 50, kBitmap24Format);
        gCardBackBitmap.fill(kBack);
        gCardBitmaps[0] = QImage(40, 50, kBitmap24Format);
        gCardBitmaps[0].fill(kFace);
        fnSetRepaintHandler([this](const QRect&) { shown.push_back(gWindowSurface.copy()); });
    }

    void TearDown() override
    {
        fnSetRepaintHandler({});
        fnResizeWindowSurface(0, 0);
        fnSetTableBufferSize(0, 0);
        gCardBackBitmap = QImage();
        gCardBitmaps = {};
        gCardWidth = 0;
        gCardHeight = 0;
    }

    static int count(const QImage& image, QRgb colour)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == colour ? 1 : 0;
        return n;
    }

    static constexpr QRgb kTable = 0xFF206020u;
    static constexpr QRgb kBack = 0xFF2040C0u;
    static constexpr QRgb kFace = 0xFFE0E0E0u;
    std::vector<QImage> shown;
};

TEST_F(CardFlipOnTheWindow, TheWindowShowsTheBackThenTheFaceAndTheTableStaysBehindTheCard)
{
    using TAnimation = void (*)(int, int, int, int, int);
    for (const TAnimation animation : {TAnimation {&fnAnimateCardFlip}, TAnimation {&fnAnimateStockCardFlip},
             TAnimation {&fnAnimateStockCardFlipDown}}) {
        shown.clear();
        gWindowSurface.fill(kTable);
        animation(1, 10, 20, 150, 90);
        ASSERT_EQ(shown.size(), 24u);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const bool face = i >= 12;
            EXPECT_GT(count(shown[i], face ? kFace : kBack), 0) << i;
            EXPECT_EQ(count(shown[i], face ? kBack : kFace), 0) << i;
        }
        // The first frames show most of the back, the middle ones a sliver; the card travels, and the
        // table comes back where it has been.
        EXPECT_GT(count(shown[0], kBack), 40 * 50 / 2);
        EXPECT_LT(count(shown[11], kBack), 40 * 50 / 4);
        const QImage& last = shown.back();
        EXPECT_EQ(count(last, kFace), 40 * 50 - 2 * 40 - 2 * 48);
        EXPECT_EQ(last.pixel(150 + 20, 90 + 25), kFace);
        EXPECT_EQ(last.pixel(10 + 20, 20 + 25), kTable);
        EXPECT_EQ(gBackBuffer.pixel(150 + 20, 90 + 25), kTable);
    }
}

} // namespace
