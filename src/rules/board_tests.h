#pragma once

// Board tests of the games whose tableau piles form a board of rows: whether a card is free to move
// because nothing lies between it and the board's edge, or because the piles of the rows below it are
// empty. Each reads the pile lists only and changes nothing.

// Rows of ten tableau piles: a card in the left half of a row (piles 0-4 of the row) is free when every
// pile from the row's start up to it is empty, a card in the right half when every pile after it to the
// row's end is empty. A card on reserves 0-4 is free when the reserves before it are empty, on reserves 5
// and up when the reserves after it up to reserve 9 are empty. Any other card is free.
bool fnIsCardFreeToMove(int card);

// The pile's own side of its row of ten is clear: every pile from the row's start up to it (left half)
// or from it to the row's end (right half) is empty, the pile itself left out.
bool fnIsPileFreeInRowOfTen(int pile);

// Reserves in two rows of five, each emptied from the far end: true when the reserves after reserve
// `reserve` up to the end of its row (reserve 4 for reserves 0-4, else reserve 9) are empty.
bool fnAreLaterReservesEmpty(int reserve);

// The gap rule of rows of eight tableau piles: while the stock or the waste holds a card no tableau pile
// may be empty; once both are empty, an empty pile of rows 0-2 needs the whole next row empty.
bool fnTableauGapsRuleOk();

// Three rows of twelve tableau piles: a card of the first row is free when the piles below it in the two
// next rows are empty, a card of the second row when the pile below it is empty; everything else is
// free. A negative argument names a tableau pile (1-based) instead of a card.
bool fnIsCardFreeInThreeRows(int cardOrPile);

// Rows of eight tableau piles (32 cells): a card on piles 1-24 is free when the pile eight places further
// (one row below) is empty; a card of the last row or off the board is free.
bool fnIsNextRowPileEmpty(int card);

// Three rows of twelve: both codes are cards and the moving card lies on the pile directly below the
// target card's pile, one row further down.
bool fnBuildRule150Ok(int movingCard, int targetCard);

// Rows of eight tableau piles whose columns build from their first two cards, up or down: the card
// continues the column of the (empty) target pile `target` from the card above it, one rank above or
// below in the column's direction, without wrap. The answer is the out flag; the return value is false
// for the first row, where no column continues, and true otherwise.
bool fnBuildRule209Ok(int target, int card, bool& continues);

// The gap rule of rows of seven tableau piles: while the stock or the waste holds cards no tableau pile
// may be empty; once both are empty, an empty pile of rows 0-2 needs the whole next row empty.
bool fnBuildRule203Ok();

// The double block of 32 cells (1-based), two blocks of four rows of four: a cell is free when the
// cells between it and the outer edge of its row (fnBuildRule175Ok) or the inner edge, where the blocks
// meet (fnBuildRule160Ok), are empty. A cell outside the blocks is not free.
bool fnBuildRule175Ok(int cell);
bool fnBuildRule160Ok(int cell);

// The two zones of a twelve-cell board: cells 0, 1, 2, 9, 10 and 11 form the first.
bool fnBuildRule169Ok(int cell);

// The forty-cell board of rows of 10, 6, 8, 6 and 10 cells: a cell is free at the end of its row or when
// the cell before or after it is empty. A cell off the board is free.
bool fnIsEdgeCellFree(int cell);
// The same for the two end rows only (cells 1-7 and 30-36 need an empty cell beside them); every other
// cell is free.
bool fnIsEdgeCellFreeTopRows(int cell);

// The five-by-five grid whose cards go to foundation 0 in rising order, the Ace after the King: the card
// is next on foundation 0 (a King on its Queen goes at once) and a card of higher rank and its own colour
// group lies at the bottom of a cell next to it.
bool fnBuildRule257Ok(int card);
