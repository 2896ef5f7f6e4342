#pragma once

#include "layouts/layout_run.h"

#include <span>

// Figures that the special tableau layouts from 270 on build their tables from, beside the rows and
// columns of layout_steps.h.

// The top of a block `extent` pixels high centred between the top and bottom of the play area:
// AreaTop + Trunc((AreaBottom - AreaTop - extent) / 2). The caller applies its own floor.
int fnMiddleTop(const TLayoutRun& run, int extent);

// A row of `count` piles from pile `first` running leftwards: the first at (x, y), each next one card
// width and `step` left of the X the pile before it holds.
void fnPlaceRowLeftwards(TLayoutRun& run, TPileGroup group, int first, int count, int x, int y, int step);

// A column running upwards: the first pile at (x, y), each next one card height and `step` above the Y
// the pile before it holds.
void fnPlaceColumnUpwards(TLayoutRun& run, TPileGroup group, int first, int count, int x, int y, int step);

// `rows` rows of `columns` piles from pile `first`, row by row: each row a row from x with `stepX`,
// each next row one card height and `stepY` below the one before.
void fnPlaceRowsOfPiles(
    TLayoutRun& run, TPileGroup group, int first, int rows, int columns, int x, int y, int stepX, int stepY);

// Piles `first` to `first` + `count` - 1 of `group` at `y`, each with the X of the matching pile of
// `source` from pile `from` on.
void fnPlaceUnder(
    TLayoutRun& run, TPileGroup group, int first, int count, TPileGroup source, int from, int y);

// One pile of a layout drawn for the 71 x 96 design card: its place in design units and its angle.
struct TDesignedPile {
    TPileGroup Group;
    int Index;
    int X;
    int Y;
    int Angle = 0;
};

// Writes the piles of a design, angles included.
void fnPlaceDesign(TLayoutRun& run, std::span<const TDesignedPile> piles);

// Scales the placed piles from the design card to the card size and centres them in the play area; a
// design larger than the area starts at its top and left margins.
void fnCentreDesign(TLayoutRun& run);
