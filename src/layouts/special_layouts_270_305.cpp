#include "layouts/exact_arithmetic.h"
#include "layouts/layout_steps.h"
#include "layouts/special_layout_table.h"
#include "layouts/special_layouts_270_340.h"

#include <algorithm>
#include <array>

namespace {

constexpr TPileGroup kStock = TPileGroup::Stock;
constexpr TPileGroup kFoundation = TPileGroup::Foundation;
constexpr TPileGroup kTableau = TPileGroup::Tableau;
constexpr TPileGroup kReserve = TPileGroup::Reserve;

// 270: seven foundations in a row with four rows of seven tableau piles under them, the stock above the
// waste left of the tableau.
void layoutFourRowsUnderSevenFoundations(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = in.FormHeight < 500 ? 4 : in.FormHeight < 610 ? 6 : 10;
    const int v = g;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 7 * w - 6 * g, 2), w + 6 * g + 26);
    const int y = std::max(fnMiddleTop(r, 5 * h + 5 * v), in.AreaTop + 5);
    fnPlaceRow(r, kFoundation, 0, 7, x, y, g);
    p.Set(kStock, 0, std::max(x - w - 6 * g - 16, 26), y);
    p.SetX(kStock, 1, p.X(kStock, 0));
    int rowY = y + h + 2 * v;
    for (int row = 0; row < 4; ++row) {
        fnPlaceUnder(r, kTableau, 7 * row, 7, kFoundation, 0, rowY);
        rowY = p.Y(kTableau, 7 * row) + h + v;
    }
    p.SetY(kStock, 0, p.Y(kTableau, 0) + fnTruncDiv(h, 2) - 16);
    p.SetY(kStock, 1, p.Y(kTableau, 14) - fnTruncDiv(h, 2) + 16);
}

// 271: the stock and the foundations in a row, two rows of six tableau piles under them.
void layoutStockAndFoundationsAboveTwoRowsOfSix(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const bool low = in.ScreenHeight < 500;
    const int a = low ? 15 : 30;
    const int b = low ? 10 : 18;
    const int c = low ? 8 : 18;
    const int y0 = std::max(fnMiddleTop(r, 3 * h + c + a), in.AreaTop + 10);
    const int x0 = std::max(
        fnTruncDiv(r.Frame.AreaWidth - 4 * w - 3 * b, 2) + in.AreaLeft - w - 2 * b, r.Frame.LeftMargin);
    p.Set(kStock, 0, x0, y0);
    fnPlaceRow(r, kFoundation, 0, r.FoundationCount, x0 + w + 2 * b, y0, b);
    fnPlaceRow(r, kTableau, 0, 6, p.X(kFoundation, 0) - w - b, p.Y(kFoundation, 0) + h + a, b);
    fnPlaceUnder(r, kTableau, 6, 6, kTableau, 0, p.Y(kTableau, 0) + h + c);
}

// 272: seven tableau piles, each a row of slots, in one column; no other group.
void layoutColumnOfSevenSlotRows(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const int w = r.W();
    const int h = r.H();
    const int g = in.SlotGap;
    const int n = r.StockCount + r.FifthCount + 4;
    // The top is truncated as a whole, the area top included.
    const int centred
        = fnTrunc(TRational(2LL * in.AreaTop + in.AreaBottom - n * h - 3 * g - 16 - in.AreaTop, 2));
    const int y = std::max(centred, in.AreaTop + 10);
    int x = fnTruncDiv(r.Frame.AreaWidth - 7 * w - 6 * g, 2);
    if (x < 5)
        x = in.ScreenHeight < 700 ? 2 : 5;
    fnPlaceColumn(r, kTableau, 0, 7, x, y, g);
}

// 273: three columns of four tableau piles, the foundations and one reserve in a row above them (the
// place over the middle column holds the reserve), the stock and waste below or at the left.
void layoutThreeColumnsUnderFoundationRow(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = in.FormHeight < 500 ? 4 : in.FormHeight < 700 ? 5 : in.FormHeight < 800 ? 12 : 20;
    const int u = in.FormHeight < 700 ? 1 : in.FormHeight < 800 ? 24 : 40;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 3 * w - 2 * g, 2), r.Frame.LeftMargin + 3 * w);
    const int y0 = std::max(fnMiddleTop(r, 6 * h + 4 * g + u + 16), in.AreaTop + 10);
    fnPlaceColumn(r, kTableau, 0, 4, x, y0 + h + g, g);
    fnPlaceColumn(r, kTableau, 4, 4, x + w + g, y0 + h + g, g);
    fnPlaceColumn(r, kTableau, 8, 4, p.X(kTableau, 4) + w + g, y0 + h + g, g);
    p.Set(kFoundation, 0, x - w - g, y0);
    p.Set(kFoundation, 1, x, y0);
    p.Set(kFoundation, 2, p.X(kTableau, 8), y0);
    p.Set(kFoundation, 3, p.X(kTableau, 8) + w + g, y0);
    p.Set(kReserve, 0, p.X(kTableau, 4), y0);
    if (in.FormHeight < 500) {
        p.Set(kStock, 0, p.X(kFoundation, 0) - fnTrunc(fnDecimal("1.5") * w), p.Y(kTableau, 1) - 8);
        p.Set(kStock, 1, p.X(kStock, 0), p.Y(kTableau, 1) + h + g + 8);
    } else {
        const int middle = p.X(kTableau, 4);
        p.Set(kStock, 0, middle - fnTruncDiv(w, 2) - fnTruncDiv(g + 16, 2), p.Y(kTableau, 3) + h + u + 16);
        p.Set(kStock, 1, 2 * middle - p.X(kStock, 0), p.Y(kStock, 0));
    }
}

// 274: a ring of twenty tableau piles with two columns of four inside it and the foundations in two
// columns between them; the stock above the waste at the left.
void layoutRingOfTwenty(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = in.FormHeight < 500 ? 4 : in.ScreenHeight < 700 ? 7 : in.ScreenHeight < 800 ? 12 : 20;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 6 * w - 5 * g, 2), r.Frame.LeftMargin + 2 * w + 21);
    const int y = std::max(fnMiddleTop(r, 6 * h + 5 * g), in.AreaTop + (in.FormHeight < 500 ? 4 : 10));
    fnPlaceRow(r, kTableau, 0, 6, x, y, g);
    fnPlaceColumn(r, kTableau, 6, 5, p.X(kTableau, 5), p.Y(kTableau, 5) + h + g, g);
    fnPlaceRowLeftwards(r, kTableau, 11, 5, p.X(kTableau, 10) - w - g, p.Y(kTableau, 10), g);
    fnPlaceColumnUpwards(r, kTableau, 16, 4, p.X(kTableau, 15), p.Y(kTableau, 15) - h - g, g);
    for (int i = 0; i < 4; ++i) {
        p.Set(kTableau, 20 + i, p.X(kTableau, 4), p.Y(kTableau, 6 + i));
        p.Set(kTableau, 24 + i, p.X(kTableau, 1), p.Y(kTableau, 16 + i));
    }
    const int s = fnTrunc(TRational(g) / fnDecimal("1.2"));
    const int top = p.Y(kTableau, 6) + fnTruncDiv(p.Y(kTableau, 9) - p.Y(kTableau, 6) - 3 * h - 3 * s, 2);
    fnPlaceColumn(r, kFoundation, 0, 4, p.X(kTableau, 3) - fnTruncDiv(g, 5), top, s);
    for (int i = 0; i < 4; ++i)
        p.Set(kFoundation, 4 + i, p.X(kTableau, 2) + fnTruncDiv(g, 5), p.Y(kFoundation, 3 - i));
    p.Set(kStock, 0, p.X(kTableau, 0) - 2 * w - g, p.Y(kTableau, 7) - 8);
    p.Set(kStock, 1, p.X(kStock, 0), p.Y(kTableau, 7) + h + g + 8);
}

// 275: two halves of four foundations over four rows of eight tableau piles, a column of reserves in
// the gap between the halves, the stock above the waste at the left.
void layoutFourRowsOfEightWithReserveGap(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = in.FormHeight < 500 ? 5 : in.FormHeight < 700 ? 7 : in.FormHeight < 800 ? 12 : 20;
    const int left = r.Frame.LeftMargin;
    int x = fnTruncDiv(r.Frame.AreaWidth - 9 * w - 10 * g, 2);
    if (x < left + w + 2 * g + 16)
        x = left + fnTrunc(fnDecimal("1.5") * w) + 16;
    const int y = std::max(fnMiddleTop(r, 5 * h + 5 * g), in.AreaTop + 10);
    fnPlaceRow(r, kFoundation, 0, 4, x, y, g);
    fnPlaceRow(r, kFoundation, 4, 4, p.X(kFoundation, 3) + 2 * w + 4 * g, y, g);
    fnPlaceUnder(r, kTableau, 0, 8, kFoundation, 0, y + h + 2 * g);
    for (int row = 1; row < 4; ++row)
        fnPlaceUnder(r, kTableau, 8 * row, 8, kFoundation, 0, p.Y(kTableau, 8 * (row - 1)) + h + g);
    for (int i = 0; i < 4; ++i)
        p.Set(kReserve, i, p.X(kTableau, 3) + w + 2 * g, p.Y(kTableau, 8 * i));
    p.Set(kStock, 0, p.X(kTableau, 0) - w - 2 * g, p.Y(kTableau, 8) - 8);
    p.Set(kStock, 1, p.X(kStock, 0), p.Y(kTableau, 8) + h + g + 8);
}

// 276: four foundations over a row of six tableau piles, two reserves left of the tableau.
void layoutFoundationsOverSixWithTwoReserves(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = in.FormHeight < 500 ? 5 : in.ScreenHeight < 700 ? 7 : in.ScreenHeight < 800 ? 12 : 20;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 6 * w - 5 * g, 2),
        r.Frame.LeftMargin + fnTrunc(fnDecimal("2.5") * w) + 4 * g);
    fnPlaceRow(r, kFoundation, 0, 4, x, in.AreaTop + 10, g);
    fnPlaceRow(r, kTableau, 0, 6, x, p.Y(kFoundation, 0) + h + g, g);
    p.Set(kReserve, 0, p.X(kTableau, 0) - 2 * w - 4 * g, p.Y(kTableau, 0));
    p.Set(kReserve, 1, p.X(kReserve, 0) + w + g, p.Y(kTableau, 0));
}

// 277: a square ring of sixteen tableau piles round nine foundations (eight of them turned towards the
// middle), two rows of three tableau piles and the stock at the left.
void layoutRingRoundTurnedFoundations(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int g = in.FormHeight < 500 ? 20 : in.ScreenHeight < 700 ? 30 : in.ScreenHeight < 800 ? 20 : 40;
    static constexpr std::array<TDesignedPile, 25> kDesign {{
        {kFoundation, 0, 324, 205, 45},
        {kFoundation, 1, 652, 205, -45},
        {kFoundation, 2, 652, 532, -135},
        {kFoundation, 3, 324, 532, 135},
        {kFoundation, 4, 399, 280, 45},
        {kFoundation, 5, 578, 280, -45},
        {kFoundation, 6, 578, 459, -135},
        {kFoundation, 7, 399, 459, 135},
        {kFoundation, 8, 517, 389, 0},
        {kTableau, 0, 229, 94},
        {kTableau, 1, 373, 94},
        {kTableau, 2, 517, 94},
        {kTableau, 3, 661, 94},
        {kTableau, 4, 805, 94},
        {kTableau, 5, 805, 240},
        {kTableau, 6, 805, 386},
        {kTableau, 7, 805, 525},
        {kTableau, 8, 805, 669},
        {kTableau, 9, 661, 669},
        {kTableau, 10, 517, 669},
        {kTableau, 11, 373, 669},
        {kTableau, 12, 229, 669},
        {kTableau, 13, 229, 525},
        {kTableau, 14, 229, 386},
        {kTableau, 15, 229, 240},
    }};
    fnPlaceDesign(r, kDesign);
    // The two rows beside the ring are drawn with the design card too, so that the scaling keeps them a
    // gap apart at every card size.
    const int w = kDesignCardWidth;
    for (int i = 0; i < 3; ++i)
        p.Set(kTableau, 16 + i, p.X(kTableau, 14) - 3 * w - 4 * g + i * (w + g), p.Y(kTableau, 14));
    fnPlaceUnder(r, kTableau, 19, 3, kTableau, 16, p.Y(kTableau, 13));
    p.Set(kStock, 0, p.X(kTableau, 17), p.Y(kTableau, 15));
    fnCentreDesign(r);
}

// 278: a pyramid of five tableau rows of four to eight piles, the waste left of its base.
void layoutPyramidOfFiveRows(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    int g = fnTruncDiv(h, 3) + 5;
    int v = g;
    if (in.FormHeight < 500) {
        g = 25;
        v = 22;
    } else if (in.ScreenHeight < 700) {
        g = v = 26;
    } else if (in.ScreenHeight < 800) {
        g = v = 30;
    }
    int x = fnTruncDiv(r.Frame.AreaWidth - 4 * w - 3 * g, 2);
    int y = std::max(fnMiddleTop(r, 5 * h + 4 * v), in.AreaTop + 10);
    int first = 0;
    for (int length = 4; length <= 8; ++length) {
        fnPlaceRow(r, kTableau, first, length, x, y, g);
        x -= fnTruncDiv(w + g, 2);
        y += h + v;
        first += length;
    }
    p.Set(kStock, 1, p.X(kTableau, 22) - fnTrunc(fnDecimal("1.8") * w), p.Y(kTableau, 22));
}

// 279: two columns of four tableau piles with a row of four under them, the stock and waste left of
// that row.
void layoutTwoColumnsOverRowOfFour(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = in.FormHeight < 500 ? 5 : in.ScreenHeight < 700 ? 6 : in.ScreenHeight < 800 ? 12 : 20;
    const int u = in.FormHeight < 500 || in.ScreenHeight < 700 ? 1 : in.ScreenHeight < 800 ? 24 : 40;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 2 * w - g, 2), r.Frame.LeftMargin + 2 * w);
    const int y = std::max(fnMiddleTop(r, 5 * h + 3 * g + u + 16), in.AreaTop + 10);
    fnPlaceColumn(r, kTableau, 0, 4, x, y, g);
    fnPlaceColumn(r, kTableau, 4, 4, x + w + g, y, g);
    fnPlaceRow(r, kTableau, 8, 4, p.X(kTableau, 4), p.Y(kTableau, 3) + h + u + 16, g);
    p.Set(kStock, 1, x - g, p.Y(kTableau, 8));
    p.Set(kStock, 0, p.X(kStock, 1) - w - 21, p.Y(kTableau, 8));
}

// The clock face of layouts 280 and 281: twelve foundations on a circle, clockwise from the top, each
// turned to face the middle.
constexpr std::array<TDesignedPile, 12> kClockFace {{
    {kFoundation, 0, 498, 221, 0},
    {kFoundation, 1, 580, 233, -30},
    {kFoundation, 2, 657, 312, -55},
    {kFoundation, 3, 687, 424, -90},
    {kFoundation, 4, 657, 532, -125},
    {kFoundation, 5, 580, 607, -150},
    {kFoundation, 6, 470, 634, -180},
    {kFoundation, 7, 357, 607, -210},
    {kFoundation, 8, 278, 532, -235},
    {kFoundation, 9, 249, 424, 90},
    {kFoundation, 10, 278, 312, 55},
    {kFoundation, 11, 357, 233, 30},
}};

// 280: the clock face with four more foundations inside it, the stock above the waste at the left.
void layoutClockWithFourInside(TLayoutRun& r)
{
    TPilePositions& p = r.Pos;
    static constexpr std::array<TDesignedPile, 4> kInside {{
        {kFoundation, 12, 498, 379, 0},
        {kFoundation, 13, 567, 424, -90},
        {kFoundation, 14, 498, 491, 0},
        {kFoundation, 15, 371, 424, 90},
    }};
    fnPlaceDesign(r, kClockFace);
    fnPlaceDesign(r, kInside);
    fnCentreDesign(r);
    p.Set(kStock, 0, p.X(kFoundation, 9) - 2 * r.W() - 16, p.Y(kFoundation, 12) - 8);
    p.Set(kStock, 1, p.X(kStock, 0), p.Y(kFoundation, 14) + 8);
}

// 281: the clock face with one foundation in its middle, the stock above the waste at the left.
void layoutClockWithOneInside(TLayoutRun& r)
{
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    fnPlaceDesign(r, kClockFace);
    p.Set(kFoundation, 12, 498, p.Y(kFoundation, 3) + fnTruncDiv(h - w, 2));
    fnCentreDesign(r);
    p.Set(kStock, 0, p.X(kFoundation, 9) - 2 * w - 16, p.Y(kFoundation, 12) - fnTruncDiv(h, 2) - 13);
    p.Set(kStock, 1, p.X(kStock, 0), 2 * p.Y(kFoundation, 12) - p.Y(kStock, 0));
}

// 282: four groups of five tableau piles (three over two) and under the foundation rows the same four
// groups upside down; the stock and waste at the left.
void layoutGroupsOfFiveAroundFoundations(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    int g = 15;
    int v = 15;
    int u = 2;
    if (in.FormHeight < 500) {
        g = v = 5;
        u = 1;
    } else if (in.ScreenHeight < 700) {
        g = 7;
        v = 5;
        u = 1;
    } else if (in.ScreenHeight < 800) {
        g = v = 12;
        u = 1;
    }
    const int x0
        = std::max(fnTruncDiv(r.Frame.AreaWidth - 13 * w - (u + 22) * g - 16, 2), r.Frame.LeftMargin);
    const int y = std::max(fnMiddleTop(r, 6 * h + 8 * v), in.AreaTop + 10);
    p.SetX(kStock, 0, x0);
    // Each group starts a fixed gap after the group before it; the last gap is narrower.
    const std::array<int, 4> groupGap {0, 3 * g, 3 * g, 2 * g};
    for (int j = 0; j < 4; ++j) {
        const int x = j == 0 ? x0 + w + u * g + 16 : p.X(kTableau, 5 * j - 3) + w + groupGap[j];
        fnPlaceRow(r, kTableau, 5 * j, 3, x, y, g);
        fnPlaceRow(r, kTableau, 5 * j + 3, 2, x + fnTruncDiv(w + g, 2), y + h + v, g);
    }
    const int lowerTop = p.Y(kTableau, 3) + 4 * h + 6 * v;
    for (int j = 0; j < 4; ++j) {
        fnPlaceUnder(r, kTableau, 20 + 5 * j, 3, kTableau, 5 * j, lowerTop);
        fnPlaceUnder(r, kTableau, 23 + 5 * j, 2, kTableau, 5 * j + 3, lowerTop - h - v);
        p.Set(kFoundation, j, p.X(kTableau, 5 * j + 1), p.Y(kTableau, 3) + h + v);
    }
    fnPlaceUnder(r, kFoundation, 4, 4, kFoundation, 0, p.Y(kFoundation, 0) + h + 3 * v);
    p.SetY(kStock, 0, p.Y(kFoundation, 0) + g - 9);
    p.Set(kStock, 1, x0, p.Y(kFoundation, 4) - g + 9);
}

// 283: five interleaved tableau rows of nine, seven, six, seven and nine piles, the third pile at the
// right or below.
void layoutFiveInterleavedRows(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    int g = 15;
    int v = 15;
    if (in.FormHeight < 500) {
        g = 5;
        v = 4;
    } else if (in.ScreenHeight < 700) {
        g = 7;
        v = 4;
    } else if (in.ScreenHeight < 800) {
        g = v = 12;
    }
    const bool tall = in.ScreenHeight >= 800;
    const TRational n = tall ? fnDecimal("6.0") : fnDecimal("5.3");
    const int x0 = std::max(fnTruncDiv(r.Frame.AreaWidth - 11 * w - 10 * g, 2), r.Frame.LeftMargin);
    const int extent = fnTrunc(n * h) + fnTrunc((n - 1) * v) + 16;
    const int y = std::max(fnMiddleTop(r, extent), in.AreaTop + 10);
    fnPlaceRow(r, kTableau, 0, 9, x0 + w + g, y, g);
    const auto x = [&p](int i) { return p.X(kTableau, i); };
    const int step = w + g;
    const int row1 = y + h + v;
    const std::array<int, 7> second {x0, x(0), x(2), x(4), x(6), x(8), x(8) + step};
    for (int i = 0; i < 7; ++i)
        p.Set(kTableau, 9 + i, second[static_cast<std::size_t>(i)], row1);
    const std::array<int, 6> third {x0, x(1), x(3), x(5), x(7), x(15)};
    for (int i = 0; i < 6; ++i)
        p.Set(kTableau, 16 + i, third[static_cast<std::size_t>(i)], row1 + h + v);
    const std::array<int, 7> fourth {x0, x(0), x(2), x(4), x(6), x(8), x(14) + step};
    for (int i = 0; i < 7; ++i)
        p.Set(kTableau, 22 + i, fourth[static_cast<std::size_t>(i)], p.Y(kTableau, 16) + h + v);
    fnPlaceRow(r, kTableau, 29, 9, x(0), p.Y(kTableau, 22) + h + v, g);
    if (tall)
        p.Set(kStock, 2, x(4), p.Y(kTableau, 29) + h + v + 16);
    else
        p.Set(kStock, 2, x(37) + w + 3 * g, p.Y(kTableau, 29) + 2 * v + 16);
}

// 284: thirty tableau piles in slanting rows of four, three more with the stock and waste at the right.
void layoutSlantingRowsOfFour(TLayoutRun& r)
{
    TPilePositions& p = r.Pos;
    const bool low = r.In.ScreenHeight < 650;
    const int e = low ? 120 : 0;
    const int d = low ? r.H() : 0;
    // Each row of four starts a little further right and 105 design units higher than the row before.
    static constexpr std::array<int, 7> kRowStart {62, 80, 98, 116, 132, 150, 168};
    for (int row = 0; row < 7; ++row) {
        for (int i = 0; i < 4; ++i)
            p.Set(kTableau, 4 * row + i, kRowStart[static_cast<std::size_t>(row)] + 80 * i, 805 - 105 * row);
    }
    p.Set(kTableau, 28, 266, 70);
    p.Set(kTableau, 29, 346, 70);
    p.Set(kStock, 0, 743 - e, 378 - d);
    p.Set(kStock, 1, 872 - e, 378 - d);
    for (int i = 0; i < 3; ++i)
        p.Set(kTableau, 30 + i, 687 - e + 120 * i, 511 - d);
    fnCentreDesign(r);
}

// 285: two figures of eight foundations, some lying across, a row of thirteen tableau piles under
// them and the stock and waste below or beside the row.
void layoutTwoFoundationFiguresOverRow(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int d = in.ScreenHeight < 500 ? 595 : 645;
    static constexpr std::array<TDesignedPile, 16> kFigures {{
        {kFoundation, 0, 234, 142, 0},
        {kFoundation, 1, 234, 265, 0},
        {kFoundation, 2, 234, 388, 0},
        {kFoundation, 3, 252, 482, 270},
        {kFoundation, 4, 372, 482, 270},
        {kFoundation, 5, 454, 388, 0},
        {kFoundation, 6, 454, 265, 0},
        {kFoundation, 7, 454, 142, 0},
        {kFoundation, 8, 757, 113, 270},
        {kFoundation, 9, 644, 112, 270},
        {kFoundation, 10, 625, 221, 0},
        {kFoundation, 11, 644, 298, 270},
        {kFoundation, 12, 756, 296, 270},
        {kFoundation, 13, 839, 404, 0},
        {kFoundation, 14, 756, 482, 270},
        {kFoundation, 15, 644, 482, 270},
    }};
    fnPlaceDesign(r, kFigures);
    for (int i = 0; i < 13; ++i)
        p.Set(kTableau, i, 41 + 82 * i, d);
    p.Set(kStock, 0, 481, 2 * d - p.Y(kFoundation, 15));
    p.Set(kStock, 1, 585, p.Y(kStock, 0));
    fnCentreDesign(r);
    if (in.ScreenHeight < 800) {
        p.Set(kStock, 0, p.X(kTableau, 12), p.Y(kFoundation, 1));
        p.Set(kStock, 1, p.X(kStock, 0), p.Y(kStock, 0) + r.H() + 26);
    }
}

// 286: a row of eight tableau piles under eight foundations with a column of four at each end, the
// stock beside the foundations.
void layoutRowBetweenTwoColumns(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = in.FormHeight < 500 ? 2 : 4;
    const int x
        = std::max(fnTruncDiv(r.Frame.AreaWidth - 12 * w - 13 * g, 2) + in.AreaLeft, r.Frame.LeftMargin)
        + 2 * w + 3 * g;
    const int y = std::max(fnTruncDiv(static_cast<long long>(in.AreaTop) + in.AreaBottom - 6 * h - 6 * g, 2),
        r.Frame.RowBand1 + h + 2 * g);
    fnPlaceRow(r, kTableau, 4, 8, x, y, g);
    p.Set(kTableau, 3, x - w - 3 * g, y);
    for (int i = 2; i >= 0; --i)
        p.Set(kTableau, i, p.X(kTableau, 3), p.Y(kTableau, i + 1) + h + g);
    p.Set(kTableau, 12, p.X(kTableau, 11) + w + 3 * g, y);
    fnPlaceColumn(r, kTableau, 13, 3, p.X(kTableau, 12), y + h + g, g);
    fnPlaceRow(r, kFoundation, 0, 8, x, y - h - 2 * g, g);
    p.Set(kStock, 0, p.X(kTableau, 3), p.Y(kFoundation, 0));
}

// 287: sixteen foundations in two blocks of two rows of four, the stock and waste under the gap.
void layoutTwoFoundationBlocks(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = in.FormHeight < 500 ? 10 : 20;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 8 * w - 10 * g, 2), r.Frame.LeftMargin);
    const int y = std::max(fnMiddleTop(r, 3 * h + 5 * g + 16), in.AreaTop + 10);
    fnPlaceRow(r, kFoundation, 8, 4, x, y, g);
    fnPlaceUnder(r, kFoundation, 12, 4, kFoundation, 8, y + h + g);
    fnPlaceRow(r, kFoundation, 0, 4, p.X(kFoundation, 11) + w + 3 * g, y, g);
    fnPlaceUnder(r, kFoundation, 4, 4, kFoundation, 0, p.Y(kFoundation, 12));
    p.Set(kStock, 0, p.X(kFoundation, 11) + fnTruncDiv(3 * g - 16, 2) - 10,
        p.Y(kFoundation, 4) + h + 4 * g + 16);
    p.Set(kStock, 1, p.X(kStock, 0) + w + 26, p.Y(kStock, 0));
}

constexpr std::array<TSpecialLayoutEntry, 36> kLayouts {{
    {270, layoutFourRowsUnderSevenFoundations},
    {271, layoutStockAndFoundationsAboveTwoRowsOfSix},
    {272, layoutColumnOfSevenSlotRows},
    {273, layoutThreeColumnsUnderFoundationRow},
    {274, layoutRingOfTwenty},
    {275, layoutFourRowsOfEightWithReserveGap},
    {276, layoutFoundationsOverSixWithTwoReserves},
    {277, layoutRingRoundTurnedFoundations},
    {278, layoutPyramidOfFiveRows},
    {279, layoutTwoColumnsOverRowOfFour},
    {280, layoutClockWithFourInside},
    {281, layoutClockWithOneInside},
    {282, layoutGroupsOfFiveAroundFoundations},
    {283, layoutFiveInterleavedRows},
    {284, layoutSlantingRowsOfFour},
    {285, layoutTwoFoundationFiguresOverRow},
    {286, layoutRowBetweenTwoColumns},
    {287, layoutTwoFoundationBlocks},
    {288, fnLayoutTwoTableauRowsAroundSixteenFoundations},
    {289, fnLayoutRingOfTwelveAroundFourFoundations},
    {290, fnLayoutRowOfThirteenAboveThirdPile},
    {291, fnLayoutTwoRowsOfThreeBesideStockGroup},
    {292, fnLayoutTwoTurnedRingsOfFoundations},
    {293, fnLayoutFiveByFiveBetweenStockAndThirdPile},
    {294, fnLayoutReservesAndTableauOverFoundationRow},
    {295, fnLayoutFourByFourBesideWaste},
    {296, fnLayoutTwoGridsAroundReserveColumn},
    {297, fnLayoutRowOfTenAboveFour},
    {298, fnLayoutRowOfSixOverFoundationsAtBottom},
    {299, fnLayoutColumnsAroundFoundationBlock},
    {300, fnLayoutFoundationsAboveTwelveInTwoParts},
    {301, fnLayoutWideFourByFourUnderOnePile},
    {302, fnLayoutTableauUnderTwoFoundationHalves},
    {303, fnLayoutColumnOfFourBetweenStockAndFoundation},
    {304, fnLayoutTwoStaircases},
    {305, fnLayoutTwoRowsOfFourUnderFoundations},
}};

} // namespace

std::span<const TSpecialLayoutEntry> fnSpecialLayouts270To305()
{
    return kLayouts;
}
