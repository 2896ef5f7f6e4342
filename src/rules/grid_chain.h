#pragma once

// The chain game on a grid of seven columns: the tableau piles are the cells, seven to a row, numbered
// row by row from 1, one card each. The player selects a chain of cards (the first foundation's line lists
// them in the order chosen) that starts in the first column and crosses the grid to the last column, each
// card touching the one before it, diagonals included, and of the same rank or one rank away (the king and
// the ace are one apart).

// Judges the selection as a chain so far: true for an empty selection and for a valid chain; `complete`
// is set when the chain touches the first column exactly once and the last column exactly once. The
// selection is left as it was.
bool fnCheckChainAcrossGrid(bool& complete);

// Whether the cells of the two cards touch, diagonals included, on the grid of seven columns.
bool fnAreGridNeighbours7(int a, int b);

// Counts the card's cell when it lies in the first or the last column of the grid.
void fnCountGridEdgeTouch(int card, int& firstColumn, int& lastColumn);
