#include "layouts/special_layouts_081_095.h"

#include "layouts/exact_arithmetic.h"
#include "layouts/layout_steps.h"
#include "layouts/special_layout_shapes.h"
#include "model/game_ids.h"

#include <algorithm>
#include <array>

namespace {

constexpr TPileGroup kStock = TPileGroup::Stock;
constexpr TPileGroup kFoundation = TPileGroup::Foundation;
constexpr TPileGroup kTableau = TPileGroup::Tableau;
constexpr TPileGroup kReserve = TPileGroup::Reserve;

// Where the stock goes when the waste takes its place: well off the table.
constexpr int kFarOffTable = -1000;

bool lowForm(const TLayoutRun& r)
{
    return r.In.FormHeight < 500;
}

// Gaps by the height of the main form: below 500, below 700, below 800 and from 800.
int byFormHeight(const TLayoutRun& r, int below500, int below700, int below800, int otherwise)
{
    const int height = r.In.FormHeight;
    return height < 500 ? below500 : height < 700 ? below700 : height < 800 ? below800 : otherwise;
}

// The stock above the waste left of a grid of four rows of tableau piles that starts `gridGap` right
// of the stock, with `stepX` and `stepY` between the piles; the grid is centred between AreaTop and
// AreaBottom.
void placeGridRightOfStock(TLayoutRun& r, int stockX, int gridGap, int columns, int stepX, int stepY)
{
    const int w = r.W();
    const int h = r.H();
    const int top = std::max(fnCentredTopWhole(r, 4 * h + 3 * stepY), r.In.AreaTop + 10);
    fnPlaceGrid(r, kTableau, 0, 4, columns, stockX + w + gridGap, top, stepX, stepY);
    const int stockY = top + h + stepY - 16;
    r.Pos.Set(kStock, 0, stockX, stockY);
    r.Pos.Set(kStock, 1, stockX, stockY + h + stepY + 16);
}

// A grid of three rows of `columns` piles centred in the play area with the stock and the third pile
// beside its middle row; the waste and the first four foundations are taken off the table.
void placeGridBetweenStockAndThird(TLayoutRun& r, int columns)
{
    const TLayoutFrame& f = r.Frame;
    const int w = r.W();
    const int h = r.H();
    int x0 = fnCentredLeft(r, columns * (w + 10));
    const int room = fnShrinkSideRoom(r, x0, 10, f.LeftMargin, f.LeftMargin);
    const int y0 = std::max(fnCentredTop(r, 3 * h + 30), f.RowBand1);
    fnPlaceGrid(r, kTableau, 0, 3, columns, x0, y0, 10, 10);
    const int middleY = y0 + h + 10;
    r.Pos.Set(kStock, 0, x0 - w - room, middleY);
    r.Pos.Set(kStock, 2, r.Pos.X(kTableau, columns - 1) + w + room, middleY);
    fnTakeOffTable(r, kStock, 1);
    for (int i = 0; i < 4; ++i)
        fnTakeOffTable(r, kFoundation, i);
}

} // namespace

// 081: a 4 x 5 grid with the one stock-group pile (the stock, or else the waste) left of its middle
// and eight foundations in two columns right of it.
void fnLayoutGridWithOnePile(TLayoutRun& r)
{
    const int w = r.W();
    const int h = r.H();
    const int g = 10;
    const int a = 40;
    const int b = 5;
    const int pile = r.StockInUse() ? 0 : 1;
    const int pileX = std::max(fnCentredLeft(r, 8 * w + 5 * b + 2 * a), r.Frame.LeftMargin + 16);
    const int y0 = std::max(fnCentredTop(r, 4 * h + 3 * g), r.In.AreaTop + 5);
    fnPlaceGrid(r, kTableau, 0, 4, 5, pileX + w + a, y0, b, g);
    r.Pos.Set(kStock, pile, pileX, r.Pos.Y(kTableau, 5) + fnTruncDiv(h + g, 2));
    const int foundationX = r.Pos.X(kTableau, 19) + a + w + b;
    fnPlaceColumn(r, kFoundation, 0, 4, foundationX, y0, g);
    fnPlaceColumn(r, kFoundation, 4, 4, foundationX + w + b, y0, g);
}

// 082: a tableau of two rows (ten and ten, seven and six, or six and six) between the stock group at
// the left and the foundations at the right: a column of four, or two columns with eight. The gaps
// shrink with the height of the main form and with a fuller table.
void fnLayoutTwoRowsBetweenStockAndFoundations(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const TLayoutFrame& f = r.Frame;
    const int w = r.W();
    const int h = r.H();
    const int n = r.TableauCount;
    const int fCount = r.FoundationCount;
    const bool hasStock = r.StockCount > 0;
    const bool crowded = n >= 13;
    int g = crowded ? byFormHeight(r, 5, 10, 14, 24) : byFormHeight(r, 10, 15, 20, 30);
    int a = crowded ? byFormHeight(r, 20, 20, 40, 80) : byFormHeight(r, 30, 60, 80, 100);
    const int k = n == 20 ? 9 : n == 13 ? 6 : 5;
    int b = 1;
    if (fCount == 8 && hasStock) {
        b = 3;
        g = fnTruncDiv(g, 2);
        if (in.FormHeight < 700)
            a = fnTruncDiv(a, 2);
        if (crowded) {
            g = byFormHeight(r, 4, 5, 8, 16);
            a = byFormHeight(r, 5, 12, 20, 32);
        }
    } else if (fCount == 8 || hasStock) {
        b = 2;
        if (in.FormHeight < 500) {
            if (fCount == 8 && crowded)
                g = fnTruncDiv(g, 2);
        } else if (in.FormHeight < 700) {
            if (fCount == 8 && n > 13)
                g = fnTruncDiv(g, 2);
        }
        if (in.FormHeight < 700 && n > 13)
            a = fnTruncDiv(a, 2);
    }
    const int d = hasStock ? 2 : 1;
    int x0 = std::max(fnTruncDiv(f.AreaWidth - (k + b + 1) * w - 5 * g - d * a, 2), f.LeftMargin);
    int y0 = f.RowBand1;
    if (hasStock) {
        int stockX = x0;
        if (stockX < 16) {
            x0 = 16;
            stockX = 16;
        }
        r.Pos.Set(kStock, 0, stockX, y0);
        if (r.StockCount == 2)
            r.Pos.Set(kStock, 1, stockX, y0 + h + 2 * b + 16);
        x0 += w + a;
    } else if (in.FormHeight < 500) {
        y0 = in.AreaTop + 10;
    }
    fnPlaceRow(r, kTableau, 0, k + 1, x0, y0, g);
    int foundationX = r.Pos.X(kTableau, k) + w + a;
    if (r.StockCount == 1)
        foundationX = foundationX - fnTruncDiv(a, 2) + fnTruncDiv(g, 2);
    const int spread = std::max(fnTruncDiv(in.AreaBottom - y0 - 4 * h - f.RowBand1 + in.AreaTop, 3), 4);
    fnPlaceColumn(r, kFoundation, 0, 4, foundationX, y0, spread);
    const int second = n == 20 ? 10 : n == 13 ? 7 : 6;
    const int last = n == 20 ? 19 : n == 13 ? 12 : 11;
    const int secondY = r.Pos.Y(kFoundation, 2) + fnTruncDiv(h, 2);
    for (int i = second; i <= last; ++i)
        r.Pos.Set(kTableau, i, r.Pos.X(kTableau, i - second), secondY);
    fnPlaceColumn(r, kFoundation, 0, 4, foundationX, y0, in.FormHeight < 500 ? 4 : last);
    if (fCount == 8)
        fnPlaceColumn(r, kFoundation, 4, 4, foundationX + w + std::max(g, 4), y0, in.FormHeight < 500 ? 4 : last);
    if (r.Param(Rule::GameId) == GameId::CapacityPiles && r.Param(Rule::Variant) == 2 && !r.StockInUse()
        && r.WasteInUse())
        r.Pos.Set(kStock, 1, r.Pos.X(kTableau, 6) + g, r.Pos.Y(kTableau, 7));
}

// 083: eight foundations in a row with the stock, waste and one reserve above them and the tableau in
// a row below, centred for nine piles (eight start under the first foundation).
void fnLayoutFoundationRowBetween(TLayoutRun& r)
{
    const int w = r.W();
    const int h = r.H();
    const int g = 30;
    const int a = 10;
    const int b = 10;
    int tableauX = std::max(fnCentredLeft(r, 9 * w + 8 * a), r.Frame.LeftMargin);
    const int stockY = r.In.AreaTop + 26;
    fnPlaceRow(r, kFoundation, 0, 8, tableauX + fnTruncDiv(w + a, 2), stockY + h + b, a);
    const int stockX = r.Pos.X(kFoundation, 1);
    r.Pos.Set(kStock, 0, stockX, stockY);
    r.Pos.Set(kStock, 1, stockX + w + g, stockY);
    r.Pos.Set(kReserve, 0, r.Pos.X(kFoundation, 4), stockY);
    if (r.TableauCount == 8)
        tableauX = r.Pos.X(kFoundation, 0);
    fnPlaceRow(r, kTableau, 0, r.TableauCount, tableauX, r.Pos.Y(kFoundation, 0) + h + b, a);
}

// 084: twelve tableau piles in a ring (four along the top and the bottom, two down each side) around
// eight foundations in two rows of four, the stock at the top left corner.
void fnLayoutTableauRing(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const int w = r.W();
    const int h = r.H();
    const int g = lowForm(r) ? 4 : 10;
    const int a = g;
    const int corner = fnTrunc(TRational(g) * fnDecimal("2.5"));
    const int stockX = std::max(fnCentredLeft(r, 6 * w + 7 * g), r.Frame.LeftMargin);
    const int stockY = std::max(fnCentredTop(r, 4 * h + 5 * g) - 5, in.AreaTop + 5);
    r.Pos.Set(kStock, 0, stockX, stockY);
    const int x0 = stockX + w + corner;
    fnPlaceRow(r, kTableau, 0, 4, x0, stockY, g);
    const int sideX = r.Pos.X(kTableau, 3) + w + corner;
    const int upperY = stockY + h + corner;
    const int lowerY = upperY + h + g;
    r.Pos.Set(kTableau, 4, sideX, upperY);
    r.Pos.Set(kTableau, 5, sideX, lowerY);
    // The bottom row runs right to left.
    for (int i = 0; i < 4; ++i)
        r.Pos.Set(kTableau, 9 - i, r.Pos.X(kTableau, i), lowerY + h + corner);
    r.Pos.Set(kTableau, 10, x0 - corner - w, lowerY);
    r.Pos.Set(kTableau, 11, x0 - corner - w, upperY);
    for (int i = 0; i < 4; ++i) {
        r.Pos.Set(kFoundation, i, r.Pos.X(kTableau, i), upperY);
        r.Pos.Set(kFoundation, 4 + i, r.Pos.X(kTableau, i), lowerY - fnTruncDiv(g - a, 2));
    }
}

// 085: four foundations in a row, two rows of four tableau piles under them, the stock and three
// reserves in a row at the bottom.
void fnLayoutStockAndReservesAtBottom(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const int w = r.W();
    const int h = r.H();
    const int g = lowForm(r) ? 7 : 15;
    const int x = in.AreaLeft + 16;
    const int y = std::max(fnCentredTopWhole(r, 4 * h + 3 * g + 32), in.AreaTop + 5);
    const int a = std::max(fnTruncDiv(r.Frame.AreaWidth - 4 * w - x, 4) - 10, fnTrunc(fnDecimal("1.5") * w));
    fnPlaceRow(r, kFoundation, 0, 4, x, y, a);
    const int tableauY = y + h + g + 16;
    fnPlaceGrid(r, kTableau, 0, 2, 4, x, tableauY, a, g);
    const int bottomY = tableauY + 2 * (h + g) + 16;
    r.Pos.Set(kStock, 0, x, bottomY);
    fnPlaceRow(r, kReserve, 0, 3, r.Pos.X(kFoundation, 1), bottomY, a);
}

// 086: the stock and eight foundations in a row, eight tableau piles under the foundations and six
// reserves on the bottom band.
void fnLayoutReservesOnBottomBand(TLayoutRun& r)
{
    const int w = r.W();
    const int h = r.H();
    const int g = lowForm(r) ? 8 : 10;
    const int stockX = std::max(fnCentredLeft(r, 9 * w + 9 * g + 16) - 10, r.Frame.LeftMargin + 16);
    const int top = r.In.AreaTop + 21;
    r.Pos.Set(kStock, 0, stockX, top);
    fnPlaceRow(r, kFoundation, 0, 8, stockX + w + 2 * g, top, g);
    const int tableauX = stockX + fnTruncDiv(r.Pos.X(kFoundation, 7) - 7 * w - stockX - 7 * g, 2);
    fnPlaceRow(r, kTableau, 0, 8, tableauX, top + h + 10, g);
    for (int i = 0; i < 6; ++i)
        r.Pos.Set(kReserve, i, r.Pos.X(kTableau, i + 1), r.Frame.BottomBand);
}

// 087: eight foundations in a row, five tableau piles under the last five, the stock (the waste below
// it) and one reserve under the first ones. A game with the waste alone has it where the stock would
// be, and the stock far off the table.
void fnLayoutFiveUnderEightFoundations(TLayoutRun& r)
{
    const int w = r.W();
    const int h = r.H();
    const int g = 10;
    const int x = std::max(fnCentredLeft(r, 8 * w + 7 * g), r.Frame.LeftMargin);
    fnPlaceRow(r, kFoundation, 0, 8, x, r.Frame.RowBand1, g);
    const int rowY = r.Frame.RowBand1 + h + 26;
    for (int i = 0; i < 5; ++i)
        r.Pos.Set(kTableau, i, r.Pos.X(kFoundation, 3 + i), rowY);
    r.Pos.Set(kReserve, 0, r.Pos.X(kFoundation, 2) - 2 * g, rowY);
    const int stockX = x + fnTruncDiv(w + g, 2);
    r.Pos.Set(kStock, 0, stockX, rowY);
    if (r.StockCount > 1)
        r.Pos.Set(kStock, 1, stockX, rowY + h + 26);
    if (!r.StockInUse() && r.WasteInUse()) {
        r.Pos.Set(kStock, 1, stockX, rowY);
        r.Pos.Set(kStock, 0, kFarOffTable, kFarOffTable);
    }
}

// 088: three rows of five tableau piles and a row of three, each pile with a card's width of room to
// its right; the third pile under the last row.
void fnLayoutWideRows(TLayoutRun& r)
{
    const int w = r.W();
    const int h = r.H();
    const int g = 10;
    const int a = 20;
    const int x = std::max(fnCentredLeft(r, 10 * w + 4 * g), r.Frame.LeftMargin);
    const int y = std::max(fnCentredTopWhole(r, 4 * h + 3 * a), r.In.AreaTop + 10);
    fnPlaceGrid(r, kTableau, 0, 3, 5, x, y, w + g, a);
    fnPlaceRow(r, kTableau, 15, 3, x, r.Pos.Y(kTableau, 10) + h + a, w + g);
    r.Pos.Set(kStock, 2, r.Pos.X(kTableau, 4), r.Pos.Y(kTableau, 17) + 16);
}

// 089: a 4 x 4 grid, the stock above the waste at its left, four foundations in a column at its right.
void fnLayoutGridOfSixteenWithFoundationColumn(TLayoutRun& r)
{
    const int w = r.W();
    const int g = lowForm(r) ? 48 : 65;
    const int a = lowForm(r) ? 10 : 20;
    const int stockX = std::max(fnCentredLeft(r, 6 * w + 5 * g), r.Frame.LeftMargin + 16);
    placeGridRightOfStock(r, stockX, fnTruncDiv(g, 2), 4, g, a);
    fnPlaceColumn(r, kFoundation, 0, 4, r.Pos.X(kTableau, 3) + w + fnTruncDiv(5 * g, 3), r.Pos.Y(kTableau, 0), a);
}

// 090: four tableau piles in a column at the left, two columns of four foundations in the middle and
// four more tableau piles beside them.
void fnLayoutTwoFoundationColumnsBetweenTableau(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const TLayoutFrame& f = r.Frame;
    const int w = r.W();
    const int h = r.H();
    int g = 5;
    int a = f.LeftMargin + 240;
    int top = in.AreaTop + 16;
    if (in.ScreenHeight >= 500) {
        g = fnTruncDiv(h, 4);
        a = std::max(fnTruncDiv(f.AreaWidth, 2) - w, f.LeftMargin + w + 15 * in.FanStepX);
        top = std::max(fnCentredTop(r, 4 * h + 3 * g), f.TopMargin);
    }
    fnPlaceColumn(r, kTableau, 0, 4, f.LeftMargin, top, g);
    fnPlaceColumn(r, kFoundation, 0, 4, a, top, g);
    fnPlaceColumn(r, kFoundation, 4, 4, a + w + 10, top, g);
    fnPlaceColumn(r, kTableau, 4, 4, a + w + 10 + w + 30, top, g);
}

// 091: a 3 x 3 grid on the first three row bands, sixteen foundations in four rows of four right of
// it, the stock and waste under the grid.
void fnLayoutGridBesideSixteenFoundations(TLayoutRun& r)
{
    const TLayoutFrame& f = r.Frame;
    const int w = r.W();
    const int g = r.In.ScreenHeight < 500 ? 5 : 20;
    const int x = std::max(fnCentredLeft(r, 7 * w + 9 * g), f.LeftMargin);
    const std::array<int, 4> bands {f.RowBand1, f.RowBand2, f.RowBand3, f.RowBand4};
    for (int row = 0; row < 3; ++row)
        fnPlaceRow(r, kTableau, 3 * row, 3, x, bands[row], g);
    const int foundationX = r.Pos.X(kTableau, 2) + w + 3 * g;
    for (int row = 0; row < 4; ++row)
        fnPlaceRow(r, kFoundation, 4 * row, 4, foundationX, bands[row], g);
    r.Pos.Set(kStock, 0, x, f.RowBand4 + 16);
    r.Pos.Set(kStock, 1, x + w + 21, f.RowBand4 + 16);
}

// 092: a 4 x 5 grid, the stock above the waste at its left, eight foundations in two columns at its
// right.
void fnLayoutGridOfTwentyWithFoundationColumns(TLayoutRun& r)
{
    const int w = r.W();
    const int g = lowForm(r) ? 8 : 12;
    const int a = lowForm(r) ? 15 : 25;
    const int stockX = std::max(fnTruncDiv(r.Frame.AreaWidth - 8 * w - 13 * g, 2), 21);
    placeGridRightOfStock(r, stockX, 4 * g, 5, g, a);
    const int foundationX = r.Pos.X(kTableau, 4) + w + 4 * g;
    fnPlaceColumn(r, kFoundation, 0, 4, foundationX, r.Pos.Y(kTableau, 0), a);
    fnPlaceColumn(r, kFoundation, 4, 4, foundationX + w + g, r.Pos.Y(kTableau, 0), a);
}

// 093: tableau rows of five, five and three (under the middle three), the stock and the third pile
// beside the middle row; the waste and the first four foundations off the table.
void fnLayoutRowsOfFiveFiveThree(TLayoutRun& r)
{
    const TLayoutFrame& f = r.Frame;
    const int w = r.W();
    const int h = r.H();
    const int g = lowForm(r) ? 6 : 10;
    int x0 = fnCentredLeft(r, 5 * w + 5 * g);
    const int room = fnShrinkSideRoom(r, x0, g, f.LeftMargin, f.LeftMargin);
    const int y0 = std::max(fnCentredTop(r, 3 * h + 3 * g), f.RowBand1);
    fnPlaceGrid(r, kTableau, 0, 2, 5, x0, y0, g, g);
    fnPlaceRow(r, kTableau, 10, 3, r.Pos.X(kTableau, 1), r.Pos.Y(kTableau, 5) + g + h, g);
    r.Pos.Set(kStock, 0, x0 - w - room, r.Pos.Y(kTableau, 5));
    r.Pos.Set(kStock, 2, r.Pos.X(kTableau, 4) + w + room, r.Pos.Y(kTableau, 5));
    fnTakeOffTable(r, kStock, 1);
    for (int i = 0; i < 4; ++i)
        fnTakeOffTable(r, kFoundation, i);
}

// 094: a 3 x 3 grid with the stock and the third pile beside its middle row.
void fnLayoutGridOfNineOffFoundations(TLayoutRun& r)
{
    placeGridBetweenStockAndThird(r, 3);
}

// 095: a 3 x 4 grid with the stock and the third pile beside its middle row.
void fnLayoutGridOfTwelveOffFoundations(TLayoutRun& r)
{
    placeGridBetweenStockAndThird(r, 4);
}
