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

// Layout 169 places everything again with a wider column step while its foundation row reaches the
// stock; the step grows by one a pass, and no card size needs more than a handful of passes.
constexpr int kMaxWideningPasses = 200;

// 151: a 2 x 11 tableau grid with four foundations over its right end, four under it and four reserves
// under its left end; the waste over the left end.
void layoutTwoByElevenGridWithFoundationsAndReserves(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const bool low = in.FormHeight < 500;
    const int g = low ? 5 : 6;
    const int v = in.FanStepY + (low ? 2 : 6);
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 11 * w - 10 * g, 2), 21);
    const int y
        = std::max(in.AreaTop + fnTruncDiv(in.AreaBottom - 4 * h - 6 * v - in.AreaTop, 2), in.AreaTop + 21);
    p.Set(kS, 1, x, y);
    fnPlaceGrid(r, kT, 0, 2, 11, low ? x - 16 : x, y + h + 2 * v, g, 2 * v + 2);
    for (int i = 0; i < 4; ++i) {
        p.Set(kF, i, p.X(kT, 7 + i), y);
        p.Set(kF, 4 + i, p.X(kT, 7 + i), p.Y(kT, 11) + h + 2 * v);
        p.Set(kR, i, p.X(kT, i), p.Y(kF, 4));
    }
    p.SetX(kS, 1, x + w + g);
}

// 152: a foundation row of four over a tableau row of seven, one reserve right of the tableau.
void layoutFoundationRowOverTableauRowWithReserve(TLayoutRun& r)
{
    const int w = r.W();
    const int g = r.In.FormHeight < 500 ? 10 : 15;
    const int v = g;
    fnPlaceRow(
        r, kF, 0, 4, std::max(fnTruncDiv(r.Frame.AreaWidth - 8 * w - 9 * g, 2), 15), r.In.AreaTop + 20, g);
    fnPlaceRow(r, kT, 0, 7, r.Pos.X(kF, 0), r.Pos.Y(kF, 0) + r.H() + v, g);
    r.Pos.Set(kR, 0, r.Pos.X(kT, 6) + w + 3 * g, r.Pos.Y(kT, 0));
}

// 153: two foundation rows of eight over a tableau row. With four tableau piles the row stands under
// the middle foundations and the waste takes the stock's place, the stock going off the table.
void layoutTwoFoundationRowsOverTableauRow(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = in.FormHeight < 500 ? 6 : 10;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 9 * w - 10 * g, 2), 26);
    p.Set(kS, 0, x, in.AreaTop + 26);
    fnPlaceRow(r, kF, 0, 8, x + w + 3 * g, p.Y(kS, 0), g);
    for (int i = 8; i < 16; ++i)
        p.Set(kF, i, p.X(kF, i - 8), p.Y(kF, 0) + h + 26);
    const int y = p.Y(kF, 8) + h + 26;
    if (in.TableauCount == 4) {
        for (int i = 0; i < 4; ++i)
            p.Set(kT, i, p.X(kF, 2 + i), y);
        p.Set(kS, 1, x, p.Y(kF, 0));
        p.Set(kS, 0, -1000, -1000);
    } else {
        for (int i = 0; i < 8; ++i)
            p.Set(kT, i, p.X(kF, i), y);
    }
}

// 154: the stock and waste left of a foundation row of eight over a 4 x 8 tableau grid.
void layoutFoundationRowOverFourByEightGrid(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int y
        = std::max(fnTruncDiv(in.AreaBottom - in.AreaTop - 5 * h - 16, 2) + in.AreaTop, in.AreaTop + 5);
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 9 * w - 76, 2), 26);
    p.Set(kS, 0, x, y);
    p.SetX(kS, 1, x);
    fnPlaceRow(r, kF, 0, 8, x + w + 48, y, 4);
    fnPlaceGrid(r, kT, 0, 4, 8, p.X(kF, 0), p.Y(kF, 0) + h + 4, 4, 4);
    const int half = fnTruncDiv(h, 2);
    p.SetY(kS, 0, p.Y(kT, 0) + half - 16);
    p.SetY(kS, 1, p.Y(kT, 16) - half + 16);
}

// 155: a 4 x 10 tableau grid split in the middle by a foundation column, a reserve row of ten under it.
void layoutSplitGridWithFoundationColumn(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = in.FormHeight < 500 ? 4 : in.FormHeight < 610 ? 5 : 7;
    const int v = g;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 11 * w - 14 * g, 2), 5);
    const int y
        = std::max(in.AreaTop + fnTruncDiv(in.AreaBottom - 5 * h - 5 * v - in.AreaTop, 2), in.AreaTop + 5);
    fnPlaceRow(r, kT, 0, 5, x, y, g);
    fnPlaceRow(r, kT, 5, 5, p.X(kT, 4) + 2 * w + 6 * g, y, g);
    for (int i = 10; i < 40; ++i)
        p.Set(kT, i, p.X(kT, i - 10), p.Y(kT, i - 10) + h + v);
    for (int i = 0; i < 4; ++i)
        p.Set(kF, i, p.X(kT, 4) + w + 3 * g, p.Y(kT, 10 * i));
    for (int i = 0; i < 10; ++i)
        p.Set(kR, i, p.X(kT, i), p.Y(kT, 39) + h + 3 * v);
}

// 156: the stock and waste in a column left of a foundation row of eight; a tableau row of five under
// the foundations, level with the waste.
void layoutFoundationRowOverTableauRowOfFive(TLayoutRun& r)
{
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = r.In.ScreenHeight < 500 ? 4 : 8;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 9 * w - 10 * g - 16, 2), 5);
    p.Set(kS, 0, x, r.Frame.RowBand1);
    p.Set(kS, 1, x, p.Y(kS, 0) + h + 26);
    fnPlaceRow(r, kF, 0, 8, x + w + 3 * g, p.Y(kS, 0), g);
    const int d = fnTruncDiv(p.X(kF, 7) - p.X(kF, 0) - 4 * w, 12);
    fnPlaceRow(r, kT, 0, 5, p.X(kF, 0) + 4 * d, p.Y(kS, 1), d);
}

// 157: a clock of twelve tableau piles around a clock of twelve foundations, the stock and waste left
// of the outer clock.
void layoutClockAroundClock(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = in.ScreenHeight < 500 ? 4 : 14;
    const int a = fnTrunc(fnDecimal("1.4") * w);
    const int third = fnTruncDiv(a, 3);
    const int half = fnTruncDiv(a, 2);
    const int y
        = std::max(in.AreaTop + fnTruncDiv(in.AreaBottom - 5 * h - 4 * g - in.AreaTop, 2), in.AreaTop + 5);
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - fnTrunc(fnDecimal("8.5") * w) - 2 * a - 16, 2), 26);
    p.Set(kT, 0, x + third + 3 * w + a + half + 16, y);
    p.Set(kT, 1, p.X(kT, 0) + w + a, y);
    fnPlaceColumn(r, kT, 2, 3, p.X(kT, 1) + w + a, y + h + g, g);
    p.Set(kT, 5, p.X(kT, 1), p.Y(kT, 4) + h + g);
    p.Set(kT, 6, p.X(kT, 0), p.Y(kT, 5));
    p.Set(kT, 7, p.X(kT, 0) - w - third, p.Y(kT, 5));
    p.Set(kT, 8, p.X(kT, 7) - w - half, p.Y(kT, 4));
    p.Set(kT, 9, p.X(kT, 8), p.Y(kT, 3));
    p.Set(kT, 10, p.X(kT, 8), p.Y(kT, 2));
    p.Set(kT, 11, p.X(kT, 7), y);
    const int d = fnTruncDiv(p.X(kT, 2) - p.X(kT, 10) - 6 * w, 8);
    const int e = fnTruncDiv(g, 2);
    p.Set(kF, 0, p.X(kT, 10) + 3 * w + 4 * d, p.Y(kT, 10));
    p.Set(kF, 1, p.X(kF, 0) + w + d, p.Y(kF, 0));
    fnPlaceColumn(r, kF, 2, 3, p.X(kF, 1) + w + d, p.Y(kF, 1) + e, e);
    p.Set(kF, 5, p.X(kF, 1), p.Y(kT, 8));
    p.Set(kF, 6, p.X(kF, 0), p.Y(kF, 5));
    p.Set(kF, 7, p.X(kF, 0) - w - d, p.Y(kF, 5));
    p.Set(kF, 8, p.X(kF, 7) - w - d, p.Y(kF, 4));
    p.Set(kF, 9, p.X(kF, 8), p.Y(kF, 3));
    p.Set(kF, 10, p.X(kF, 8), p.Y(kF, 2));
    p.Set(kF, 11, p.X(kF, 0) - w - d, p.Y(kF, 0));
    const int sx = p.X(kT, 8) - w - d - a - 16;
    p.Set(kS, 0, sx, p.Y(kT, 9) - fnTruncDiv(h, 2) - 16);
    p.Set(kS, 1, sx, p.Y(kT, 9) + fnTruncDiv(h, 2) + 16);
}

// 158: a diamond of sixteen foundations with a reserve in its middle, a 4 x 2 tableau grid right of it
// and the stock and waste at the left.
void layoutFoundationDiamondAndTableauGrid(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const bool small = in.ScreenHeight < 500;
    const int g = fnTruncDiv(w, small ? 3 : 2);
    const int v = small ? 4 : 5;
    const int u = v;
    constexpr int kStockX = 32;
    p.SetX(kS, 0, kStockX);
    p.SetX(kS, 1, kStockX);
    const int fx = kStockX + 3 * w + g + 2 * v;
    const int fy
        = std::max(in.AreaTop + fnTruncDiv(in.AreaBottom - 5 * h - 4 * u - in.AreaTop, 2), in.AreaTop + 4);
    const int column = w + v;
    const int row = h + u;
    fnPlaceRow(r, kF, 0, 2, fx, fy, v);
    fnPlaceRow(r, kF, 2, 4, fx - column, fy + row, v);
    fnPlaceRow(r, kF, 6, 2, p.X(kF, 2) - column, fy + 2 * row, v);
    fnPlaceRow(r, kF, 8, 2, p.X(kF, 5), fy + 2 * row, v);
    fnPlaceRow(r, kF, 10, 4, p.X(kF, 2), fy + 3 * row, v);
    fnPlaceRow(r, kF, 14, 2, fx, fy + 4 * row, v);
    p.Set(kR, 0, p.X(kF, 3) + fnTruncDiv(column, 2), p.Y(kF, 6));
    const int ty = fy + fnTruncDiv(row, 2) - fnTruncDiv(3 * u, 2);
    fnPlaceGrid(r, kT, 0, 4, 2, p.X(kF, 9) + w + g, ty, 2 * v, 2 * u);
    p.SetY(kS, 0, p.Y(kT, 1) - 16);
    p.SetY(kS, 1, p.Y(kT, 2) + 16);
}

// 159: the stock left of a reserve row of eight over a 5 x 8 tableau grid, a foundation column under
// the stock.
void layoutReserveRowOverFiveByEightGrid(TLayoutRun& r)
{
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 9 * w - 60, 2), 16) + w + 32;
    fnPlaceRow(r, kR, 0, 8, x, r.In.AreaTop + 16, 4);
    fnPlaceGrid(r, kT, 0, 5, 8, x, p.Y(kR, 0) + h + 4, 4, 4);
    p.Set(kS, 0, x - w - 32, p.Y(kR, 0));
    for (int i = 0; i < 4; ++i)
        p.Set(kF, i, p.X(kS, 0), p.Y(kT, 8 * i));
}

// 160: eight foundations in pairs around a square, the stock and waste in its middle and a tableau pile
// in each of its corners.
void layoutFoundationSquare(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = in.ScreenHeight < 500 ? 4 : 8;
    const int v = g;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 6 * w - 18 * g - 16, 2), g);
    const int y
        = std::max(in.AreaTop + fnTruncDiv(in.AreaBottom - 3 * h - 16 * v - in.AreaTop, 2), in.AreaTop + v);
    p.Set(kF, 0, x + 9 * g + 2 * w, y);
    p.Set(kF, 1, p.X(kF, 0) + w + g, y);
    p.Set(kF, 2, p.X(kF, 1) + w + 8 * g, y + h + 8 * v);
    p.Set(kF, 3, p.X(kF, 2) + w + g, p.Y(kF, 2));
    p.Set(kF, 4, p.X(kF, 1), p.Y(kF, 3) + h + 8 * v);
    p.Set(kF, 5, p.X(kF, 0), p.Y(kF, 4));
    p.Set(kF, 6, x, p.Y(kF, 2));
    p.Set(kF, 7, x + w + g, p.Y(kF, 2));
    const int inset = fnTruncDiv(16 - g, 2) + 1;
    p.Set(kS, 0, p.X(kF, 0) - inset, p.Y(kF, 2));
    p.Set(kS, 1, p.X(kF, 1) + inset, p.Y(kF, 2));
    p.Set(kT, 0, p.X(kF, 7) + 4 * g, p.Y(kF, 0) + 4 * v);
    p.Set(kT, 1, p.X(kF, 1) + w + 4 * g, p.Y(kT, 0));
    p.Set(kT, 2, p.X(kT, 1), p.Y(kF, 4) - 4 * v);
    p.Set(kT, 3, p.X(kT, 0), p.Y(kT, 2));
}

// 161: a 3 x 8 tableau grid over two rows of four foundations.
void layoutThreeByEightGridOverFoundations(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const bool small = in.ScreenHeight < 500;
    const int g = small ? 4 : 6;
    const int v = small ? 3 : 6;
    const int u = small ? 4 : 6;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 8 * w - 7 * g, 2), g);
    const int y
        = std::max(in.AreaTop + fnTruncDiv(in.AreaBottom - 5 * h - 4 * v - in.AreaTop, 2), in.AreaTop + v);
    fnPlaceGrid(r, kT, 0, 3, 8, x, y, g, v);
    for (int i = 0; i < 4; ++i) {
        p.Set(kF, i, p.X(kT, 2 + i), p.Y(kT, 16) + h + u);
        p.Set(kF, 4 + i, p.X(kT, 2 + i), p.Y(kF, 0) + h + u);
    }
}

// 162: a foundation row of eight over rows of seven tableau piles with room for a fan right of each;
// piles beyond twenty-eight form a fifth row.
void layoutFoundationRowOverWideTableauRows(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const int w = r.W();
    const int h = r.H();
    const int g = fnTruncDiv(h, 10);
    const int v = fnTruncDiv(h, 5);
    const int c = std::max(fnTrunc(fnDecimal("2.1") * w), w + 5 * in.FanStepX) + fnTruncDiv(w, 10);
    const int fy
        = std::max(in.AreaTop + fnTruncDiv(in.AreaBottom - 6 * h - 6 * v - in.AreaTop, 2), r.Frame.TopMargin);
    fnPlaceRow(r, kF, 0, 8, std::max(fnTruncDiv(r.Frame.AreaWidth - 8 * w - 7 * g, 2), g), fy, g);
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 7 * c, 2), r.Frame.LeftMargin);
    const int y = r.Pos.Y(kF, 0) + h + 2 * v;
    constexpr int kRowPiles = 28;
    const int piles = r.TableauCount > kRowPiles ? r.TableauCount : kRowPiles;
    for (int i = 0; i < piles; ++i) {
        const int column = i < kRowPiles ? i % 7 : i - kRowPiles;
        const int row = std::min(i / 7, 4);
        r.Pos.Set(kT, i, x + column * c, y + row * (h + v));
    }
}

// 163: a tableau row of four with the stock centred over it.
void layoutTableauRowUnderStock(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const int w = r.W();
    const int h = r.H();
    const int v = fnTrunc(fnDecimal("0.5") * h);
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 4 * w - 45, 2), 15);
    const int y
        = std::max(in.AreaTop + fnTruncDiv(in.AreaBottom - 3 * h - v - in.AreaTop, 2), in.AreaTop + 31);
    fnPlaceRow(r, kT, 0, 4, x, y + h + v, 15);
    r.Pos.Set(kS, 0, r.Pos.X(kT, 1) + fnTruncDiv(w + 15, 2), y);
}

// 164: a foundation row of eight over a 2 x 6 tableau grid, the stock left of the grid and a reserve
// right of it.
void layoutFoundationRowOverTwoBySixGrid(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const bool small = in.ScreenHeight < 500;
    const int g = small ? 5 : 8;
    const int v = small ? 25 : 30;
    int x = fnTruncDiv(r.Frame.AreaWidth - 8 * w - 7 * g, 2);
    if (x < 2 * g)
        x = 3 * g;
    fnPlaceRow(r, kF, 0, 8, x, in.AreaTop + g + 10, g);
    for (int i = 0; i < 6; ++i) {
        p.Set(kT, i, p.X(kF, i + 1), p.Y(kF, 0) + h + v);
        p.Set(kT, 6 + i, p.X(kF, i + 1), p.Y(kT, i) + h + v);
    }
    p.Set(kS, 0, p.X(kF, 0) - 2 * g, p.Y(kT, 0));
    p.Set(kR, 0, p.X(kF, 7) + 2 * g, p.Y(kT, 0));
}

// 165: the stock left of two rows of four foundations, a tableau row of six under them.
void layoutFoundationRowsOverTableauRowOfSix(TLayoutRun& r)
{
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = r.In.FormHeight < 500 ? 6 : 10;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 6 * w - 7 * g, 2), 26);
    p.Set(kS, 0, x, r.In.AreaTop + 26);
    fnPlaceRow(r, kF, 0, 4, x + w + 3 * g, p.Y(kS, 0), g);
    for (int i = 4; i < 8; ++i)
        p.Set(kF, i, p.X(kF, i - 4), p.Y(kF, 0) + h + 26);
    fnPlaceRow(r, kT, 0, 6, p.X(kF, 0) - w - g, p.Y(kF, 4) + h + 13, g);
}

// 166: a 4 x 4 tableau grid with wide gaps.
void layoutFourByFourGrid(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const int w = r.W();
    const int h = r.H();
    const int g = in.FormHeight < 500 ? 18 : 20;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 4 * w - 3 * g - 10, 2), 26);
    const int y
        = std::max(fnTruncDiv(in.AreaBottom - in.AreaTop - 4 * h - 3 * g, 2) + in.AreaTop, in.AreaTop + 10);
    fnPlaceGrid(r, kT, 0, 4, 4, x, y, g, g);
}

// 167: a foundation row of five over two tableau rows of five.
void layoutFoundationRowOverTwoTableauRowsOfFive(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const int w = r.W();
    const int h = r.H();
    const int s = fnTruncDiv(h, 4);
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 5 * w - 20, 2), 10);
    const int y = std::max(
        fnTruncDiv(in.AreaBottom - in.AreaTop - 3 * h - fnTrunc(fnDecimal("1.5") * s) - 10, 2) + in.AreaTop,
        in.AreaTop + 40);
    fnPlaceRow(r, kF, 0, 5, x, y, 5);
    fnPlaceRow(r, kT, 0, 5, x, y + h + s, 5);
    fnPlaceRow(r, kT, 5, 5, x, r.Pos.Y(kT, 0) + h + fnTruncDiv(s, 2), 5);
}

// 168: the stock and a foundation row of eight over a tableau row of ten.
void layoutStockAndFoundationsOverTableauRowOfTen(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const int w = r.W();
    const int h = r.H();
    const int g = in.FormHeight < 500 ? 4 : 5;
    const int v = g;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 10 * w - 9 * v, 2), 10);
    const int y = in.AreaTop + h + g + 19;
    fnPlaceRow(r, kT, 0, 10, x, y, v);
    r.Pos.Set(kS, 0, x, y - h - g);
    fnPlaceRow(r, kF, 0, 8, x + 2 * w + 2 * v, r.Pos.Y(kS, 0), v);
}

// One pass of layout 169 with the column step w + v.
void placeGridBetweenReserveColumns(TLayoutRun& r, int v)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = in.FormHeight < 500 ? 3 : 4;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 8 * w - 13 * v, 2), 10);
    const int y
        = std::max(fnTruncDiv(in.AreaBottom - in.AreaTop - 5 * h - 4 * g, 2) + in.AreaTop, in.AreaTop + 6);
    p.Set(kS, 0, x, y);
    fnPlaceColumn(r, kR, 0, 4, x, y + h + g, g);
    fnPlaceGrid(r, kT, 0, 4, 6, p.X(kR, 0) + w + 4 * v, p.Y(kR, 0), v, g);
    for (int i = 4; i < 8; ++i)
        p.Set(kR, i, p.X(kT, 5) + w + 4 * v, p.Y(kR, i - 4));
    p.Set(kF, 7, p.X(kR, 4), y);
    for (int i = 6; i >= 0; --i)
        p.Set(kF, i, p.X(kF, i + 1) - w - 4, y);
}

// 169: a 4 x 6 tableau grid between two reserve columns of four, the stock and a right-aligned
// foundation row over them. The column step widens until the foundation row clears the stock.
void layoutGridBetweenReserveColumnsWithFoundationRow(TLayoutRun& r)
{
    const int w = r.W();
    for (int v = 9; v < 9 + kMaxWideningPasses; ++v) {
        placeGridBetweenReserveColumns(r, v);
        if (r.Pos.X(kS, 0) + w <= r.Pos.X(kF, 0) - 4)
            return;
    }
}

// 170: the stock and a foundation row of eight over a tableau row of eight between two reserve columns
// of four.
void layoutTableauRowOfEightBetweenReserveColumns(TLayoutRun& r)
{
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const bool small = r.In.ScreenHeight < 500;
    const int g = small ? 3 : 5;
    const int v = small ? 1 : 2;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - (10 * w + 9 * g), 2), 16);
    p.Set(kS, 0, x, r.In.AreaTop + 17);
    fnPlaceRow(r, kF, 0, 8, x + w + g, p.Y(kS, 0), g);
    p.Set(kR, 0, small ? x - 10 : x, p.Y(kS, 0) + h + 2 * v);
    fnPlaceRow(r, kT, 0, 8, p.X(kR, 0) + w + g, p.Y(kR, 0), g);
    fnPlaceColumn(r, kR, 1, 3, p.X(kR, 0), p.Y(kR, 0) + h + v, v);
    for (int i = 4; i < 8; ++i)
        p.Set(kR, i, p.X(kT, 7) + w + g, p.Y(kR, i - 4));
}

// 171: a foundation row of eight over tableau rows of thirteen and nine, the stock and waste under the
// start of the long row.
void layoutFoundationRowOverTableauRowsOfThirteenAndNine(TLayoutRun& r)
{
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    // The small screen takes the wider horizontal gap.
    const bool small = r.In.ScreenHeight < 500;
    const int g = small ? 3 : 2;
    const int v = small ? 4 : 5;
    fnPlaceRow(
        r, kF, 0, 8, std::max(fnTruncDiv(r.Frame.AreaWidth - (8 * w + 28), 2), 5), r.In.AreaTop + 10, 4);
    fnPlaceRow(r, kT, 0, 13, std::max(fnTruncDiv(r.Frame.AreaWidth - (13 * w + 12 * g), 2), 5),
        p.Y(kF, 0) + h + v, g);
    fnPlaceRow(r, kT, 13, 9, p.X(kT, 2), p.Y(kT, 0) + h + v, g);
    p.Set(kS, 0, p.X(kT, 0) + fnTruncDiv(w + g, 2), p.Y(kT, 13) + fnTruncDiv(h + v, 2));
    p.Set(kS, 1, p.X(kS, 0), p.Y(kS, 0) + h + 21);
}

// 172: a 3 x 3 tableau grid between the stock and one foundation.
void layoutGridBetweenStockAndFoundation(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - (5 * w + 96), 2), 21) + w + 30;
    const int y
        = std::max(fnTruncDiv(in.AreaBottom - in.AreaTop - 3 * h - 20, 2) + in.AreaTop, in.AreaTop + 10);
    fnPlaceGrid(r, kT, 0, 3, 3, x, y, 10, 10);
    p.Set(kS, 0, x - w - 30, p.Y(kT, 3));
    p.Set(kF, 0, p.X(kT, 2) + w + 30, p.Y(kT, 3));
}

constexpr std::array<TSpecialLayoutEntry, 22> kLayouts {{
    {151, layoutTwoByElevenGridWithFoundationsAndReserves},
    {152, layoutFoundationRowOverTableauRowWithReserve},
    {153, layoutTwoFoundationRowsOverTableauRow},
    {154, layoutFoundationRowOverFourByEightGrid},
    {155, layoutSplitGridWithFoundationColumn},
    {156, layoutFoundationRowOverTableauRowOfFive},
    {157, layoutClockAroundClock},
    {158, layoutFoundationDiamondAndTableauGrid},
    {159, layoutReserveRowOverFiveByEightGrid},
    {160, layoutFoundationSquare},
    {161, layoutThreeByEightGridOverFoundations},
    {162, layoutFoundationRowOverWideTableauRows},
    {163, layoutTableauRowUnderStock},
    {164, layoutFoundationRowOverTwoBySixGrid},
    {165, layoutFoundationRowsOverTableauRowOfSix},
    {166, layoutFourByFourGrid},
    {167, layoutFoundationRowOverTwoTableauRowsOfFive},
    {168, layoutStockAndFoundationsOverTableauRowOfTen},
    {169, layoutGridBetweenReserveColumnsWithFoundationRow},
    {170, layoutTableauRowOfEightBetweenReserveColumns},
    {171, layoutFoundationRowOverTableauRowsOfThirteenAndNine},
    {172, layoutGridBetweenStockAndFoundation},
}};

} // namespace

std::span<const TSpecialLayoutEntry> fnSpecialLayouts151To172()
{
    return kLayouts;
}
