#pragma once

#include <string_view>

// The information panels and captions that some games draw over their table after a full redraw. The table
// renderer dispatches to them by game id. The few declared here belong to games whose procedures are still
// to come and draw nothing yet.

void fnShowPartialScoreBox(std::string_view cards);
void fnMarkGameNumberPiles();
void fnDrawReserveModePanels();
// Has the main window place its cribbage panels beside the table (or hide them in other games).
void fnPlaceCribbagePanels();

// Runs the game's panel after a full redraw (the dispatch by game id).
void fnDrawSpecialGamePanels();
