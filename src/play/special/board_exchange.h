#pragma once

#include "foundation/files.h"

// The exchange move of the boards: a card changes places with the content of another cell (a card or a
// gap), when the board's rule lets it (the chess pieces of games 96, 98 and 113, the column foundations of
// game 97). One move and one undo step; in game 97 the two cards are then offered to the foundations as a
// right click would, within the same undo step.

// Moves the card to slot `slot` (from 1) of row `row`, or in game 97 to the place of the slot-th card of
// the row (row 0), and the content there to the card's old place. `fromClick` animates from the card's
// place (a click), otherwise from the drag rectangle (a drop). True when the cards changed places.
bool fnMoveCardIntoRowGap(int card, int row, int slot, bool fromClick);

// The drop of a held card on a board row: from cell `firstSlot` (from 0; the cell the drop hit) rightwards,
// the cells under the drag rectangle are offered to the exchange; the first that takes it ends the drop.
// Game 97 counts its cards from the left of the row in any case. True when a card moved.
bool fnDropOnBoard(int card, const TRect& drag, int row, int firstSlot);

// Whether the current game is a board of the exchange move.
bool fnIsExchangeBoard();
