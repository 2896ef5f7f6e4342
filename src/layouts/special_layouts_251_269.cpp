#include "layouts/special_layouts_251_269.h"

#include "layouts/layout_shapes.h"
#include "layouts/layout_steps.h"

#include <algorithm>
#include <array>

namespace {

constexpr TPileGroup kStock = TPileGroup::Stock;
constexpr TPileGroup kFoundation = TPileGroup::Foundation;
constexpr TPileGroup kTableau = TPileGroup::Tableau;
constexpr TPileGroup kReserve = TPileGroup::Reserve;

// The top that 252, 253 and 254 centre without AreaTop in the centred value, so the floor decides
// whenever the centred value is smaller.
int topWithoutAreaTop(const TArrangementArea& a, int block)
{
    return std::max(fnTruncDiv(a.Bottom - a.Top - block, 2), a.Top + 10);
}

} // namespace

// 251: thirteen foundations over three rows of thirteen tableau piles, stock and waste below.
void fnLayoutFoundationsOverThreeRowsOfThirteen(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int band = fnBandBelow(a.FormH, {500, 700});
    const int g = std::array {2, 7, 10}[band];
    const int m = std::array {3, 8, 10}[band];
    const int y0 = std::max(a.CentreYWhole(5 * a.H + 5 * g + 16), a.Top + 10);
    const int x0 = std::max(a.CentreX(13 * a.W + 12 * g), m);
    fnPlaceRow(r, kFoundation, 0, 13, x0, y0, g);
    fnPlaceGridAtPitch(r, kTableau, 0, 3, 13, x0, y0 + a.H + g, a.W + g, a.H + g);
    const int half = fnTruncDiv(a.W, 2);
    p.Set(kStock, 0, p.X(kTableau, 5) + half - 9, p.Y(kTableau, 26) + a.H + 2 * g + 16);
    p.Set(kStock, 1, p.X(kTableau, 7) - half + 9, p.Y(kStock, 0));
}

// 252: a row of thirteen tableau piles with the fifth group's pile under its middle.
void fnLayoutRowOfThirteenOverFifth(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const bool low = a.ScreenH < 500;
    const int g = low ? 3 : 10;
    const int x = std::max(a.CentreX(12 * a.W + 11 * g + 5), 5);
    const int y = topWithoutAreaTop(a, 4 * a.H + 3 * g + 16);
    fnPlaceRow(r, kTableau, 0, 13, x, y, g);
    p.Set(kStock, 2, p.X(kTableau, 5) + fnTruncDiv(a.W + g, 2),
        y + 4 * a.H - (low ? fnTruncDiv(a.H, 2) : 0) + 3 * g + 16);
}

// 253: a row of ten tableau piles between two columns of four foundations, the stock below.
void fnLayoutTenBetweenFoundationColumns(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int band = fnBandBelow(a.ScreenH, {500, 700});
    const int g = band == 0 ? 3 : 10;
    const int x0 = std::max(a.CentreX(12 * a.W + 15 * g + 5), 5);
    const int y0 = topWithoutAreaTop(a, 6 * a.H + 5 * g + 16);
    fnPlaceRow(r, kTableau, 0, 10, x0 + a.W + 2 * g, y0, g);
    fnPlaceColumn(r, kFoundation, 0, 4, x0, y0 + a.H + g, g);
    fnPlaceColumn(r, kFoundation, 4, 4, x0 + 11 * a.W + 13 * g, y0 + a.H + g, g);
    const int below = std::array {4 * a.H + 4 * g, 5 * a.H + 4 * g, 5 * a.H + 7 * g + 16}[band];
    p.Set(kStock, 0, p.X(kTableau, 4) + fnTruncDiv(a.W + 2 * g, 2), y0 + below);
}

// 254: a 4 x 6 grid between two columns of four foundations, the stock below.
void fnLayoutFourBySixBetweenFoundationColumns(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int g = a.ScreenH < 500 ? 3 : 15;
    const int x0 = std::max(a.CentreX(8 * a.W + 13 * g), 26);
    const int y0 = topWithoutAreaTop(a, 5 * a.H + 4 * g + 16);
    fnPlaceColumn(r, kFoundation, 0, 4, x0, y0, g);
    fnPlaceColumn(r, kFoundation, 4, 4, x0 + 7 * a.W + 11 * g, y0, g);
    fnPlaceGridAtPitch(r, kTableau, 0, 4, 6, x0 + a.W + 3 * g, y0, a.W + g, a.H + g);
    p.Set(kStock, 0, p.X(kTableau, 2) + fnTruncDiv(a.W + 2 * g, 2), p.Y(kTableau, 18) + a.H + 3 * g + 16);
}

// 255: a diamond of thirteen tableau piles; the fifth group's pile in the bottom right corner above the
// status bar, or beside the diamond on a low window.
void fnLayoutDiamondOfThirteen(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int g = std::array {4, 10, 20}[fnBandBelow(a.FormH, {500, 700})];
    const int x0 = std::max(a.CentreX(7 * a.W + 24), 26);
    const int y0 = std::max(a.CentreY(5 * a.H + 4 * g), r.Frame.TopMargin);
    const auto column = [&](int i) { return x0 + i * (a.W + 2); };
    const auto row = [&](int j) { return y0 + j * (a.H + g); };
    // Column of each pile, row by row: one, four, three, four, one.
    const int columns[] = {3, 0, 2, 4, 6, 1, 3, 5, 0, 2, 4, 6, 3};
    const int rows[] = {0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 4};
    for (int i = 0; i < 13; ++i)
        p.Set(kTableau, i, column(columns[i]), row(rows[i]));
    if (a.FormH < 650) {
        p.Set(kStock, 2, p.X(kTableau, 11) + fnTrunc(fnDecimal("1.5") * a.W), p.Y(kTableau, 12));
        return;
    }
    const int x = r.In.ClientWidth - a.W - 26;
    const int y = a.Bottom - a.H - 26;
    if (x < p.X(kTableau, 11) + a.W || y < p.Y(kTableau, 11) + a.H)
        p.Set(kStock, 2, r.In.ClientWidth + 2 * a.W, r.In.ClientHeight + 2 * a.H);
    else
        p.Set(kStock, 2, x, y);
}

// 256: three small pyramids of one, two and three tableau piles under a row of eight foundations,
// stock and waste below.
void fnLayoutThreeSmallPyramids(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int band = fnBandBelow(a.ScreenH, {500, 700});
    const int g = std::array {4, 5, 12}[band];
    const int m = std::array {7, 7, 10}[band];
    const int e = fnTruncDiv(a.W + g, 2);
    const int x0 = std::max(a.CentreX(9 * a.W + 12 * g), 26);
    const int y0 = std::max(a.CentreY(5 * a.H + m * g + 16) - 10, a.Top + 5);
    fnPlaceRow(r, kFoundation, 0, 8, a.CentreX(8 * a.W + 7 * g), y0, g);
    const int ra = y0 + a.H + (m - 6) * g;
    const int rb = ra + a.H + g;
    const int rc = rb + a.H + g;
    for (int k = 0; k < 3; ++k) {
        const int d = k * (3 * a.W + 5 * g);
        p.Set(kTableau, 6 * k, x0 + a.W + g + d, ra);
        fnPlaceRow(r, kTableau, 6 * k + 1, 2, p.X(kTableau, 6 * k) - e, rb, g);
        fnPlaceRow(r, kTableau, 6 * k + 3, 3, x0 + d, rc, g);
    }
    const int half = fnTruncDiv(a.W, 2);
    p.Set(kStock, 0, p.X(kTableau, 10) - half - 16, rc + a.H + 2 * g + 16);
    p.Set(kStock, 1, p.X(kTableau, 10) + half + 16, p.Y(kStock, 0));
}

// 257: two mirrored hooks of six tableau piles with two columns of foundations between them, the stock
// at the left.
void fnLayoutMirroredHooks(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int g = a.ScreenH < 500 ? 4 : 6;
    const int h = fnTruncDiv(a.H, 2);
    const int d = fnTruncDiv(a.H + g, 2);
    const int y0 = std::max(a.CentreY(5 * a.H + 3 * g), a.Top + 10);
    const int x0 = std::max(a.CentreX(6 * a.W + 14 * g) - a.W - 4 * g, 26);
    const int low = y0 + 4 * a.H + 3 * g;
    // Each hook: a pile at the top and one at the bottom of the outer column, four piles between them
    // in the inner column, half a card lower.
    const auto hook = [&](int first, int outerX, int innerX) {
        p.Set(kTableau, first, outerX, y0);
        fnPlaceColumn(r, kTableau, first + 1, 4, innerX, y0 + h, g);
        p.Set(kTableau, first + 5, outerX, low);
    };
    hook(0, x0 + a.W + 4 * g, x0 + 2 * a.W + 7 * g);
    fnPlaceColumn(r, kFoundation, 0, 4, x0 + 3 * a.W + 10 * g, y0 + h, g);
    fnPlaceColumn(r, kFoundation, 4, 4, x0 + 4 * a.W + 12 * g, y0 + h, g);
    hook(6, x0 + 6 * a.W + 18 * g, x0 + 5 * a.W + 15 * g);
    p.Set(kStock, 0, x0, p.Y(kTableau, 2) + d);
}

// 258: two diagonals of five tableau piles, each pile a row of cards laid side by side and each half a
// card lower and further left than the one before; the stock and the fifth group's pile below.
void fnLayoutTwoDiagonals(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int s = r.In.RowCardGap;
    const int m = a.FormH < 500 ? 1 : 7;
    const int d = fnTruncDiv(a.W + s, 2);
    const int h = fnTruncDiv(a.H, 2);
    int x0 = a.CentreX(10 * a.W + 10 * s);
    if (x0 < 0)
        x0 = r.Frame.LeftMargin;
    const int room = fnTruncDiv(a.Bottom - a.Top - 4 * a.H - (m + 1) * s - 16, 2);
    const int y0 = a.Top + (room >= 18 ? room : 17);
    fnPlaceLine(r, kTableau, 0, 5, x0 + 2 * a.W + s, y0, -d, h);
    fnPlaceLine(r, kTableau, 5, 5, x0 + 7 * a.W + 8 * s, y0, -d, h);
    p.Set(kStock, 0, p.X(kTableau, 4) + 4 * a.W + 4 * s - 5, p.Y(kTableau, 4) + a.H + m * s + 16);
    p.Set(kStock, 2, p.X(kTableau, 9) + 5, p.Y(kStock, 0));
}

// 259: four reserves in a square left of two rows of four foundations, stock and waste below; no
// tableau.
void fnLayoutReserveSquareBesideFoundations(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int band = fnBandBelow(a.ScreenH, {500, 700});
    const int g = band == 0 ? 6 : 8;
    const int x0 = std::max(a.CentreX(fnTrunc(fnDecimal("5.8") * a.W + 14 * g)), 26);
    const int y0 = std::max(a.CentreY(5 * a.H + 3 * g), a.Top + 10);
    const int lower = y0 + fnTrunc(fnDecimal("1.8") * a.H);
    p.Set(kReserve, 0, x0, y0);
    p.Set(kReserve, 1, x0 + a.W + 2 * g, y0);
    p.Set(kReserve, 2, x0, lower);
    p.Set(kReserve, 3, p.X(kReserve, 1), lower);
    fnPlaceRow(r, kFoundation, 0, 4, x0 + 2 * a.W + 8 * g, y0, 2 * g);
    fnPlaceRow(r, kFoundation, 4, 4, p.X(kFoundation, 0), y0 + a.H + 2 * g, 2 * g);
    const int middle = x0 + fnTruncDiv(4 * a.W + 13 * g - 16, 2);
    const int oneAndHalf = fnTrunc(fnDecimal("1.5") * a.H);
    if (band == 0)
        p.Set(kStock, 0, p.X(kFoundation, 0), lower + a.H + g + 16);
    else
        p.Set(kStock, 0, middle, lower + (band == 1 ? oneAndHalf : 2 * a.H) + g + 16);
    p.Set(kStock, 1, p.X(kStock, 0) + a.W + g + 16, p.Y(kStock, 0));
}

// 260: two nested squares of four tableau piles around one foundation, stock and waste below.
void fnLayoutNestedSquares(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const bool low = a.FormH < 500;
    const int g = low ? 6 : 15;
    const int m = low ? 1 : 2;
    const int k = fnTrunc(fnDecimal("0.7") * a.H);
    const int x0 = std::max(a.CentreX(5 * a.W + 4 * g), r.Frame.LeftMargin + 2 * a.W + 2 * g + 26);
    const int y0 = std::max(a.CentreY(a.H + 5LL * fnTrunc(fnDecimal("0.9") * a.H) + 2 * g + 16), a.Top + 10);
    // Corners of each square: top left, top right, bottom right, bottom left.
    const auto square = [&](int first, int left, int top, int right, int bottom) {
        p.Set(kTableau, first, left, top);
        p.Set(kTableau, first + 1, right, top);
        p.Set(kTableau, first + 2, right, bottom);
        p.Set(kTableau, first + 3, left, bottom);
    };
    square(4, x0, y0, x0 + 4 * a.W + 6 * g, y0 + 4 * k + 4 * g);
    square(0, x0 + a.W + g, y0 + k + g, x0 + 3 * a.W + 5 * g, y0 + 3 * k + 3 * g);
    p.Set(kFoundation, 0, x0 + a.W + fnTruncDiv(2 * a.W + 6 * g, 2),
        y0 + a.H + fnTruncDiv(4 * k + 4 * g - 2 * a.H, 2));
    const int half = fnTruncDiv(a.W, 2);
    p.Set(kStock, 0, p.X(kFoundation, 0) - half - 13, p.Y(kTableau, 6) + a.H + m * g + 16);
    p.Set(kStock, 1, p.X(kFoundation, 0) + a.W - half + 13, p.Y(kStock, 0));
}

// 261: forty tableau piles in five rows of ten, six, eight, six and ten, the fifth group's pile at the
// right of the middle row.
void fnLayoutFortyInFiveRows(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int g = std::array {5, 10, 15, 20}[fnBandBelow(a.FormH, {500, 700, 800})];
    const int x0 = std::max(a.CentreX(10 * a.W + 9 * g), r.Frame.LeftMargin);
    const int y0 = std::max(a.CentreY(5 * a.H + 4 * g), a.Top + 10);
    const auto column = [&](int i) { return x0 + i * (a.W + g); };
    struct TRow {
        int Count;
        int Column;
    };
    const TRow rows[] = {{10, 0}, {6, 2}, {8, 1}, {6, 2}, {10, 0}};
    int first = 0;
    for (int j = 0; j < 5; ++j) {
        fnPlaceRow(r, kTableau, first, rows[j].Count, column(rows[j].Column), y0 + j * (a.H + g), g);
        first += rows[j].Count;
    }
    p.Set(kStock, 2, column(9) + 2 * g, y0 + 2 * (a.H + g));
}

// 262: a square of four tableau piles around one foundation, stock and waste below.
void fnLayoutSquareAroundFoundation(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int g = a.FormH < 500 ? 25 : 35;
    const int x0 = std::max(a.CentreX(3 * a.W + 2 * g), r.Frame.LeftMargin + 2 * a.W + 2 * g + 26);
    const int y0 = std::max(a.CentreY(4 * a.H + 3 * g), r.Frame.RowBand1 + 16);
    const int right = x0 + 2 * a.W + 2 * g;
    p.Set(kTableau, 0, x0, y0);
    p.Set(kTableau, 1, right, y0);
    p.Set(kTableau, 2, right, y0 + a.H + g);
    p.Set(kTableau, 3, x0, y0 + a.H + g);
    p.Set(kFoundation, 0, x0 + fnTruncDiv(2 * a.W + 2 * g, 2), y0 + fnTruncDiv(a.H + g, 2));
    const int half = fnTruncDiv(a.W, 2);
    p.Set(kStock, 0, p.X(kFoundation, 0) - half - 13, p.Y(kTableau, 2) + a.H + 2 * g);
    p.Set(kStock, 1, p.X(kFoundation, 0) + half + 13, p.Y(kStock, 0));
}

// 263: stock over waste at the left of a row of seven tableau piles on the first band.
void fnLayoutStockBesideRowOfSeven(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int g = std::array {10, 15, 25}[fnBandBelow(a.FormH, {500, 610})];
    const int y = r.Frame.RowBand1;
    const int x = std::max(a.CentreX(7 * a.W + 7 * g + 16), r.Frame.LeftMargin + a.W + g + 16);
    fnPlaceRow(r, kTableau, 0, 7, x, y, g);
    p.Set(kStock, 0, x - a.W - g - 16, y);
    p.Set(kStock, 1, p.X(kStock, 0), y + a.H + 21);
}

// 264: two reserves and the stock over rows of seven and four tableau piles, the fifth group's pile
// under the stock.
void fnLayoutReservesOverTwoRows(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int g = a.FormH < 500 ? 22 : 26;
    const int x0 = std::max(a.CentreX(7 * a.W + 6 * g), r.Frame.LeftMargin);
    const int y0 = std::max(a.CentreY(4 * a.H + 4 * g + 16), r.Frame.RowBand1 + 16);
    p.Set(kReserve, 0, x0, y0);
    p.Set(kReserve, 1, x0 + a.W + g, y0);
    p.Set(kStock, 0, x0 + 6 * a.W + 6 * g, y0);
    fnPlaceRow(r, kTableau, 0, 7, x0, y0 + a.H + g, g);
    fnPlaceRow(r, kTableau, 7, 4, x0, p.Y(kTableau, 0) + a.H + 2 * g, g);
    p.Set(kStock, 2, p.X(kStock, 0), p.Y(kTableau, 7));
}

// 265: columns of four tableau piles, four foundations and four tableau piles, stock and waste below.
void fnLayoutThreeColumnsOfFour(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int band = a.FormH < 500 ? 0 : 1 + fnBandBelow(a.ScreenH, {700, 800});
    const int g = std::array {5, 7, 12, 20}[band];
    const int u = std::array {1, 1, 24, 40}[band];
    const int e = fnTruncDiv(g + 16, 2);
    const int x0 = std::max(a.CentreX(3 * a.W + 2 * g), r.Frame.LeftMargin + 2 * a.W);
    const int y0 = std::max(a.CentreY(5 * a.H + u + 3 * g + 16), a.Top + 10);
    fnPlaceColumn(r, kTableau, 0, 4, x0, y0, g);
    fnPlaceColumn(r, kFoundation, 0, 4, x0 + a.W + g, y0, g);
    fnPlaceColumn(r, kTableau, 4, 4, x0 + 2 * a.W + 2 * g, y0, g);
    const int half = fnTruncDiv(a.W, 2);
    p.Set(kStock, 0, p.X(kFoundation, 0) - e - half, p.Y(kTableau, 3) + a.H + u + 16);
    p.Set(kStock, 1, p.X(kFoundation, 0) + e + half, p.Y(kStock, 0));
}

// 266: fourteen tableau piles wide enough for a horizontal fan, in rows of four; the fifth group's pile
// at the end of the short last row.
void fnLayoutFanGridOfFourteen(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int c = std::max(fnTrunc(fnDecimal("1.9") * a.W), a.W + 5 * r.In.FanStepX);
    const int v = std::max(fnTruncDiv(a.H, 3), 17);
    const int x0 = std::max(a.CentreX(4LL * c), 16);
    const int y0 = std::max(a.CentreY(4 * a.H + 3 * v), a.Top + 5);
    fnPlaceGridAtPitch(r, kTableau, 0, 3, 4, x0, y0, c, a.H + v);
    fnPlaceLine(r, kTableau, 12, 2, x0, y0 + 3 * (a.H + v), c, 0);
    p.Set(kStock, 2, p.X(kTableau, 3), p.Y(kTableau, 12) + (a.ScreenH < 500 ? 17 : 0));
}

// 267: a hexagon of six tableau piles around one foundation, stock over waste at the left.
void fnLayoutHexagonAroundFoundation(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    // The gap stays 16 below the card height, so that on the smallest cards the side piles still stand
    // lower than the top one and the foundation keeps clear of the top and bottom piles.
    const int g = std::min(a.FormH < 500 ? 10 : 35, a.H - 16);
    const int h = fnTruncDiv(g, 2);
    const int x0 = std::max(a.CentreX(3 * a.W + 2 * g), r.Frame.LeftMargin + a.W + 2 * g + 26);
    const int y0 = std::max(a.CentreY(3 * a.H + 2 * g), r.Frame.RowBand1);
    const int left = x0 + h - g;
    const int middle = x0 + a.W + h;
    const int right = x0 + 2 * a.W + h + g;
    const int upper = y0 + a.H - g;
    const int lower = y0 + 2 * a.H;
    p.Set(kTableau, 0, middle, y0);
    p.Set(kTableau, 1, right, upper);
    p.Set(kTableau, 2, right, lower);
    p.Set(kTableau, 3, middle, y0 + 3 * a.H - g);
    p.Set(kTableau, 4, left, lower);
    p.Set(kTableau, 5, left, upper);
    p.Set(kFoundation, 0, middle, y0 + a.H + fnTruncDiv(a.H - g, 2));
    p.Set(kStock, 0, left - a.W - 2 * g, upper);
    p.Set(kStock, 1, p.X(kStock, 0), lower);
}

// 268: the stock over one tableau pile, with the fifth group's pile beside the stock when the game has
// one.
void fnLayoutStockOverOnePile(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int gap = r.In.GridGapX;
    const int x = std::max(a.CentreX(11 * a.W + 10 * gap), 26);
    p.Set(kStock, 0, x, a.Top + 21);
    p.Set(kTableau, 0, x, a.Top + 21 + a.H + gap);
    if (r.In.FifthGroupCount == 1)
        p.Set(kStock, 2, x + a.W + 26, a.Top + 21);
}

// 269: a ring of sixteen tableau piles around two rows of two foundations, two reserves inside the
// ring and stock over waste at the left.
void fnLayoutRingOfSixteen(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int band = fnBandBelow(a.FormH, {500, 610});
    const int g = std::array {14, 16, 18}[band];
    const int v = std::array {8, 10, 20}[band];
    const TRational q = band == 2 ? fnDecimal("1.5") : fnDecimal("2.5");
    const int rise1 = fnTrunc(TRational(a.H) / (q + fnDecimal("2.5")));
    const int rise2 = fnTrunc(TRational(a.H) / (q + fnDecimal("1.5")));
    const int rise3 = fnTrunc(TRational(a.H) / q);
    const int e = fnTruncDiv(a.W + g, 2);
    const int d = fnTruncDiv(a.H + v, 2);
    const int step = a.W + g;
    const int x
        = std::max(a.CentreX(8 * a.W + 6 * g), a.W + 2 * g + 26) + fnTrunc(fnDecimal("3.5") * a.W) + 3 * g;
    const int y = std::max(a.CentreY(5 * a.H + 4 * g), a.Top + 10);
    // The right half runs down from pile 0 to pile 8; the left half mirrors piles 7 to 1.
    const int rises[] = {rise1, rise2, rise3};
    p.Set(kTableau, 0, x, y);
    for (int i = 1; i <= 3; ++i)
        p.Set(kTableau, i, p.X(kTableau, i - 1) + step, p.Y(kTableau, i - 1) + rises[i - 1]);
    p.Set(kTableau, 4, p.X(kTableau, 3) + fnTruncDiv(a.W, 2), p.Y(kTableau, 3) + a.H + g);
    p.Set(kTableau, 5, p.X(kTableau, 3), p.Y(kTableau, 4) + a.H + g);
    for (int i = 6; i <= 8; ++i)
        p.Set(kTableau, i, p.X(kTableau, 8 - i), p.Y(kTableau, i - 1) + rises[8 - i]);
    for (int i = 9; i <= 11; ++i)
        p.Set(kTableau, i, p.X(kTableau, i - 1) - step, p.Y(kTableau, 16 - i));
    p.Set(kTableau, 12, p.X(kTableau, 11) - fnTruncDiv(a.W, 2), p.Y(kTableau, 4));
    for (int i = 13; i <= 15; ++i)
        p.Set(kTableau, i, p.X(kTableau, 24 - i), p.Y(kTableau, 16 - i));
    p.Set(kFoundation, 0, x - e, p.Y(kTableau, 4) - d);
    p.Set(kFoundation, 1, p.X(kFoundation, 0) + step, p.Y(kFoundation, 0));
    p.Set(kFoundation, 2, p.X(kFoundation, 0), p.Y(kFoundation, 0) + a.H + v);
    p.Set(kFoundation, 3, p.X(kFoundation, 1), p.Y(kFoundation, 2));
    p.Set(kReserve, 0, p.X(kTableau, 14), p.Y(kFoundation, 0) + d);
    p.Set(kReserve, 1, p.X(kTableau, 2), p.Y(kReserve, 0));
    p.Set(kStock, 0, p.X(kTableau, 12) - a.W - 2 * g, p.Y(kFoundation, 0) - 10);
    p.Set(kStock, 1, p.X(kStock, 0), p.Y(kFoundation, 2) + 10);
}
