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

// 174: two foundation rows of eight and a reserve row of eight over a tableau row of nine, the stock
// left of the lower foundation row.
void layoutFoundationAndReserveRowsOverTableauRowOfNine(TLayoutRun& r)
{
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 8 * w - 21, 2), w + 31);
    const int y = r.In.AreaTop + h + 8;
    p.Set(kS, 0, x - w - 12, y);
    fnPlaceRow(r, kF, 0, 8, x, y, 3);
    for (int i = 0; i < 8; ++i) {
        p.Set(kF, 8 + i, p.X(kF, i), y - h - 3);
        p.Set(kR, i, p.X(kF, i), y + h + 3);
    }
    fnPlaceRow(r, kT, 0, 9, x - fnTruncDiv(w + 3, 2), p.Y(kR, 0) + h + 6, 3);
}

// 175: the stock and waste, a 3 x 3 tableau grid and one foundation, side by side.
void layoutStockWasteGridAndFoundation(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int y
        = std::max(fnTruncDiv(in.AreaBottom - in.AreaTop - 3 * h - 8, 2) + in.AreaTop, in.AreaTop + 18);
    p.Set(kS, 0, std::max(fnTruncDiv(r.Frame.AreaWidth - (6 * w + 74), 2) - 10, 18), y + h + 4);
    p.Set(kS, 1, p.X(kS, 0) + w + 20, p.Y(kS, 0));
    fnPlaceGrid(r, kT, 0, 3, 3, p.X(kS, 1) + w + 23, y, 4, 4);
    p.Set(kF, 0, p.X(kT, 2) + w + 23, p.Y(kS, 0));
}

// 176: a foundation row of eight over the stock, the waste and a tableau row of four.
void layoutFoundationRowOverTableauRowOfFour(TLayoutRun& r)
{
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = r.In.ScreenHeight < 500 ? 7 : 10;
    const int v = g;
    fnPlaceRow(
        r, kF, 0, 8, std::max(fnTruncDiv(r.Frame.AreaWidth - (8 * w + 7 * g), 2), 10), r.Frame.RowBand1, g);
    const int shift = fnTruncDiv(w + g, 2);
    fnPlaceRow(r, kT, 0, 4, p.X(kF, 3) + shift, p.Y(kF, 0) + h + v + 16, g);
    p.Set(kS, 0, p.X(kF, 0) + shift, p.Y(kT, 0));
    p.Set(kS, 1, p.X(kS, 0) + w + g + 16, p.Y(kS, 0));
}

// 177: a 4 x 4 tableau grid with a foundation at each corner, the stock and waste at the left.
void layoutGridWithCornerFoundations(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = in.ScreenHeight < 500 ? 4 : 5;
    const int v = g;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - (6 * w + 7 * g), 2) - w - 4 * g, 26);
    p.SetX(kS, 0, x);
    p.Set(kF, 0, x + w + 4 * g,
        std::max(fnTruncDiv(in.AreaBottom - in.AreaTop - 5 * h - 3 * v, 2) + in.AreaTop, in.AreaTop + 10));
    p.Set(kF, 1, p.X(kF, 0) + 5 * w + 7 * g, p.Y(kF, 0));
    p.Set(kF, 2, p.X(kF, 0), p.Y(kF, 0) + 4 * h + 3 * v);
    p.Set(kF, 3, p.X(kF, 1), p.Y(kF, 2));
    fnPlaceGrid(r, kT, 0, 4, 4, p.X(kF, 0) + w + 2 * g, p.Y(kF, 0) + fnTruncDiv(h, 2), g, v);
    p.SetY(kS, 0, p.Y(kT, 4) - 9);
    p.Set(kS, 1, x, p.Y(kT, 8) + 9);
}

// One ring of eight foundations of layout 178, from foundation `first`, its top pile half a column
// right of `x`.
void placeFoundationRing(TLayoutRun& r, int first, int x, int y, int g, int v)
{
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int halfW = fnTruncDiv(w, 2);
    const auto X = [&](int k) { return p.X(kF, first + k); };
    const auto Y = [&](int k) { return p.Y(kF, first + k); };
    p.Set(kF, first, x + fnTruncDiv(w + g, 2), y);
    p.Set(kF, first + 1, X(0) + w + g, Y(0) + v);
    p.Set(kF, first + 2, X(1) + halfW, Y(1) + h + g);
    p.Set(kF, first + 3, X(1), Y(2) + h + g);
    p.Set(kF, first + 4, X(0), Y(3) + halfW);
    p.Set(kF, first + 5, X(0) - w - g, Y(3));
    p.Set(kF, first + 6, X(5) - halfW, Y(2));
    p.Set(kF, first + 7, X(5), Y(1));
}

// 178: two rings of eight foundations over a tableau row of eight, the stock and waste at the left.
void layoutFoundationRingsOverTableauRow(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const bool small = in.ScreenHeight < 500;
    const int g = small ? 3 : 5;
    const int v = small ? fnTrunc(TRational(h) / fnDecimal("3.5")) : fnTruncDiv(h, 3);
    const int m = small ? 15 : 25;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 8 * w - 7 * g - 16, 2) - w - 4 * g, m + 16);
    p.SetX(kS, 0, x);
    p.SetX(kS, 1, x);
    const int y
        = std::max(fnTruncDiv(in.AreaBottom - in.AreaTop - 4 * h - 3 * v, 2) + in.AreaTop, in.AreaTop + 10);
    const int rowX = x + w + 6 * g;
    fnPlaceRow(r, kT, 0, 8, rowX, y + 3 * h + 3 * v, g);
    placeFoundationRing(r, 0, p.X(kT, 1), y, g, v);
    placeFoundationRing(r, 8, p.X(kT, 5), y, g, v);
    // On the smallest cards the lowest foundation of a ring reaches below the top of the row; the row
    // then keeps a gap under it.
    const int clear = p.Y(kF, 4) + h + g;
    if (p.Y(kT, 0) < clear)
        fnPlaceRow(r, kT, 0, 8, rowX, clear, g);
    p.SetY(kS, 0, p.Y(kF, 2) - fnTruncDiv(h, 2) - 9);
    p.SetY(kS, 1, p.Y(kF, 2) + fnTruncDiv(h, 2) + 9);
}

// 179: a foundation column whose piles fan to the right, the stock (and the waste) beyond the fans and,
// in games that have them, a tableau row of three.
void layoutFoundationColumnWithStock(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const bool tableau = in.TableauCount != 0;
    const int s = 13 * in.FanStepX + w + (tableau ? w : 0);
    const int u = tableau ? w + 10 : 0;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 2 * w - s - u - 16, 2), r.Frame.LeftMargin);
    const int y
        = std::max(fnTruncDiv(in.AreaBottom - in.AreaTop - 4 * h - 30, 2) + in.AreaTop, r.Frame.TopMargin);
    fnPlaceColumn(r, kF, 0, 4, x, y, 10);
    p.Set(kS, 0, x + w + s + 16, p.Y(kF, 1) - 9);
    if (r.Param(Rule::WasteInUse) != 0)
        p.Set(kS, 1, p.X(kS, 0), p.Y(kF, 2) + 9);
    if (tableau)
        fnPlaceRow(r, kT, 0, 3, p.X(kS, 0) - w - 10, p.Y(kF, 2) + 9, 10);
}

// 180: a pyramid of fifteen tableau piles, two foundations on each side of its top and the stock and
// waste at its lower left.
void layoutTableauPyramid(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const bool small = in.ScreenHeight < 500;
    const int g = small ? 5 : 8;
    const int v = small ? 2 : 3;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 7 * w - 15 * g, 2), 26);
    const int y
        = std::max(fnTruncDiv(in.AreaBottom - in.AreaTop - 5 * h - 4 * v, 2) + in.AreaTop, in.AreaTop + 10);
    // Rows from the bottom up: first pile and length.
    constexpr std::array<std::array<int, 2>, 5> kRows {{{10, 5}, {6, 4}, {3, 3}, {1, 2}, {0, 1}}};
    int rowX = x + w + 7 * g;
    int rowY = y + 4 * h + 4 * v;
    for (const auto& [first, count] : kRows) {
        fnPlaceRow(r, kT, first, count, rowX, rowY, g);
        rowX += fnTruncDiv(w + g, 2);
        rowY -= h + v;
    }
    p.Set(kS, 1, x, p.Y(kT, 10));
    p.Set(kS, 0, x, p.Y(kS, 1) - h - 18);
    const int upper = p.Y(kT, 0) + fnTruncDiv(h + v, 2);
    p.Set(kF, 0, x, upper + fnTruncDiv(h, 2));
    p.Set(kF, 1, x + w + 2 * g, upper);
    p.Set(kF, 3, p.X(kT, 10) + p.X(kT, 14) - p.X(kF, 0), p.Y(kF, 0));
    p.Set(kF, 2, p.X(kF, 3) - w - 2 * g, upper);
}

// 181: two crosses of four foundations over a tableau row of four, with a tableau pile between the
// crosses and one under each; the stock and waste at the left.
void layoutFoundationCrossesOverTableau(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int m = in.ScreenHeight < 500 ? 15 : 25;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 6 * w - 56, 2) - 2 * w - 10, m + 16);
    p.SetX(kS, 0, x);
    p.SetX(kS, 1, x);
    const int y = std::max(
        fnTruncDiv(in.AreaBottom - in.AreaTop - fnTrunc(fnDecimal("4.5") * h) - 10, 2) + in.AreaTop,
        in.AreaTop + 10);
    const int side = fnTruncDiv(h + 10, 2);
    for (const int first : {0, 4}) {
        const int top = first == 0 ? x + 3 * w + 10 : p.X(kF, 1) + 3 * w;
        p.Set(kF, first, top, y);
        p.Set(kF, first + 1, top + w + 10, y + side);
        p.Set(kF, first + 2, top, y + h + 10);
        p.Set(kF, first + 3, top - w - 10, y + side);
    }
    const int x0 = p.X(kF, 0);
    const int x3 = p.X(kF, 4);
    const int x1 = x0 + w + fnTruncDiv(x3 - x0 - 3 * w, 3);
    const int ty = p.Y(kF, 2) + fnTrunc(fnDecimal("2.5") * h);
    const std::array<int, 4> rowX {x0, x1, 2 * x1 - x0, x3};
    for (int i = 0; i < 4; ++i)
        p.Set(kT, i, rowX[i], ty);
    p.Set(kT, 4, p.X(kF, 1) + fnTruncDiv(p.X(kF, 7) - p.X(kF, 1) - w - 10, 2), p.Y(kF, 2) + h);
    p.Set(kT, 5, p.X(kF, 6) + p.X(kF, 2) - p.X(kT, 4), p.Y(kT, 4));
    p.SetY(kS, 0, p.Y(kF, 2));
    p.SetY(kS, 1, p.Y(kS, 0) + h + 18);
}

// 182: foundation, tableau and foundation rows of four, the stock and waste left of the top row.
void layoutTableauRowBetweenFoundationRows(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = in.ScreenHeight < 500 ? 10 : 12;
    const int v = g;
    const int indent = fnTrunc(fnDecimal("2.5") * w) + 32;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 4 * w - 3 * g, 2) - indent, 41);
    const int y = std::max(
        fnTruncDiv(in.AreaBottom - in.AreaTop - 4 * v - 3 * h - 16, 2) + in.AreaTop, in.AreaTop + 21);
    p.Set(kS, 0, x, y);
    p.Set(kS, 1, x + w + 18, y);
    fnPlaceRow(r, kF, 0, 4, x + indent, y, g);
    fnPlaceRow(r, kT, 0, 4, p.X(kF, 0), p.Y(kF, 0) + h + 2 * v, g);
    fnPlaceRow(r, kF, 4, 4, p.X(kF, 0), p.Y(kT, 0) + h + 2 * v, g);
}

// 183: the stock, a tableau row of three and the third stock pile in one row.
void layoutTableauRowOfThreeBetweenStockPiles(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int x = std::max(fnTrunc((TRational(r.Frame.AreaWidth) - fnDecimal("6.5") * w - 30) / 2), 31);
    const int y = std::max(
        fnTruncDiv(in.AreaBottom - in.AreaTop - fnTrunc(fnDecimal("1.5") * h) - 16, 2) + in.AreaTop,
        in.AreaTop + 41);
    p.Set(kS, 0, x, y);
    p.Set(kT, 0, x + fnTrunc(fnDecimal("1.5") * w), y);
    p.Set(kT, 1, p.X(kT, 0) + w + 10, y);
    p.Set(kT, 2, p.X(kT, 1) + w + 20, y);
    p.Set(kS, 2, p.X(kT, 2) + 2 * w, y);
}

// 184: the stock and waste beside two rows of six foundations, over a tableau row of eight that sags
// in the middle.
void layoutFoundationRowsOverSaggingTableauRow(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = in.ScreenHeight < 500 ? 3 : 7;
    const int v = g;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 8 * w - 7 * g, 2) - g - w - 16, 31);
    const int y
        = std::max(fnTruncDiv(in.AreaBottom - in.AreaTop - 5 * h - 16, 2) + in.AreaTop, in.AreaTop + 31);
    p.Set(kS, 0, x, y);
    p.Set(kS, 1, x + w + g + 16, y);
    fnPlaceRow(r, kF, 0, 6, p.X(kS, 1) + w + 3 * g, y, g);
    for (int i = 6; i < 12; ++i)
        p.Set(kF, i, p.X(kF, i - 6), p.Y(kF, 0) + h + g);
    const int y0 = p.Y(kF, 0) + 2 * h + 2 * v;
    const int y1 = y0 + fnTrunc(TRational(h + v) / fnDecimal("1.5"));
    const int y2 = y1 + fnTruncDiv(h + v, 2);
    const int y3 = y2 + fnTruncDiv(h + v, 2);
    const std::array<int, 8> rowY {y0, y1, y2, y3, y3, y2, y1, y0};
    p.Set(kT, 0, p.X(kF, 0) - w - g, y0);
    for (int i = 1; i <= 6; ++i)
        p.Set(kT, i, p.X(kF, i - 1), rowY[i]);
    p.Set(kT, 7, p.X(kF, 5) + w + g, y0);
}

// 185: a foundation row of nine whose middle pile stands higher and apart, over a tableau row of four;
// the stock and waste in a column at the left.
void layoutFoundationRowOfNineOverTableauRowOfFour(TLayoutRun& r)
{
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int y = r.In.AreaTop + 51;
    fnPlaceRow(
        r, kF, 0, 4, std::max(fnTruncDiv(r.Frame.AreaWidth - 9 * w - 82, 2), r.Frame.LeftMargin), y, 5);
    p.Set(kF, 4, p.X(kF, 3) + w + 26, y - 26);
    fnPlaceRow(r, kF, 5, 4, p.X(kF, 4) + w + 26, y, 5);
    const int half = fnTruncDiv(w + 5, 2);
    fnPlaceRow(r, kT, 0, 4, p.X(kF, 4) - half - w - 5, y + h + 26, 5);
    p.Set(kS, 0, p.X(kF, 1) - half, p.Y(kT, 0) + fnTruncDiv(h, 2));
    p.Set(kS, 1, p.X(kS, 0), p.Y(kS, 0) + h + 26);
}

// 186: foundation, reserve and tableau rows of eight.
void layoutFoundationReserveAndTableauRows(TLayoutRun& r)
{
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const bool small = r.In.ScreenHeight < 500;
    const int g = small ? 5 : 10;
    const int v = g;
    const int t = small ? 32 : 40;
    fnPlaceRow(r, kF, 0, 8, std::max(fnTruncDiv(r.Frame.AreaWidth - 8 * w - 7 * g, 2), r.Frame.LeftMargin),
        r.In.AreaTop + t, g);
    for (int i = 0; i < 8; ++i) {
        p.Set(kR, i, p.X(kF, i), p.Y(kF, 0) + h + v);
        p.Set(kT, i, p.X(kR, i), p.Y(kR, 0) + h + v);
    }
}

// 187: the stock and waste over a tableau row of nine, the third stock pile below the middle of the row.
void layoutTableauRowOfNineOverThirdPile(TLayoutRun& r)
{
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const bool small = r.In.ScreenHeight < 500;
    const int g = small ? 5 : 10;
    const int v = small ? 10 : 15;
    const int d = small ? 2 * h : fnTrunc(fnDecimal("2.5") * h);
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 9 * w - 8 * g, 2), r.Frame.LeftMargin + 16);
    p.Set(kS, 0, x, r.In.AreaTop + 21);
    p.Set(kS, 1, x + w + 18, p.Y(kS, 0));
    fnPlaceRow(r, kT, 0, 9, x, p.Y(kS, 0) + h + v, g);
    p.Set(kS, 2, p.X(kT, 4), p.Y(kT, 0) + d);
}

// 188: the stock over a 2 x 2 reserve grid, a tableau row of seven beside the reserves and a
// foundation row of four over the tableau.
void layoutReserveGridBesideTableauRow(TLayoutRun& r)
{
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const bool small = r.In.ScreenHeight < 500;
    const int g = small ? 5 : 10;
    const int v = small ? 10 : 15;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 9 * w - 10 * g, 2), r.Frame.LeftMargin + 16);
    p.Set(kS, 0, x, r.In.AreaTop + 21);
    fnPlaceGrid(r, kR, 0, 2, 2, x, p.Y(kS, 0) + h + v, g, v);
    fnPlaceRow(r, kT, 0, 7, p.X(kR, 1) + w + 3 * g, p.Y(kR, 0), g);
    fnPlaceRow(r, kF, 0, 4, p.X(kT, 1) + fnTruncDiv(p.X(kT, 2) - p.X(kT, 1), 2), p.Y(kS, 0), g);
}

// 189: the stock, the waste and a foundation row of four over a tableau row of eight.
void layoutStockAndFoundationsOverTableauRowOfEight(TLayoutRun& r)
{
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const bool small = r.In.ScreenHeight < 500;
    const int g = small ? 5 : 10;
    const int v = small ? 10 : 15;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 8 * w - 9 * g, 2), r.Frame.LeftMargin + 16);
    p.Set(kS, 0, x, r.In.AreaTop + 21);
    p.Set(kS, 1, x + w + 21, p.Y(kS, 0));
    fnPlaceRow(r, kT, 0, 8, x, p.Y(kS, 0) + h + v, g);
    fnPlaceRow(r, kF, 0, 4, p.X(kT, 4), p.Y(kS, 0), g);
}

// 190: a ring of twenty tableau piles around eight foundations, the stock left of the ring.
void layoutTableauRingAroundEightFoundations(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const bool small = in.ScreenHeight < 500;
    const int g = small ? 5 : 10;
    const int v = small ? 3 : 10;
    const int m = small ? 2 : 7;
    const int x
        = std::max(fnTruncDiv(r.Frame.AreaWidth - 7 * w - 6 * g, 2) - 4 * g - w, r.Frame.LeftMargin + 16);
    const int y
        = std::max(fnTruncDiv(in.AreaBottom - in.AreaTop - 4 * v - 5 * h, 2) + in.AreaTop, in.AreaTop + m);
    p.Set(kS, 0, x, y);
    fnPlaceRow(r, kT, 0, 7, x + w + 3 * g, y, g);
    fnPlaceColumn(r, kT, 7, 4, p.X(kT, 6), y + h + v, v);
    p.Set(kT, 11, p.X(kT, 5), p.Y(kT, 10));
    for (int i = 12; i <= 16; ++i)
        p.Set(kT, i, p.X(kT, i - 1) - w - g, p.Y(kT, 11));
    p.Set(kT, 17, p.X(kT, 16), p.Y(kT, 9));
    for (int i = 18; i <= 19; ++i)
        p.Set(kT, i, p.X(kT, 17), p.Y(kT, i - 1) - h - v);
    for (int i = 0; i < 3; ++i) {
        p.Set(kF, i, p.X(kT, 2 + i), p.Y(kT, 7));
        p.Set(kF, 5 + i, p.X(kT, 2 + i), p.Y(kT, 9));
    }
    p.Set(kF, 3, p.X(kT, 2), p.Y(kT, 8));
    p.Set(kF, 4, p.X(kT, 4), p.Y(kT, 8));
    p.SetY(kS, 0, p.Y(kT, 8));
}

// 191: three groups of one pile over a row of three (foundations, tableau, foundations), a tableau row
// of five under the middle group and the stock with a reserve row of three under that.
void layoutThreeGroupsOverTableauRow(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = in.ScreenHeight < 500 ? 5 : 10;
    const int v = g;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 9 * w - 12 * g, 2), r.Frame.LeftMargin);
    const int y = std::max(
        fnTruncDiv(in.AreaBottom - in.AreaTop - 7 * v - 4 * h - 16, 2) + in.AreaTop, in.AreaTop + 18);
    const int lower = y + h + v;
    p.Set(kF, 0, x + w + g, y);
    fnPlaceRow(r, kF, 1, 3, x, lower, g);
    fnPlaceRow(r, kF, 5, 3, p.X(kF, 3) + 4 * w + 8 * g, lower, g);
    p.Set(kF, 4, p.X(kF, 5) + w + g, y);
    fnPlaceRow(r, kT, 1, 3, p.X(kF, 3) + w + 3 * g, lower, g);
    p.Set(kT, 0, p.X(kT, 1) + w + g, y);
    fnPlaceRow(r, kT, 4, 5, p.X(kT, 1) - w - g, lower + h + v, g);
    const int x4 = p.X(kT, 4);
    p.Set(kS, 0, x4 + fnTruncDiv(p.X(kT, 8) - x4 - 3 * w - 3 * g - 16, 2), p.Y(kT, 4) + h + 5 * v);
    fnPlaceRow(r, kR, 0, 3, p.X(kS, 0) + w + g + 16, p.Y(kS, 0), g);
}

// 192: a 5 x 5 tableau grid with the stock (and the waste) at its left and the third stock pile at its
// right, as far off as the window allows; the waste of a game without one and the foundations are
// taken off the table.
void layoutFiveByFiveGridBetweenStockAndThirdPile(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = in.FormHeight < 610 ? 3 : 10;
    int x = fnTruncDiv(r.Frame.AreaWidth - 5 * w - 50, 2);
    int d = fnSideColumnDistance(x, w, 26);
    if (d == 0) {
        d = 15;
        x = r.Frame.LeftX + w + 31;
    }
    const int y
        = std::max(fnTruncDiv(in.AreaBottom - in.AreaTop - 5 * h - 40, 2) + in.AreaTop, in.AreaTop + 10);
    fnPlaceGrid(r, kT, 0, 5, 5, x, y, g, g);
    const int middle = p.Y(kT, 10);
    if (in.StockGroupCount == 2) {
        p.Set(kS, 0, x - w - d, middle - fnTruncDiv(h, 2) - 16);
        p.Set(kS, 1, p.X(kS, 0), p.Y(kS, 0) + h + fnTruncDiv(h, 2) - 16);
    } else {
        p.Set(kS, 0, x - w - d, middle);
        fnTakeOffTable(r, kS, 1);
    }
    p.Set(kS, 2, p.X(kT, 4) + w + d, middle);
    for (int i = 0; i < 4; ++i)
        fnTakeOffTable(r, kF, i);
}

// 193: the stock and two tableau rows of four with a foundation column at their right.
void layoutTableauRowsWithFoundationColumn(TLayoutRun& r)
{
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 5 * w - 116, 2), w + 72);
    const int y = r.In.AreaTop + 26;
    p.Set(kS, 0, x - w - 40, y);
    fnPlaceRow(r, kT, 0, 4, x, y, 20);
    fnPlaceColumn(r, kF, 0, 4, p.X(kT, 3) + w + 40, y, 10);
    for (int i = 4; i < 8; ++i)
        p.Set(kT, i, p.X(kT, i - 4), p.Y(kF, 3));
}

constexpr std::array<TSpecialLayoutEntry, 21> kLayouts {{
    {173, fnLayoutTableauRowBetweenReserveColumns},
    {174, layoutFoundationAndReserveRowsOverTableauRowOfNine},
    {175, layoutStockWasteGridAndFoundation},
    {176, layoutFoundationRowOverTableauRowOfFour},
    {177, layoutGridWithCornerFoundations},
    {178, layoutFoundationRingsOverTableauRow},
    {179, layoutFoundationColumnWithStock},
    {180, layoutTableauPyramid},
    {181, layoutFoundationCrossesOverTableau},
    {182, layoutTableauRowBetweenFoundationRows},
    {183, layoutTableauRowOfThreeBetweenStockPiles},
    {184, layoutFoundationRowsOverSaggingTableauRow},
    {185, layoutFoundationRowOfNineOverTableauRowOfFour},
    {186, layoutFoundationReserveAndTableauRows},
    {187, layoutTableauRowOfNineOverThirdPile},
    {188, layoutReserveGridBesideTableauRow},
    {189, layoutStockAndFoundationsOverTableauRowOfEight},
    {190, layoutTableauRingAroundEightFoundations},
    {191, layoutThreeGroupsOverTableauRow},
    {192, layoutFiveByFiveGridBetweenStockAndThirdPile},
    {193, layoutTableauRowsWithFoundationColumn},
}};

} // namespace

std::span<const TSpecialLayoutEntry> fnSpecialLayouts173To193()
{
    return kLayouts;
}
