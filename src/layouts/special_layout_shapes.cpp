/*
 * Builds table shapes from centred offsets and the shared row and column steps. The nine-pile grid
 * first has fnPlaceBetweenOuterColumns set the outer columns and the X of stock and waste, then
 * reads those positions back to fit its own piles and set the missing Y values.
 */
#include "layouts/special_layout_shapes.h"

#include "layouts/exact_arithmetic.h"
#include "layouts/layout_steps.h"

#include <algorithm>

int fnCentredTop(const TLayoutRun& run, int extent)
{
    return run.In.AreaTop + fnTruncDiv(run.In.AreaBottom - run.In.AreaTop - extent, 2);
}

int fnCentredTopWhole(const TLayoutRun& run, int extent)
{
    // Truncates the whole sum, not just the half: with AreaTop 30 and a free height of -5 this
    // gives 27, fnCentredTop 28.
    return fnTrunc(TRational(run.In.AreaTop) + TRational(run.In.AreaBottom - run.In.AreaTop - extent, 2));
}

int fnCentredLeft(const TLayoutRun& run, int extent)
{
    return run.In.AreaLeft + fnTruncDiv(run.Frame.AreaWidth - extent, 2);
}

void fnPlaceGrid(TLayoutRun& run, TPileGroup group, int first, int rows, int columns, int x, int y, int stepX,
    int stepY)
{
    for (int row = 0; row < rows; ++row)
        fnPlaceRow(run, group, first + row * columns, columns, x, y + row * (run.H() + stepY), stepX);
}

int fnShrinkSideRoom(const TLayoutRun& run, int& x0, int gap, int firstLimit, int limit)
{
    // Tries 70, 35, then 15 pixels; x0 changes only if 15 fails too. With w 71, gap 10 and both
    // limits 20, an x0 of 160 leaves 9, then 44, so 35 is returned.
    const int w = run.W();
    int room = 70;
    if (x0 - w - room - gap >= firstLimit)
        return room;
    room = 35;
    if (x0 - w - room - gap >= limit)
        return room;
    room = 15;
    if (x0 - w - room - gap < limit)
        x0 = w + room + limit;
    return room;
}

int fnPlaceBetweenOuterColumns(TLayoutRun& run, TPileGroup outer, int innerColumns, int a, int b, int g)
{
    const TLayoutInput& in = run.In;
    const int w = run.W();
    const int h = run.H();
    // The extra 16 keeps the stock's depth edge inside the margin.
    const int stockX = std::max(
        fnCentredLeft(run, (innerColumns + 3) * w + 2 * a + (innerColumns - 1) * b + 85), run.Frame.LeftMargin + 16);
    run.Pos.SetX(TPileGroup::Stock, 0, stockX);
    run.Pos.SetX(TPileGroup::Stock, 1, stockX);
    const int x = stockX + w + 80;
    const int top = std::max(fnCentredTop(run, 4 * h + 3 * g), in.AreaTop + 5);
    fnPlaceColumn(run, outer, 0, 4, x, top, g);
    fnPlaceColumn(run, outer, 4, 4, x + (innerColumns + 1) * w + 2 * a + (innerColumns - 1) * b, top, g);
    return x + w + a;
}

void fnPlaceGridOfNineBetweenOuterColumns(TLayoutRun& run, TPileGroup outer, TPileGroup inner)
{
    const int h = run.H();
    const int g = run.In.ScreenHeight < 500 ? 5 : 10;
    const int b = 10;
    const int innerX = fnPlaceBetweenOuterColumns(run, outer, 3, 40, b, g);
    // Half a row step down centres three rows against the outer four.
    const int innerY = run.Pos.Y(outer, 0) + fnTruncDiv(h + g, 2);
    for (int column = 0; column < 3; ++column)
        fnPlaceColumn(run, inner, 3 * column, 3, innerX + column * (run.W() + b), innerY, g);
    run.Pos.SetY(TPileGroup::Stock, 0, innerY + fnTruncDiv(h, 3));
    // Inner pile 2 ends the first column, so stock and waste sit a third of a card inside the
    // grid's top and bottom rows.
    run.Pos.SetY(TPileGroup::Stock, 1, run.Pos.Y(inner, 2) - fnTruncDiv(h, 3));
}

void fnPlaceStockUnderFoundationMiddle(TLayoutRun& run, int y)
{
    // Foundations 3 and 4 must already be placed; moving each pile 15 outwards widens their
    // spacing by 30.
    run.Pos.Set(TPileGroup::Stock, 0, run.Pos.X(TPileGroup::Foundation, 3) - 15, y);
    run.Pos.Set(TPileGroup::Stock, 1, run.Pos.X(TPileGroup::Foundation, 4) + 15, y);
}
