#pragma once

#include "foundation/files.h"

#include <string_view>

// The guess-the-next-rank game: the player picks a tableau card (turning it up) or the waste card that
// should follow the first foundation's top card by one rank, the king followed by the ace. A right guess
// goes to the foundation; a wrong tableau guess turns the tableau face down again and deals two cards to
// the waste; on the last pass a wrong guess loses the game. No card is ever picked up.

// A press on a card of the tableau (`fromWaste` false) or the waste. True when the game is this one and
// the press was its.
bool fnNextRankPress(std::string_view pileName, int card, const TRect& rect, bool fromWaste);
