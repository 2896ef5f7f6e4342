#pragma once

#include "layouts/layout_run.h"

// Placement steps the special tableau layouts share.

// A row of `count` piles of `group` from pile `first`: the first at (x, y), each next one card width
// and `step` right of the X the pile before it holds.
void fnPlaceRow(TLayoutRun& run, TPileGroup group, int first, int count, int x, int y, int step);

// A column of `count` piles of `group` from pile `first`: the first at (x, y), each next one card
// height and `step` below the Y the pile before it holds.
void fnPlaceColumn(TLayoutRun& run, TPileGroup group, int first, int count, int x, int y, int step);

// Takes a pile off the table on purpose: its X (and with `alsoY` its Y) becomes kOffTable.
void fnTakeOffTable(TLayoutRun& run, TPileGroup group, int index, bool alsoY = false);
