#pragma once

#include "foundation/files.h"

#include <string_view>

// The presses of the pairing games played by clicking (the fourteen-out game, the pyramids and the chain
// across a grid, which takes any button): a press on a card the game lets the player choose toggles it
// into the selection; a card still covered beeps. True when the game is one of these and the press was its
// (nothing is then picked up).
bool fnPairGamePress(std::string_view pileName, int card, const TRect& rect);

// A press on the stock of the pyramids while cards are chosen: the stock's top card joins the selection or
// leaves it, and nothing is dealt. True when it did.
bool fnPairGameStockPress();
