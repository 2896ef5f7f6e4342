#pragma once

// The fixed boards of the puzzle and board games, whose tableau piles are the cells of a board: which
// cells touch, which share a row or a column, and which jumps a peg-jump board allows. The boards are
// held as data (the place of each cell on its board); every test is a pure question about cell numbers
// and, for the jumps, whether the jumped cell holds a card. Cells are 0-based tableau pile indexes
// unless a test says otherwise.

// Jumps. The source is the 1-based pile number of the card's location, the target a 0-based cell. The
// jumped cell is set to -1 first; true when the move has the shape of a jump on that board and the cell
// jumped over holds a card, which `jumped` then names. Whether the target is empty is not asked.
// A rectangular grid as wide as the board width of the rules record; a jump never wraps from one row
// into the next, and a board without width has no jumps.
bool fnFindJumpedCellGrid(int sourceNumber, int target, int& jumped);
// The thirteen-cell diamond (rows of 1, 4, 3, 4, 1 cells).
bool fnFindJumpedCellDiamond(int sourceNumber, int target, int& jumped);
// The 33-cell cross (rows of 3, 3, 7, 7, 7, 3, 3 cells).
bool fnFindJumpedCellCross(int sourceNumber, int target, int& jumped);

// Cell tests; each is false for a cell and itself.
// Two cells of a five-column grid touch, diagonals included.
bool fnNeighboursInFiveColumnGrid(int a, int b);
// Two cells of a grid of `columns` columns lie side by side in one row or one above the other.
bool fnOrthogonalNeighbours(int a, int b, int columns);
// Two cells of a grid of `columns` columns share a row or a column.
bool fnSameRowOrColumn(int a, int b, int columns);
// Two cells share a row or a column of the 21-cell board of rows of 3, 5, 5, 5 and 3 cells.
bool fnSameLineOnCrossBoard(int a, int b);

// The six-by-six board: 28 tableau cells around two inner columns of eight foundation cells. A cell
// shares a line with itself; a number that is not on the board shares none.
// Foundation `foundation` and tableau cell `cell` share a row or a column.
bool fnSameRowOrColumnOnBoard(int foundation, int cell);
// Tableau cells a and b share a row or a column.
bool fnSameLineOnBoard28(int a, int b);
// Foundations a and b share a row or a column.
bool fnFoundationsInOneLine(int a, int b);

// The twelve-cell diamond around an empty centre: b touches a, diagonals included. A first cell from -20
// to -1 (a card coming from a foundation) may go to any of the eight inner cells; a first cell outside
// the board and that range touches nothing.
bool fnAreNeighbourCells12(int a, int b);

// The snake row held in tableau pile 0: the column (1-8) of the card counted over the cards of the row,
// rows of eight running left to right and right to left in turn; -1 when the card is not in the row.
int fnBuildRule182Ok(int card);
