/*
 * Filters and combines images one scan line at a time, reading and writing pixels as QRgb rows.
 * The convolution and the unsharp mask first bring their image to a 32-bit layout, while the
 * weighted blend and the mirroring refuse anything that is not 24-bit. The unsharp mask gets its
 * blurred copy from the convolution. The unsharp mask, the blend and the mirroring build their
 * result in a local image and assign it to the target last, so the target may also be a source and
 * keeps its pixels on failure.
 */
#include "foundation/bitmap_filters.h"

#include "foundation/files.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The red, green and blue channels of a 32-bit pixel, read and written through QRgb so the byte
// order of the machine does not matter.
using Channels = std::array<int, 3>;

Channels channelsOf(QRgb pixel)
{
    return {qRed(pixel), qGreen(pixel), qBlue(pixel)};
}

// The const overload reads through constScanLine, which does not detach an image that shares its
// pixels.
const QRgb* row32(const QImage& image, int y)
{
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

// scanLine detaches a shared image first, so writing through this row leaves other holders of the
// same pixels unchanged.
QRgb* row32(QImage& image, int y)
{
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}

} // namespace

bool fnIsBitmap24(const QImage& bitmap)
{
    return !bitmap.isNull()
        && (bitmap.format() == kBitmap24Format || bitmap.format() == QImage::Format_RGB888);
}

void fnEnsureBitmap32(QImage& bitmap)
{
    if (bitmap.isNull())
        return;
    switch (bitmap.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return;
    default:
        bitmap.convertTo(kBitmap32Format);
    }
}

int fnClampChannel(int value)
{
    return std::clamp(value, 0, 255);
}

void fnCopyBitmap32(TBitmap32* target, const TBitmap32* source, bool copySettings)
{
    if (target == nullptr || source == nullptr || target == source)
        return;
    if (copySettings) {
        target->drawMode = source->drawMode;
        target->masterAlpha = source->masterAlpha;
        target->outerColor = source->outerColor;
    }
    // QImage shares pixel data on assignment; a later write to either image detaches it, so the
    // two bitmaps stay independent.
    target->image = source->image;
}

void fnConvolve3x3(const std::array<int, 9>& kernel, int divisor, QImage& bitmap)
{
    // An image under 3 pixels in either direction has only border pixels. It returns before the
    // conversion and so keeps its format.
    if (bitmap.width() < 3 || bitmap.height() < 3)
        return;
    fnEnsureBitmap32(bitmap);
    // The sums must read unfiltered neighbours, and the row above has already been overwritten in
    // the bitmap by the time it is needed.
    const QImage copy = bitmap.copy();
    const int divideBy = divisor == 0 ? 1 : divisor;
    for (int y = 1; y < bitmap.height() - 1; ++y) {
        const std::array<const QRgb*, 3> rows {row32(copy, y - 1), row32(copy, y), row32(copy, y + 1)};
        QRgb* out = row32(bitmap, y);
        for (int x = 1; x < bitmap.width() - 1; ++x) {
            Channels sum {};
            for (std::size_t k = 0; k < 9; ++k) {
                // k runs through the kernel in row order: k = 5 gives row 1 and column offset 2,
                // the pixel right of the centre at x + 1.
                const QRgb neighbour = rows[k / 3][x - 1 + static_cast<int>(k % 3)];
                sum[0] += kernel[k] * qRed(neighbour);
                sum[1] += kernel[k] * qGreen(neighbour);
                sum[2] += kernel[k] * qBlue(neighbour);
            }
            out[x] = qRgba(fnClampChannel(sum[0] / divideBy), fnClampChannel(sum[1] / divideBy),
                fnClampChannel(sum[2] / divideBy), qAlpha(out[x]));
        }
    }
}

void fnUnsharpMask(QImage* target, const QImage* source, double amount)
{
    if (target == nullptr || source == nullptr)
        return;
    QImage sharp = *source;
    fnEnsureBitmap32(sharp);
    QImage blur = sharp.copy();
    // The weights add up to the divisor 16, so a flat area of 200 stays 200. Border pixels are not
    // blurred, so their difference below is 0 and they come out unsharpened.
    fnConvolve3x3({1, 2, 1, 2, 4, 2, 1, 2, 1}, 16, blur);
    sharp.detach();
    for (int y = 0; y < sharp.height(); ++y) {
        const QRgb* blurred = row32(blur, y);
        QRgb* out = row32(sharp, y);
        for (int x = 0; x < sharp.width(); ++x) {
            const Channels value = channelsOf(out[x]);
            const Channels smooth = channelsOf(blurred[x]);
            Channels result {};
            for (std::size_t c = 0; c < 3; ++c) {
                // The clamp in the real domain keeps an absurd amount from overflowing the integer.
                const double step = std::clamp(std::trunc(amount * (value[c] - smooth[c])), -512.0, 512.0);
                // With amount 1.5, a value of 100 over a blurred 90 gives a step of 15 and a
                // result of 115.
                result[c] = fnClampChannel(value[c] + static_cast<int>(step));
            }
            out[x] = qRgba(result[0], result[1], result[2], qAlpha(out[x]));
        }
    }
    *target = sharp;
}

int fnCMBWeightedByte(int a, int w1, int b, int w2)
{
    const std::int64_t sum = std::int64_t {a} * w1 + std::int64_t {b} * w2;
    const std::int64_t weights = std::int64_t {w1} + w2;
    if (weights == 0)
        return 0;
    // A negative weight can push the quotient out of range: 250 x 3 + 50 x -1 = 700, divided by 2
    // is 350, clamped to 255.
    return static_cast<int>(std::clamp<std::int64_t>(sum / weights, 0, 255));
}

bool fnCMB(QImage& target, const QImage& source1, int weight1, const QImage& source2, int weight2)
{
    if (!fnIsBitmap24(source1) || !fnIsBitmap24(source2)) {
        fnShowInfoMessage("Error fnCMB pf24fit");
        return false;
    }
    if (source1.size() != source2.size()) {
        fnShowInfoMessage("Error fnCMB dimension");
        return false;
    }
    QImage blend(source1.size(), kBitmap24Format);
    if (blend.isNull())
        return false;
    // Weights that cancel out, such as 5 and -5, leave nothing to divide by; the target becomes a
    // black image and the call succeeds.
    if (std::int64_t {weight1} + weight2 == 0) {
        blend.fill(Qt::black);
        target = blend;
        return true;
    }
    // Format_RGB888 packs three bytes to a pixel, so both sources are brought to the four-byte
    // layout that row32 reads.
    const QImage first = source1.convertToFormat(kBitmap24Format);
    const QImage second = source2.convertToFormat(kBitmap24Format);
    for (int y = 0; y < blend.height(); ++y) {
        const QRgb* a = row32(first, y);
        const QRgb* b = row32(second, y);
        QRgb* out = row32(blend, y);
        for (int x = 0; x < blend.width(); ++x) {
            out[x] = qRgb(fnCMBWeightedByte(qRed(a[x]), weight1, qRed(b[x]), weight2),
                fnCMBWeightedByte(qGreen(a[x]), weight1, qGreen(b[x]), weight2),
                fnCMBWeightedByte(qBlue(a[x]), weight1, qBlue(b[x]), weight2));
        }
    }
    target = blend;
    return true;
}

bool fnMirrorBitmap(bool horizontal, bool vertical, const QImage& source, QImage& target)
{
    if (!fnIsBitmap24(source))
        return false;
    QImage mirrored = source.mirrored(horizontal, vertical);
    if (mirrored.isNull())
        return false;
    target = mirrored;
    return true;
}
