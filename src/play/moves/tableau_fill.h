#pragma once

#include "model/pile_ref.h"

#include <string_view>

// Tableau filling: after every move (and at the start of a game) the game's fill rule, rules parameter
// 25, refills the tableau piles that became empty, and for some rules the reserves or the gaps of row
// games, from the reserve, the waste or the stock. Every card goes through the move executor, so the
// table, the sounds and the redrawing follow its rules; what the executor adds that a fill must not have,
// the move count and the undo step, is taken back here, so one undo takes back the player's move together
// with every card the fill laid.

// Applies the current game's fill rule (0 and values above 31 fill nothing).
void fnFillEmptyTableaus();

// Moves one card face up from the point (startX, startY) onto the named tableau ("Fila" + n) or reserve
// ("Appogg" + n) pile of that kind; `index` is 0-based. `source` is the stock-group line the card
// comes from (0 stock, 1 waste, 2 third stock pile) or -1 for any other pile. A card code of 0 or below
// does nothing.
void fnMoveCardToPileAnimated(
    std::string_view target, TPileKind kind, int index, int startX, int startY, int card, int source);

// The same move, but the card travels as a card back and stays face down.
void fnMoveCardToPileFaceDown(
    std::string_view target, TPileKind kind, int index, int startX, int startY, int card, int source);

// Puts the card into the 0-based slot of tableau pile `index` (the slot's three characters are replaced),
// face up. A slot beyond the end of the line is refused. No undo step is taken and no move counted.
void fnDealCardToTableau(std::string_view target, int index, int slot, TPileKind kind, int source, int card,
    int startX, int startY);

// The fixed pauses of the automatic sequences (fills, automatic play, the game end) let the player follow
// the cards. A run without a window (the headless driver, the tests) switches them off; the order of the
// steps does not change.
extern bool gAutomaticPauses;
// Pauses `ms` milliseconds when the pauses are on (fnWaitMs: repaints and timers run, input is dropped).
void fnAutomaticPause(int ms);
