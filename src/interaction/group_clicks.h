#pragma once

#include "foundation/files.h"

#include <string_view>

// The presses of the games played by selecting groups of cards: a click toggles a card into the
// selection (the first foundation's line, in the order of the clicks, each selected card shown
// inverted); a selection the game's rule refuses beeps and is taken back; a complete group leaves the
// table at once, or, in the swapping puzzles, the two cards change places. The stock and some other
// piles have each game's own use. Every player action is one undo step.

// True when the game is one of these and the press was its; false lets the press go on as a plain one.
bool fnGroupSelectionPress(bool leftButton, std::string_view pileName, int card, const TRect& rect);
