#pragma once

#include "foundation/files.h"

#include <string_view>

// The presses of the memory games played by turning cards up (the sequence game and the two pair games):
// a face-down tableau card turns up by the game's rule, and after every press the score and the won flag
// are brought up to date; once every tableau card is up (or gone) the game ends. Presses made while
// the cards turn are dropped. True when the game is one of these (nothing is then picked up).
bool fnMemoryGamePress(std::string_view pileName, int card, const TRect& rect);
