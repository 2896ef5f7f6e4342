#pragma once

// Sizes shared by every card picture: the eight card sizes by their letters, the design grid the
// faces are drawn on, and the rounded outline of a card at each size.

#include <QSize>

#include <array>

struct TCardSizeLetter {
    char Letter;
    int Width;
    int Height;
};

// The card sizes from the largest to the smallest.
inline constexpr std::array<TCardSizeLetter, 8> kCardSizeLetters = {{
    {'Z', 146, 198},
    {'Y', 122, 165},
    {'X', 102, 138},
    {'S', 85, 115},
    {'B', 71, 96},
    {'M', 59, 80},
    {'N', 49, 66},
    {'L', 25, 32},
}};

// Faces are designed on the grid of the largest card and scaled to the others.
inline constexpr double kDesignWidth = 146.0;
inline constexpr double kDesignHeight = 198.0;

// The card size of a letter; an empty size for a letter that is not a card size.
QSize fnCardSizeOfLetter(char letter);

// The radius of the card's rounded outline at a card size, in pixels. It scales with the card, so a
// face drawn large and resampled keeps the outline the corner images of the smaller size describe.
double fnCardCornerRadius(QSize cardSize);

// The side of the square corner images at a card size: the outline's radius and one pixel more,
// so the whole anti-aliased rim lies inside.
int fnCardCornerSide(QSize cardSize);

// The part of the pixel (x, y) .. (x + 1, y + 1) that the card covers near its top-left corner, 0..1,
// for an outline of that radius.
double fnCornerCoverage(int x, int y, double radius);
