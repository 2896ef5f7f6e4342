/*
 * Resizes 32-bit bitmaps by blending source pixels first down the columns and then along the
 * width. fnResample32 builds one weight table per axis; for each target row resampleColumn then
 * sums source rows into a float row as wide as the source, and resampleRow turns that row into
 * target pixels. Values stay in floats between the two passes, so they are rounded once. The other
 * public routines wrap this with a kernel chosen by number, and two of them work on a 32-bit copy
 * and convert the result to a pixel format picked at the start.
 */
#include "foundation/resample.h"

#include "foundation/bitmap_filters.h"
#include "foundation/files.h"

#include <QSysInfo>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// The picture is resampled one byte channel at a time in memory order; only the premultiplied
// layout needs to know which byte holds alpha.
constexpr int kAlphaByte = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? 3 : 0;

// Half the kernel's width in source pixels before any widening. It must match the cut-offs in
// kernelValue, or buildTaps would leave out taps that carry weight.
double kernelRadius(TResampleKernel kernel)
{
    switch (kernel) {
    case TResampleKernel::Lanczos:
        return 3.0;
    case TResampleKernel::Linear:
        return 1.0;
    case TResampleKernel::Box:
        return 0.5;
    }
    return 0.5;
}

double sinc(double x)
{
    // The quotient below would be 0/0 here; 1 is its limit.
    if (x == 0.0)
        return 1.0;
    const double px = std::numbers::pi * x;
    return std::sin(px) / px;
}

// Expects the distance in units of the unwidened kernel. The values need not add up to 1, since
// buildTaps divides by their sum.
double kernelValue(TResampleKernel kernel, double x)
{
    const double distance = std::abs(x);
    switch (kernel) {
    case TResampleKernel::Lanczos:
        return distance < 3.0 ? sinc(x) * sinc(x / 3.0) : 0.0;
    case TResampleKernel::Linear:
        return distance < 1.0 ? 1.0 - distance : 0.0;
    case TResampleKernel::Box:
        // Both ends count, so a centre exactly between two pixels averages them: going from 2
        // pixels to 3, the middle target pixel has its centre at 0.5 and takes half of each.
        return distance <= 0.5 ? 1.0 : 0.0;
    }
    return 0.0;
}

// The weights of one axis: for every target index a run of source indexes starting at first[i]
// with count[i] normalised weights stored at i * stride. Taps beyond the edges are folded onto the
// edge pixel, so every run lies inside the source.
struct AxisTaps {
    std::vector<int> first;
    std::vector<int> count;
    std::vector<float> weights;
    int stride = 0;
};

AxisTaps buildTaps(int sourceSize, int targetSize, TResampleKernel kernel)
{
    const double scale = static_cast<double>(targetSize) / sourceSize;
    const double widen = scale < 1.0 ? 1.0 / scale : 1.0;
    const double radius = kernelRadius(kernel) * widen;
    AxisTaps taps;
    // The indexes from low to high number at most ceil(2 * radius) + 2, and folding keeps a run
    // from being longer than the source. Halving with the linear kernel gives radius 2, so up to 6
    // slots.
    taps.stride = std::min(static_cast<int>(std::ceil(2.0 * radius)) + 2, sourceSize);
    taps.first.resize(static_cast<std::size_t>(targetSize));
    taps.count.resize(static_cast<std::size_t>(targetSize));
    taps.weights.assign(static_cast<std::size_t>(targetSize) * static_cast<std::size_t>(taps.stride), 0.0F);
    std::vector<double> run(static_cast<std::size_t>(taps.stride));
    for (int i = 0; i < targetSize; ++i) {
        // Pixel centres are mapped, not left edges: from 4 pixels to 2, target 0 lands at 0.5,
        // midway between source pixels 0 and 1.
        const double centre = (i + 0.5) / scale - 0.5;
        const int low = static_cast<int>(std::floor(centre - radius));
        const int high = static_cast<int>(std::ceil(centre + radius));
        const int first = std::clamp(low, 0, sourceSize - 1);
        std::fill(run.begin(), run.end(), 0.0);
        double sum = 0.0;
        for (int j = low; j <= high; ++j) {
            const double weight = kernelValue(kernel, (j - centre) / widen);
            // Added rather than assigned, because several folded taps can share one edge slot.
            run[static_cast<std::size_t>(std::clamp(j, 0, sourceSize - 1) - first)] += weight;
            sum += weight;
        }
        // With no weight at all, the division by the sum would give NaN, so the nearest pixel
        // takes everything.
        if (sum == 0.0) {
            const int nearest = std::clamp(static_cast<int>(std::lround(centre)), 0, sourceSize - 1);
            run[static_cast<std::size_t>(nearest - first)] = 1.0;
            sum = 1.0;
        }
        int begin = 0;
        int end = std::clamp(high, 0, sourceSize - 1) - first + 1;
        // Zero weights at both ends are trimmed to save work, but one tap stays, since
        // resampleColumn reads the first weight without checking the count.
        while (begin < end - 1 && run[static_cast<std::size_t>(begin)] == 0.0)
            ++begin;
        while (end - 1 > begin && run[static_cast<std::size_t>(end - 1)] == 0.0)
            --end;
        const auto index = static_cast<std::size_t>(i);
        taps.first[index] = first + begin;
        taps.count[index] = end - begin;
        // The weights are moved to the start of the slot to match the trimmed first index.
        // Dividing by the sum makes them total 1, so a flat area keeps its value: halving with the
        // box kernel turns 1 and 1 into 0.5 and 0.5.
        float* weights = &taps.weights[index * static_cast<std::size_t>(taps.stride)];
        for (int k = begin; k < end; ++k)
            weights[k - begin] = static_cast<float>(run[static_cast<std::size_t>(k)] / sum);
    }
    return taps;
}

// Clamping comes before the conversion because a Lanczos sum can leave 0..255. Adding 0.5 rounds
// to the nearest value, and 255.5 still truncates to 255.
uchar toChannel(float value)
{
    return static_cast<uchar>(std::clamp(value, 0.0F, 255.0F) + 0.5F);
}

// Sums the source rows of one target row into a row of floats (four channels per pixel).
void resampleColumn(const QImage& source, const AxisTaps& taps, int y, std::vector<float>& row)
{
    const auto index = static_cast<std::size_t>(y);
    const float* weights = &taps.weights[index * static_cast<std::size_t>(taps.stride)];
    const std::size_t channels = row.size();
    const uchar* pixels = source.constScanLine(taps.first[index]);
    // The first tap overwrites the row, which still holds the sums of the previous target row.
    for (std::size_t k = 0; k < channels; ++k)
        row[k] = weights[0] * static_cast<float>(pixels[k]);
    for (int t = 1; t < taps.count[index]; ++t) {
        const float weight = weights[t];
        pixels = source.constScanLine(taps.first[index] + t);
        for (std::size_t k = 0; k < channels; ++k)
            row[k] += weight * static_cast<float>(pixels[k]);
    }
}

// Resamples one row of floats along the width into a target scanline.
void resampleRow(const std::vector<float>& row, const AxisTaps& taps, bool premultiplied, uchar* out)
{
    const int width = static_cast<int>(taps.first.size());
    for (int x = 0; x < width; ++x) {
        const auto index = static_cast<std::size_t>(x);
        const float* weights = &taps.weights[index * static_cast<std::size_t>(taps.stride)];
        const float* pixel = &row[static_cast<std::size_t>(taps.first[index]) * 4];
        float sum[4] = {0.0F, 0.0F, 0.0F, 0.0F};
        for (int t = 0; t < taps.count[index]; ++t, pixel += 4) {
            const float weight = weights[t];
            for (int c = 0; c < 4; ++c)
                sum[c] += weight * pixel[c];
        }
        uchar* target = out + 4 * x;
        for (int c = 0; c < 4; ++c)
            target[c] = toChannel(sum[c]);
        // This waits until all four bytes are rounded, as the limit is the final alpha byte: a
        // colour of 104 with alpha 100 becomes 100.
        if (premultiplied) {
            // A kernel with negative lobes may overshoot; a colour above its alpha is not a valid
            // premultiplied pixel.
            for (int c = 0; c < 4; ++c)
                target[c] = std::min(target[c], target[kAlphaByte]);
        }
    }
}

TResampleKernel kernelOfNumber(int kernelNumber)
{
    switch (kernelNumber) {
    case 0:
        return TResampleKernel::Lanczos;
    case 1:
        return TResampleKernel::Linear;
    case 2:
        return TResampleKernel::Box;
    default:
        fnShowInfoMessage("Stretch Filter not found: " + std::to_string(kernelNumber));
        return TResampleKernel::Box;
    }
}

} // namespace

QImage fnResample32(const QImage& source, int width, int height, TResampleKernel kernel)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    QImage picture = source;
    fnEnsureBitmap32(picture);
    const QImage::Format format = picture.isNull() ? kBitmap32Format : picture.format();
    QImage target(width, height, format);
    // Leaving here also keeps a target size of 0 away from buildTaps, which divides by the scale.
    if (target.isNull())
        return target;
    // An empty source has no size to divide by in buildTaps.
    if (picture.isNull()) {
        target.fill(0);
        return target;
    }
    const AxisTaps across = buildTaps(picture.width(), width, kernel);
    const AxisTaps down = buildTaps(picture.height(), height, kernel);
    const bool premultiplied = format == QImage::Format_ARGB32_Premultiplied;
    std::vector<float> row(static_cast<std::size_t>(picture.width()) * 4);
    for (int y = 0; y < height; ++y) {
        resampleColumn(picture, down, y, row);
        resampleRow(row, across, premultiplied, target.scanLine(y));
    }
    return target;
}

void fnStretchBitmap32(int width, int height, QImage& bitmap, int kernelNumber)
{
    QImage resized = fnResample32(bitmap, width, height, kernelOfNumber(kernelNumber));
    // A null result for a positive size means the allocation failed, so the bitmap is kept. For a
    // size of 0 or less, null is the proper result and empties the bitmap.
    if (resized.isNull() && width > 0 && height > 0)
        return;
    bitmap = resized;
}

void fnResizeBitmapSharpen(int width, int height, QImage& bitmap, int kernelNumber, double amount)
{
    const QImage::Format format = bitmap.isNull() ? kBitmap24Format : bitmap.format();
    QImage work = bitmap;
    fnEnsureBitmap32(work);
    // At equal size the kernel number is not looked at, so an unknown one shows no message.
    if (work.width() != width || work.height() != height)
        fnStretchBitmap32(width, height, work, kernelNumber);
    // Sharpening follows the resize, so it acts on the pixels at their new size.
    if (amount != 0.0)
        fnUnsharpMask(&work, &work, amount);
    bitmap = work.convertToFormat(format);
}

void fnResizeBitmapInto(int width, int height, const QImage& source, QImage& target, int kernelNumber)
{
    // Chosen before the target is overwritten; 24-bit is used when both bitmaps are null.
    const QImage::Format format = !target.isNull() ? target.format()
        : source.isNull()                          ? kBitmap24Format
                                                   : source.format();
    QImage work = source;
    fnEnsureBitmap32(work);
    if (work.width() != width || work.height() != height)
        fnStretchBitmap32(width, height, work, kernelNumber);
    target = work.convertToFormat(format);
}
