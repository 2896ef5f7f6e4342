/*
 * Computes repeatable noise and offers two drawing helpers. The noise is built in layers: a hash
 * gives each lattice point a fixed value, fnValueNoise blends the four points around a position,
 * and fnFractalNoise sums ever finer layers of that. No state is kept, so equal arguments give
 * equal results.
 */
#include "art/art_paint.h"

#include <algorithm>
#include <cmath>

namespace {

std::uint32_t latticeHash(int x, int y, std::uint32_t seed)
{
    std::uint32_t h = seed ^ (static_cast<std::uint32_t>(x) * 0x27d4eb2dU)
        ^ (static_cast<std::uint32_t>(y) * 0x165667b1U);
    h ^= h >> 15;
    h *= 0x2c1b3c6dU;
    h ^= h >> 12;
    h *= 0x297a2d39U;
    h ^= h >> 15;
    return h;
}

double latticeValue(int x, int y, std::uint32_t seed, int periodX, int periodY)
{
    if (periodX > 0) {
        // The remainder of a negative number is negative in C++, hence the second step: with a
        // period of 8, -1 gives -1, then 7, so cell -1 matches cell 7.
        x = ((x % periodX) + periodX) % periodX;
    }
    if (periodY > 0) {
        y = ((y % periodY) + periodY) % periodY;
    }
    // The upper 24 bits divided by 2^24 give a value from 0 to just below 1.
    return static_cast<double>(latticeHash(x, y, seed) >> 8) / static_cast<double>(1 << 24);
}

double smooth(double t)
{
    // Maps 0 to 0, 0.5 to 0.5 and 1 to 1 with no slope at either end, so neighbouring cells join
    // without a visible crease.
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

} // namespace

double fnValueNoise(double x, double y, std::uint32_t seed, int periodX, int periodY)
{
    // A plain cast would round towards zero; floor puts -0.3 in cell -1 with a fraction of 0.7.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double tx = smooth(x - fx);
    const double ty = smooth(y - fy);
    const double a = latticeValue(ix, iy, seed, periodX, periodY);
    const double b = latticeValue(ix + 1, iy, seed, periodX, periodY);
    const double c = latticeValue(ix, iy + 1, seed, periodX, periodY);
    const double d = latticeValue(ix + 1, iy + 1, seed, periodX, periodY);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double fnFractalNoise(double x, double y, std::uint32_t seed, int octaves, int periodX, int periodY)
{
    double sum = 0.0;
    double weight = 1.0;
    double total = 0.0;
    for (int octave = 0; octave < octaves; ++octave) {
        // Each octave gets its own seed; otherwise the layers would repeat the same lattice values
        // at different scales.
        sum += weight
            * fnValueNoise(x, y, seed + static_cast<std::uint32_t>(octave) * 7919U, periodX, periodY);
        total += weight;
        weight *= 0.5;
        x *= 2.0;
        y *= 2.0;
        // The periods grow with the coordinates, so the tile keeps its size: 8 cells become 16
        // half-sized ones. A period of 0 stays 0.
        periodX *= 2;
        periodY *= 2;
    }
    return sum / total;
}

QColor fnMixArtColour(const QColor& a, const QColor& b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
        static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
        static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
        static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QImage fnRenderDesign(
    QSize pixels, QSizeF logical, const QColor& base, const std::function<void(QPainter&)>& draw)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(base);
    QPainter painter(&image);
    painter.setRenderHints(
        QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    // Each axis has its own scale, so a different aspect ratio stretches the design. A logical
    // width of 146 drawn 73 pixels wide is scaled by 0.5.
    painter.scale(pixels.width() / logical.width(), pixels.height() / logical.height());
    draw(painter);
    painter.end();
    return image;
}
