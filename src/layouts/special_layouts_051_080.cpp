#include "model/game_ids.h"
#include "layouts/exact_arithmetic.h"
#include "layouts/layout_steps.h"
#include "layouts/special_layout_shapes.h"
#include "layouts/special_layout_table.h"
#include "layouts/special_layouts_051_065.h"

#include <algorithm>
#include <array>

namespace {

constexpr TPileGroup kStock = TPileGroup::Stock;
constexpr TPileGroup kFoundation = TPileGroup::Foundation;
constexpr TPileGroup kTableau = TPileGroup::Tableau;
constexpr TPileGroup kReserve = TPileGroup::Reserve;

// 066: a 5 x 5 grid centred in the play area, the stock group beside its middle row: with two
// stock-group piles the stock and waste at the left and the third pile at the right, else the stock
// and the third pile at the right. The waste-fed variant of the capacity game keeps the stock and third
// pile at the right and puts the waste at the left. One reserve gets only the middle row's Y: it never
// lies on the table.
void layoutGridOfTwentyFive(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const TLayoutFrame& f = r.Frame;
    const int w = r.W();
    const int h = r.H();
    const int a = in.ScreenHeight < 500 ? 4 : in.ScreenHeight < 700 ? 5 : in.ScreenHeight < 800 ? 8 : 10;
    const int c = std::max(fnTruncDiv(h, 3), 17);
    const bool twoPiles = r.StockCount == 2;
    int x0 = std::max(fnTruncDiv(f.AreaWidth - 5 * w - 4 * a, 2), f.LeftMargin);
    if (twoPiles)
        x0 = std::max(x0, f.LeftMargin + w + c);
    const int y0 = std::max(fnCentredTop(r, 5 * h + 4 * a), in.AreaTop + 2);
    fnPlaceGrid(r, kTableau, 0, 5, 5, x0, y0, a, a);
    const int middleY = r.Pos.Y(kTableau, 12);
    const int d = fnTruncDiv(h, 6) + 16;
    const int e = fnTruncDiv(h + d, 2);
    const int rightX = r.Pos.X(kTableau, 4) + w + c;
    const int leftX = x0 - w - c;
    const bool wasteFed = r.Param(Rule::GameId) == GameId::CapacityPiles && r.Param(Rule::Variant) == 4;
    if (twoPiles && !wasteFed) {
        r.Pos.Set(kStock, 0, leftX, middleY + e);
        r.Pos.Set(kStock, 1, leftX, middleY - e);
        r.Pos.Set(kStock, 2, rightX, middleY);
    } else {
        r.Pos.Set(kStock, 0, rightX, middleY - e);
        r.Pos.Set(kStock, 2, rightX, middleY + e);
    }
    if (wasteFed)
        r.Pos.Set(kStock, 1, r.Pos.X(kTableau, 0) - w - c, middleY);
    if (r.ReserveCount == 1)
        r.Pos.SetY(kReserve, 0, middleY);
}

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

// 068: a 5 x 5 grid with narrow gaps, the waste left of its second row.
void layoutNarrowGrid(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const int w = r.W();
    const int h = r.H();
    const int b = in.ScreenHeight < 500 ? 1 : 3;
    const int x0 = std::max(fnCentredLeft(r, 6 * w + 62) + w + 50, r.Frame.LeftMargin);
    const int y0 = std::max(fnCentredTop(r, 5 * h + 4 * b), in.AreaTop + 2);
    fnPlaceGrid(r, kTableau, 0, 5, 5, x0, y0, 3, 3);
    r.Pos.Set(kStock, 1, x0 - w - 50, r.Pos.Y(kTableau, 5));
}

// 069: the waste and eight foundations in a row at the top; in the second row one reserve under the
// first foundation and five tableau piles ending under the last.
void layoutFoundationRowOverFive(TLayoutRun& r)
{
    const TLayoutFrame& f = r.Frame;
    const int w = r.W();
    const int g = r.In.ScreenHeight < 500 ? 20 : 35;
    const int wasteX = r.In.AreaLeft + 26;
    r.Pos.Set(kStock, 1, wasteX, f.RowBand1);
    fnPlaceRow(r, kFoundation, 0, 8, wasteX + w + g, f.RowBand1, 5);
    r.Pos.Set(kReserve, 0, r.Pos.X(kFoundation, 0), f.RowBand2);
    fnPlaceRow(r, kTableau, 0, 5, r.Pos.X(kFoundation, 7) - 4 * (w + 20), f.RowBand2, 20);
}

// 070: eight tableau piles in a cross (a column of four with a row of four through it, a foundation
// at the crossing) with foundations in its four inner corners; the stock and waste at the top left.
void layoutCrossWithFoundations(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const TLayoutFrame& f = r.Frame;
    const int w = r.W();
    const int h = r.H();
    const int a = 23;
    const int b = 2;
    const int top = std::max(fnCentredTop(r, 5 * h + 4 * b), in.AreaTop + 2);
    const int stockX = f.LeftMargin + 10;
    r.Pos.Set(kStock, 0, stockX, top + 26);
    r.Pos.Set(kStock, 1, stockX + w + 30, top + 26);
    const int wasteRight = stockX + w + 30 + w;
    int x0 = f.LeftMargin + fnTruncDiv(f.AreaWidth - w, 2);
    if (wasteRight > x0 - 2 * w - 2 * a)
        x0 = stockX + w + 30 + 3 * w + 2 * a;
    const int step = w + a;
    const int rowY = top + 2 * (b + h);
    fnPlaceColumn(r, kTableau, 0, 2, x0, top, b);
    fnPlaceRow(r, kTableau, 2, 2, x0 - 2 * step, rowY, a);
    fnPlaceRow(r, kTableau, 4, 2, x0 + step, rowY, a);
    fnPlaceColumn(r, kTableau, 6, 2, x0, rowY + b + h, b);
    const int upperY = r.Pos.Y(kTableau, 1) - a + b - 10;
    const int lowerY = r.Pos.Y(kTableau, 6) + a - b + 10;
    const int leftX = r.Pos.X(kTableau, 3) - 10;
    const int rightX = r.Pos.X(kTableau, 4) + 10;
    r.Pos.Set(kFoundation, 0, leftX, upperY);
    r.Pos.Set(kFoundation, 1, rightX, upperY);
    r.Pos.Set(kFoundation, 2, x0, rowY);
    r.Pos.Set(kFoundation, 3, leftX, lowerY);
    r.Pos.Set(kFoundation, 4, rightX, lowerY);
}

// 071: seventeen tableau piles in four rows: four, two pairs, two pairs and five, the third pile in
// the middle between the pairs.
void layoutFourRowsWithPairs(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const int w = r.W();
    const int h = r.H();
    const int a = 3 * in.FanStepX;
    const int b = in.ScreenHeight < 500 ? 10 : 20;
    const int y0 = std::max(fnCentredTop(r, 4 * h + 3 * b), in.AreaTop + 2);
    const int step = h + b;
    const int baseX = std::max(fnCentredLeft(r, 5 * w + 4 * a + 2 * in.FanStepX), in.AreaLeft + 55);
    fnPlaceRow(r, kTableau, 12, 5, baseX, y0 + 3 * step, a);
    fnPlaceRow(r, kTableau, 0, 4, baseX + fnTruncDiv(w + a, 2), y0, a);
    const int rightPairX = r.Pos.X(kTableau, 15) + 50;
    for (int row = 1; row <= 2; ++row) {
        const int first = 4 * row;
        fnPlaceRow(r, kTableau, first, 2, baseX - 50, y0 + row * step, a);
        fnPlaceRow(r, kTableau, first + 2, 2, rightPairX, y0 + row * step, a);
    }
    r.Pos.Set(kStock, 2, r.Pos.X(kTableau, 14) + in.FanStepX, y0 + step + fnTruncDiv(h + b, 2));
}

// 072: eight foundations in a row at the top in two groups of four, three tableau rows of nine, nine
// and eight with room for a small fan, and eight reserves in a row at the bottom.
void layoutThreeRowsUnderFoundations(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const TLayoutFrame& f = r.Frame;
    const int w = r.W();
    const int h = r.H();
    const bool lowScreen = in.ScreenHeight < 500;
    const int g = 1;
    const int a = lowScreen ? 15 : fnTrunc(TRational(in.FanStepAlt) * fnDecimal("3.5"));
    const int b = lowScreen ? 1 : fnTruncDiv(h, 8);
    const int top = std::max(fnCentredTop(r, 5 * h + 4 * b), in.AreaTop + 4);
    const int foundationX = std::max(fnCentredLeft(r, 8 * w + 96), f.LeftMargin);
    fnPlaceRow(r, kFoundation, 0, 4, foundationX, top, 8);
    fnPlaceRow(r, kFoundation, 4, 4, r.Pos.X(kFoundation, 3) + w + 48, top, 8);
    const int x0 = std::max(fnCentredLeft(r, 9 * w + 8 * a + 3 * in.FanStepAlt + 5), f.LeftMargin);
    fnPlaceGrid(r, kTableau, 0, 2, 9, x0, top + h + b, a, b);
    const int shortX = std::max(fnCentredLeft(r, 8 * w + 7 * a + 3 * in.FanStepAlt + 5), f.LeftMargin + g);
    fnPlaceRow(r, kTableau, 18, 8, shortX, r.Pos.Y(kTableau, 9) + h + b, a);
    const int reserveX = std::max(fnCentredLeft(r, 8 * w + 98), f.LeftMargin);
    fnPlaceRow(r, kReserve, 0, 8, reserveX, r.Pos.Y(kTableau, 18) + h + b, 14);
}

// 073: two columns of four tableau piles with three columns of three foundations between them, the
// stock above the waste at the left.
void layoutFoundationsBetweenTableauColumns(TLayoutRun& r)
{
    fnPlaceGridOfNineBetweenOuterColumns(r, kTableau, kFoundation);
}

// 074: the stock at the top left, four tableau piles in a row below and right of it, one foundation
// above the middle of the row.
void layoutStockOverRowOfFour(TLayoutRun& r)
{
    const int w = r.W();
    const int h = r.H();
    const int g = 10;
    const int stockX = std::max(fnCentredLeft(r, 6 * w + 4 * g + 30), r.Frame.LeftMargin + 16);
    const int stockY = r.In.AreaTop + 26;
    r.Pos.Set(kStock, 0, stockX, stockY);
    fnPlaceRow(r, kTableau, 0, 4, stockX + w + 30, stockY + h + 15, g);
    r.Pos.Set(kFoundation, 0, r.Pos.X(kTableau, 1) + fnTruncDiv(w + g, 2), stockY);
}

// 075: sixteen foundations in two rows of eight, the stock and waste centred below, the discard pile
// below the last column.
void layoutSixteenFoundationsOverStock(TLayoutRun& r)
{
    const int w = r.W();
    const int h = r.H();
    const int g = 10;
    const int a = 60;
    const int b = 10;
    const int x = std::max(fnCentredLeft(r, 8 * w + 8 * b + 5), r.Frame.LeftMargin);
    const int y = std::max(fnCentredTop(r, 3 * h + g + a), r.In.AreaTop + 5);
    fnPlaceGrid(r, kFoundation, 0, 2, 8, x, y, b, g);
    const int stockY = r.Pos.Y(kFoundation, 8) + h + a;
    fnPlaceStockUnderFoundationMiddle(r, stockY);
    r.Pos.Set(kStock, 2, r.Pos.X(kFoundation, 7), stockY);
}

// 076: sixteen foundations in two rows of eight with the stock left of them, nine tableau piles in a
// row below.
void layoutSixteenFoundationsOverNine(TLayoutRun& r)
{
    const TLayoutFrame& f = r.Frame;
    const int w = r.W();
    const int h = r.H();
    const int g = 5;
    const int a = 10;
    const int b = 10;
    const int x = std::max(fnCentredLeft(r, 8 * w + 7 * b + 5), f.LeftMargin + w + 21);
    fnPlaceGrid(r, kFoundation, 0, 2, 8, x, r.In.AreaTop + 10, b, g);
    const int tableauX = std::max(fnCentredLeft(r, 9 * w + 8 * b + 5), f.LeftMargin);
    fnPlaceRow(r, kTableau, 0, 9, tableauX, r.Pos.Y(kFoundation, 8) + a + h, b);
    r.Pos.Set(kStock, 0, x - w - 21, r.Pos.Y(kFoundation, 8) - fnTruncDiv(h + g, 2));
}

// 077: eight tableau piles in a row in the first four-row top, four more under piles 2 to 5 below the
// fans of the first row, the third pile at the bottom left.
void layoutRowOfEightOverFour(TLayoutRun& r)
{
    const TLayoutFrame& f = r.Frame;
    const int w = r.W();
    const int h = r.H();
    const int g = fnTruncDiv(w, 5);
    const int a = fnTruncDiv(h, 3);
    const int x = std::max(fnCentredLeft(r, 8 * w + 8 * g + 5), f.LeftMargin + 16);
    fnPlaceRow(r, kTableau, 0, 8, x, f.FourRowTop1, g);
    const int lowerY = r.Pos.Y(kTableau, 7) + h + 5 * r.In.FanStepY + a + 16;
    fnPlaceRow(r, kTableau, 8, 4, r.Pos.X(kTableau, 2), lowerY, g);
    r.Pos.Set(kStock, 2, x, f.FourRowTop4);
}

// 078: the stock and four foundations in a row, the tableau in five columns under them (three rows of
// five and up to three more piles), each column wide enough for a fan to the right. With eight
// foundations they stand in a row beside the stock and waste instead.
void layoutColumnsUnderFoundations(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const int w = r.W();
    const int h = r.H();
    const int a = w + 7 * in.FanStepX;
    const int b = in.ScreenHeight < 500 ? 4 : in.ScreenHeight < 700 ? 6 : in.ScreenHeight < 800 ? 15 : 20;
    const int g = in.ScreenHeight < 500 ? 2 : in.ScreenHeight < 700 ? 5 : in.ScreenHeight < 800 ? 10 : 15;
    const int x0 = std::max(fnCentredLeft(r, 5 * a), r.Frame.LeftMargin + 16);
    int top = std::max(fnCentredTop(r, 5 * h + 4 * b), in.AreaTop + 10);
    if (r.Param(Rule::CardCount) == 104)
        top = std::max(top, in.AreaTop + 12);
    if (r.StockCount > 0)
        r.Pos.Set(kStock, 0, x0, top);
    fnPlaceRow(r, kFoundation, 0, 4, x0 + a, top, a - w);
    fnPlaceGrid(r, kTableau, 0, 3, 5, x0, top + h + b, a - w, b);
    fnPlaceRow(r, kTableau, 15, std::clamp(r.TableauCount - 15, 0, 3), x0, r.Pos.Y(kTableau, 10) + h + b, a - w);
    if (r.StockCount == 2)
        r.Pos.Set(kStock, 1, x0 + w + 16, top);
    if (r.FoundationCount == 8)
        fnPlaceRow(r, kFoundation, 0, 8, r.Pos.X(kStock, 1) + w + fnTruncDiv(w, 6), r.Pos.Y(kStock, 1), g);
}

// 079: a 3 x 3 grid with the stock above the waste at its left and the third pile at its right.
void layoutGridOfNineBetweenStocks(TLayoutRun& r)
{
    const int w = r.W();
    const int h = r.H();
    const int g = 10;
    const int a = 60;
    const int stockX = std::max(fnCentredLeft(r, 5 * w + 4 * g + a + 32), r.Frame.LeftMargin + 16);
    const int middleY = std::max(fnCentredTop(r, 3 * h + 60), r.In.AreaTop + 10) + g + h;
    fnPlaceGrid(r, kTableau, 0, 3, 3, stockX + w + a, middleY - g - h, 20, g);
    r.Pos.Set(kStock, 2, r.Pos.X(kTableau, 2) + w + a, middleY);
    const int stockY = r.Pos.Y(kTableau, 3) - fnTruncDiv(h + g, 2) - 16;
    r.Pos.Set(kStock, 0, stockX, stockY);
    r.Pos.Set(kStock, 1, stockX, stockY + fnTruncDiv(g, 2) + h + 16);
}

// 080: the stock above the waste at the left, eight foundations in two rows of four beside them.
void layoutStockBesideEightFoundations(TLayoutRun& r)
{
    const int w = r.W();
    const int h = r.H();
    const int g = 40;
    const int a = 10;
    const int b = 30;
    const int stockX = std::max(fnCentredLeft(r, 5 * w + g + 3 * a), r.Frame.LeftMargin + 16);
    const int stockY = r.In.AreaTop + 36;
    r.Pos.Set(kStock, 0, stockX, stockY);
    r.Pos.Set(kStock, 1, stockX, stockY + h + b);
    fnPlaceRow(r, kFoundation, 4, 4, stockX + g + w, stockY, a);
    fnPlaceRow(r, kFoundation, 0, 4, stockX + g + w, stockY + h + b, a);
}

constexpr std::array<TSpecialLayoutEntry, 30> kLayouts {{
    {51, fnLayoutGridOfSixteen},
    {52, fnLayoutCross},
    {53, fnLayoutRowsInFourRowTops},
    {54, fnLayoutSlantedFan},
    {55, fnLayoutColumnsWithStockBeside},
    {56, fnLayoutFoundationRowOverTwelve},
    {57, fnLayoutTwoRowsUnderStock},
    {58, fnLayoutGridOfTwenty},
    {59, fnLayoutFoundationColumnsBetweenTableau},
    {60, fnLayoutReservesOverTableau},
    {61, fnLayoutFoundationRing},
    {62, fnLayoutFoundationDiamond},
    {63, fnLayoutTwoRowsOfFive},
    {64, fnLayoutReserveBlock},
    {65, fnLayoutRowWithFoundationColumn},
    {66, layoutGridOfTwentyFive},
    {67, layoutThreeColumnsOfFour},
    {68, layoutNarrowGrid},
    {69, layoutFoundationRowOverFive},
    {70, layoutCrossWithFoundations},
    {71, layoutFourRowsWithPairs},
    {72, layoutThreeRowsUnderFoundations},
    {73, layoutFoundationsBetweenTableauColumns},
    {74, layoutStockOverRowOfFour},
    {75, layoutSixteenFoundationsOverStock},
    {76, layoutSixteenFoundationsOverNine},
    {77, layoutRowOfEightOverFour},
    {78, layoutColumnsUnderFoundations},
    {79, layoutGridOfNineBetweenStocks},
    {80, layoutStockBesideEightFoundations},
}};

} // namespace

std::span<const TSpecialLayoutEntry> fnSpecialLayouts051To080()
{
    return kLayouts;
}
