#include "layouts/exact_arithmetic.h"
#include "layouts/layout_steps.h"
#include "layouts/special_layout_shapes.h"
#include "layouts/special_layout_table.h"
#include "layouts/special_layouts_081_095.h"

#include <algorithm>
#include <array>

namespace {

constexpr TPileGroup kStock = TPileGroup::Stock;
constexpr TPileGroup kFoundation = TPileGroup::Foundation;
constexpr TPileGroup kTableau = TPileGroup::Tableau;
constexpr TPileGroup kReserve = TPileGroup::Reserve;

// 096: the stock at the top left with one tableau pile below it and the third pile beside it; a game
// of more than one deck moves them right.
void layoutStockOverOnePile(TLayoutRun& r)
{
    const TLayoutFrame& f = r.Frame;
    const int x = r.In.AreaLeft + 18 + (r.Param(Rule::CardCount) > 52 ? 10 : 0);
    r.Pos.Set(kStock, 0, x, f.RowBand1);
    r.Pos.Set(kTableau, 0, x, f.RowBand2);
    if (r.FifthCount == 1)
        r.Pos.Set(kStock, 2, x + r.W() + 26, f.RowBand1);
}

// 097: two columns of four foundations with a 3 x 3 tableau grid between them, the stock above the
// waste at the left.
void layoutTableauBetweenFoundationColumns(TLayoutRun& r)
{
    fnPlaceGridOfNineBetweenOuterColumns(r, kFoundation, kTableau);
}

// 098: the stock and the third pile in a row at the top, two rows of six tableau piles below.
void layoutStockOverTwoRowsOfSix(TLayoutRun& r)
{
    const int w = r.W();
    const int h = r.H();
    const bool low = r.In.FormHeight < 500;
    const int g = low ? 30 : fnTrunc(TRational(h) / fnDecimal("1.8"));
    const int a = low ? 40 : fnTruncDiv(h, 4);
    const int b = low ? 10 : fnTruncDiv(w, 4);
    const int x = std::max(fnCentredLeft(r, 6 * w + 5 * b), r.Frame.LeftMargin);
    const int y = std::max(fnCentredTop(r, 3 * h + g + a + 60), r.In.AreaTop + 16);
    r.Pos.Set(kStock, 0, x, y);
    r.Pos.Set(kStock, 2, x + w + 26, y);
    fnPlaceGrid(r, kTableau, 0, 2, 6, x, y + h + a, b, g);
}

// 099: two rows of six tableau piles, far enough apart for their fans, with the third pile at the end
// of the first row, and a row of eight below.
void layoutTwoRowsOfSixOverEight(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const int w = r.W();
    const int h = r.H();
    const int g = h + 8 * in.FanStepYDown + fnTruncDiv(h, 5);
    const int a = fnTruncDiv(h, 10);
    const int b = fnTruncDiv(w, 10);
    const int wideX = std::max(fnCentredLeft(r, 8 * w + 7 * b), r.Frame.LeftMargin);
    const int y = std::max(fnCentredTop(r, h + 2 * g + a), r.Frame.TopMargin);
    fnPlaceGrid(r, kTableau, 0, 2, 6, wideX + w + b, y, b, g - h);
    r.Pos.Set(kStock, 2, r.Pos.X(kTableau, 5) + w + fnTruncDiv(w, 2), y);
    fnPlaceRow(r, kTableau, 12, 8, wideX, r.Pos.Y(kTableau, 6) + g + a, b);
}

// 100: the third pile at the top left, a row of seven tableau piles beside it and two rows of five
// under piles 1 to 5, below the fans of the first row.
void layoutRowOfSevenOverTwoRows(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const int w = r.W();
    const int h = r.H();
    const int g = fnTruncDiv(w, 4);
    const int b = std::max(fnTrunc(fnDecimal("2.3") * h), h + 8 * in.FanStepY);
    const int thirdX = in.AreaLeft + fnTruncDiv(w, 4) + 16;
    const int y = r.Frame.RowBand1 + 16;
    r.Pos.Set(kStock, 2, thirdX, y);
    const int x = std::max(fnCentredLeft(r, 7 * w + 6 * g), thirdX + w + fnTruncDiv(w, 2));
    fnPlaceRow(r, kTableau, 0, 7, x, y, g);
    const int lowerX = r.Pos.X(kTableau, 1);
    fnPlaceRow(r, kTableau, 7, 5, lowerX, y + b, g);
    fnPlaceRow(r, kTableau, 12, 5, lowerX, y + b + h + fnTruncDiv(h, 10), g);
}

// 101: one foundation above and between the stock and waste.
void layoutFoundationOverStock(TLayoutRun& r)
{
    const int w = r.W();
    const int h = r.H();
    const int g = fnTruncDiv(h, 3);
    const int a = 52;
    const int x = std::max(fnCentredLeft(r, 2 * w + a), r.Frame.LeftMargin + 16);
    const int y = std::max(fnCentredTop(r, 2 * h + g + 80), r.In.AreaTop + 26);
    r.Pos.Set(kStock, 0, x, y + g + h);
    r.Pos.Set(kStock, 1, x + w + a, y + g + h);
    r.Pos.Set(kFoundation, 0, x + fnTruncDiv(w + a, 2), y);
}

// 103: eight foundations in a row, the stock and waste below its middle.
void layoutStockUnderEightFoundations(TLayoutRun& r)
{
    const int w = r.W();
    const int h = r.H();
    const int g = 46;
    const int a = 5;
    const int y = std::max(fnCentredTop(r, 2 * h + g + 60), r.In.AreaTop + 5);
    const int x = std::max(fnCentredLeft(r, 8 * w + 7 * a), r.Frame.LeftMargin + 16);
    fnPlaceRow(r, kFoundation, 0, 8, x, y, a);
    fnPlaceStockUnderFoundationMiddle(r, y + h + g);
}

// 104: seven tableau piles in a U of three rows (three, two, two) with one foundation inside it, the
// stock above the waste at the left.
void layoutU(TLayoutRun& r)
{
    const int w = r.W();
    const int h = r.H();
    const int g = r.In.ScreenHeight < 500 ? fnTruncDiv(h, 3) : fnTrunc(TRational(h) / fnDecimal("2.5"));
    const int a = 3 * g;
    const int t = std::max(fnCentredTop(r, 3 * h + 2 * g + 20), r.In.AreaTop + 10);
    const int x = std::max(fnCentredLeft(r, 4 * w + 2 * a), r.Frame.LeftMargin + 16);
    r.Pos.Set(kStock, 0, x, t + h - fnTruncDiv(h, 2) + g - 21);
    r.Pos.Set(kStock, 1, x, t + h + fnTruncDiv(h, 2) + g + 21);
    fnPlaceRow(r, kTableau, 0, 3, x + w + a, t, g);
    const int leftX = r.Pos.X(kTableau, 0);
    const int rightX = r.Pos.X(kTableau, 2);
    const int middleY = t + g + h;
    const int lowerY = middleY + g + h;
    r.Pos.Set(kTableau, 3, leftX, middleY);
    r.Pos.Set(kTableau, 4, rightX, middleY);
    r.Pos.Set(kTableau, 5, leftX, lowerY);
    r.Pos.Set(kTableau, 6, rightX, lowerY);
    r.Pos.Set(kFoundation, 0, r.Pos.X(kTableau, 1), lowerY - fnTruncDiv(h + g, 2));
}

// 105: sixteen foundations in two rows of eight with the waste at their left, eight tableau piles in a
// row below.
void layoutSixteenFoundationsOverEight(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const int w = r.W();
    const int h = r.H();
    const int g = 5;
    const int a = 5;
    const int t = in.ScreenHeight >= 700 ? r.Frame.TopMargin : in.AreaTop + 5;
    const int wasteX = std::max(fnCentredLeft(r, 10 * w + 11 * a), r.Frame.LeftMargin + 16);
    r.Pos.Set(kStock, 1, wasteX, t + g + h);
    fnPlaceGrid(r, kFoundation, 0, 2, 8, wasteX + 4 * g + w, t, a, g);
    for (int i = 0; i < 8; ++i)
        r.Pos.Set(kTableau, i, r.Pos.X(kFoundation, i), r.Pos.Y(kFoundation, 8) + g + h);
}

// 106: four foundations in a diamond, under it two rows of four tableau piles split by one reserve,
// the stock and waste at the bottom.
void layoutDiamondOverSplitRow(TLayoutRun& r)
{
    const int w = r.W();
    const int h = r.H();
    const int g = 5;
    const int a = 10;
    const int x = std::max(fnCentredLeft(r, 9 * w + 6 * g + 32), r.Frame.LeftMargin + 16);
    const int t = std::max(fnCentredTop(r, 4 * h + 2 * a + 36), r.In.AreaTop + 10);
    const int centreX = x + 4 * w + 3 * g + 16;
    r.Pos.Set(kFoundation, 0, centreX, t);
    r.Pos.Set(kFoundation, 1, centreX - w - a, t + fnTruncDiv(h, 2));
    r.Pos.Set(kFoundation, 2, centreX + w + a, t + fnTruncDiv(h, 2));
    r.Pos.Set(kFoundation, 3, centreX, t + h + a);
    const int rowY = t + h + a + h + a;
    fnPlaceRow(r, kTableau, 0, 4, x, rowY, g);
    fnPlaceRow(r, kTableau, 4, 4, centreX + w + 16, rowY, g);
    r.Pos.Set(kReserve, 0, centreX, rowY);
    const int stockY = rowY + h + a + 16;
    r.Pos.Set(kStock, 0, centreX - fnTruncDiv(w, 2) - 16, stockY);
    r.Pos.Set(kStock, 1, centreX + fnTruncDiv(w, 2) + 16, stockY);
}

// 107: eight foundations in a row, a 3 x 3 tableau grid under their middle, the stock above the waste
// left of the grid.
void layoutGridUnderEightFoundations(TLayoutRun& r)
{
    const int w = r.W();
    const int h = r.H();
    const int g = 10;
    const int a = 10;
    const int x = std::max(fnCentredLeft(r, 8 * w + 7 * g), r.Frame.LeftMargin);
    const int t = std::max(fnCentredTop(r, 4 * h + 5 * a + 20), r.In.AreaTop + 10);
    fnPlaceRow(r, kFoundation, 0, 8, x, t, g);
    const int gridX = r.Pos.X(kFoundation, 2) + fnTruncDiv(w + g, 2);
    fnPlaceGrid(r, kTableau, 0, 3, 3, gridX, t + h + 3 * a, g, a);
    const int stockX = x + fnTruncDiv(gridX - x - w, 2);
    const int middleY = r.Pos.Y(kTableau, 3);
    r.Pos.Set(kStock, 0, stockX, middleY - fnTruncDiv(h, 2) - 21);
    r.Pos.Set(kStock, 1, stockX, middleY + fnTruncDiv(h, 2) + 21);
}

// 108: the stock and waste at the top left with four foundations in a row beside them, eight more
// foundations in the second row and two rows of eight tableau piles below.
void layoutTwelveFoundationsOverSixteen(TLayoutRun& r)
{
    const int w = r.W();
    const int h = r.H();
    const int g = r.In.FormHeight < 500 ? 6 : 10;
    const int a = 10;
    const int b = 7;
    const int t = std::max(fnCentredTop(r, 4 * h + 7 * g + 36), r.In.AreaTop + 16);
    const int stockX = r.In.AreaLeft + fnTruncDiv(w, 2);
    r.Pos.Set(kStock, 0, stockX, t);
    r.Pos.Set(kStock, 1, stockX + w + 16, t);
    const int x = std::max(fnCentredLeft(r, 4 * w + 3 * a), stockX + w + 16 + w + 2 * a + r.Frame.LeftMargin);
    fnPlaceRow(r, kFoundation, 0, 4, x, t + g, 10);
    const int secondX = x - 2 * a - 2 * w;
    fnPlaceRow(r, kFoundation, 4, 8, secondX, t + g + h + g, a);
    fnPlaceGrid(r, kTableau, 0, 2, 8, secondX + fnTruncDiv(7 * (a - b), 2), t + g + h + g + h + 4 * g, b, b);
}

// 109: two columns of four foundations with a 3 x 4 tableau grid between their lower rows, one reserve
// above the grid, the stock and waste at the left.
void layoutGridAndReserveBetweenFoundationColumns(TLayoutRun& r)
{
    const int w = r.W();
    const int g = r.In.ScreenHeight < 500 ? 5 : 10;
    const int b = 10;
    const int innerX = fnPlaceBetweenOuterColumns(r, kFoundation, 4, 25, b, g);
    for (int row = 0; row < 3; ++row)
        fnPlaceRow(r, kTableau, 4 * row, 4, innerX, r.Pos.Y(kFoundation, 1 + row), b);
    r.Pos.SetY(kStock, 0, r.Pos.Y(kFoundation, 1) - 21);
    r.Pos.SetY(kStock, 1, r.Pos.Y(kFoundation, 2) + 21);
    r.Pos.Set(kReserve, 0, r.Pos.X(kTableau, 1) + fnTruncDiv(w + b, 2), r.Pos.Y(kFoundation, 0));
}

// 110: four tableau piles at the corners of a 2 x 2 block of foundations, the stock and waste at the
// left; the block moves right when the waste would reach into it.
void layoutCornersAroundFoundations(TLayoutRun& r)
{
    const int w = r.W();
    const int h = r.H();
    const int g = 10;
    const int a = 10;
    const int top = std::max(fnCentredTop(r, 3 * h + a), r.In.AreaTop + 2);
    const int stockX = r.Frame.LeftX;
    const int stockY = top + h + fnTruncDiv(a, 2);
    r.Pos.Set(kStock, 0, stockX, stockY);
    r.Pos.Set(kStock, 1, stockX + w + 18, stockY);
    int x = fnCentredLeft(r, 4 * w + 5 * g);
    if (stockX + w + 18 + w > x)
        x = stockX + w + 18 + w + 2 * g;
    const int rightX = x + 3 * w + 5 * g;
    const int bottomY = top + 2 * h + a;
    r.Pos.Set(kTableau, 0, x, top);
    r.Pos.Set(kTableau, 1, rightX, top);
    r.Pos.Set(kTableau, 2, rightX, bottomY);
    r.Pos.Set(kTableau, 3, x, bottomY);
    const int innerX = x + w + 2 * g;
    const int innerY = top + fnTruncDiv(h, 2);
    r.Pos.Set(kFoundation, 0, innerX, innerY);
    r.Pos.Set(kFoundation, 1, innerX + w + g, innerY);
    r.Pos.Set(kFoundation, 2, innerX + w + g, innerY + h + a);
    r.Pos.Set(kFoundation, 3, innerX, innerY + h + a);
}

constexpr std::array<TSpecialLayoutEntry, 29> kLayouts {{
    {81, fnLayoutGridWithOnePile},
    {82, fnLayoutTwoRowsBetweenStockAndFoundations},
    {83, fnLayoutFoundationRowBetween},
    {84, fnLayoutTableauRing},
    {85, fnLayoutStockAndReservesAtBottom},
    {86, fnLayoutReservesOnBottomBand},
    {87, fnLayoutFiveUnderEightFoundations},
    {88, fnLayoutWideRows},
    {89, fnLayoutGridOfSixteenWithFoundationColumn},
    {90, fnLayoutTwoFoundationColumnsBetweenTableau},
    {91, fnLayoutGridBesideSixteenFoundations},
    {92, fnLayoutGridOfTwentyWithFoundationColumns},
    {93, fnLayoutRowsOfFiveFiveThree},
    {94, fnLayoutGridOfNineOffFoundations},
    {95, fnLayoutGridOfTwelveOffFoundations},
    {96, layoutStockOverOnePile},
    {97, layoutTableauBetweenFoundationColumns},
    {98, layoutStockOverTwoRowsOfSix},
    {99, layoutTwoRowsOfSixOverEight},
    {100, layoutRowOfSevenOverTwoRows},
    {101, layoutFoundationOverStock},
    {103, layoutStockUnderEightFoundations},
    {104, layoutU},
    {105, layoutSixteenFoundationsOverEight},
    {106, layoutDiamondOverSplitRow},
    {107, layoutGridUnderEightFoundations},
    {108, layoutTwelveFoundationsOverSixteen},
    {109, layoutGridAndReserveBetweenFoundationColumns},
    {110, layoutCornersAroundFoundations},
}};

} // namespace

std::span<const TSpecialLayoutEntry> fnSpecialLayouts081To110()
{
    return kLayouts;
}
