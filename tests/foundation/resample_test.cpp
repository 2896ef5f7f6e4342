/*
 * Tests picture resizing mostly through properties that must hold for each kernel: a flat colour
 * stays flat, a checkerboard averages to grey and corner colours survive enlargement. The
 * functions built on fnResample32 are then checked against a direct call of it, so a change in the
 * resampler moves both sides together. Those functions take the kernel as a plain number and add a
 * warning for an unknown one, optional sharpening, and the choice of the result's pixel format.
 * Messages are captured by a recorder that has to exist before the call under test.
 */
#include "foundation/resample.h"

#include "bitmap_test_images.h"
#include "foundation/bitmap_filters.h"
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr TResampleKernel kAllKernels[]
    = {TResampleKernel::Lanczos, TResampleKernel::Linear, TResampleKernel::Box};

// Failure messages show the kernel as its number, since an enum class has no stream output of its
// own.
int kernelIndex(TResampleKernel kernel)
{
    return static_cast<int>(kernel);
}

TEST(Resample, ConstantPictureStaysConstant)
{
    const QRgb colour = qRgba(13, 140, 251, 201);
    // The source is 20 x 17, so these sizes enlarge both ways, shrink both ways or mix the two: 7
    // x 91 narrows while it grows taller, and 101 x 2 does the reverse.
    const QSize sizes[] = {{40, 30}, {7, 91}, {3, 3}, {1, 1}, {101, 2}};
    for (const TResampleKernel kernel : kAllKernels) {
        for (const QSize size : sizes) {
            const QImage result
                = fnResample32(filledImage(20, 17, colour), size.width(), size.height(), kernel);
            ASSERT_EQ(result.size(), size);
            EXPECT_EQ(result.format(), QImage::Format_ARGB32);
            // An exact match in all four channels, alpha included, requires the weights of each
            // output pixel to add up to one. A small error in that sum would shift high values
            // such as 251 first.
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    ASSERT_EQ(result.pixel(x, y), colour) << "kernel " << kernelIndex(kernel) << " size "
                                                          << size.width() << "x" << size.height();
        }
    }
}

TEST(Resample, HalvingACheckerboardGivesGrey)
{
    QImage board(40, 40, QImage::Format_RGB32);
    // Halving puts a 2 x 2 block under each output pixel, with two white and two black pixels: 2 *
    // 255 / 4 = 127.5. As that is no whole number, the tolerance of 1.0 below accepts both 127 and
    // 128.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            board.setPixel(x, y, (x + y) % 2 == 0 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    for (const TResampleKernel kernel : kAllKernels) {
        const QImage half = fnResample32(board, 20, 20, kernel);
        EXPECT_EQ(half.format(), QImage::Format_RGB32);
        // Away from the edges, where the repeated edge pixels unbalance the kernel.
        for (int y = 3; y < 17; ++y) {
            for (int x = 3; x < 17; ++x) {
                const QRgb pixel = half.pixel(x, y);
                EXPECT_NEAR(qRed(pixel), 127.5, 1.0) << kernelIndex(kernel) << " at " << x << "," << y;
                EXPECT_EQ(qRed(pixel), qGreen(pixel));
                EXPECT_EQ(qRed(pixel), qBlue(pixel));
            }
        }
    }
}

TEST(Resample, EnlargingKeepsTheCornerColours)
{
    // Four quadrants of 4 x 4 pixels, each of its own colour.
    const QRgb corners[] = {qRgb(250, 10, 10), qRgb(10, 250, 10), qRgb(10, 10, 250), qRgb(200, 200, 40)};
    QImage quadrants(8, 8, QImage::Format_RGB32);
    // Integer division picks the quadrant: pixel (5, 2) gives 0 * 2 + 1 = 1, the top-right colour.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            quadrants.setPixel(x, y, corners[(y / 4) * 2 + x / 4]);
    for (const TResampleKernel kernel : kAllKernels) {
        // One size is a whole multiple of 8, the other scales by 1.625 across and 3.625 down, so
        // sample positions fall unevenly between source pixels.
        for (const QSize size : {QSize(24, 24), QSize(13, 29)}) {
            const QImage large = fnResample32(quadrants, size.width(), size.height(), kernel);
            const int right = size.width() - 1;
            const int bottom = size.height() - 1;
            // The match is exact, not approximate, which holds as long as the source pixels
            // weighted at a corner all come from that corner's quadrant.
            EXPECT_EQ(large.pixel(0, 0), corners[0]) << kernelIndex(kernel);
            EXPECT_EQ(large.pixel(right, 0), corners[1]) << kernelIndex(kernel);
            EXPECT_EQ(large.pixel(0, bottom), corners[2]) << kernelIndex(kernel);
            EXPECT_EQ(large.pixel(right, bottom), corners[3]) << kernelIndex(kernel);
        }
    }
}

TEST(Resample, SameSizeLanczosAndBoxKeepThePicture)
{
    const QImage picture = patternImage(23, 17, QImage::Format_ARGB32);
    // At equal size each output pixel is centred on one source pixel. The Lanczos and linear
    // weights are zero at every other whole-pixel distance, so the picture must come back bit for
    // bit.
    EXPECT_EQ(fnResample32(picture, 23, 17, TResampleKernel::Lanczos), picture);
    EXPECT_EQ(fnResample32(picture, 23, 17, TResampleKernel::Box), picture);
    EXPECT_EQ(fnResample32(picture, 23, 17, TResampleKernel::Linear), picture);
}

TEST(Resample, PremultipliedPicturesStayValid)
{
    // A hard edge between opaque white and transparent black makes the Lanczos lobes overshoot.
    QImage edge(12, 12, QImage::Format_ARGB32_Premultiplied);
    edge.fill(Qt::transparent);
    for (int y = 0; y < 12; ++y)
        for (int x = 6; x < 12; ++x)
            edge.setPixel(x, y, qRgba(255, 255, 255, 255));
    const QImage large = fnResample32(edge, 31, 31, TResampleKernel::Lanczos);
    ASSERT_EQ(large.format(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 31; ++y) {
        for (int x = 0; x < 31; ++x) {
            const QRgb pixel = large.pixel(x, y);
            // In premultiplied form a colour channel may not exceed alpha. Checking red is enough
            // because white and transparent black both have three equal channels.
            ASSERT_LE(qRed(pixel), qAlpha(pixel)) << x << "," << y;
        }
    }
}

TEST(Resample, DegenerateSizesGiveEmptyOrBlankPictures)
{
    const QImage picture = patternImage(5, 5);
    // A zero or negative target size yields a null picture, whereas a null source still yields one
    // of the requested size, filled with transparent black.
    EXPECT_TRUE(fnResample32(picture, 0, 5, TResampleKernel::Lanczos).isNull());
    EXPECT_TRUE(fnResample32(picture, 5, -3, TResampleKernel::Box).isNull());
    const QImage fromNothing = fnResample32(QImage(), 3, 2, TResampleKernel::Linear);
    ASSERT_EQ(fromNothing.size(), QSize(3, 2));
    EXPECT_EQ(fromNothing.pixel(2, 1), 0u);
    // A picture of three bytes per pixel is resampled as a 32-bit one.
    const QImage converted
        = fnResample32(patternImage(4, 4, QImage::Format_RGB888), 8, 8, TResampleKernel::Box);
    EXPECT_EQ(converted.format(), kBitmap32Format);
}

TEST(Resample, StretchWithUnknownKernelWarnsAndStillResizes)
{
    TScopedMessageRecorder recorder;
    QImage bitmap = patternImage(10, 6, QImage::Format_ARGB32);
    // Computed before the call, because fnStretchBitmap32 replaces the bitmap it is given. The
    // comparison also shows that an unknown kernel number falls back to Box.
    QImage expected = fnResample32(bitmap, 20, 12, TResampleKernel::Box);
    fnStretchBitmap32(20, 12, bitmap, 3);
    EXPECT_EQ(recorder.Texts(), std::vector<std::string> {"Stretch Filter not found: 3"});
    EXPECT_EQ(bitmap, expected);

    // Without clearing, the warning from the first call would still be listed and hide whether
    // kernel number 0 is accepted silently.
    recorder.Clear();
    fnStretchBitmap32(5, 3, bitmap, 0);
    EXPECT_TRUE(recorder.Texts().empty());
    EXPECT_EQ(bitmap.size(), QSize(5, 3));
}

TEST(Resample, ResizeSharpenKeepsTheFormatAndSkipsWorkNotAskedFor)
{
    TScopedMessageRecorder recorder;
    const QImage source = patternImage(30, 20, QImage::Format_RGB888);

    // The same size and no sharpening: the picture is untouched, the kernel never consulted.
    QImage same = source;
    fnResizeBitmapSharpen(30, 20, same, 7, 0.0);
    EXPECT_EQ(same, source);
    EXPECT_TRUE(recorder.Texts().empty());

    QImage smaller = source;
    fnResizeBitmapSharpen(15, 10, smaller, 0, 0.7);
    EXPECT_EQ(smaller.size(), QSize(15, 10));
    EXPECT_EQ(smaller.format(), QImage::Format_RGB888);
    // The expected picture repeats the steps in order: resize at 32 bits, sharpen at 32 bits, then
    // convert back to three bytes per pixel. Converting earlier could round differently.
    QImage expected = fnResample32(source, 15, 10, TResampleKernel::Lanczos);
    fnUnsharpMask(&expected, &expected, 0.7);
    EXPECT_EQ(smaller, expected.convertToFormat(QImage::Format_RGB888));
}

TEST(Resample, ResizeIntoLeavesTheSourceAndKeepsTheTargetFormat)
{
    const QImage source = patternImage(30, 20, kBitmap24Format);
    // A deep copy is needed here: a plain assignment would share the pixel data, and a write into
    // the source's buffer could then change both and go unnoticed.
    const QImage copy = source.copy();

    QImage nullTarget;
    fnResizeBitmapInto(12, 9, source, nullTarget, 1);
    EXPECT_EQ(nullTarget.size(), QSize(12, 9));
    EXPECT_EQ(nullTarget.format(), kBitmap24Format);

    // The 1 x 1 picture shows that an existing target gives up its size but keeps its format,
    // while the null target above takes the source's format.
    QImage deepTarget = filledImage(1, 1, 0, kBitmap32Format);
    fnResizeBitmapInto(12, 9, source, deepTarget, 1);
    EXPECT_EQ(deepTarget.format(), kBitmap32Format);
    EXPECT_EQ(
        deepTarget, fnResample32(source, 12, 9, TResampleKernel::Linear).convertToFormat(kBitmap32Format));
    EXPECT_EQ(source, copy);
}

} // namespace
