#pragma once

// Where the cells of the two cell-laid tableau fan styles lie on the table. Style 8 lays every card of
// the game in one grid, the line of tableau pile 1, whose cells are separated by empty slots ("000"):
// the cell of a card is the number of empty slots before it. The grid is filled row by row, even rows
// left to right and odd rows right to left. Style 9 makes each tableau pile one row of slots spread to
// the right of the pile's position.

// The number of grid columns: rules parameter 45, or when it is -1 as many as fit the main window's width
// (gWindowMetrics.Width)
// (never fewer than 1); game 112 always has 11.
int fnGridColumnCount();

// The table position of grid cell n (0-based).
void fnGridCellPosition(int n, int& x, int& y);

// The x of slot `slot` (0-based) of row pile `pileIndex` (0-based).
int fnTableauSlotX(int slot, int pileIndex);

// Searches row pile `pileIndex` for `card`: true with x at its slot, or false with x = -1.
bool fnRowCardSlot(int& x, int card, int pileIndex);

// The position of `card` in the grid (style 8) or in row pile `pileIndex` (style 9). True when the card
// was found; with style 8 or 9, x and y are -1 when it was not; with any other style false and x and y
// keep their values.
bool fnGridCardPosition(int pileIndex, int card, int& x, int& y);

// The position of the place at 1-based character position `position` of the pile's line, and the card
// that belongs to it: with style 8 the card just before the place (-1 when there is none), with style 9
// the card at the place (0 when the line does not reach it).
void fnGridSlotPosition(int& x, int& y, int& card, int position, int pileIndex);
