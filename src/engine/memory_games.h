#pragma once

#include <string_view>

// The memory games' model routines that the scoring reads: the rising sequence collected on reserve 1 and
// the twin cards of the ten-pile game. The drawing of these games (turning cards on the table, inverting
// matched cards) comes with the games' table code.

// Appends the picked codes (three-digit codes; may be empty) to reserve 1 and gives the length of the
// rank run rising by one from its first card: 0 for an empty reserve, 1 for a single ace, 0 for a single
// other card or when the second card already breaks the run. A pick that breaks the run empties reserve 1
// and turns the tableau face down again. With an empty text nothing changes.
int fnCheckMemorySequence(std::string_view picked);

// Turns every face-up tableau card face down again and counts one attempt (TMainGame.FaceDownTurns).
void fnTurnTableauCardsFaceDown();

// 0 unless tableau piles 1-10 all hold a card; else the number of piles n (1-10) whose bottom card is the
// twin (code + 52) of foundation n's bottom card. The marking of the matches on the table is the game's
// drawing; this count changes nothing.
int fnCountTwinCardMatches(bool mark);
