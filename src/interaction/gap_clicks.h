#pragma once

#include <string_view>

// The right button of the gap games: a right press on a card of the rows plays it into the first gap that
// takes it, and a game that this wins ends. True when the game is a gap game (the press is then its own,
// whether or not a card moved); the left button drags as in every game.
bool fnGapGameRightPress(std::string_view pileName, int card);

// The stock press of the row game that deals into its gaps: every gap is filled and every shorter pile
// topped up from the stock. True when that dealt a card; false (outside that game too) lets the general
// deal run.
bool fnRowGapStockPress();
