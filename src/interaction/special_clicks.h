#pragma once

#include "foundation/files.h"

#include <string_view>

// The presses of the games with their own click rules: the selection games, the pairing, memory and row
// games. The table's mouse hands such presses here; each game's own procedures live in a file of their
// own, and a press that no game takes goes on as a plain one.

// A press in a selection game (rules parameter 41 not 0). True when the press was handled.
bool fnSelectionGamePress(bool leftButton, std::string_view pileName, int card, const TRect& rect);

// A press on a tableau card in one of the special games. Sets `take` when the card may be picked up;
// true when the game handled the press (taken or not).
bool fnSpecialTableauPress(std::string_view pileName, int card, const TRect& rect, bool& take);

// A press on the waste, the third stock pile or a foundation in the games with their own rule there.
bool fnSpecialPilePress(std::string_view pileName, int card, const TRect& rect, bool& take);

// The right button's own action in the games that have one (2, 32, 33, 46, 74, 104, 109).
bool fnSpecialRightPress(std::string_view pileName, int card, const TRect& rect);

// The stock press of the games with their own stock rule (49, 56, 4, 67, 83, 87, 76, 80). True when the
// game handled the press; false lets the general deal run.
bool fnSpecialStockPress(int stockTopCard);
