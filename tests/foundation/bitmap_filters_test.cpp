/*
 * Runs the bitmap functions on small generated pictures and compares single pixels with values
 * worked out by hand. Patterned pictures reveal moved or lost pixels, while flat ones with one
 * changed pixel or an edge keep the arithmetic easy to follow. Besides the results, the tests fix
 * the limits: clamped channels, untouched borders and alpha, null pointers, and refusals that
 * leave the target as it was.
 */
#include "foundation/bitmap_filters.h"

#include "bitmap_test_images.h"
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Kernel entries run row by row: index 4 is the pixel itself and index 3 its left neighbour.
constexpr std::array<int, 9> kIdentity {0, 0, 0, 0, 1, 0, 0, 0, 0};

TEST(BitmapFilters, ClampChannelKeepsChannelRange)
{
    const std::vector<std::pair<int, int>> cases {
        {-1000, 0}, {-1, 0}, {0, 0}, {17, 17}, {255, 255}, {256, 255}, {100000, 255}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(fnClampChannel(value), expected) << value;
}

TEST(BitmapFilters, CopyBitmap32CopiesPixelsAndSettingsOnRequest)
{
    TBitmap32 source {patternImage(5, 4, QImage::Format_ARGB32), TDrawMode::Blend, 90, qRgb(1, 2, 3)};
    TBitmap32 plain;
    // Without the settings flag only the pixels travel; draw mode and master alpha keep the values
    // of a new bitmap.
    fnCopyBitmap32(&plain, &source, false);
    EXPECT_EQ(plain.image, source.image);
    EXPECT_EQ(plain.drawMode, TDrawMode::Opaque);
    EXPECT_EQ(plain.masterAlpha, 255);

    TBitmap32 full;
    fnCopyBitmap32(&full, &source, true);
    EXPECT_EQ(full.image, source.image);
    EXPECT_EQ(full.drawMode, TDrawMode::Blend);
    EXPECT_EQ(full.masterAlpha, 90);
    EXPECT_EQ(full.outerColor, qRgb(1, 2, 3));

    // A null pointer on either side makes the call do nothing, so the earlier copy must survive.
    fnCopyBitmap32(nullptr, &source, true);
    fnCopyBitmap32(&full, nullptr, true);
    EXPECT_EQ(full.image, source.image);
}

TEST(BitmapFilters, ConvolveWithIdentityKernelChangesNothing)
{
    const QImage original = patternImage(7, 5, QImage::Format_ARGB32);
    QImage image = original;
    fnConvolve3x3(kIdentity, 1, image);
    EXPECT_EQ(image, original);
}

TEST(BitmapFilters, ConvolveLeavesPicturesNarrowerThanThreeAlone)
{
    // A picture under three pixels wide or high has no pixel with eight neighbours. The averaging
    // kernel would visibly change the pattern if it ran anyway.
    for (const QSize size : {QSize(2, 9), QSize(9, 2), QSize(1, 1)}) {
        const QImage original = patternImage(size.width(), size.height(), QImage::Format_ARGB32);
        QImage image = original;
        fnConvolve3x3({1, 1, 1, 1, 1, 1, 1, 1, 1}, 9, image);
        EXPECT_EQ(image, original) << size.width() << "x" << size.height();
    }
}

TEST(BitmapFilters, ConvolveKeepsBorderAndAlphaAndTruncatesTowardsZero)
{
    // A 4 x 4 picture whose inner pixels see one bright neighbour on their left.
    QImage image = filledImage(4, 4, qRgba(10, 20, 30, 77));
    // Only (0, 1) is bright, and it is the left neighbour of (1, 1) alone, so the other inner
    // pixels see a flat surface.
    image.setPixel(0, 1, qRgba(200, 100, 50, 77));
    const QImage original = image;
    // Centre minus left neighbour, halved: (10 - 200) / 2 = -95 clamps to 0, (10 - 10) / 2 = 0.
    fnConvolve3x3({0, 0, 0, -1, 3, 0, 0, 0, 0}, 2, image);
    // One index walks all four edges: top, bottom, left and right.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(image.pixel(i, 0), original.pixel(i, 0));
        EXPECT_EQ(image.pixel(i, 3), original.pixel(i, 3));
        EXPECT_EQ(image.pixel(0, i), original.pixel(0, i));
        EXPECT_EQ(image.pixel(3, i), original.pixel(3, i));
    }
    // (3 x 10 - 200) / 2 = -85 -> 0; (3 x 20 - 100) / 2 = -20 -> 0; (3 x 30 - 50) / 2 = 20.
    EXPECT_EQ(image.pixel(1, 1), qRgba(0, 0, 20, 77));
    // (3 x 10 - 10) / 2 = 10, (60 - 20) / 2 = 20, (90 - 30) / 2 = 30.
    EXPECT_EQ(image.pixel(2, 2), qRgba(10, 20, 30, 77));
    // Truncation towards zero: (3 x 10 - 10 - 1) / 2 = 9.5 -> 9 where the neighbour is 11.
    QImage odd = filledImage(3, 3, qRgb(10, 10, 10));
    odd.setPixel(0, 1, qRgb(11, 11, 11));
    fnConvolve3x3({0, 0, 0, -1, 3, 0, 0, 0, 0}, 2, odd);
    // The sum is 30 - 11 = 19, and half of it is 9.5; expecting 9 rules out rounding up to 10.
    EXPECT_EQ(qRed(odd.pixel(1, 1)), 9);
}

TEST(BitmapFilters, ConvolveTakesDivisorZeroAsOne)
{
    QImage image = filledImage(3, 3, qRgb(40, 50, 60));
    // Taken as 1, the divisor leaves the doubled centre: 2 x 40 = 80, 2 x 50 = 100, 2 x 60 = 120.
    fnConvolve3x3({0, 0, 0, 0, 2, 0, 0, 0, 0}, 0, image);
    EXPECT_EQ(image.pixel(1, 1), qRgb(80, 100, 120));
}

TEST(BitmapFilters, UnsharpMaskWithAmountZeroCopiesTheSource)
{
    const QImage source = patternImage(6, 6, QImage::Format_ARGB32);
    // Starts with another size and colour, so equality with the source shows that the target was
    // replaced as a whole.
    QImage target = filledImage(2, 2, qRgb(0, 0, 0));
    fnUnsharpMask(&target, &source, 0.0);
    EXPECT_EQ(target, source);
}

TEST(BitmapFilters, UnsharpMaskSteepensAnEdgeAndKeepsAlpha)
{
    // A vertical edge: columns 0-2 dark grey, columns 3-5 light grey.
    QImage image = filledImage(6, 5, qRgba(100, 100, 100, 200));
    for (int y = 0; y < 5; ++y)
        for (int x = 3; x < 6; ++x)
            image.setPixel(x, y, qRgba(150, 150, 150, 200));
    // Same bitmap as target and source. The blur at (2, 2) is (100 x 12 + 150 x 4) / 16 = 112 and at
    // (3, 2) (100 x 4 + 150 x 12) / 16 = 137, both truncated; so the dark side gets
    // 100 + 2 x (100 - 112) = 76 and the light side 150 + 2 x (150 - 137) = 176.
    fnUnsharpMask(&image, &image, 2.0);
    EXPECT_EQ(image.pixel(2, 2), qRgba(76, 76, 76, 200));
    EXPECT_EQ(image.pixel(3, 2), qRgba(176, 176, 176, 200));
    // Border pixels are not blurred, so they do not move; far from the edge nothing changes.
    EXPECT_EQ(image.pixel(0, 0), qRgba(100, 100, 100, 200));
    // The pixel at (1, 2) sees columns 0 to 2 only, all 100, so its blur equals itself and the
    // difference is zero.
    EXPECT_EQ(image.pixel(1, 2), qRgba(100, 100, 100, 200));

    // A huge amount clamps rather than wrapping.
    fnUnsharpMask(&image, &image, 1e12);
    // The second pass works on the sharpened picture. The blur at (2, 2) is (100 x 4 + 76 x 8 +
    // 176 x 4) / 16 = 107, above 76, so the huge amount drives it to 0. At (3, 2) it is (76 x 4 +
    // 176 x 8 + 150 x 4) / 16 = 144, below 176, so that side goes to 255.
    EXPECT_EQ(image.pixel(2, 2), qRgba(0, 0, 0, 200));
    EXPECT_EQ(image.pixel(3, 2), qRgba(255, 255, 255, 200));

    fnUnsharpMask(nullptr, &image, 1.0);
    fnUnsharpMask(&image, nullptr, 1.0);
}

TEST(BitmapFilters, BlendWeighsTheChannels)
{
    // The weighted sum is divided by the sum of the weights and truncated: (200 x 70 + 100 x 30) /
    // 100 = 170, 17850 / 100 gives 178 and 7650 / 100 gives 76.
    EXPECT_EQ(fnCMBWeightedByte(200, 70, 100, 30), 170);
    EXPECT_EQ(fnCMBWeightedByte(255, 70, 0, 30), 178);
    EXPECT_EQ(fnCMBWeightedByte(0, 70, 255, 30), 76);
    // Weights that do not keep the result in range are clamped, not wrapped.
    EXPECT_EQ(fnCMBWeightedByte(255, 3, 0, -1), 255);
    // Here (0 x 3 - 255) / 2 is about -127, which becomes 0; the case before it gives 765 / 2,
    // about 382, which becomes 255.
    EXPECT_EQ(fnCMBWeightedByte(0, 3, 255, -1), 0);

    const QImage a = filledImage(4, 3, qRgb(200, 0, 255), kBitmap24Format);
    const QImage b = filledImage(4, 3, qRgb(100, 255, 0), kBitmap24Format);
    QImage target;
    ASSERT_TRUE(fnCMB(target, a, 70, b, 30));
    EXPECT_EQ(target.format(), kBitmap24Format);
    EXPECT_EQ(target.size(), a.size());
    // The last pixel of the last row repeats the three sums above, one per channel: red 170, green
    // 76, blue 178.
    EXPECT_EQ(target.pixel(3, 2), qRgb(170, 76, 178));
}

TEST(BitmapFilters, BlendRefusesWrongFormatsAndSizesWithAMessage)
{
    const QImage good = filledImage(4, 3, qRgb(1, 2, 3), kBitmap24Format);
    const QImage wide = filledImage(5, 3, qRgb(1, 2, 3), kBitmap24Format);
    const QImage deep = filledImage(4, 3, qRgb(1, 2, 3), kBitmap32Format);
    const QImage kept = filledImage(1, 1, qRgb(9, 9, 9), kBitmap24Format);
    const struct {
        const QImage& first;
        const QImage& second;
        const char* message;
    } cases[] = {
        {deep, good, "Error fnCMB pf24fit"},
        {good, deep, "Error fnCMB pf24fit"},
        {good, wide, "Error fnCMB dimension"},
    };
    for (const auto& c : cases) {
        // A new recorder per round, so the expected list holds exactly the one message of this
        // refusal.
        TScopedMessageRecorder recorder;
        QImage target = kept;
        EXPECT_FALSE(fnCMB(target, c.first, 70, c.second, 30));
        EXPECT_EQ(recorder.Texts(), std::vector<std::string> {c.message});
        // A refused blend must not even resize the target, which still has its single pixel.
        EXPECT_EQ(target, kept);
    }
}

TEST(BitmapFilters, BlendWithWeightsSummingToZeroOnlySizesTheTarget)
{
    const QImage a = filledImage(4, 3, qRgb(200, 0, 255), kBitmap24Format);
    QImage target;
    // The weights 5 and -5 add up to 0, which cannot serve as a divisor. The call still succeeds,
    // but the pixel values are not checked and should not be relied on.
    EXPECT_TRUE(fnCMB(target, a, 5, a, -5));
    EXPECT_EQ(target.size(), a.size());
    EXPECT_EQ(target.format(), kBitmap24Format);
}

TEST(BitmapFilters, MirrorFlipsRowsAndColumns)
{
    for (const QImage::Format format : {kBitmap24Format, QImage::Format_RGB888}) {
        // Five pixels of three bytes make 15 bytes, while QImage pads each row to a multiple of
        // four, here 16. A mirror that ignored the padding would shift the rows.
        const QImage source = patternImage(5, 3, format);
        QImage vertical;
        // The first flag swaps columns, the second swaps rows.
        ASSERT_TRUE(fnMirrorBitmap(false, true, source, vertical));
        QImage horizontal;
        ASSERT_TRUE(fnMirrorBitmap(true, false, source, horizontal));
        QImage both;
        ASSERT_TRUE(fnMirrorBitmap(true, true, source, both));
        for (const QImage* image : {&vertical, &horizontal, &both}) {
            EXPECT_EQ(image->size(), source.size());
            EXPECT_EQ(image->format(), format);
        }
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x) {
                // Row y lands in row 2 - y and column x in column 4 - x, so the middle row and the
                // middle column stay in place.
                EXPECT_EQ(vertical.pixel(x, 2 - y), source.pixel(x, y));
                EXPECT_EQ(horizontal.pixel(4 - x, y), source.pixel(x, y));
                EXPECT_EQ(both.pixel(4 - x, 2 - y), source.pixel(x, y));
            }
        }
    }
}

TEST(BitmapFilters, MirrorRefusesAnythingButTwentyFourBits)
{
    QImage target = filledImage(1, 1, qRgb(9, 9, 9), kBitmap24Format);
    const QImage kept = target;
    EXPECT_FALSE(fnMirrorBitmap(false, true, patternImage(4, 4, kBitmap32Format), target));
    // A null image has no 24-bit format either and is refused the same way, with the target left
    // alone.
    EXPECT_FALSE(fnMirrorBitmap(false, true, QImage(), target));
    EXPECT_EQ(target, kept);
}

} // namespace
