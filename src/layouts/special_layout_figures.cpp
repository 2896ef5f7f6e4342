/*
 * Two kinds of placement meet here. The row, column and grid functions write table pixels straight
 * into run.Pos, while fnPlaceDesign writes design-card units that become table positions only when
 * fnCentreDesign scales and centres them.
 */
#include "layouts/special_layout_figures.h"

#include "layouts/exact_arithmetic.h"
#include "layouts/layout_steps.h"

int fnMiddleTop(const TLayoutRun& run, int extent)
{
    // With the area from 30 to 630, an extent of 400 gives 130, but 700 gives -20, hence the
    // caller's floor.
    return run.In.AreaTop
        + fnTruncDiv(static_cast<long long>(run.In.AreaBottom) - run.In.AreaTop - extent, 2);
}

void fnPlaceRowLeftwards(TLayoutRun& run, TPileGroup group, int first, int count, int x, int y, int step)
{
    for (int i = first; i < first + count; ++i) {
        const long long at
            = i == first ? x : static_cast<long long>(run.Pos.X(group, i - 1)) - run.W() - step;
        run.Pos.Set(group, i, at, y);
    }
}

void fnPlaceColumnUpwards(TLayoutRun& run, TPileGroup group, int first, int count, int x, int y, int step)
{
    for (int i = first; i < first + count; ++i) {
        const long long at
            = i == first ? y : static_cast<long long>(run.Pos.Y(group, i - 1)) - run.H() - step;
        run.Pos.Set(group, i, x, at);
    }
}

void fnPlaceRowsOfPiles(
    TLayoutRun& run, TPileGroup group, int first, int rows, int columns, int x, int y, int stepX, int stepY)
{
    for (int row = 0; row < rows; ++row) {
        const long long top = static_cast<long long>(y) + static_cast<long long>(row) * (run.H() + stepY);
        // With 4 columns from pile 3, the second row starts at pile 7.
        fnPlaceRow(run, group, first + row * columns, columns, x, static_cast<int>(fnWrap16(top)), stepX);
    }
}

void fnPlaceUnder(TLayoutRun& run, TPileGroup group, int first, int count, TPileGroup source, int from, int y)
{
    // Copies X as it stands now, so the source piles must be placed first.
    for (int k = 0; k < count; ++k)
        run.Pos.Set(group, first + k, run.Pos.X(source, from + k), y);
}

void fnPlaceDesign(TLayoutRun& run, std::span<const TDesignedPile> piles)
{
    for (const TDesignedPile& pile : piles) {
        run.Pos.Set(pile.Group, pile.Index, pile.X, pile.Y);
        // Angles must be set before centring, because a turned foundation makes the bounds use the
        // card height as its width.
        run.Pos.SetAngle(pile.Group, pile.Index, pile.Angle);
    }
}

void fnCentreDesign(TLayoutRun& run)
{
    const TLayoutInput& in = run.In;
    // Call once per design: a second call would scale the scaled positions again.
    C_TLayouts::CentreLayout(in, run.Pos, run.Frame.AreaWidth, in.FormHeight, in.AreaBottom,
        in.StatusBarHeight, in.AreaTop, run.Frame.LeftMargin);
}
