#include "layouts/exact_arithmetic.h"
#include "layouts/layout_steps.h"
#include "layouts/special_layouts_270_340.h"

#include <algorithm>
#include <array>

namespace {

constexpr TPileGroup kStock = TPileGroup::Stock;
constexpr TPileGroup kFoundation = TPileGroup::Foundation;
constexpr TPileGroup kTableau = TPileGroup::Tableau;
constexpr TPileGroup kReserve = TPileGroup::Reserve;

// A staircase of tableau piles running down to the left: from (x, y), each next pile `step` left of and
// `drop` lower than the pile before it.
void placeStaircase(TLayoutRun& r, int first, int count, int x, int y, int step, int drop)
{
    for (int i = first; i < first + count; ++i) {
        if (i == first)
            r.Pos.Set(kTableau, i, x, y);
        else
            r.Pos.Set(kTableau, i, r.Pos.X(kTableau, i - 1) - step, r.Pos.Y(kTableau, i - 1) + drop);
    }
}

} // namespace

// 288: two rows of eight tableau piles with two rows of eight foundations between them, the stock and
// waste under the middle.
void fnLayoutTwoTableauRowsAroundSixteenFoundations(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const bool small = in.FormHeight < 610;
    const int g = small ? 5 : 10;
    const int u = small ? 1 : 2;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 8 * w - 10 * g, 2), r.Frame.LeftMargin);
    const int y = std::max(fnMiddleTop(r, (2 * u + 3) * g + 5 * h + 16), in.AreaTop + 10);
    fnPlaceRow(r, kTableau, 0, 8, x, y, g);
    fnPlaceRow(r, kFoundation, 0, 8, x, y + h + u * g, g);
    fnPlaceUnder(r, kFoundation, 8, 8, kFoundation, 0, p.Y(kFoundation, 0) + h + g);
    fnPlaceUnder(r, kTableau, 8, 8, kTableau, 0, p.Y(kFoundation, 8) + h + u * g);
    p.Set(kStock, 0, p.X(kTableau, 3) - 16, p.Y(kTableau, 8) + h + u * g + 16);
    p.Set(kStock, 1, p.X(kTableau, 4) + 16, p.Y(kStock, 0));
}

// 289: a ring of twelve tableau piles round a square of four foundations, the stock and waste at the
// left or below.
void fnLayoutRingOfTwelveAroundFourFoundations(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const bool lowScreen = in.ScreenHeight < 810;
    const int g = in.ScreenHeight < 510 ? 6 : in.ScreenHeight < 610 ? 10 : 20;
    int x = fnTruncDiv(r.Frame.AreaWidth - 4 * w - 4 * g, 2);
    if (x < w + 36)
        x = r.Frame.LeftX + w + 26;
    const int y = std::max(
        lowScreen ? fnMiddleTop(r, 4 * h + 4 * g) : fnMiddleTop(r, 5 * h + 7 * g + 16), in.AreaTop + g);
    const auto X = [&p](int i) { return p.X(kTableau, i); };
    const auto Y = [&p](int i) { return p.Y(kTableau, i); };
    p.Set(kTableau, 0, x, y);
    p.Set(kTableau, 1, X(0) + w + g, y - g);
    p.Set(kTableau, 2, X(1) + w + g, y - g);
    p.Set(kTableau, 3, X(2) + w + g, y);
    p.Set(kTableau, 4, X(3) + g, Y(3) + h + g);
    p.Set(kTableau, 5, X(3) + g, Y(4) + h + g);
    p.Set(kTableau, 6, X(3), Y(5) + h + g);
    p.Set(kTableau, 7, X(6) - w - g, Y(6) + g);
    p.Set(kTableau, 8, X(7) - w - g, Y(6) + g);
    p.Set(kTableau, 9, X(8) - w - g, Y(6));
    p.Set(kTableau, 10, X(9) - g, Y(5));
    p.Set(kTableau, 11, X(9) - g, Y(4));
    p.Set(kFoundation, 0, X(1), Y(4));
    p.Set(kFoundation, 1, X(2), Y(4));
    p.Set(kFoundation, 2, X(1), Y(5));
    p.Set(kFoundation, 3, X(2), Y(5));
    if (lowScreen) {
        p.Set(kStock, 0, X(10) - w - 2 * g - 16, Y(4) - 9);
        p.Set(kStock, 1, p.X(kStock, 0), Y(5) + 9);
    } else {
        p.Set(kStock, 0, X(1) - 16, Y(8) + h + 2 * g + 16);
        p.Set(kStock, 1, X(2) + 16, p.Y(kStock, 0));
    }
}

// 290: a row of thirteen tableau piles, the third pile under its middle.
void fnLayoutRowOfThirteenAboveThirdPile(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const bool small = in.FormHeight < 610;
    const int g = small ? 5 : 10;
    const int v = small ? 20 : 30;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 13 * w - 12 * g, 2), r.Frame.LeftMargin);
    const int y = std::max(fnMiddleTop(r, 2 * h + 4 * v + 16), in.AreaTop + 10);
    fnPlaceRow(r, kTableau, 0, 13, x, y, g);
    p.Set(kStock, 2, p.X(kTableau, 6), y + h + 4 * v + 16);
}

// 291: the stock and waste side by side, two rows of three tableau piles right of them and the third
// pile right of the tableau.
void fnLayoutTwoRowsOfThreeBesideStockGroup(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int u = in.FormHeight < 500 ? 1 : in.FormHeight < 610 ? 2 : 3;
    const int g = 10 * u;
    const int x0
        = std::max(fnTruncDiv(r.Frame.AreaWidth - 6 * w - (2 * u + 3) * g - 32, 2), r.Frame.LeftMargin);
    const int y = std::max(fnMiddleTop(r, 2 * h + g), in.AreaTop + 10);
    fnPlaceRow(r, kTableau, 0, 3, x0 + 2 * w + (u + 1) * g + 16, y, g);
    fnPlaceUnder(r, kTableau, 3, 3, kTableau, 0, y + h + g);
    const int stockY = y + fnTruncDiv(h + g, 2);
    p.Set(kStock, 0, x0, stockY);
    p.Set(kStock, 1, x0 + w + g + 16, stockY);
    p.Set(kStock, 2, p.X(kTableau, 2) + w + (u - 1) * g + 17, stockY);
}

// 292: sixteen foundations in two rings turned towards the middle, the stock group across the middle.
void fnLayoutTwoTurnedRingsOfFoundations(TLayoutRun& r)
{
    static constexpr std::array<TDesignedPile, 3> kStockGroup {{
        {kStock, 0, 554, 414},
        {kStock, 1, 648, 414},
        {kStock, 2, 989, 414},
    }};
    fnPlaceDesign(r, kTwoTurnedFoundationRings);
    fnPlaceDesign(r, kStockGroup);
    fnCentreDesign(r);
}

// 293: a five by five tableau grid with the stock and waste left of its middle row and the third pile
// right of it.
void fnLayoutFiveByFiveBetweenStockAndThirdPile(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = in.FormHeight < 610 ? 8 : 10;
    const int stockX = std::max(fnTruncDiv(r.Frame.AreaWidth - 8 * w - 9 * g - 48, 2), 26);
    const int wasteX = stockX + w + g + 16;
    const int y = std::max(fnMiddleTop(r, 5 * h + 4 * g), in.AreaTop + 10);
    fnPlaceRowsOfPiles(r, kTableau, 0, 5, 5, wasteX + w + 2 * g + 16, y, g, g);
    const int middle = p.Y(kTableau, 10);
    p.Set(kStock, 0, stockX, middle);
    p.Set(kStock, 1, wasteX, middle);
    p.Set(kStock, 2, p.X(kTableau, 4) + w + 2 * g + 16, middle);
}

// 294: the stock and waste at the top, four reserves and four tableau piles in rows under them and the
// foundations in a row at the bottom; the middle four columns stand over foundations 2 to 5.
void fnLayoutReservesAndTableauOverFoundationRow(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    int g = 14;
    int v = 60;
    if (in.FormHeight < 500) {
        g = 6;
        v = 20;
    } else if (in.FormHeight < 700) {
        g = 8;
        v = 25;
    } else if (in.FormHeight < 800) {
        g = 10;
        v = 40;
    }
    const int top = std::max(fnMiddleTop(r, 4 * h + 3 * v + 16), in.AreaTop + 26);
    const int n = r.FoundationCount;
    p.SetX(kFoundation, 0,
        std::max(fnTruncDiv(r.Frame.AreaWidth - n * w - (n - 1) * g, 2) + in.AreaLeft, r.Frame.LeftMargin));
    for (int i = 1; i < n; ++i)
        p.SetX(kFoundation, i, p.X(kFoundation, i - 1) + w + g);
    fnPlaceUnder(r, kReserve, 0, 4, kFoundation, 2, top + h + v);
    fnPlaceUnder(r, kTableau, 0, 4, kFoundation, 2, p.Y(kReserve, 0) + h + v);
    p.Set(kStock, 0, p.X(kFoundation, 3) - fnTruncDiv(g + 16, 2), top);
    p.Set(kStock, 1, p.X(kFoundation, 4) + fnTruncDiv(g + 16, 2), top);
    for (int i = 0; i < n; ++i)
        p.SetY(kFoundation, i, p.Y(kTableau, 0) + h + v);
}

// 295: a four by four tableau grid, the waste left of it.
void fnLayoutFourByFourBesideWaste(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = in.FormHeight < 500 ? 6 : in.FormHeight < 700 ? 10 : in.FormHeight < 800 ? 14 : 18;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 4 * w - 3 * g, 2), w + 2 * g + 21);
    const int y
        = std::max(fnTruncDiv(static_cast<long long>(in.AreaTop) + in.AreaBottom - 4 * h - 3 * g - 16, 2),
            in.AreaTop + 10);
    fnPlaceRowsOfPiles(r, kTableau, 0, 4, 4, x, y, g, g);
    p.Set(kStock, 1, x - w - 2 * g - 21, p.Y(kTableau, 4) + fnTruncDiv(h + g, 2));
}

// 296: two grids of four rows of three tableau piles with a column of reserves between them, foundations
// above, four more reserves below the right grid and the stock and waste below the left one.
void fnLayoutTwoGridsAroundReserveColumn(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const bool lowWindow = in.FormHeight < 500;
    const int g = lowWindow ? 4 : in.ScreenHeight < 700 ? 5 : in.ScreenHeight < 800 ? 12 : 20;
    const int u = lowWindow || in.ScreenHeight < 700 ? 1 : in.ScreenHeight < 800 ? 24 : 40;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 7 * w - 8 * g, 2), r.Frame.LeftMargin);
    const int y0 = std::max(fnMiddleTop(r, 6 * h + 4 * g + u + 16), in.AreaTop + 10);
    const auto X = [&p](int i) { return p.X(kTableau, i); };
    const auto Y = [&p](int i) { return p.Y(kTableau, i); };
    fnPlaceRowsOfPiles(r, kTableau, 0, 4, 3, x, y0 + h + g, g, g);
    fnPlaceRowsOfPiles(r, kTableau, 12, 4, 3, X(2) + 2 * w + 4 * g, Y(0), g, g);
    for (int i = 0; i < 4; ++i)
        p.Set(kReserve, i, X(2) + w + 2 * g, Y(3 * i));
    const int bottom = Y(9) + h + u + 16;
    p.Set(kReserve, 4, X(21) - w - g, bottom);
    for (int i = 0; i < 3; ++i)
        p.Set(kReserve, 5 + i, X(21 + i), bottom);
    if (lowWindow) {
        p.Set(kStock, 0, X(0) - fnTrunc(fnDecimal("1.5") * w), Y(1) - 8);
        p.Set(kStock, 1, p.X(kStock, 0), Y(1) + h + g + 8);
    } else {
        p.Set(kStock, 0, X(1) - fnTruncDiv(w, 2) - fnTruncDiv(g + 16, 2), p.Y(kReserve, 7));
        p.Set(kStock, 1, X(1) + w - fnTruncDiv(w, 2) + fnTruncDiv(g + 16, 2), p.Y(kStock, 0));
    }
    const std::array<int, 4> over {X(1), X(2), X(12), X(13)};
    for (int i = 0; i < 4; ++i)
        p.Set(kFoundation, i, over[static_cast<std::size_t>(i)], Y(0) - g - h);
}

// 297: a row of ten tableau piles with four more under its middle, the third pile under its left end.
void fnLayoutRowOfTenAboveFour(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = fnTruncDiv(w, 5);
    const int v = fnTruncDiv(h, 3);
    const int f = in.FanStepY;
    const int x
        = std::max(fnTruncDiv(r.Frame.AreaWidth - 10 * w - 9 * g, 2) + in.AreaLeft, r.Frame.LeftMargin + 16);
    const int y = std::max(fnMiddleTop(r, 2 * h + 9 * f + v + 16), in.AreaTop + 10);
    fnPlaceRow(r, kTableau, 0, 10, x, y, g);
    fnPlaceUnder(r, kTableau, 10, 4, kTableau, 3, y + h + 9 * f + v + 16);
    p.Set(kStock, 2, x, p.Y(kTableau, 10));
}

// 298: a row of six tableau piles at the top, four foundations low in the window under its middle and
// the stock and waste under them.
void fnLayoutRowOfSixOverFoundationsAtBottom(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = fnTruncDiv(w, 7);
    const int x
        = std::max(fnTruncDiv(r.Frame.AreaWidth - 6 * w - 5 * g, 2) + in.AreaLeft, r.Frame.LeftMargin + 16);
    fnPlaceRow(r, kTableau, 0, 6, x, r.Frame.TopMargin, g);
    fnPlaceUnder(r, kFoundation, 0, 4, kTableau, 1,
        std::max(in.AreaBottom - 2 * h - 46, p.Y(kTableau, 0) + h + 12 * in.FanStepY));
    p.Set(kStock, 0, p.X(kTableau, 2) - 11, p.Y(kFoundation, 0) + h + 26);
    p.Set(kStock, 1, p.X(kTableau, 3) + 11, p.Y(kStock, 0));
}

// 299: a column of four tableau piles at the left and one of four at the right, a row of four across
// the top between them and two rows of foundations under that row; the stock and waste below.
void fnLayoutColumnsAroundFoundationBlock(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    int g = 24;
    int v = 24;
    if (in.FormHeight < 700) {
        g = 6;
        v = 4;
    } else if (in.FormHeight < 800) {
        g = v = 12;
    }
    const int x
        = std::max(fnTruncDiv(r.Frame.AreaWidth - 6 * w - 7 * g, 2) + in.AreaLeft, r.Frame.LeftMargin);
    const int extent = 3 * v + fnTrunc(fnDecimal("4.5") * h);
    const int y0 = std::max(fnMiddleTop(r, extent), in.AreaTop + (in.FormHeight < 500 ? 1 : 5));
    const auto X = [&p](int i) { return p.X(kTableau, i); };
    const auto Y = [&p](int i) { return p.Y(kTableau, i); };
    fnPlaceColumnUpwards(r, kTableau, 0, 4, x, y0 + 3 * h + 3 * v, v);
    fnPlaceRow(r, kTableau, 4, 4, X(3) + w + 2 * g, Y(3), g);
    fnPlaceColumn(r, kTableau, 8, 4, X(7) + w + 2 * g, Y(3), v);
    fnPlaceRow(r, kFoundation, 0, 4, X(4), Y(2) + v, g);
    fnPlaceUnder(r, kFoundation, 4, 4, kFoundation, 0, Y(1) + v);
    const int e = in.FormHeight < 700 ? 20 : in.FormHeight < 800 ? 10 : 0;
    // Lifted by e, the pair would reach into the foundation block with the smallest cards; it stays a
    // gap below the block.
    const int stockY = std::max(Y(0) + fnTruncDiv(h + g, 2) - e, p.Y(kFoundation, 4) + h + v);
    p.Set(kStock, 0, X(5) - 6, stockY);
    p.Set(kStock, 1, X(6) + 6, p.Y(kStock, 0));
}

// 300: eight foundations and the stock in a row over a row of twelve tableau piles in two parts.
void fnLayoutFoundationsAboveTwelveInTwoParts(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    int a = 10;
    int b = 10;
    if (in.FormHeight < 500) {
        a = b = 4;
    } else if (in.FormHeight < 700) {
        a = 6;
        b = 5;
    }
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 12 * w - 15 * b, 2), in.ScreenHeight < 500 ? 3 : 8);
    const int y = in.AreaTop + h + 2 * a + 19 + (in.FormHeight > 700 ? a : 0);
    fnPlaceRow(r, kTableau, 0, 8, x, y, b);
    fnPlaceRow(r, kTableau, 8, 4, p.X(kTableau, 7) + w + (in.FormHeight < 500 ? 2 : 5) * b, y, b);
    p.Set(kStock, 0, p.X(kTableau, 9) + fnTruncDiv(w + b, 2), y - h - 2 * a);
    fnPlaceRow(r, kFoundation, 0, 8, x, p.Y(kStock, 0), b);
}

// 301: a four by four grid of tableau piles three card widths apart, one more pile above the first.
void fnLayoutWideFourByFourUnderOnePile(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int step = 3 * w;
    const int v = in.ScreenHeight < 500 ? 4 : in.ScreenHeight < 700 ? 5 : in.ScreenHeight < 800 ? 15 : 20;
    const int x
        = std::max(fnTruncDiv(r.Frame.AreaWidth - 4 * step, 2) + in.AreaLeft, r.Frame.LeftMargin + 16);
    int y = std::max(fnMiddleTop(r, 5 * h + 4 * v), in.AreaTop + 10);
    if (r.Param(Rule::CardCount) == 104)
        y = std::max(y, in.AreaTop + 12);
    fnPlaceRowsOfPiles(r, kTableau, 1, 4, 4, x, y + h + v, step - w, v);
    p.Set(kTableau, 0, p.X(kTableau, 1), y);
}

// 302: two halves of four foundations with eight tableau piles under them, the stock and waste above
// the gap between the halves.
void fnLayoutTableauUnderTwoFoundationHalves(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const bool low = in.ScreenHeight < 500;
    const int g = low ? 6 : in.ScreenHeight < 700 ? 8 : in.ScreenHeight < 800 ? 10 : 12;
    const int x
        = std::max(fnTruncDiv(r.Frame.AreaWidth - 8 * w - 10 * g, 2) + in.AreaLeft, r.Frame.LeftMargin);
    const int y = in.AreaTop + h + 3 * g + 26 - (low ? g : 0);
    fnPlaceRow(r, kFoundation, 0, 4, x, y, g);
    fnPlaceRow(r, kFoundation, 4, 4, p.X(kFoundation, 3) + w + 4 * g, y, g);
    fnPlaceUnder(r, kTableau, 0, 8, kFoundation, 0, y + h + g);
    p.Set(kStock, 0, p.X(kFoundation, 3) + 2 * g - 12, y - 2 * g - h);
    p.Set(kStock, 1, p.X(kFoundation, 4) - 2 * g + 12, p.Y(kStock, 0));
}

// 303: a column of four tableau piles, the stock and waste left of it and one foundation right of the
// piles' fans.
void fnLayoutColumnOfFourBetweenStockAndFoundation(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int a = 10;
    const int b = in.ScreenHeight < 500 ? 20 : fnTruncDiv(2 * w, 3);
    const int s = in.FanStepX;
    const int x = std::max(
        fnTruncDiv(r.Frame.AreaWidth - 6 * w - 7 * s - b - 16, 2) + in.AreaLeft, r.Frame.LeftMargin + 16);
    fnPlaceColumn(
        r, kTableau, 0, 4, x + w + b, std::max(fnMiddleTop(r, 4 * h + 3 * a + 16), r.Frame.TopMargin), a);
    p.Set(kStock, 0, x, p.Y(kTableau, 1) - 8);
    p.Set(kStock, 1, x, p.Y(kTableau, 2) + 8);
    p.Set(kFoundation, 0, p.X(kTableau, 0) + 4 * w + 7 * s, p.Y(kTableau, 1) + fnTruncDiv(h + a, 2));
}

// 304: two staircases of tableau piles, each pile half over the one before it, the stock and waste
// above the first and the third pile at the right.
void fnLayoutTwoStaircases(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int e = in.RowCardGap;
    const int half = fnTruncDiv(h, 2);
    const int s = fnTruncDiv(w + e, 2);
    const bool lowScreen = in.ScreenHeight < 700;
    int y = fnMiddleTop(r, 4 * h + 16);
    if (y < in.AreaTop + 18)
        y = in.AreaTop + 17;
    int x = fnTruncDiv(r.Frame.AreaWidth - 12 * w - 8 * e, 2);
    if (x < 0)
        x = r.Frame.LeftMargin;
    if (lowScreen)
        x += fnTruncDiv(w, 2);
    const int y0 = y + 2 * h;
    placeStaircase(r, 0, 3, x + 2 * s, y0, s, half);
    placeStaircase(r, 3, 7, p.X(kTableau, 0) + 6 * w + 4 * e - (lowScreen ? fnTruncDiv(w, 2) : 0),
        y0 - 4 * half, s, half);
    const int top = p.Y(kTableau, 3);
    p.Set(kStock, 0, p.X(kTableau, 1) - 11, top);
    p.Set(kStock, 1, p.X(kStock, 0) + w + e + 11, top);
    const int third = in.ScreenHeight < 500 ? fnTrunc(fnDecimal("6.5") * w) : 7 * w;
    p.Set(kStock, 2, p.X(kTableau, 9) + third + 6 * e, top);
}

// 305: two rows of four tableau piles side by side, four foundations over the middle four.
void fnLayoutTwoRowsOfFourUnderFoundations(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const bool low = in.ScreenHeight < 500;
    const int u = low ? 3 : 5;
    const int g = low ? 6 : in.ScreenHeight < 700 ? 8 : in.ScreenHeight < 800 ? 10 : 12;
    const int x
        = std::max(fnTruncDiv(r.Frame.AreaWidth - 8 * w - (u + 9) * g, 2) + in.AreaLeft, r.Frame.LeftMargin);
    fnPlaceRow(r, kTableau, 0, 4, x, r.Frame.TopMargin + h + g, g);
    fnPlaceRow(r, kTableau, 4, 4, p.X(kTableau, 3) + w + u * g, p.Y(kTableau, 0), g);
    for (int i = 0; i < 4; ++i)
        p.Set(kFoundation, i, p.X(kTableau, 2 + i), p.Y(kTableau, 0) - h - g);
}
