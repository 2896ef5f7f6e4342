#pragma once

#include "foundation/files.h"

#include <string_view>

// The games in which a free tableau card goes straight onto the discard pile (the third stock-group pile)
// when its rank is one away from the discard pile's top card: the golf games and the black hole game. A
// press decides whether the card may go; the pick-up then sends it there.

// Whether `card` may go onto the discard pile whose top card is `discardTop` (0 for an empty pile) in
// the current game.
bool fnCanDiscardOnto(int discardTop, int card);

// A press on a tableau card of one of these games: true with `take` set when the card goes; a card that
// may not go beeps. False for every other game.
bool fnDiscardGamePress(std::string_view pileName, int card, bool& take);
