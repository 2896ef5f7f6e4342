#include "foundation/resample.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

// A scalable card sheet is 5 x 12 cells at the largest card size (146 x 198); loading a set at
// another size resamples the whole sheet to 5 x 12 cells of that size, here "B" (71 x 96).
constexpr int kSheetColumns = 5;
constexpr int kSheetRows = 12;
const QSize kLargestCard(146, 198);
const QSize kCardB(71, 96);

// A sheet with detail in every pixel, so no part of the work can be skipped.
QImage cardSheet()
{
    QImage sheet(
        kSheetColumns * kLargestCard.width(), kSheetRows * kLargestCard.height(), QImage::Format_RGB32);
    for (int y = 0; y < sheet.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(sheet.scanLine(y));
        for (int x = 0; x < sheet.width(); ++x)
            line[x] = qRgb((x * 7 + y) % 256, (x ^ y) % 256, (x * y) % 256);
    }
    return sheet;
}

void lanczosSheetToSizeB(benchmark::State& state)
{
    const QImage sheet = cardSheet();
    for (auto _ : state) {
        QImage resized = fnResample32(
            sheet, kSheetColumns * kCardB.width(), kSheetRows * kCardB.height(), TResampleKernel::Lanczos);
        benchmark::DoNotOptimize(resized.constBits());
    }
}
BENCHMARK(lanczosSheetToSizeB)->Unit(benchmark::kMillisecond);

// The whole load step of a scalable set: the decoded 24-bit sheet resampled and sharpened.
void resizeAndSharpenSheetToSizeB(benchmark::State& state)
{
    const QImage sheet = cardSheet();
    for (auto _ : state) {
        QImage bitmap = sheet;
        fnResizeBitmapSharpen(kSheetColumns * kCardB.width(), kSheetRows * kCardB.height(), bitmap, 0, 0.7);
        benchmark::DoNotOptimize(bitmap.constBits());
    }
}
BENCHMARK(resizeAndSharpenSheetToSizeB)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
