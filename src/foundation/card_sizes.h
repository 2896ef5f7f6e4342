#pragma once

// The eight card sizes by their size letter, from the largest to the smallest. The program, its
// layouts and the art generator all take the pixel sizes of a card from this one table.

#include <array>

struct TCardSize {
    char Letter;
    int Width;
    int Height;
};

inline constexpr std::array<TCardSize, 8> kCardSizes = {{
    {'Z', 146, 198},
    {'Y', 122, 165},
    {'X', 102, 138},
    {'S', 85, 115},
    {'B', 71, 96},
    {'M', 59, 80},
    {'N', 49, 66},
    {'L', 25, 32},
}};

// The card size of a letter; nullptr for a letter that names no card size. Letters are matched exactly:
// the size letters are capitals.
constexpr const TCardSize* fnFindCardSize(char letter)
{
    for (const TCardSize& size : kCardSizes) {
        if (size.Letter == letter)
            return &size;
    }
    return nullptr;
}

// The card size of the loaded card set in pixels, set by the card-set code; the layouts and the drawing
// read it.
inline int gCardWidth = 0;
inline int gCardHeight = 0;
