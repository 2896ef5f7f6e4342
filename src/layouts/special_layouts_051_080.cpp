#include "layouts/exact_arithmetic.h"
#include "layouts/layout_steps.h"
#include "layouts/special_layout_table.h"

#include <algorithm>
#include <array>

namespace {

constexpr TPileGroup kFoundation = TPileGroup::Foundation;
constexpr TPileGroup kTableau = TPileGroup::Tableau;

// 067: three columns of four. Tableau piles 0 to 3 stand at the left margin, the foundations in the
// middle column and tableau piles 4 to 7 beside the foundations. The piles fan to the right, so the
// middle column keeps at least nine fan steps of room after the left column's cards.
void layoutThreeColumnsOfFour(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const TLayoutFrame& f = r.Frame;
    const int w = r.W();
    const int h = r.H();
    const int g = fnTruncDiv(h, 4);
    const int top
        = std::max(in.AreaTop + fnTruncDiv(in.AreaBottom - in.AreaTop - 4 * h - 3 * g, 2), f.TopMargin);
    fnPlaceColumn(r, kTableau, 0, 4, f.LeftMargin, top, g);
    const int middle
        = std::max(fnTruncDiv(f.AreaWidth, 2) - fnTruncDiv(w, 2), r.Pos.X(kTableau, 0) + w + 9 * in.FanStepX);
    for (int i = 0; i < 4; ++i)
        r.Pos.Set(kFoundation, i, middle, r.Pos.Y(kTableau, i));
    for (int i = 0; i < 4; ++i)
        r.Pos.Set(kTableau, 4 + i, r.Pos.X(kFoundation, 0) + w + 30, r.Pos.Y(kTableau, i));
}

constexpr std::array<TSpecialLayoutEntry, 1> kLayouts {{
    {67, layoutThreeColumnsOfFour},
}};

} // namespace

std::span<const TSpecialLayoutEntry> fnSpecialLayouts051To080()
{
    return kLayouts;
}
