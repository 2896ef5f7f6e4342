#pragma once

#include "foundation/card_sizes.h"
#include "layouts/fan_offsets.h"
#include "layouts/layout_input.h"

// The spacings that come with a card size. The card-set code sets these on the game object before every
// layout run; tools and tests that lay a game out without card images take them from here.

// Sets the card size of the letter in the input, and the spacings that go with it for the input's game
// (its rules record) and window: fan steps without large print, the side-by-side gap, the slot and grid
// gaps, the grid's column count and the shadow extent of card shadows. False for an unknown letter.
bool fnApplyCardSizeToLayoutInput(TLayoutInput& input, char letter);

// Sets the fan steps and gaps of the spacings in the input (grid gaps, slot gap and side-by-side gap
// included); the card size and the grid's column count stay as they are.
void fnApplyFanOffsetsToLayoutInput(TLayoutInput& input, const TFanOffsets& offsets);
