#pragma once

#include <array>
#include <string_view>

// The panel of the poker grid games: a framed picture right of the grid, centred on the column the layout
// keeps there and on the grid's middle row, with three lines of text (the hand just scored, its points, the total).

// Draws the panel picture on the window and the back buffer and records its place in the game object.
void fnDrawPokerPanel();

// Writes the panel's lines: the hand's name in bold, its points, and the total caption in bold followed
// by the total. An empty name or points text leaves its line as it stands. Nothing before the panel has
// been drawn in this game.
void fnDrawPokerPanelTexts(
    std::string_view handName, std::string_view handPoints, std::string_view totalCaption, std::string_view totalValue);

// Shows the five grid cells (0-based tableau indexes) with inverted colours; the same call again shows
// them as they were.
void fnInvertHandCards(const std::array<int, 5>& cells);
