#pragma once

#include <string>
#include <string_view>

// Setting up and dealing a game without a window, for the developer tools and the tests: the steps of
// the game start that give the table of a deal, in the order the game start takes them, and nothing of
// the layout, the drawing, the clock or the sounds. The game object must exist and hold the catalogue
// rows (fnBuildCatalogueRows); messages go through the message box of platform/message_box.h, so a
// caller without a window installs a presenter of its own.

// The number of digits of a game number.
inline constexpr int kGameNumberDigits = 13;

// True when the text is a game number as the deal reads it: 1 to 13 decimal digits and nothing else.
bool fnIsGameNumberText(std::string_view text);

// Clears the rules record, stores the game id and the game number (zero-filled to 13 digits) in the
// settings store and loads the game's rules from the catalogue. False, with `reason` saying why, for a
// number that is not a game number, a game the catalogue (or the customized games) does not know, or
// rules that cannot be read; the piles are not touched.
bool fnSetUpGameHeadless(int id, std::string_view number, std::string& reason);

// Sets the game up as fnSetUpGameHeadless does, then deals it as a new deal does: every pile and the
// undo and redo stacks emptied, every card face up in the cards table, score, moves and undos at zero,
// the first pass through the stock, the deal. The table dealt is checked: every card of the deck at
// most once on the piles. False, with `reason`, when the set-up fails or when the check finds a fault;
// the piles are then left empty.
bool fnDealGameHeadless(int id, std::string_view number, std::string& reason);
