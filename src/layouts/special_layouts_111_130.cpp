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

// 111: the stock, a tableau row of four and the third stock pile in one row near the top.
void layoutRowBetweenStockPiles(TLayoutRun& r)
{
    const int w = r.W();
    const int x
        = std::max(fnTruncDiv(r.Frame.AreaWidth - 6 * w - 130, 2) + r.In.AreaLeft, r.Frame.LeftMargin + 16);
    const int y = r.In.AreaTop + fnTruncDiv(r.H(), 2);
    r.Pos.Set(kS, 0, x, y);
    fnPlaceRow(r, kT, 0, 4, x + w + 40, y, 10);
    r.Pos.Set(kS, 2, r.Pos.X(kT, 3) + w + 40, y);
}

// 112: a tableau row of four, the foundations under it and four more tableau piles under those, the
// stock left of the first row.
void layoutFoundationsBetweenTableauRows(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const int w = r.W();
    const int h = r.H();
    const int x = std::max(
        fnTruncDiv(r.Frame.AreaWidth - 4 * w - 30, 2) + in.AreaLeft - w - 50, r.Frame.LeftMargin + 10);
    const int y
        = std::max(fnTruncDiv(in.AreaBottom - in.AreaTop - 3 * h - 50, 2) + in.AreaTop, in.AreaTop + 18);
    r.Pos.Set(kS, 0, x, y);
    fnPlaceRow(r, kT, 0, 4, x + w + 50, y, 10);
    for (int i = 0; i < 4; ++i)
        r.Pos.Set(kF, i, r.Pos.X(kT, i), r.Pos.Y(kT, 0) + h + 25);
    for (int i = 0; i < 4; ++i)
        r.Pos.Set(kT, 4 + i, r.Pos.X(kT, i), r.Pos.Y(kF, 0) + h + 25);
}

// 113: a tableau row of six with a column of three hanging from each end; the four reserves and two
// rows of four foundations stand inside.
void layoutTableauRowOfSixWithSideColumns(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const int w = r.W();
    const int h = r.H();
    const int g = in.FormHeight < 500 ? 8 : 10;
    const int v = g;
    const int x
        = std::max(fnTruncDiv(r.Frame.AreaWidth - 6 * w - 10 * g, 2) + in.AreaLeft, r.Frame.LeftMargin + 10);
    const int y = std::max(
        fnTrunc((TRational(in.AreaBottom - in.AreaTop) - fnDecimal("4.5") * h - 3 * v) / 2) + in.AreaTop,
        in.AreaTop + 18);
    fnPlaceRow(r, kT, 3, 6, x, y, 2 * g);
    for (int i = 2; i >= 0; --i)
        r.Pos.Set(kT, i, r.Pos.X(kT, 3), r.Pos.Y(kT, i + 1) + h + 2 * v);
    fnPlaceColumn(r, kT, 9, 3, r.Pos.X(kT, 8), r.Pos.Y(kT, 8) + h + 2 * v, 2 * v);
    const int x2 = r.Pos.X(kT, 2);
    fnPlaceRow(r, kR, 0, 4, fnTruncDiv(r.Pos.X(kT, 9) - x2 - 3 * w - 3 * g, 2) + x2, r.Pos.Y(kT, 2), g);
    for (int i = 0; i < 4; ++i)
        r.Pos.Set(kF, i, r.Pos.X(kR, i), r.Pos.Y(kR, 0) + h + 5 * v);
    for (int i = 4; i < 8; ++i)
        r.Pos.Set(kF, i, r.Pos.X(kF, i - 4), r.Pos.Y(kF, 0) + h + v);
}

// 114: a tableau row of nine with a column of two hanging from each end, the reserves between the
// columns and a foundation row of eight below.
void layoutTableauRowOfNineWithSideColumns(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const int w = r.W();
    const int h = r.H();
    const int x
        = std::max(fnTruncDiv(r.Frame.AreaWidth - 9 * w - 24, 2) + in.AreaLeft, r.Frame.LeftMargin + 10);
    fnPlaceRow(r, kT, 2, 9, x, in.AreaTop + 5, 3);
    r.Pos.Set(kT, 1, x, r.Pos.Y(kT, 2) + h + 6);
    r.Pos.Set(kT, 0, x, r.Pos.Y(kT, 1) + h + 6);
    fnPlaceColumn(r, kT, 11, 2, r.Pos.X(kT, 10), r.Pos.Y(kT, 1), 6);
    const int x1 = r.Pos.X(kT, 1);
    fnPlaceRow(r, kR, 0, 4, fnTruncDiv(r.Pos.X(kT, 11) - x1 - 3 * w - 9, 2) + x1, r.Pos.Y(kT, 1), 3);
    const int fx = std::max(fnTruncDiv(r.Frame.AreaWidth - 8 * w - 21, 2), r.Frame.LeftX + 10);
    fnPlaceRow(r, kF, 0, 8, fx, r.Pos.Y(kT, 0) + fnTrunc(fnDecimal("2.08") * h), 3);
}

// 115: a 3 x 4 tableau grid, the foundations in four rows of two beside it and a 4 x 4 tableau grid
// beyond them; the stock and waste under the first grid.
void layoutTwoTableauGridsAroundFoundations(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const int w = r.W();
    const int h = r.H();
    const bool low = in.FormHeight < 500;
    const int g = low ? 3 : 4;
    const int v = g;
    const int u = low ? 6 : 15;
    const int x = std::max(
        fnTruncDiv(r.Frame.AreaWidth - 10 * w - 7 * g - 2 * u, 2) + in.AreaLeft, r.Frame.LeftMargin);
    const int y
        = std::max(in.AreaTop + fnTruncDiv(in.AreaBottom - 4 * h - 3 * v - in.AreaTop, 2), in.AreaTop + 10);
    fnPlaceGrid(r, kT, 0, 3, 4, x, y, g, v);
    r.Pos.Set(kS, 0, r.Pos.X(kT, 1) - 12, r.Pos.Y(kT, 11) + h + v + 16);
    r.Pos.Set(kS, 1, r.Pos.X(kT, 1) + w + 12, r.Pos.Y(kS, 0));
    fnPlaceGrid(r, kF, 0, 4, 2, r.Pos.X(kT, 3) + w + u, y, g, v);
    fnPlaceGrid(r, kT, 12, 4, 4, r.Pos.X(kF, 1) + w + u, r.Pos.Y(kF, 0), g, v);
}

// 116: a ring of sixteen tableau piles around four rows of foundations, each row of four half covering
// the row it lies on; the stock and waste left of the ring.
void layoutTableauRingAroundFoundations(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = fnTruncDiv(w, 10);
    const int v = fnTruncDiv(h, 10);
    const int u = fnTruncDiv(v, 2);
    const int sx
        = std::max(fnTruncDiv(r.Frame.AreaWidth - 8 * w - 11 * g - 16, 2) + in.AreaLeft, r.Frame.LeftMargin);
    const int sy
        = std::max(fnTrunc((TRational(in.AreaBottom - in.AreaTop - 4 * h - 3 * v) - TRational(4 * h, 5)) / 2)
                + in.AreaTop,
            r.Frame.TopMargin);
    p.Set(kS, 0, sx, sy);
    p.Set(kS, 1, sx + w + 16, sy);
    const int drop = fnTruncDiv(2 * h, 5);
    fnPlaceRow(r, kT, 0, 4, p.X(kS, 1) + 2 * w + 6 * g, p.Y(kS, 1), g);
    fnPlaceColumn(r, kT, 4, 4, p.X(kT, 3) + w + g, p.Y(kT, 3) + drop, v);
    p.Set(kT, 8, p.X(kT, 3), p.Y(kT, 7) + drop);
    for (int i = 9; i <= 11; ++i)
        p.Set(kT, i, p.X(kT, i - 1) - w - g, p.Y(kT, 8));
    p.Set(kT, 12, p.X(kT, 11) - w - g, p.Y(kT, 7));
    for (int i = 13; i <= 15; ++i)
        p.Set(kT, i, p.X(kT, 12), p.Y(kT, i - 1) - h - v);
    p.SetY(kS, 0, p.Y(kT, 4));
    p.SetY(kS, 1, p.Y(kT, 4));
    fnPlaceRow(r, kF, 0, 4, p.X(kT, 0) + fnTruncDiv(3 * g - 3 * u, 2), p.Y(kT, 0) + h + 2 * v, u);
    const int lowerRow = p.Y(kT, 11) - h - 4 * v;
    for (int i = 0; i < 4; ++i) {
        p.Set(kF, 4 + i, p.X(kF, i), p.Y(kF, 0) + 2 * v);
        p.Set(kF, 8 + i, p.X(kF, i), lowerRow);
        p.Set(kF, 12 + i, p.X(kF, i), lowerRow + 2 * v);
    }
}

// 117: a tableau row of eight with a column of four hanging from each end; two rows of four
// foundations and the stock inside.
void layoutTableauRowOfEightWithSideColumns(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = in.FormHeight < 500 ? 2 : 4;
    const int x
        = std::max(fnTruncDiv(r.Frame.AreaWidth - 8 * w - 7 * g, 2) + in.AreaLeft, r.Frame.LeftMargin);
    const int y
        = std::max(in.AreaTop + fnTruncDiv(in.AreaBottom - 5 * h - 4 * g - in.AreaTop, 2), r.Frame.RowBand1);
    fnPlaceRow(r, kT, 4, 8, x, y, g);
    for (int i = 3; i >= 0; --i)
        p.Set(kT, i, x, p.Y(kT, i + 1) + h + g);
    fnPlaceColumn(r, kT, 12, 4, p.X(kT, 11), y + h + g, g);
    const int fy = p.Y(kT, 2) + fnTrunc(TRational(h + g) / fnDecimal("1.5"));
    fnPlaceRow(r, kF, 0, 4, p.X(kT, 6) - fnTruncDiv(3 * g, 2), fy, 2 * g);
    for (int i = 4; i < 8; ++i)
        p.Set(kF, i, p.X(kF, i - 4), p.Y(kF, 0) + h + 2 * g);
    const int y3 = p.Y(kT, 3);
    p.Set(kS, 0, p.X(kT, 7) + fnTruncDiv(w + g, 2), y3 + fnTruncDiv(p.Y(kF, 0) - y3 - h, 2));
}

// 118: a column of four tableau piles, each laid out as a row of card slots; the stock (or the fifth
// group's pile) under the seventh slot of the last row.
void layoutColumnOfSlotRows(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const int w = r.W();
    const int h = r.H();
    const int g = in.FormHeight < 500 ? 5 : 10;
    const int n = r.StockCount + r.FifthCount + 4;
    const int y = std::max(
        in.AreaTop + fnTruncDiv(in.AreaBottom - n * h - 3 * g - in.AreaTop - 16, 2), in.AreaTop + 10);
    int x = fnTruncDiv(r.Frame.AreaWidth - 13 * w - 12 * in.SlotGap, 2) + in.AreaLeft;
    if (x < in.AreaLeft + 5)
        x = in.AreaLeft + (in.ScreenHeight < 700 ? 2 : 5);
    fnPlaceColumn(r, kT, 0, 4, x, y, g);
    const int slotX = r.Pos.X(kT, 0) + 6 * (w + in.SlotGap);
    const int slotY = r.Pos.Y(kT, 3) + h + 17;
    if (in.FifthGroupCount == 0 && in.StockGroupCount > 0)
        r.Pos.Set(kS, 0, slotX, slotY);
    else if (in.FifthGroupCount == 1)
        r.Pos.Set(kS, 2, slotX, slotY);
}

// 119: the stock group in a column at the left and a 4 x 7 tableau grid whose outer columns stand a
// little apart.
void layoutStockColumnAndWideGrid(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const int w = r.W();
    const int h = r.H();
    const int g = in.FormHeight < 500 ? 8 : 12;
    const int y = in.AreaTop + fnTruncDiv(in.AreaBottom - 4 * h - 3 * g - in.AreaTop, 2);
    const int x
        = std::max(fnTruncDiv(r.Frame.AreaWidth - 8 * w - 9 * g, 2) + in.AreaLeft, r.Frame.LeftMargin + 16);
    r.Pos.Set(kS, 0, x, y);
    r.Pos.Set(kS, 1, x, y + h + g + 16);
    r.Pos.Set(kS, 2, x, y + 3 * h + 3 * g);
    const int wide = fnTrunc(fnDecimal("1.7") * g);
    std::array<int, 7> columns {};
    columns[0] = x + w + 4 * g;
    for (int c = 1; c < 7; ++c)
        columns[c] = columns[c - 1] + w + (c == 1 || c == 6 ? wide : g);
    for (int i = 0; i < 28; ++i)
        r.Pos.Set(kT, i, columns[i % 7], y + (i / 7) * (h + g));
}

// 120: a foundation row of five over a tableau row of five, the stock and waste in a column at the left.
void layoutFoundationRowOverTableauRowOfFive(TLayoutRun& r)
{
    const int w = r.W();
    const int h = r.H();
    const int x
        = std::max(fnTruncDiv(r.Frame.AreaWidth - 6 * w - 100, 2) + r.In.AreaLeft, r.Frame.LeftMargin + 16);
    const int y = r.In.AreaTop + 31;
    r.Pos.Set(kS, 0, x, y);
    r.Pos.Set(kS, 1, x, y + h + 28);
    fnPlaceRow(r, kF, 0, 5, x + w + 52, y, 12);
    for (int i = 0; i < 5; ++i)
        r.Pos.Set(kT, i, r.Pos.X(kF, i), r.Pos.Y(kF, i) + h + 24);
}

// 121: twenty-five tableau piles as a column of three, a 3 x 5 grid, a row of four over the grid and a
// column of three right of it, with a reserve column beyond and the stock and third pile at the left.
void layoutTableauGridWithRowAndColumns(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const bool low = in.FormHeight < 500;
    const int g = low ? 3 : 5;
    const int v = low ? 10 : 20;
    const int x = std::max(
        fnTruncDiv(r.Frame.AreaWidth - 9 * w - 4 * g - 4 * v, 2) + in.AreaLeft, r.Frame.LeftMargin + 16);
    const int y = in.AreaTop + fnTruncDiv(in.AreaBottom - 4 * h - 2 * g - v - in.AreaTop, 2);
    p.Set(kS, 2, x, y + 3 * h + 2 * g + v);
    p.Set(kT, 0, p.X(kS, 2) + w + v, p.Y(kS, 2));
    for (int i = 1; i <= 2; ++i)
        p.Set(kT, i, p.X(kT, 0), p.Y(kT, i - 1) - h - v);
    p.Set(kS, 0, x, p.Y(kT, 1) - fnTruncDiv(h + v, 2));
    const int y0 = p.Y(kT, 0);
    const int gridX = p.X(kT, 0) + w + v;
    fnPlaceRow(r, kT, 20, 5, gridX, y0, g);
    fnPlaceRow(r, kT, 15, 5, gridX, y0 - h - g, g);
    fnPlaceRow(r, kT, 10, 5, gridX, y0 - 2 * (h + g), g);
    const int x10 = p.X(kT, 10);
    fnPlaceRow(r, kT, 3, 4, x10 + fnTruncDiv(p.X(kT, 14) - x10 - 3 * w - 3 * v, 2), y, v);
    for (int i = 0; i < 3; ++i)
        p.Set(kT, 7 + i, p.X(kT, 14) + w + v, p.Y(kT, 2 - i));
    const int d = fnTruncDiv(y0 - p.Y(kT, 3) - 3 * h, 3);
    fnPlaceColumn(r, kR, 0, 3, p.X(kT, 7) + w + v, p.Y(kT, 3), d);
    p.Set(kR, 3, p.X(kR, 0), y0);
}

// 122: a 3 x 3 tableau grid with the stock and waste in a column at its left and the third stock pile
// at its right, as far off as the window allows; the foundations are taken off the table.
void layoutGridBetweenStockColumnAndThirdPile(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    int x = fnTruncDiv(r.Frame.AreaWidth - 3 * w - 30, 2) + in.AreaLeft;
    int d = fnSideColumnDistance(x, w, r.Frame.LeftMargin + 10);
    if (d == 0) {
        d = 15;
        x = r.Frame.LeftX + w + 15;
    }
    const int y
        = std::max(fnTruncDiv(in.AreaBottom - in.AreaTop - 3 * h - 30, 2) + in.AreaTop, r.Frame.RowBand1);
    fnPlaceGrid(r, kT, 0, 3, 3, x, y, 10, 10);
    p.Set(kS, 0, x - w - d, p.Y(kT, 4) - fnTruncDiv(h, 2) - 16);
    p.Set(kS, 1, p.X(kS, 0), p.Y(kS, 0) + h + 16);
    p.Set(kS, 2, p.X(kT, 2) + w + d, p.Y(kT, 4));
    for (int i = 0; i < 4; ++i)
        fnTakeOffTable(r, kF, i);
}

// 123: a 4 x 4 tableau grid, with the fifth group's pile beside it when the game has one.
void layoutFourByFourGridWithFifthPile(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const int w = r.W();
    const int h = r.H();
    const bool fifth = in.FifthGroupCount != 0;
    int g = fifth ? 5 : 10;
    const int c = fifth ? 6 : 4;
    const int k = fifth ? 4 : 3;
    if (in.FormHeight < 500)
        g = 1;
    const int x = std::max(
        fnTruncDiv(r.Frame.AreaWidth - c * w - k * g - 10, 2) + in.AreaLeft, r.Frame.LeftMargin + 16);
    const int y = fnTruncDiv(in.AreaBottom - in.AreaTop - 4 * h - 3 * g, 2) + in.AreaTop;
    fnPlaceGrid(r, kT, 0, 4, 4, x, y, g, g);
    if (in.FifthGroupCount == 1)
        r.Pos.Set(kS, 2, r.Pos.X(kT, 3) + g + 2 * w, r.Pos.Y(kT, 7) + fnTruncDiv(h + g, 2));
}

// 124: a 3 x 3 tableau grid.
void layoutThreeByThreeGrid(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const int w = r.W();
    const int h = r.H();
    const int g = in.FormHeight < 500 ? 10 : 15;
    const int x
        = std::max(fnTruncDiv(r.Frame.AreaWidth - 3 * w - 2 * g, 2) + in.AreaLeft, r.Frame.LeftMargin + 16);
    const int y = fnTruncDiv(in.AreaBottom - in.AreaTop - 3 * h - 2 * g, 2) + in.AreaTop;
    fnPlaceGrid(r, kT, 0, 3, 3, x, y, g, g);
}

// 125: a 5 x 5 tableau grid, with the fifth group's pile beside its middle row when the game has one.
void layoutFiveByFiveGridWithFifthPile(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const int w = r.W();
    const int h = r.H();
    const bool fifth = in.FifthGroupCount != 0;
    const int c = fifth ? 7 : 5;
    const int k = fifth ? 4 : 3;
    const int g = in.FormHeight < 500 ? 2 : in.FormHeight < 650 ? 3 : in.FormHeight < 800 ? 6 : 9;
    const int x
        = std::max(fnTruncDiv(r.Frame.AreaWidth - c * w - k * g, 2) + in.AreaLeft, r.Frame.LeftMargin + 16);
    const int y = fnTruncDiv(in.AreaBottom - in.AreaTop - 5 * h - 4 * g, 2) + in.AreaTop;
    fnPlaceGrid(r, kT, 0, 5, 5, x, y, g, g);
    if (in.FifthGroupCount == 1)
        r.Pos.Set(kS, 2, r.Pos.X(kT, 4) + g + 2 * w, r.Pos.Y(kT, 10));
}

// 126: tableau rows of four, five and four, the short rows centred over the long one.
void layoutTableauRowsFourFiveFour(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const int w = r.W();
    const int h = r.H();
    const int g = in.FormHeight < 500 ? 3 : 5;
    const int x4
        = std::max(fnTruncDiv(r.Frame.AreaWidth - 5 * w - 4 * g, 2) + in.AreaLeft, r.Frame.LeftMargin + 16);
    const int y
        = std::max(fnTruncDiv(in.AreaBottom - in.AreaTop - 3 * h - 2 * g, 2) + in.AreaTop, r.Frame.TopMargin);
    const int x0 = x4 + fnTruncDiv(w + g, 2);
    fnPlaceRow(r, kT, 0, 4, x0, y, g);
    fnPlaceRow(r, kT, 4, 5, x4, y + h + g, g);
    fnPlaceRow(r, kT, 9, 4, x0, r.Pos.Y(kT, 8) + h + g, g);
}

// A column of tableau piles laid out as rows of card slots, with the fifth group's pile right of the
// rows: 127, 128 and 129 differ only in their numbers.
struct TSlotColumn {
    int Piles; // tableau piles in the column
    int CentredCards; // card widths the centring reserves
    int CentredGaps; // gaps the centring reserves
    int LowGap; // the gap in a window lower than 500, or 0 for a gap of its own
    int Gap; // the gap otherwise, or 0 for the slot gap
    int TopFloor; // the lowest top: 0 for RowBand1, else AreaTop + this
};

// Places the column and gives the gap it used.
int placeSlotColumn(TLayoutRun& r, const TSlotColumn& c)
{
    const TLayoutInput& in = r.In;
    const int w = r.W();
    const int h = r.H();
    const int g = in.FormHeight < 500 ? c.LowGap : (c.Gap > 0 ? c.Gap : in.SlotGap);
    const int x
        = std::max(fnTruncDiv(r.Frame.AreaWidth - c.CentredCards * w - c.CentredGaps * g, 2) + in.AreaLeft,
            r.Frame.LeftMargin + 16);
    const int floor = c.TopFloor == 0 ? r.Frame.RowBand1 : in.AreaTop + c.TopFloor;
    const int y = std::max(
        fnTruncDiv(in.AreaBottom - in.AreaTop - c.Piles * h - (c.Piles - 1) * g, 2) + in.AreaTop, floor);
    fnPlaceColumn(r, kT, 0, c.Piles, x, y, g);
    return g;
}

// 127: a column of four slot rows, the fifth group's pile right of them between rows 2 and 3.
void layoutColumnOfFourSlotRows(TLayoutRun& r)
{
    const int g = placeSlotColumn(
        r, {.Piles = 4, .CentredCards = 8, .CentredGaps = 6, .LowGap = 2, .Gap = 0, .TopFloor = 0});
    r.Pos.Set(kS, 2, r.Pos.X(kT, 0) + 7 * r.W() + g, r.Pos.Y(kT, 1) + fnTruncDiv(r.H() + g, 2));
}

// 128: a column of five slot rows, the fifth group's pile right of the middle one.
void layoutColumnOfFiveSlotRows(TLayoutRun& r)
{
    const int g = placeSlotColumn(
        r, {.Piles = 5, .CentredCards = 10, .CentredGaps = 8, .LowGap = 1, .Gap = 0, .TopFloor = 5});
    r.Pos.Set(kS, 2, r.Pos.X(kT, 0) + 9 * r.W() + g, r.Pos.Y(kT, 2));
}

// 129: a column of three slot rows, the fifth group's pile right of the middle one.
void layoutColumnOfThreeSlotRows(TLayoutRun& r)
{
    const int g = placeSlotColumn(
        r, {.Piles = 3, .CentredCards = 6, .CentredGaps = 4, .LowGap = 2, .Gap = 5, .TopFloor = 5});
    r.Pos.Set(kS, 2, r.Pos.X(kT, 1) + 5 * r.W() + g, r.Pos.Y(kT, 1));
}

// 130: a foundation row of ten over two tableau rows of ten.
void layoutFoundationRowOverTwoTableauRows(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const int w = r.W();
    const int h = r.H();
    const int g = in.FormHeight < 500 ? 2 : 5;
    const int x
        = std::max(fnTruncDiv(r.Frame.AreaWidth - 10 * w - 9 * g, 2) + in.AreaLeft, r.Frame.LeftMargin);
    const int y
        = std::max(fnTruncDiv(in.AreaBottom - in.AreaTop - 3 * h - 90, 2) + in.AreaTop, in.AreaTop + 5);
    fnPlaceRow(r, kF, 0, 10, x, y, g);
    for (int i = 0; i < 10; ++i)
        r.Pos.Set(kT, i, r.Pos.X(kF, i), r.Pos.Y(kF, 0) + h + 15);
    for (int i = 10; i < 20; ++i)
        r.Pos.Set(kT, i, r.Pos.X(kT, i - 10), r.Pos.Y(kT, 0) + h + 60);
}

constexpr std::array<TSpecialLayoutEntry, 20> kLayouts {{
    {111, layoutRowBetweenStockPiles},
    {112, layoutFoundationsBetweenTableauRows},
    {113, layoutTableauRowOfSixWithSideColumns},
    {114, layoutTableauRowOfNineWithSideColumns},
    {115, layoutTwoTableauGridsAroundFoundations},
    {116, layoutTableauRingAroundFoundations},
    {117, layoutTableauRowOfEightWithSideColumns},
    {118, layoutColumnOfSlotRows},
    {119, layoutStockColumnAndWideGrid},
    {120, layoutFoundationRowOverTableauRowOfFive},
    {121, layoutTableauGridWithRowAndColumns},
    {122, layoutGridBetweenStockColumnAndThirdPile},
    {123, layoutFourByFourGridWithFifthPile},
    {124, layoutThreeByThreeGrid},
    {125, layoutFiveByFiveGridWithFifthPile},
    {126, layoutTableauRowsFourFiveFour},
    {127, layoutColumnOfFourSlotRows},
    {128, layoutColumnOfFiveSlotRows},
    {129, layoutColumnOfThreeSlotRows},
    {130, layoutFoundationRowOverTwoTableauRows},
}};

} // namespace

int fnSideColumnDistance(int blockX, int cardWidth, int leftLimit)
{
    for (const int d : {70, 35, 15}) {
        if (blockX - cardWidth - d >= leftLimit)
            return d;
    }
    return 0;
}

std::span<const TSpecialLayoutEntry> fnSpecialLayouts111To130()
{
    return kLayouts;
}
