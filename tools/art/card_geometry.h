#pragma once

// Sizes shared by every card picture: the card sizes by their letters as pictures measure them, the
// design grid the faces are drawn on, and the rounded outline of a card at each size.

#include "foundation/card_sizes.h"

#include <QSize>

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
