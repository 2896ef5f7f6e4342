#pragma once

#include "platform/string_list.h"

// Three games refuse a stock deal until their tableau is in order. Each guard shows its message when it
// refuses; the stock action is then abandoned and the table stays as it was.

// Game 49, on a click on the stock: every tableau pile but the last must hold cards. True when the deal
// may go on.
bool fnCheckNoEmptySpaces();

// The guards a click on the stock asks before it deals (games 49 and 51), asked alike by the table's
// mouse and by the headless driver, so that a recorded line deals only where the player could. With
// `speak` off, game 51's refusal stays silent (the move demonstration). True when the deal may go on;
// every other game is allowed.
bool fnStockClickGuardsAllow(bool speak);

// Game 60, before every stock command: a vacancy of the first row (tableau piles 1-13) must be filled
// from the second row (piles 14-22) or the waste unless the recent history shows the vacancy came from
// the deals just made, one card at a time. Reads the undo stacks as the game's recent history. True when
// the deal may go on.
bool fnCheckSecondRowFilled();

// True when every line `first` .. `last` of `piles` is non-empty; an empty range gives true.
bool fnArePilesFilled(const StringList& piles, int first, int last);
