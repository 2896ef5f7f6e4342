#pragma once

#include "platform/string_list.h"

#include <string>
#include <string_view>

// The cards table: 212 lines of 20 characters, line i - 1 describing card code i. Characters 1-15 hold
// the card's name filled with blanks ("CUORI_A", "PICCH_K", "JOKER"), 16 the suit digit ("4" for the
// jokers too), 17-19 the three-digit code and 20 the face flag ("1" face up, "0" face down). Only the face
// flag ever changes after the table is filled.
inline constexpr int kCardsTableLines = 212;
inline constexpr int kCardsTableLineLength = 20;

// The cards table of the program; filled once by the start-up (fnFillCardsTable), its face flags set by
// the deal, the moves, undo and the saved-game reader.
extern StringList gCardsTable;

// The line of card `code` as the start-up writes it, every card face up.
std::string fnCardsTableLine(int code);

// Replaces the table by the 212 lines in code order, every card face up.
void fnFillCardsTable(StringList& cardsTable);

// True when the code is below 1, else whether the card's face flag is "0". A code without a line (above
// 212) reads as face up.
bool fnIsCardFaceDown(int code);

// Sets the face flag of card `code` to the first character of `flag`. An empty flag or a code outside
// 1..212 changes nothing, so every line keeps its 20 characters.
void fnSetCardFace(StringList& cardsTable, int code, std::string_view flag);
