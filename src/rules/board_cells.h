#pragma once

// Cells of a rectangular board laid over the tableau piles: cell k is tableau pile k, numbered row by row
// from 0, `columns` cells to a row (row k / columns, column k % columns). Pure questions over the pile
// lists; a board without columns has no neighbours and no jumps.

// The card on tableau pile `sourceNumber` (1-based, as a location code gives it) jumps to cell `target`
// over one occupied cell: two cells along its row (never across the row's ends) or two rows up or down,
// on the board of rules parameter 30 columns. `jumped` is set to the cell jumped over, or -1 when the
// move is no such jump. Whether the target is empty is the caller's question.
bool fnFindJumpedCellGrid(int sourceNumber, int target, int& jumped);

// Two cells of a grid of `columns` columns lie side by side in one row or one above the other.
bool fnOrthogonalNeighbours(int a, int b, int columns);
