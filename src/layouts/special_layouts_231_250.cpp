#include "layouts/layout_shapes.h"
#include "layouts/layout_steps.h"
#include "layouts/special_layout_table.h"
#include "layouts/special_layouts_211_230.h"
#include "layouts/special_layouts_251_269.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr TPileGroup kStock = TPileGroup::Stock;
constexpr TPileGroup kFoundation = TPileGroup::Foundation;
constexpr TPileGroup kTableau = TPileGroup::Tableau;
constexpr TPileGroup kReserve = TPileGroup::Reserve;

// 231: the ring of twelve tableau piles with a reserve at its top, right, bottom and left, from reserve
// 0 at (x, y). a, b and c are the rises of the ring's three steps.
void placeRingOfTwelve(TLayoutRun& r, int x, int y, int g, int a, int b, int c)
{
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    p.Set(kReserve, 0, x, y);
    p.Set(kTableau, 0, x + w + g, y + a);
    p.Set(kTableau, 1, p.X(kTableau, 0) + w + g, p.Y(kTableau, 0) + b);
    p.Set(kTableau, 2, p.X(kTableau, 1) + w + g, p.Y(kTableau, 1) + c);
    p.Set(kReserve, 1, p.X(kTableau, 2) + fnTruncDiv(w, 2), p.Y(kTableau, 2) + h + g);
    p.Set(kTableau, 3, p.X(kTableau, 2), p.Y(kReserve, 1) + h + g);
    p.Set(kTableau, 4, p.X(kTableau, 1), p.Y(kTableau, 3) + c);
    p.Set(kTableau, 5, p.X(kTableau, 0), p.Y(kTableau, 4) + b);
    p.Set(kReserve, 2, x, p.Y(kTableau, 5) + a);
    // The left half mirrors the right one around reserve 0's X.
    for (int i = 0; i < 3; ++i)
        p.Set(kTableau, 6 + i, x - (i + 1) * (w + g), p.Y(kTableau, 5 - i));
    p.Set(kReserve, 3, p.X(kTableau, 8) - fnTruncDiv(w, 2), p.Y(kReserve, 1));
    for (int i = 0; i < 3; ++i)
        p.Set(kTableau, 9 + i, p.X(kTableau, 8 - i), p.Y(kTableau, 2 - i));
}

// 231: a ring of twelve tableau piles and four reserves around two rows of four foundations, centred
// vertically by laying it out twice; stock over waste at the left.
void layoutRingWithReserves(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int band = fnBandBelow(a.FormH, {500, 610});
    const int g = std::array {16, 24, 20}[band];
    const int v = std::array {8, 10, 20}[band];
    const TRational q = band == 2 ? fnDecimal("1.5") : fnDecimal("2.5");
    const int rise1 = fnTrunc(TRational(a.H) / (q + fnDecimal("2.5")));
    const int rise2 = fnTrunc(TRational(a.H) / (q + fnDecimal("1.5")));
    // The third rise keeps the two rows of foundations clear of the ring's sides: on a low window with
    // tall cards H / 2.5 alone would let them reach into piles 1, 4, 7 and 10.
    const int rise3 = std::max(fnTrunc(TRational(a.H) / q), a.H + v - fnTruncDiv(a.H + v, 2) - g);
    const int x
        = std::max(a.CentreX(8 * a.W + 6 * g), a.W + 2 * g + 26) + fnTrunc(fnDecimal("3.5") * a.W) + 3 * g;
    placeRingOfTwelve(r, x, a.Top + 15, g, rise1, rise2, rise3);
    const int ringHeight = p.Y(kReserve, 2) - p.Y(kReserve, 0) + a.H;
    placeRingOfTwelve(r, x, std::max(a.CentreYWhole(ringHeight), a.Top + 5), g, rise1, rise2, rise3);
    p.Set(kFoundation, 1, x - fnTruncDiv(a.W + g, 2), p.Y(kReserve, 1) - fnTruncDiv(a.H + v, 2));
    p.Set(kFoundation, 0, p.X(kFoundation, 1) - a.W - g, p.Y(kFoundation, 1));
    fnPlaceRow(r, kFoundation, 2, 2, p.X(kFoundation, 1) + a.W + g, p.Y(kFoundation, 1), g);
    for (int i = 4; i < 8; ++i)
        p.Set(kFoundation, i, p.X(kFoundation, i - 4), p.Y(kFoundation, 0) + a.H + v);
    p.Set(kStock, 0, p.X(kReserve, 3) - a.W - 2 * g, p.Y(kFoundation, 0) - 10);
    p.Set(kStock, 1, p.X(kStock, 0), p.Y(kFoundation, 4) + 10);
}

// 232: a row of eight tableau piles with the fifth group's pile under its middle.
void layoutRowOfEightOverFifth(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int x = std::max(a.CentreX(8 * a.W + 35), 26);
    const int y = std::max(a.CentreY(2 * a.H + 106), a.Top + 5);
    fnPlaceRow(r, kTableau, 0, 8, x, y, 5);
    p.Set(kStock, 2, p.X(kTableau, 3) + fnTruncDiv(a.W + 5, 2), y + a.H + 46);
}

// 233: one foundation over two rows of five tableau piles, the stock under them.
void layoutFoundationOverTwoRowsOfFive(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const bool low = a.FormH < 610;
    const int g = low ? 5 : 15;
    const int u = low ? 17 : 36;
    const int x0 = std::max(a.CentreX(5 * a.W + 4 * g), 20);
    const int y0 = std::max(a.CentreY(4 * a.H + 2 * u + g), a.Top + 15);
    p.Set(kFoundation, 0, x0 + 2 * a.W + 2 * g, y0);
    fnPlaceRow(r, kTableau, 0, 5, x0, y0 + a.H + u, g);
    fnPlaceRow(r, kTableau, 5, 5, x0, p.Y(kTableau, 0) + a.H + g, g);
    p.Set(kStock, 0, p.X(kFoundation, 0), p.Y(kTableau, 5) + a.H + u);
}

// 234: a cross of twelve tableau piles round one foundation, stock over waste at the left.
void layoutCrossOfTwelve(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int band = fnBandBelow(a.FormH, {500, 610});
    const int g = std::array {3, 5, 15}[band];
    const int u = std::array {4, 13, 18}[band];
    const int v = std::array {16, 16, 18}[band];
    const int t = std::array {3, 5, 21}[band];
    const int x0 = std::max(a.CentreX(5 * a.W + 4 * g), a.W + 7 * g + 16);
    const int y0 = std::max(a.CentreY(5 * a.H + 4 * v), a.Top + t);
    const auto column = [&](int i) { return x0 + i * (a.W + g); };
    const int y1 = y0 + a.H + u;
    const int y2 = y1 + a.H + v;
    const int y3 = y2 + a.H + v;
    p.Set(kTableau, 0, column(2), y0);
    fnPlaceRow(r, kTableau, 1, 3, column(1), y1, g);
    const int middle[] = {0, 1, 3, 4};
    for (int i = 0; i < 4; ++i)
        p.Set(kTableau, 4 + i, column(middle[i]), y2);
    p.Set(kFoundation, 0, column(2), y2);
    fnPlaceRow(r, kTableau, 8, 3, column(1), y3, g);
    p.Set(kTableau, 11, column(2), y3 + a.H + u);
    p.Set(kStock, 0, x0 - a.W - 5 * g - 16, y0 + (a.FormH < 610 ? 16 : 0));
    p.Set(kStock, 1, p.X(kStock, 0), p.Y(kStock, 0) + a.H + v + 16);
}

// 235: fourteen tableau piles in a row under a block of reserves at the left and a block of foundations
// at the right; the tableau gap widens by 1 until the blocks stand apart.
void layoutRowUnderTwoBlocks(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int band = fnBandBelow(a.ScreenH, {500, 650});
    const int k = 3;
    const int m = std::array {4, 4, 5}[band];
    const int t = std::array {4, 5, 10}[band];
    // The passes end once 13 gaps exceed a card width and 14 block gaps, far below this bound.
    for (int g = std::array {9, 8, 9}[band]; g < 9 + a.W + 64; ++g) {
        const int x = a.CentreX(14 * a.W + 13 * g);
        const int top = a.Top + t;
        fnPlaceLine(r, kReserve, 0, 7, std::max(x, 2), top, a.W + k, 0);
        for (int i = 7; i < 14; ++i)
            p.Set(kReserve, i, p.X(kReserve, i - 7), top + a.H + g);
        fnPlaceRow(r, kTableau, 0, 14, std::max(x, 1), p.Y(kReserve, 8) + a.H + m, g);
        fnPlaceLine(r, kFoundation, 0, 8, p.X(kTableau, 13) - 7 * (a.W + k), top, a.W + k, 0);
        for (int i = 8; i < 16; ++i)
            p.Set(kFoundation, i, p.X(kFoundation, i - 8), top + a.H + g);
        if (p.X(kReserve, 6) + a.W <= p.X(kFoundation, 0) - k)
            break;
    }
}

// 236 and 238: two rows of eight foundations over the last eight tableau piles.
void layoutEightFoundationPairsOverTableau(TLayoutRun& r)
{
    fnPlaceFoundationPairsOverTableau(r, 8);
}

// 237: one foundation over rows of six and seven tableau piles, stock and waste under them.
void layoutFoundationOverSixAndSeven(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int band = fnBandBelow(a.ScreenH, {500, 610});
    const int g = std::array {2, 5, 10}[band];
    const int x0 = std::max(a.CentreX(7 * a.W + 30), 31);
    const int y0 = std::max(a.CentreY(4 * a.H + 8 * g + 32), a.Top + 18);
    const int y1 = y0 + a.H + (band == 0 ? 2 * g : 3 * g + 16);
    const int half = fnTruncDiv(a.W + 5, 2);
    p.Set(kFoundation, 1, x0 + 3 * a.W + 10, y0);
    fnPlaceRow(r, kTableau, 0, 6, x0 + a.W + 5 - half, y1, 5);
    fnPlaceRow(r, kTableau, 6, 7, x0, y1 + a.H + g, 5);
    p.Set(kStock, 0, x0 + 3 * a.W - half - 1, y1 + 2 * a.H + 4 * g + 16);
    p.Set(kStock, 1, p.X(kStock, 0) + a.W + 37, p.Y(kStock, 0));
}

// 239: an arch of eleven tableau piles with two more inside; stock, waste and a foundation at the left.
void layoutArchOfEleven(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const bool low = a.ScreenH < 700;
    const int v = low ? 6 : 16;
    const int g = low ? 12 : 18;
    const int rise = low ? fnTruncDiv(a.H, 4) : fnTruncDiv(a.H, 3);
    const int t = low ? 4 : 30;
    const int d = fnTruncDiv(a.H + v, 2);
    const int e = fnTruncDiv(a.W + g, 2);
    const int h = fnTruncDiv(g, 2);
    const int x = std::max(a.CentreX(5 * a.W + 4 * g), 2 * a.W + 3 * g + 42);
    const int y0 = std::max(a.CentreYWhole(4 * a.H + d + 3 * v + 2 * rise + 5), a.Top + t);
    const auto column = [&](int i) { return x + i * (a.W + g); };
    // The top of the arch: piles 3 to 7 rise to the middle and fall again.
    const int arch[] = {2, 1, 0, 1, 2};
    for (int i = 0; i < 5; ++i)
        p.Set(kTableau, 3 + i, column(i), y0 + v + arch[i] * rise);
    // The legs hang below both ends of the top, piles 2 to 0 at the left and 8 to 10 at the right.
    fnPlaceLine(r, kTableau, 0, 3, column(0), p.Y(kTableau, 3) + 3 * (a.H + v), 0, -(a.H + v));
    fnPlaceColumn(r, kTableau, 8, 3, column(4), p.Y(kTableau, 7) + a.H + v, v);
    p.Set(kTableau, 11, p.X(kTableau, 4) + e - h, p.Y(kTableau, 2) + d);
    p.Set(kTableau, 12, p.X(kTableau, 11) + a.W + 2 * g, p.Y(kTableau, 11));
    p.Set(kStock, 0, p.X(kTableau, 0) - 2 * a.W - 3 * g - 21, p.Y(kTableau, 3) + d);
    p.Set(kStock, 1, p.X(kTableau, 0) - a.W - 3 * g, p.Y(kStock, 0));
    p.Set(kFoundation, 0, p.X(kStock, 0) + fnTruncDiv(a.W, 2) + 10, p.Y(kTableau, 0) - d);
}

// 240: stock, waste and four tableau piles in a row under one foundation.
void layoutFoundationOverStockAndFour(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const bool low = a.ScreenH < 700;
    const int v = low ? 8 : 16;
    const int u = low ? 15 : 30;
    const int g = low ? 12 : 18;
    const int x0 = std::max(a.CentreX(6 * a.W + 5 * g + 52), 26);
    const int y = a.Top + a.H + u + v + 16;
    p.Set(kStock, 0, x0, y);
    p.Set(kStock, 1, x0 + a.W + 26, y);
    fnPlaceRow(r, kTableau, 0, 4, x0 + 2 * a.W + 2 * g + 52, y, g);
    p.Set(kFoundation, 0, p.X(kTableau, 1) + fnTruncDiv(a.W + g, 2), a.Top + u + 16);
}

// 241: a 2 x 4 grid with stock over waste at its left and a foundation at its right.
void layoutTwoByFourBetweenStockAndFoundation(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const bool low = a.ScreenH < 500;
    const int g = low ? 5 : 10;
    const int b = low ? 40 : 70;
    const int y0 = std::max(a.CentreY(2 * a.H + 20), r.Frame.RowBand1);
    const int c = a.CentreX(4 * a.W + 4 * g);
    int x = c;
    int k = b;
    if (c < a.W + b + 10) {
        k = c >= a.W + 45 ? 35 : 15;
        x = c >= a.W + 45 ? c : r.Frame.LeftX + a.W + 15;
    }
    fnPlaceGridAtPitch(r, kTableau, 0, 2, 4, x, y0, a.W + g, a.H + g);
    p.Set(kStock, 0, x - a.W - k, y0);
    p.Set(kStock, 1, p.X(kStock, 0), y0 + a.H + 18);
    p.Set(kFoundation, 0, p.X(kTableau, 3) + a.W + k, y0);
}

// 243: a row of foundations over the tableau row, which ends under the foundations' middle (up to
// eight foundations, stock and waste at the left) or spreads to the last foundation (more).
void layoutFoundationRowOverTableau(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const TLayoutFrame& f = r.Frame;
    const int g = std::array {3, 5, 12}[fnBandBelow(a.FormH, {500, 700})];
    const int nf = r.FoundationCount;
    const int nt = r.TableauCount;
    const bool few = nf <= 8;
    const int y0 = few ? a.Top + 19 : (a.FormH < 700 ? a.Top + 5 : f.RowBand1);
    const int n = few ? nf + 2 : nf;
    const int block = n * a.W + (n - 1) * g + (few ? 16 + 2 * g : 0);
    int x = std::max(r.In.AreaLeft + a.CentreX(block), f.LeftMargin);
    if (few)
        x += 2 * a.W + 2 * g + 16;
    fnPlaceRow(r, kFoundation, 0, nf, x, y0, g);
    const int ty = y0 + a.H + 26;
    const int last = few ? p.X(kFoundation, nf - fnTruncDiv(nf - nt, 2) - 1) : p.X(kFoundation, nf - 1);
    const int step = a.W + g + (few ? 0 : fnTruncDiv(a.W, nt));
    fnPlaceLine(r, kTableau, 0, nt, last - (nt - 1) * step, ty, step, 0);
    if (few) {
        p.Set(kStock, 0, x - 2 * a.W - 4 * g - 16, y0);
        p.Set(kStock, 1, p.X(kStock, 0) + a.W + 19, y0);
        p.Set(kReserve, 0, p.X(kStock, 1), ty);
    } else {
        int rx = p.X(kFoundation, 1) + g + fnTruncDiv(a.W, 2);
        if (rx + a.W + 2 * g > p.X(kTableau, 0))
            rx = p.X(kTableau, 0) - a.W - 2 * g;
        p.Set(kReserve, 0, rx, ty);
        p.Set(kStock, 0, rx - a.W - 2 * g, ty);
        if (r.StockCount > 1)
            p.Set(kStock, 1, p.X(kStock, 0), ty + a.H + 26);
    }
    // The stock is the leftmost pile. With more foundations the tableau row spreads wider than the
    // foundation row it is centred by, and the reserve and the stock before it can run past the left
    // edge of a narrow window: the whole table then moves right until the stock is at the margin.
    const int shift = f.LeftMargin - p.X(kStock, 0);
    if (shift <= 0)
        return;
    for (const auto& [group, count] : {std::pair {kFoundation, nf}, std::pair {kTableau, nt},
             std::pair {kReserve, 1}, std::pair {kStock, 2}}) {
        for (int i = 0; i < count; ++i) {
            if (TPilePositions::IsPlaced(p.X(group, i)))
                p.SetX(group, i, p.X(group, i) + shift);
        }
    }
}

// 244: the stock and four foundations over a row of five tableau piles, with columns of three and two
// more under the foundations.
void layoutStockFoundationsOverFive(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const bool low = a.FormH < 500;
    const int g = low ? 4 : 12;
    const int x0 = std::max(a.CentreX(10 * a.W + 9 * g), 19);
    const int y0 = a.Top + (low ? 2 : 15) + 16;
    p.Set(kStock, 0, x0, y0);
    fnPlaceRow(r, kFoundation, 0, 4, x0 + 5 * a.W + 5 * g, y0, g);
    fnPlaceRow(r, kTableau, 0, 5, x0, y0 + a.H + 2 * g, g);
    fnPlaceColumn(r, kTableau, 5, 3, p.X(kFoundation, 0) + g, p.Y(kTableau, 0), g);
    fnPlaceColumn(r, kTableau, 8, 2, p.X(kFoundation, 3), p.Y(kTableau, 0), g);
}

// 245: twelve foundations in a star, stock and waste at the left; no tableau.
void layoutStarOfTwelve(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const bool low = a.FormH < 500;
    const int v = low ? fnTrunc(fnDecimal("0.7") * a.H) : a.H;
    const int s = fnTrunc((low ? fnDecimal("1.3") : fnDecimal("1.5")) * a.W);
    const int h = fnTruncDiv(v, 2);
    const int d = fnTruncDiv(a.H + v, 2);
    const int e = fnTruncDiv(a.W + s, 2);
    const int x0 = std::max(a.CentreX(6 * a.W), r.Frame.LeftX + 2 * a.W + 20);
    const int room = fnTruncDiv(a.Bottom - a.Top - 5 * a.H, 2);
    const int y0 = a.Top + (room >= 19 ? room : 16);
    const int cx = x0 + fnTrunc(fnDecimal("1.5") * a.W) - a.W + 2 * s;
    const int cy = y0 + a.H + v;
    const int halfW = fnTruncDiv(a.W, 2);
    const int halfH = fnTruncDiv(a.H, 2);
    p.Set(kFoundation, 0, cx, y0);
    p.Set(kFoundation, 1, cx + a.W + s, cy);
    p.Set(kFoundation, 2, cx, cy + a.H + v);
    p.Set(kFoundation, 3, cx - a.W - s, cy);
    p.Set(kFoundation, 4, cx, cy - halfH - 5);
    p.Set(kFoundation, 5, cx + a.W + 5, cy);
    p.Set(kFoundation, 6, cx, cy + halfH + 5);
    p.Set(kFoundation, 7, cx - a.W - 5, cy);
    p.Set(kFoundation, 8, cx - a.W - s + e - halfW, y0 + h);
    p.Set(kFoundation, 9, cx + e + halfW, y0 + h);
    p.Set(kFoundation, 10, p.X(kFoundation, 9), cy + d + halfH);
    p.Set(kFoundation, 11, p.X(kFoundation, 8), p.Y(kFoundation, 10));
    p.Set(kStock, 0, x0 - 2 * a.W - 16, y0);
    p.Set(kStock, 1, x0 - a.W, y0);
}

// 246: a 4 x 4 grid with one more tableau pile at its left and the fifth group's pile at its right; the
// waste and the four foundations go off the table.
void layoutFourByFourWithSidePiles(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int g = a.FormH < 500 ? 5 : 10;
    const int c = a.CentreX(4 * a.W + 4 * g);
    const bool room = c >= a.W + 80;
    const int x = room ? c : r.Frame.LeftX + a.W + 15;
    const int k = room ? 70 : 15;
    const int y = std::max(a.CentreY(4 * a.H + 3 * g), r.Frame.RowBand1);
    fnPlaceGridAtPitch(r, kTableau, 0, 4, 4, x, y, a.W + g, a.H + g);
    p.Set(kTableau, 16, x - a.W - k, p.Y(kTableau, 4) + fnTruncDiv(a.H + 10, 2));
    p.Set(kStock, 2, p.X(kTableau, 3) + a.W + k, p.Y(kTableau, 16));
    fnTakeOffTable(r, kStock, 1);
    for (int i = 0; i < 4; ++i)
        fnTakeOffTable(r, kFoundation, i);
}

// 247: two nested U shapes of sixteen tableau piles each around a 4 x 4 block of foundations, the
// stock at the top left.
void layoutNestedUShapes(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int g = std::array {2, 3, 4}[fnBandBelow(a.FormH, {500, 800})];
    const int h = fnTruncDiv(3 * g, 2);
    const int d = fnTruncDiv(a.H + g, 2);
    const int x0 = std::max(a.CentreX(10 * a.W + 10 * g), r.Frame.LeftMargin + a.W);
    const int y0 = std::max(a.CentreY(6 * a.H + 9 * g), a.Top + 5);
    const auto column = [&](int i) { return x0 + i * (a.W + g); };
    const int up = -(a.H + g);
    const int bottom = y0 + 5 * (a.H + g);
    const int row2 = y0 + 2 * (a.H + g);
    // Each U: a leg up from the bottom row, a row across, a leg down again.
    fnPlaceLine(r, kTableau, 0, 4, column(0), bottom, 0, up);
    fnPlaceRow(r, kTableau, 4, 8, column(1), y0 - 3 * g, g);
    fnPlaceLine(r, kTableau, 12, 4, column(9), row2, 0, a.H + g);
    fnPlaceLine(r, kTableau, 16, 4, column(1), bottom, 0, up);
    fnPlaceRow(r, kTableau, 20, 8, column(1), y0 + a.H - 2 * g, g);
    fnPlaceLine(r, kTableau, 28, 4, column(8), row2, 0, a.H + g);
    fnPlaceGridAtPitch(
        r, kFoundation, 0, 4, 4, x0 + 3 * a.W + 3 * g - h, y0 + 2 * a.H + g, a.W + 2 * g, a.H + 2 * g);
    p.Set(kStock, 0, x0 - fnTruncDiv(a.W, 2), y0 + d - 3 * g);
}

// 248: the stock beside two rows of eight foundations over one tableau pile.
void layoutStockBesideSixteenFoundations(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int t = std::array {10, 15, 25}[fnBandBelow(a.FormH, {500, 800})];
    const int gap = r.In.GridGapX;
    const int x0 = std::max(a.CentreX(9 * a.W + 9 * gap + 16), r.Frame.LeftMargin + 31);
    const int y = a.Top + t + 16;
    p.Set(kStock, 0, x0, y + fnTruncDiv(a.H + gap, 2));
    fnPlaceRow(r, kFoundation, 0, 8, x0 + a.W + 2 * gap + 16, y, gap);
    fnPlaceRow(r, kFoundation, 8, 8, p.X(kFoundation, 0), y + a.H + gap, gap);
    p.Set(kTableau, 0, p.X(kFoundation, 0), p.Y(kFoundation, 8) + a.H + gap + 16);
}

// 249: a column of four tableau piles laid out as rows of card slots.
void layoutColumnOfSlotRows(TLayoutRun& r)
{
    const TArrangementArea a(r);
    const int s = r.In.SlotGap;
    const long long rows = static_cast<long long>(r.FifthCount) + r.StockCount + 4;
    const int y = std::max(a.CentreYWhole(rows * a.H + 3 * s + 16), a.Top + 10);
    int x = a.CentreX(4 * a.W + 3 * s);
    if (x < 5)
        x = a.ScreenH < 700 ? 2 : 5;
    fnPlaceColumn(r, kTableau, 0, 4, x, y, s);
}

// 250: forty tableau piles in four rows of ten, spaced for a horizontal fan.
void layoutFourRowsOfTen(TLayoutRun& r)
{
    const TArrangementArea a(r);
    const int g = r.In.FanStepX + (a.FormH < 500 ? 2 : 5);
    const int x = std::max(a.CentreX(10 * a.W + 9 * g), 40);
    const int y = std::max(a.CentreYWhole(4 * a.H + 3 * g), a.Top + 40);
    fnPlaceGridAtPitch(r, kTableau, 0, 4, 10, x, y, a.W + g, a.H + g);
}

constexpr std::array<TSpecialLayoutEntry, 38> kLayouts {{
    {231, layoutRingWithReserves},
    {232, layoutRowOfEightOverFifth},
    {233, layoutFoundationOverTwoRowsOfFive},
    {234, layoutCrossOfTwelve},
    {235, layoutRowUnderTwoBlocks},
    {236, layoutEightFoundationPairsOverTableau},
    {237, layoutFoundationOverSixAndSeven},
    {238, layoutEightFoundationPairsOverTableau},
    {239, layoutArchOfEleven},
    {240, layoutFoundationOverStockAndFour},
    {241, layoutTwoByFourBetweenStockAndFoundation},
    {243, layoutFoundationRowOverTableau},
    {244, layoutStockFoundationsOverFive},
    {245, layoutStarOfTwelve},
    {246, layoutFourByFourWithSidePiles},
    {247, layoutNestedUShapes},
    {248, layoutStockBesideSixteenFoundations},
    {249, layoutColumnOfSlotRows},
    {250, layoutFourRowsOfTen},
    {251, fnLayoutFoundationsOverThreeRowsOfThirteen},
    {252, fnLayoutRowOfThirteenOverFifth},
    {253, fnLayoutTenBetweenFoundationColumns},
    {254, fnLayoutFourBySixBetweenFoundationColumns},
    {255, fnLayoutDiamondOfThirteen},
    {256, fnLayoutThreeSmallPyramids},
    {257, fnLayoutMirroredHooks},
    {258, fnLayoutTwoDiagonals},
    {259, fnLayoutReserveSquareBesideFoundations},
    {260, fnLayoutNestedSquares},
    {261, fnLayoutFortyInFiveRows},
    {262, fnLayoutSquareAroundFoundation},
    {263, fnLayoutStockBesideRowOfSeven},
    {264, fnLayoutReservesOverTwoRows},
    {265, fnLayoutThreeColumnsOfFour},
    {266, fnLayoutFanGridOfFourteen},
    {267, fnLayoutHexagonAroundFoundation},
    {268, fnLayoutStockOverOnePile},
    {269, fnLayoutRingOfSixteen},
}};

} // namespace

std::span<const TSpecialLayoutEntry> fnSpecialLayouts231To269()
{
    return kLayouts;
}
