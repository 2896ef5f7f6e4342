#pragma once

#include <string_view>

// The information panels and captions that some games draw over their table after a full redraw. The table
// renderer dispatches to them by game id.

// The point game's box above the first three tableau piles: the points of the hand's cards (up to three
// codes of three digits, tens and court cards counting nothing, only the last digit of a total), and
// under the third stock-group pile the hint to click the waste. On the window and the back buffer.
void fnShowPartialScoreBox(std::string_view cards);
// Draws nothing: the game it belongs to has no panel.
void fnMarkGameNumberPiles();
void fnDrawReserveModePanels();
// Has the main window place its cribbage panels beside the table (or hide them in other games).
void fnPlaceCribbagePanels();

// Runs the game's panel after a full redraw (the dispatch by game id).
void fnDrawSpecialGamePanels();
