/*
 * Turns a few numbers into rows and grids of pile positions, each grid row passing through the
 * line routine.
 */
#include "layouts/layout_shapes.h"

int fnBandBelow(int value, std::initializer_list<int> limits)
{
    int band = 0;
    for (const int limit : limits) {
        // The comparison is strict, so with limits 500 and 700 a value of 500 falls in band 1.
        if (value < limit)
            return band;
        ++band;
    }
    return band;
}

void fnPlaceLine(TLayoutRun& run, TPileGroup group, int first, int count, int x, int y, int dx, int dy)
{
    // Widening i first keeps the product from overflowing int.
    for (int i = 0; i < count; ++i)
        run.Pos.Set(group, first + i, x + static_cast<long long>(i) * dx, y + static_cast<long long>(i) * dy);
}

void fnPlaceGridAtPitch(
    TLayoutRun& run, TPileGroup group, int first, int rows, int columns, int x, int y, int dx, int dy)
{
    for (int j = 0; j < rows; ++j)
        fnPlaceLine(run, group, first + j * columns, columns, x, y + j * dy, dx, 0);
}

TArrangementArea::TArrangementArea(const TLayoutRun& run)
    : W(run.W())
    , H(run.H())
    , ScreenH(run.In.ScreenHeight)
    , FormH(run.In.FormHeight)
    , Width(run.Frame.AreaWidth)
    , Top(run.In.AreaTop)
    , Bottom(run.In.AreaBottom)
{
}
