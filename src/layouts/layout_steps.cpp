#include "layouts/layout_steps.h"

void fnPlaceRow(TLayoutRun& run, TPileGroup group, int first, int count, int x, int y, int step)
{
    for (int i = first; i < first + count; ++i) {
        // Each X follows from the value the pile before it holds, 16-bit as the positions keep it.
        const long long at = i == first ? x : static_cast<long long>(run.Pos.X(group, i - 1)) + run.W() + step;
        run.Pos.Set(group, i, at, y);
    }
}

void fnPlaceColumn(TLayoutRun& run, TPileGroup group, int first, int count, int x, int y, int step)
{
    for (int i = first; i < first + count; ++i) {
        const long long at = i == first ? y : static_cast<long long>(run.Pos.Y(group, i - 1)) + run.H() + step;
        run.Pos.Set(group, i, x, at);
    }
}

void fnTakeOffTable(TLayoutRun& run, TPileGroup group, int index, bool alsoY)
{
    run.Pos.SetX(group, index, kOffTable);
    if (alsoY)
        run.Pos.SetY(group, index, kOffTable);
}
