#include "art/card_geometry.h"

#include <algorithm>
#include <cmath>

// The design grid is the largest card, so every other size is a reduction of it.
static_assert(kDesignWidth == kCardSizes.front().Width && kDesignHeight == kCardSizes.front().Height);

namespace {

// The outline's radius on the design grid.
constexpr double kDesignCornerRadius = 8.0;

// Coverage is measured on a grid of samples per pixel side.
constexpr int kCoverageSamples = 16;

} // namespace

QSize fnCardSizeOfLetter(char letter)
{
    const TCardSize* size = fnFindCardSize(letter);
    return size ? QSize(size->Width, size->Height) : QSize();
}

double fnCardCornerRadius(QSize cardSize)
{
    return kDesignCornerRadius * cardSize.width() / kDesignWidth;
}

int fnCardCornerSide(QSize cardSize)
{
    return static_cast<int>(std::ceil(fnCardCornerRadius(cardSize))) + 1;
}

double fnCornerCoverage(int x, int y, double radius)
{
    int inside = 0;
    for (int sy = 0; sy < kCoverageSamples; ++sy) {
        for (int sx = 0; sx < kCoverageSamples; ++sx) {
            const double px = x + (sx + 0.5) / kCoverageSamples;
            const double py = y + (sy + 0.5) / kCoverageSamples;
            const bool inCornerSquare = px < radius && py < radius;
            const double dx = radius - px;
            const double dy = radius - py;
            if (!inCornerSquare || dx * dx + dy * dy <= radius * radius) {
                ++inside;
            }
        }
    }
    return static_cast<double>(inside) / (kCoverageSamples * kCoverageSamples);
}
