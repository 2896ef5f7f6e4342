#pragma once

#include <string_view>

// The reversible piles (tableau piles 3 to 10 with build-rule code 149, game 79): once the stock is
// exhausted, Ctrl with a left click turns such a pile round (its bottom card becomes its top card) and
// switches the pile between building down and building up.

// Switches direction digit k (0-7, piles 3 to 10) between 1 (down) and 2 (up); any other k changes nothing.
void fnTogglePileDirectionDigit(int k);

// Turns tableau pile `index` (0-based) round as one undo step and switches its digit.
void fnReversePileOrder(int index);

// The Ctrl + left press on a tableau pile: true when the pile is a reversible one (reversed, or refused
// with a message while the stock holds cards).
bool fnReverseBuildDirection(std::string_view pileName);
