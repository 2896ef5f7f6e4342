#pragma once

#include "model/pile_ref.h"

#include <string_view>

// The game-specific work that the move executor hands on: the follow-ups that run after a card has
// landed, the deal, fill and selection commands, and the services of other units that a stock click
// needs. Each is called at a fixed point of a move, chosen by the game id (rules parameter 57) or by a
// build-rule code of the target pile. Automatic moves made here go through the move executor again and
// fold their undo steps into the player's step, so one undo takes back the action and all it set off.

// Foundation move: the card has landed on foundation `index` (0-based). Sorting, the joker exchange and
// the per-game work.
void fnFoundationMoveFollowUps(int card, int index);

// Tableau move: the card (or run) has landed on tableau pile `index`; `sourceLocation` is the card's
// location code before a single-card move (0 for a run).
void fnTableauMoveFollowUps(int card, int index, int sourceLocation);

// Reserve move: the card has landed on reserve `index`.
void fnReserveMoveFollowUps(int card, int index);

// The follow-ups of a move that moved something, run before the score update.
void fnMovedFollowUps(int card);

// The closing follow-ups, run at the end of every call that reached the closing steps, whether or not
// anything moved.
void fnClosingFollowUps(int card, std::string_view target, bool moved, int sourceLocation);

// The joker exchange of the foundations whose build-rule code is 72 or 75: when the new top card of
// foundation `index` does not follow the card under it, and a joker of the pile stands for it, the card
// takes the joker's place and the joker goes on top. True when the cards changed places.
bool fnExchangeFoundationJoker(int index);

// The gap-keeping removal of a card that goes from a tableau pile to a foundation in the game that keeps
// its gaps: the card's slot becomes empty slots, no pile starts with a gap and no run of gaps is longer
// than five. Answers the kind of pile the card came from (Tableau), or None (nothing done) when it was
// not on a tableau pile.
TPileKind fnRemoveCardKeepingGaps(int card);

// Looks for a completed run on top of tableau pile `index` and sends it to a foundation, as the games
// with the complete-run start codes want (special_discards.cpp).
void fnMoveCompletedRunToFoundation(int index);

// The deal commands ("Add_Tableaus", "Add_Tableau_" + nn, "Add_Tableaus_Last", "Add_Reserves",
// "Add_Reserve_" + n, "Fill_Tableaus"), called only while the stock holds cards. `countMove` is cleared
// by the single-pile commands, which are not counted as moves; `lastCard` receives the last card dealt and
// `lowestY` the lowest place dealt to. True when the command ran (deal_commands.cpp).
bool fnRunDealCommand(int card, std::string_view target, bool& countMove, int& lastCard, int& lowestY);

// The selection commands ("Selezionate_Dest", "Selezionate_Dest_Deck", "Selezionate_Reserve"),
// "Selezionate_Fila" and "Stock_To_Pile_Monte_Carlo"; `lastCard` receives the last card handled.
bool fnRunSelectionCommand(int card, std::string_view target, int& lastCard);

// Shows the pressed stock and sets TMainGame.StockPressed to 1.
void fnShowStockPressed();

// Deletes the empty slots at the top of the tableau piles of the grid games after a card left for a
// foundation.
void fnTrimTrailingGaps();
