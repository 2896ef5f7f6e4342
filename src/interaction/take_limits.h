#pragma once

#include <string_view>

// The games that limit which tableau cards a press may take: the clock games take only a face-up top
// card, the locked-piles game never gives up the cards of piles 9-16, and the game of forty piles in rows
// of eight frees a card only when a neighbouring place is empty.

// A press on a tableau card of one of these games. True when the game decides the press itself, with
// `take` set when the card is taken; false lets the general rules of the table decide (for every other
// game, and for a card these games leave to them).
bool fnLimitedTableauPress(std::string_view pileName, int card, bool& take);
