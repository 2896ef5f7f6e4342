#pragma once

#include "layouts/layout_run.h"

// Arithmetic and shapes that several special tableau layouts share.

// The top of a block `extent` pixels high centred between AreaTop and AreaBottom:
// AreaTop + Trunc((AreaBottom - AreaTop - extent) / 2).
int fnCentredTop(const TLayoutRun& run, int extent);
// The same with the sum truncated as a whole: Trunc(AreaTop + (AreaBottom - AreaTop - extent) / 2),
// which differs from fnCentredTop by one when the block is taller than the area and the extent odd.
int fnCentredTopWhole(const TLayoutRun& run, int extent);
// The left of a block `extent` pixels wide centred in the play area: AreaLeft + Trunc((AreaWidth -
// extent) / 2).
int fnCentredLeft(const TLayoutRun& run, int extent);

// A grid of `rows` rows of `columns` piles of `group` from pile `first`, row by row: each row a row
// from x with step `stepX`, each next row one card height and `stepY` below the one before.
void fnPlaceGrid(TLayoutRun& run, TPileGroup group, int first, int rows, int columns, int x, int y, int stepX,
    int stepY);

// Makes room left of a centred grid for a pile beside it: the room beside the grid (returned) shrinks
// from 70 to 35 to 15 while `x0` - W - room - `gap` lies left of the limit (`firstLimit` for the first
// test, `limit` for the later ones); when even 15 is too much the grid moves right to W + 15 + `limit`.
int fnShrinkSideRoom(const TLayoutRun& run, int& x0, int gap, int firstLimit, int limit);

// The stock above the waste at the left, then a column of four piles of `outer`, `innerColumns`
// columns of the inner piles (placed by the caller), and a second column of four of `outer`:
// a is the room on both sides of the inner columns, b the gap between them and g the step of the outer
// columns. The columns are centred in the play area; returns the X of the first inner column.
int fnPlaceBetweenOuterColumns(TLayoutRun& run, TPileGroup outer, int innerColumns, int a, int b, int g);

// fnPlaceBetweenOuterColumns with a 3 x 3 grid of `inner` piles, filled column by column, centred
// between the rows of the outer columns; the stock and waste a third of a card into the first and last
// inner rows.
void fnPlaceGridOfNineBetweenOuterColumns(TLayoutRun& run, TPileGroup outer, TPileGroup inner);

// The stock and waste side by side at `y`, under the middle of a row of eight foundations.
void fnPlaceStockUnderFoundationMiddle(TLayoutRun& run, int y);
