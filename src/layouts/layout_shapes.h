#pragma once

#include "layouts/exact_arithmetic.h"
#include "layouts/layout_run.h"

#include <initializer_list>

// Shapes and measures that the fixed tableau arrangements share.

// The number of the band that `value` falls in, the limits taken from the smallest upward: 0 below
// the first limit, 1 below the second, and so on; the count of limits at or above the last one.
int fnBandBelow(int value, std::initializer_list<int> limits);

// Piles `first` to `first + count - 1` of `group` on a straight line: pile first + i at
// (x + i x dx, y + i x dy). A negative step runs leftwards or upwards.
void fnPlaceLine(TLayoutRun& run, TPileGroup group, int first, int count, int x, int y, int dx, int dy);

// A grid of `rows` x `columns` piles of `group` from pile `first`, in row-major order, its steps whole
// pitches (fnPlaceGrid of special_layout_shapes.h steps by gaps between cards): the pile of row
// j and column i at (x + i x dx, y + j x dy).
void fnPlaceGridAtPitch(
    TLayoutRun& run, TPileGroup group, int first, int rows, int columns, int x, int y, int dx, int dy);

// The play area and card size of a run under short names, with the two ways of centring a block in it.
struct TArrangementArea {
    explicit TArrangementArea(const TLayoutRun& run);

    int W; // card width
    int H; // card height
    int ScreenH; // the whole screen's height
    int FormH; // the main window's outer height
    int Width; // the frame's AreaWidth
    int Top; // AreaTop
    int Bottom; // AreaBottom

    // The left edge of a block `block` pixels wide centred in Width: Trunc((Width - block) / 2).
    int CentreX(long long block) const { return fnTruncDiv(Width - block, 2); }
    // The top of a block centred between Top and Bottom: Top + Trunc((Bottom - Top - block) / 2).
    int CentreY(long long block) const { return Top + fnTruncDiv(Bottom - Top - block, 2); }
    // The same with Top added before the truncation: Trunc(Top + (Bottom - Top - block) / 2), which
    // differs when the block is taller than the area by an odd amount.
    int CentreYWhole(long long block) const { return fnTruncDiv(2LL * Top + Bottom - Top - block, 2); }
};
