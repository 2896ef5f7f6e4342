#pragma once

#include <string>

// A press on the stock: the deal to the waste, the tableau, the reserves or the third stock pile, the
// turn-over of the waste or the redeal, chosen by the game's deal codes. The dealing itself is the move
// executor's; this unit chooses the command and makes a deal of several cards one undo step and one move.

// Runs the stock press. True when the table changed (or the press only showed the pressed empty stock).
bool fnStockPress();

// The executor command a plain game's stock click gives by its deal codes (the general deal), without the
// game-specific steps; empty when the click deals nothing or deals in several steps of its own.
std::string fnGeneralStockCommand();

// Draws the pressed ("StockDown") or released ("StockUp") look of the pressed pile when it is empty: the
// stock when rules parameter 10 is 1, else the waste when parameter 11 is 1. The press's half,
// fnShowStockPressed, is the move executor's (engine/move_followups.h) and sets TMainGame.StockPressed.
void fnDrawStockPileLook(bool pressed);

// The released look, then a wait of 50 ms. TMainGame.StockPressed is left alone.
void fnShowStockReleased();
