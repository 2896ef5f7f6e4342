#pragma once

// Tests of the build-rule codes whose tableau piles are the cells of a fixed board. Each reads the pile
// lists, the rules record and the undo stacks, and changes nothing.

// The 5 x 5 board (tableau piles 0-24) filled one cell at a time: an empty cell takes a card while the
// board is empty; afterwards only an empty orthogonal neighbour of the cell filled last (the cell that
// holds a card now and was empty in the newest undo snapshot), or any empty cell when that cell has no
// empty neighbour or cannot be told.
bool fnBuildRule113Ok(int cell);

// The 3 x 4 grid of tableau piles 14-25 (position = pile - 14) framed by the border piles 0-13: each
// column and each row of the grid has a border pile at either end (columns 0-4-8: piles 0 and 10,
// 1-5-9: 1 and 9, 2-6-10: 2 and 8, 3-7-11: 3 and 7; rows 0-3: piles 4 and 13, 4-7: 5 and 12, 8-11: 6
// and 11).
// A grid position is free when a border pile at an end of its column or of its row is empty.
bool fnBuildRule138Ok(int position);
// The border pile faces the grid position: the position lies in the column or row the pile ends.
bool fnBuildRule139Ok(int borderPile, int position);

// The addition pyramid of tableau piles 0-14 (rows of five, four, three, two and one): an empty pile of
// rows two to five takes a card from outside the tableau whose rank is the sum of the bottom cards of
// its two parent piles above, less 13 when the sum is 14 or more.
bool fnBuildRule274Ok(int pile, int card);

// Columns of four piles filled row by row: an empty pile takes its start rank, in the suit of the pile
// above it when that holds cards; a pile of one card takes the next rank of its suit. Every pile from
// the start of the previous row up to the target must hold cards first.
bool fnBuildRule275Ok(int pile, int card);
