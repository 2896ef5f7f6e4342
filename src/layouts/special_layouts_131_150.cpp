#include "layouts/exact_arithmetic.h"
#include "layouts/layout_steps.h"
#include "layouts/special_layout_shapes.h"
#include "layouts/special_layouts_111_193.h"

#include <algorithm>
#include <array>

namespace {

constexpr TPileGroup kS = TPileGroup::Stock;
constexpr TPileGroup kF = TPileGroup::Foundation;
constexpr TPileGroup kT = TPileGroup::Tableau;
constexpr TPileGroup kR = TPileGroup::Reserve;

// 131: a 3 x 4 tableau grid with room for a fan right of each pile, and one more pile right of the
// last row.
void layoutWideTableauGrid(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const int w = r.W();
    const int h = r.H();
    const bool low = in.FormHeight < 500;
    const int v = low ? 50 : 5 * in.FanStepX;
    const int u = low ? 20 : fnTrunc(fnDecimal("0.8") * v);
    const int x
        = std::max(fnTruncDiv(r.Frame.AreaWidth - 5 * w - 5 * v, 2) + in.AreaLeft, r.Frame.LeftMargin);
    const int y
        = std::max(fnTruncDiv(in.AreaBottom - in.AreaTop - 3 * h - 2 * u, 2) + in.AreaTop, in.AreaTop + 22);
    fnPlaceGrid(r, kT, 0, 3, 4, x, y, v, u);
    r.Pos.Set(kT, 12, r.Pos.X(kT, 3) + w + v, r.Pos.Y(kT, 11));
}

// 132: the stock, a foundation row and a 3 x 4 tableau grid under the first four foundations.
void layoutFoundationRowOverTableauGrid(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const int w = r.W();
    const int h = r.H();
    const bool small = in.ScreenHeight < 500;
    const int e = small ? 15 : 30;
    const int v = small ? 10 : 15;
    const int u = small ? 8 : 15;
    const int y = std::max(
        fnTruncDiv(in.AreaBottom - in.AreaTop - 4 * h - 2 * u - e, 2) + in.AreaTop, in.AreaTop + 10);
    const int x = std::max(
        fnTruncDiv(r.Frame.AreaWidth - 4 * w - 3 * v, 2) + in.AreaLeft - w - 2 * v, r.Frame.LeftMargin);
    r.Pos.Set(kS, 0, x, y);
    fnPlaceRow(r, kF, 0, std::max(r.FoundationCount, 1), x + w + 2 * v, y, v);
    // The columns stand under the first four foundations; they are computed rather than read back so
    // that a game with fewer foundations still gets its grid.
    fnPlaceGrid(r, kT, 0, 3, 4, r.Pos.X(kF, 0), r.Pos.Y(kF, 0) + h + e, v, u);
}

// 133: the stock and the third stock pile over one tableau pile, and the foundations 1 to 12 in a 4 x 3
// grid far right of them (the tableau pile fans towards it).
void layoutOneTableauPileAndFoundationGrid(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const int w = r.W();
    const int h = r.H();
    const int g = fnTruncDiv(in.GridGapX, in.ScreenHeight < 500 ? 3 : 2);
    const int v = in.GridGapY;
    const int x = in.AreaLeft + 26;
    const int y = in.AreaTop + 26;
    r.Pos.Set(kS, 0, x, y);
    r.Pos.Set(kS, 2, x + w + g + 16, y);
    r.Pos.Set(kT, 0, x, y + h + v);
    fnPlaceGrid(r, kF, 1, 4, 3, r.Pos.X(kT, 0) + 7 * w + 4 * g, y, g, v);
}

// 134: the stock and waste left of a 2 x 4 tableau grid with wide gaps.
void layoutStockAndWasteBesideTwoByFourGrid(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const int w = r.W();
    const int h = r.H();
    const int g = in.ScreenHeight < 500 ? 30 : 40;
    const int v = fnTrunc(fnDecimal("0.6") * h);
    const int y
        = std::max(fnTruncDiv(in.AreaBottom - in.AreaTop - 2 * h - v, 2) + in.AreaTop, in.AreaTop + 20);
    const int x = std::max(
        fnTruncDiv(r.Frame.AreaWidth - 6 * w - 5 * g - 26, 2) + in.AreaLeft, r.Frame.LeftMargin + 16);
    r.Pos.Set(kS, 0, x, y + fnTruncDiv(h + v, 2));
    r.Pos.Set(kS, 1, x + w + 26, r.Pos.Y(kS, 0));
    fnPlaceGrid(r, kT, 0, 2, 4, r.Pos.X(kS, 1) + w + 2 * g, y, g, v);
}

// 135: two rows of four foundations over a tableau row of four, the stock left of the tableau and two
// reserves right of the foundations.
void layoutFoundationGridOverTableauRowWithReserves(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const bool small = in.ScreenHeight < 500;
    const int g = small ? 10 : 20;
    const int v = small ? 7 : 10;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 7 * w - 8 * g - 10, 2), 26);
    fnPlaceGrid(r, kF, 0, 2, 4, x + w + 2 * g, in.AreaTop + 10, g, v);
    for (int i = 0; i < 4; ++i)
        p.Set(kT, i, p.X(kF, 4 + i), p.Y(kF, 4) + h + fnTrunc(fnDecimal("1.5") * v));
    p.Set(kS, 0, x, p.Y(kT, 0));
    fnPlaceRow(r, kR, 0, 2, p.X(kT, 3) + w + 2 * g, p.Y(kF, 0), g);
}

// 136: a tableau row of six centred over a row of seven.
void layoutTableauRowOfSixOverSeven(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const int w = r.W();
    const int h = r.H();
    const int g = in.ScreenHeight < 500 ? 15 : 20;
    const int v = g;
    const int y
        = std::max(fnTruncDiv(in.AreaBottom - in.AreaTop - 2 * h - v, 2) + in.AreaTop, in.AreaTop + 20);
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 7 * w - 6 * g - 10, 2), 20);
    fnPlaceRow(r, kT, 6, 7, x, y + h + v, g);
    fnPlaceRow(r, kT, 0, 6, x + fnTruncDiv(w + g, 2), y, g);
}

// 137: a tableau row of eight over a foundation row of eight, the stock and waste under the middle.
void layoutTableauRowOverFoundationRow(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int v = in.ScreenHeight < 500 ? 8 : 10;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 8 * w - 8 * v - 5, 2), 5);
    const int y
        = std::max(fnTruncDiv(in.AreaBottom - in.AreaTop - 3 * h - 70, 2) + in.AreaTop, in.AreaTop + 5);
    fnPlaceRow(r, kT, 0, 8, x, y, v);
    for (int i = 0; i < 8; ++i)
        p.Set(kF, i, p.X(kT, i), y + h + 10);
    p.Set(kS, 0, p.X(kF, 3) - 15, p.Y(kF, 0) + h + 60);
    p.Set(kS, 1, p.X(kF, 4) + 15, p.Y(kS, 0));
}

// 138: reserve, foundation and tableau rows of eight, the stock left of the foundations.
void layoutReserveFoundationAndTableauRows(TLayoutRun& r)
{
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = r.In.ScreenHeight < 500 ? 5 : 7;
    const int y = r.In.AreaTop + g;
    p.Set(kS, 0, std::max(fnTruncDiv(r.Frame.AreaWidth - 10 * w - 55, 2), 26), y + h + g);
    fnPlaceRow(r, kR, 0, 8, p.X(kS, 0) + w + 4 * g, y, 5);
    for (int i = 0; i < 8; ++i) {
        p.Set(kF, i, p.X(kR, i), p.Y(kR, 0) + h + g);
        p.Set(kT, i, p.X(kF, i), p.Y(kF, 0) + h + g);
    }
}

// 139: a ring of twenty-four tableau piles around a reserve row between two foundation rows; the stock
// and waste in the bottom row of the ring.
void layoutTableauRingAroundReserves(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const bool small = in.ScreenHeight < 500;
    const int v = small ? 3 : 4;
    const int u = small ? 4 : 6;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 10 * w - 8 * u - 21, 2), 16);
    const int y = std::max(
        fnTruncDiv(in.AreaBottom - in.AreaTop - 5 * h - 3 * v - 16, 2) + in.AreaTop, in.AreaTop + 5);
    fnPlaceRow(r, kT, 0, 10, x, y, u);
    fnPlaceColumn(r, kT, 10, 3, p.X(kT, 9), y + h + v, v);
    p.Set(kT, 13, p.X(kT, 9), p.Y(kT, 12) + h + 16);
    for (int i = 14; i <= 20; ++i)
        p.Set(kT, i, p.X(kT, i - 1) - w - 2, p.Y(kT, 13));
    for (int i = 21; i <= 23; ++i)
        p.Set(kT, i, x, p.Y(kT, 33 - i));
    fnPlaceRow(r, kR, 0, 8, p.X(kT, 1) + 7, p.Y(kT, 11), u - 2);
    for (int i = 0; i < 4; ++i) {
        p.Set(kF, i, p.X(kT, 3 + i), p.Y(kT, 10));
        p.Set(kF, 4 + i, p.X(kT, 3 + i), p.Y(kT, 12));
    }
    p.Set(kS, 0, x, p.Y(kT, 13));
    p.Set(kS, 1, x + w + 16, p.Y(kT, 13));
}

// 140: foundation rows of seven and six, the stock and waste under them; no tableau.
void layoutFoundationRowsOfSevenAndSix(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = in.ScreenHeight < 500 ? 10 : 20;
    const int v = g;
    const int y = std::max(
        fnTruncDiv(in.AreaBottom - in.AreaTop - 3 * h - 3 * v - 16, 2) + in.AreaTop, in.AreaTop + 30);
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 7 * w - 6 * g - 10, 2), 20);
    fnPlaceRow(r, kF, 0, 7, x, y, g);
    fnPlaceRow(r, kF, 7, 6, x + fnTruncDiv(w + g, 2), y + h + v, g);
    p.Set(kS, 0, p.X(kF, 9) - 16, p.Y(kF, 7) + h + 2 * v + 16);
    p.Set(kS, 1, p.X(kF, 10) + 16, p.Y(kS, 0));
}

// 141: a tableau row of thirteen under the third stock pile; the gaps widen on wide screens and when
// the tableau cards lie askew.
void layoutTableauRowOfThirteen(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const int w = r.W();
    int g = in.PilesTT ? 4 : 2;
    if (in.ScreenWidth > 1200)
        g = 10;
    else if (in.ScreenWidth > 1000)
        g = 5;
    const int y = in.AreaTop + 21;
    fnPlaceRow(
        r, kT, 0, 13, std::max(fnTruncDiv(r.Frame.AreaWidth - 13 * w - 12 * g, 2), 3), y + r.H() + 10, g);
    r.Pos.Set(kS, 2, r.Pos.X(kT, 12), y);
}

// 142: seventeen tableau piles four to a row (a 4 x 4 grid and one pile under the first), the stock and
// the third stock pile right of the grid.
void layoutFourColumnsOfSeventeen(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int u = in.ScreenHeight < 500 ? 3 : in.ScreenHeight < 700 ? 6 : in.ScreenHeight < 1000 ? 8 : 10;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - (5 * w + 3 * u + 66), 2), 15);
    const int y
        = std::max(fnTruncDiv(in.AreaBottom - in.AreaTop - 4 * h - 3 * u, 2) + in.AreaTop, in.AreaTop + 15);
    fnPlaceGrid(r, kT, 0, 4, 4, x, y, u, u);
    p.Set(kT, 16, x, p.Y(kT, 12) + h + u);
    p.Set(kS, 0, p.X(kT, 3) + w + 66, p.Y(kT, 4) - 16);
    p.Set(kS, 2, p.X(kS, 0), p.Y(kT, 8) + 16);
}

// 143: a foundation row over a tableau row of eight, the waste and a reserve column at the right.
void layoutFoundationRowOverTableauWithReserveColumn(TLayoutRun& r)
{
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    fnPlaceRow(
        r, kF, 0, 8, std::max(fnTruncDiv(r.Frame.AreaWidth - (9 * w + 81), 2), 21), r.In.AreaTop + 26, 5);
    p.Set(kS, 1, p.X(kF, 7) + w + 46, p.Y(kF, 0));
    for (int i = 0; i < 8; ++i)
        p.Set(kT, i, p.X(kF, i), p.Y(kF, 0) + h + 10);
    fnPlaceColumn(r, kR, 0, 3, p.X(kS, 1), p.Y(kT, 0), 10);
}

// 144: a column of six tableau piles laid out as rows of card slots.
void layoutColumnOfSixSlotRows(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const int h = r.H();
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - (9 * r.W() + 8 * in.SlotGap), 2), 10);
    const int y
        = std::max(fnTruncDiv(in.AreaBottom - in.AreaTop - 6 * h - 15, 2) + in.AreaTop, r.Frame.RowBand1);
    fnPlaceColumn(r, kT, 0, 6, x, y, 3);
}

// 145: a 3 x 7 tableau grid with the stock and the third stock pile under its middle.
void layoutThreeBySevenGrid(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - (7 * w + 60), 2), 10);
    const int y
        = std::max(fnTruncDiv(in.AreaBottom - in.AreaTop - 4 * h - 46, 2) + in.AreaTop, in.AreaTop + 15);
    fnPlaceGrid(r, kT, 0, 3, 7, x, y, 10, 10);
    const int half = fnTruncDiv(w, 2);
    p.Set(kS, 0, p.X(kT, 3) - half - 16, p.Y(kT, 14) + h + 26);
    p.Set(kS, 2, p.X(kT, 3) + half + 16, p.Y(kS, 0));
}

// 147: the stock and waste over a reserve row of three, a foundation row of four over a tableau row of
// four at their right.
void layoutReservesBesideFoundationsOverTableau(TLayoutRun& r)
{
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - (7 * w + 80), 2), 26);
    const int y = r.In.AreaTop + 26;
    p.Set(kS, 0, x, y);
    p.Set(kS, 1, x + w + 26, y);
    fnPlaceRow(r, kR, 0, 3, x, y + h + 10, 10);
    fnPlaceRow(r, kF, 0, 4, p.X(kR, 2) + w + 30, y, 10);
    for (int i = 0; i < 4; ++i)
        p.Set(kT, i, p.X(kF, i), p.Y(kR, 0));
}

// 148: a 2 x 10 tableau grid with four foundations over it and four under it, the stock and waste at
// the top left.
void layoutTwoByTenGridBetweenFoundations(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const bool low = in.FormHeight < 500;
    const int g = low ? 5 : 6;
    const int v = 2 * in.FanStepY;
    const int u = fnTruncDiv(h, 2);
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 10 * w - 9 * g, 2), 21);
    const int y = std::max(
        in.AreaTop + fnTruncDiv(in.AreaBottom - 4 * h - v - 2 * u - in.AreaTop, 2), in.AreaTop + 21);
    p.Set(kS, 0, x, y);
    p.Set(kS, 1, x + w + g + 16, y);
    fnPlaceGrid(r, kT, 0, 2, 10, low ? x - 16 : x, y + h + u, g, v);
    for (int i = 0; i < 4; ++i) {
        p.Set(kF, i, p.X(kT, 3 + i), y);
        p.Set(kF, 4 + i, p.X(kT, 3 + i), p.Y(kT, 10) + h + u);
    }
}

// 149: a 3 x 8 tableau grid over a reserve row of eight, the stock and one more tableau pile at the left.
void layoutThreeByEightGridOverReserves(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = std::max(fnTruncDiv(w, 10), 5);
    const int v = fnTrunc(fnDecimal("1.7") * in.FanStepY);
    const int sx = std::max(fnTruncDiv(r.Frame.AreaWidth - 9 * w - 11 * g - 16, 2), 16);
    const int y
        = std::max(in.AreaTop + fnTruncDiv(in.AreaBottom - 4 * h - 4 * v - in.AreaTop, 2), in.AreaTop + 10);
    p.SetX(kS, 0, sx);
    fnPlaceGrid(r, kT, 0, 3, 8, sx + w + 4 * g, y, g, v);
    for (int i = 0; i < 8; ++i)
        p.Set(kR, i, p.X(kT, i), p.Y(kT, 16) + h + 2 * v);
    p.SetY(kS, 0, p.Y(kT, 8) - 16);
    p.Set(kT, 24, sx, p.Y(kT, 16));
}

// 150: foundations over two tableau rows of four between two reserve columns of five; the stock and
// waste left of them.
void layoutFoundationsAndTableauBetweenReserveColumns(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int v = fnTruncDiv(w, 10);
    const int s = fnTruncDiv(h, 6);
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 7 * w - 9 * v - 5, 2), 26);
    p.SetX(kS, 0, x);
    p.SetX(kS, 1, x);
    const int y
        = std::max(fnTruncDiv(in.AreaBottom - in.AreaTop - 5 * h - 3 * s, 2) + in.AreaTop, in.AreaTop + 5);
    fnPlaceColumn(r, kR, 0, 5, x + w + 4 * v, y, s);
    for (int i = 5; i < 10; ++i)
        p.Set(kR, i, p.X(kR, 0) + 5 * w + 5 * v, p.Y(kR, i - 5));
    fnPlaceRow(r, kF, 0, 4, p.X(kR, 0) + w + v, p.Y(kR, 0) + 2 * s, v);
    for (int i = 0; i < 4; ++i) {
        p.Set(kT, i, p.X(kF, i), p.Y(kF, 0) + h + v);
        p.Set(kT, 4 + i, p.X(kF, i), p.Y(kR, 3) + 6 * v);
    }
    p.SetY(kS, 0, p.Y(kR, 1) + fnTruncDiv(h, 3));
    p.SetY(kS, 1, p.Y(kR, 3) - fnTruncDiv(h, 3));
}

constexpr std::array<TSpecialLayoutEntry, 20> kLayouts {{
    {131, layoutWideTableauGrid},
    {132, layoutFoundationRowOverTableauGrid},
    {133, layoutOneTableauPileAndFoundationGrid},
    {134, layoutStockAndWasteBesideTwoByFourGrid},
    {135, layoutFoundationGridOverTableauRowWithReserves},
    {136, layoutTableauRowOfSixOverSeven},
    {137, layoutTableauRowOverFoundationRow},
    {138, layoutReserveFoundationAndTableauRows},
    {139, layoutTableauRingAroundReserves},
    {140, layoutFoundationRowsOfSevenAndSix},
    {141, layoutTableauRowOfThirteen},
    {142, layoutFourColumnsOfSeventeen},
    {143, layoutFoundationRowOverTableauWithReserveColumn},
    {144, layoutColumnOfSixSlotRows},
    {145, layoutThreeBySevenGrid},
    {146, fnLayoutTableauRowBetweenReserveColumns},
    {147, layoutReservesBesideFoundationsOverTableau},
    {148, layoutTwoByTenGridBetweenFoundations},
    {149, layoutThreeByEightGridOverReserves},
    {150, layoutFoundationsAndTableauBetweenReserveColumns},
}};

} // namespace

// 146 and 173: a foundation row of eight; under foundations 1 to 6 a tableau row of six, and under
// foundations 0 and 7 a reserve column of four each; the stock left of the foundations.
void fnLayoutTableauRowBetweenReserveColumns(TLayoutRun& r)
{
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const bool small = r.In.ScreenHeight < 500;
    const int g = small ? 5 : 10;
    const int v = small ? 2 : 3;
    const int u = small ? 20 : 30;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - (9 * w + 7 * g + u), 2), 26);
    p.Set(kS, 0, x, r.In.AreaTop + h + v + 10);
    fnPlaceRow(r, kF, 0, 8, x + w + u, r.In.AreaTop + 10, g);
    for (int i = 0; i < 6; ++i)
        p.Set(kT, i, p.X(kF, i + 1), p.Y(kF, 0) + h + v);
    fnPlaceColumn(r, kR, 0, 4, p.X(kF, 0), p.Y(kT, 0), v);
    for (int i = 4; i < 8; ++i)
        p.Set(kR, i, p.X(kF, 7), p.Y(kR, i - 4));
}

std::span<const TSpecialLayoutEntry> fnSpecialLayouts131To150()
{
    return kLayouts;
}
