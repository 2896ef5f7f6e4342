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
