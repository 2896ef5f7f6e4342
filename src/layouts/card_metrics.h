#pragma once

#include "layouts/layout_input.h"

#include <array>

// The eight card sizes by their size letter, and the spacings that come with a size. The card-set code
// sets these on the game object before every layout run; tools and tests that lay a game out without
// card images take them from here.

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

// The size of a letter; false (and nothing changed) for a letter that names no size.
bool fnCardSizeOfLetter(char letter, int& width, int& height);

// Sets the card size of the letter in the input, and the spacings that go with it for the input's game
// (its rules record) and window: fan steps without large print, the side-by-side gap, the slot and grid
// gaps, the grid's column count and the shadow extent of card shadows. False for an unknown letter.
bool fnApplyCardSizeToLayoutInput(TLayoutInput& input, char letter);
