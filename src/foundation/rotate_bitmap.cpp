#include "foundation/rotate_bitmap.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>

namespace {

// Sine and cosine are carried in 16.16 fixed point, so a turn by a multiple of 90 degrees has
// exact coefficients (0 and +-65536) and moves every pixel without rounding.
constexpr int kFixedShift = 16;
constexpr double kFixedOne = 65536.0;

std::int64_t fixedToInt(std::int64_t value)
{
    return value >> kFixedShift;
}

} // namespace

bool fnRotateBitmap(const QImage& source, const QColor& background, QImage& target, double angle)
{
    // The angle is brought into (-360, 360) keeping its sign, as a fraction of a whole turn.
    const double theta = std::fmod(angle, 360.0);
    const double radians = -theta * std::numbers::pi / 180.0;
    const std::int64_t sine = static_cast<std::int64_t>(std::trunc(std::sin(radians) * kFixedOne));
    const std::int64_t cosine = static_cast<std::int64_t>(std::trunc(std::cos(radians) * kFixedOne));

    const std::int64_t width = source.width();
    const std::int64_t height = source.height();
    const std::int64_t cx = width / 2;
    const std::int64_t cy = height / 2;
    const std::int64_t newWidth = fixedToInt(std::llabs(cosine) * width + std::llabs(sine) * height);
    const std::int64_t newHeight = fixedToInt(std::llabs(sine) * width + std::llabs(cosine) * height);

    // The centre of an even extent lies between two pixels; these shifts put it where the exact
    // turns need it. A quarter turn clockwise is asked for as -90 or as 270, and both must give the
    // same picture, so the shifts are keyed by the turn itself, not by how it was written.
    const bool straight = theta == 0.0;
    const bool quarterClockwise = theta == -90.0 || theta == 270.0;
    const bool quarterCounterClockwise = theta == 90.0 || theta == -270.0;
    std::int64_t hx = newWidth / 2;
    if (newWidth % 2 == 0 && (straight || quarterClockwise))
        --hx;
    std::int64_t hy = newHeight / 2;
    if (newHeight % 2 == 0 && (straight || quarterCounterClockwise))
        --hy;

    const bool withAlpha = source.hasAlphaChannel();
    const QImage pixels = source.convertToFormat(withAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const QRgb fill = withAlpha ? background.rgba() : background.rgb();
    QImage turned(static_cast<int>(newWidth), static_cast<int>(newHeight),
        withAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (turned.isNull()) {
        target = turned;
        return true;
    }

    // The walk runs over the target with (u, v) measured from its centre, v growing upwards, and
    // maps each pixel back onto the source, where sy counts rows from the bottom.
    for (int row = 0; row < turned.height(); ++row) {
        const std::int64_t v = hy - row;
        QRgb* out = reinterpret_cast<QRgb*>(turned.scanLine(row));
        for (int column = 0; column < turned.width(); ++column) {
            const std::int64_t u = hx - (newWidth - 1 - column);
            const std::int64_t sx = fixedToInt(u * cosine - v * sine) + cx;
            const std::int64_t sy = fixedToInt(u * sine + v * cosine) + cy;
            if (sx >= 0 && sx < width && sy >= 0 && sy < height) {
                const auto* line
                    = reinterpret_cast<const QRgb*>(pixels.constScanLine(static_cast<int>(height - 1 - sy)));
                out[column] = line[sx];
            } else {
                out[column] = fill;
            }
        }
    }
    target = turned;
    return true;
}
