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

// The gaps of layouts 323 to 327: a sixth of the card width across and half as much again down.
int sixthOfCard(const TLayoutRun& r)
{
    return fnTruncDiv(r.W(), 6);
}

int halfAgain(int g)
{
    return fnTrunc(fnDecimal("1.5") * g);
}

// A top that falls below `limit` is moved up to `replacement` (which may lie above the limit tested).
int topOrReplacement(int top, int limit, int replacement)
{
    return top < limit ? replacement : top;
}

} // namespace

// 323: five foundations over five tableau piles, the stock under the middle.
void fnLayoutFiveFoundationsOverFiveTableau(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = sixthOfCard(r);
    const int v = halfAgain(g);
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 5 * w - 4 * g, 2), r.Frame.LeftMargin);
    const int y = std::max(fnMiddleTop(r, 3 * h + 4 * v + 16), in.AreaTop + 21);
    fnPlaceRow(r, kFoundation, 0, 5, x, y, g);
    fnPlaceUnder(r, kTableau, 0, 5, kFoundation, 0, y + h + 2 * v);
    p.Set(kStock, 0, p.X(kFoundation, 2), p.Y(kTableau, 0) + h + 2 * v + 16);
}

// 324: eight foundations in turned pairs, a reserve and the stock and waste under them.
void fnLayoutTurnedFoundationPairs(TLayoutRun& r)
{
    static constexpr std::array<TDesignedPile, 11> kDesign {{
        {kFoundation, 0, 530, 111, 20},
        {kFoundation, 1, 640, 111, -20},
        {kFoundation, 2, 340, 255, 20},
        {kFoundation, 3, 450, 255, -20},
        {kFoundation, 4, 720, 255, 20},
        {kFoundation, 5, 830, 255, -20},
        {kFoundation, 6, 530, 392, 20},
        {kFoundation, 7, 640, 392, -20},
        {kReserve, 0, 373, 600},
        {kStock, 1, 855, 600},
        {kStock, 0, 755, 600},
    }};
    fnPlaceDesign(r, kDesign);
    fnCentreDesign(r);
}

// 325: the stock and eight foundations in a row, every second foundation a fan step lower, the tableau
// piles under the foundations alternately high and low and the waste under the stock.
void fnLayoutFoundationsWithStaggeredTableau(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = sixthOfCard(r);
    const int v = halfAgain(g);
    const int f = in.FanStepY;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 9 * w - 8 * g - 16, 2), r.Frame.LeftMargin);
    const int y = std::max(r.Frame.RowBand1 + 16, in.AreaTop + 21);
    p.Set(kStock, 0, x, y);
    fnPlaceRow(r, kFoundation, 0, 8, x + w + g + 16, y, g);
    for (int i = 1; i < 8; i += 2)
        p.SetY(kFoundation, i, y + f);
    // Pile 8 takes the X of a foundation this layout does not place, so it stays off the table.
    for (int i = 0; i < 9; ++i)
        p.Set(kTableau, i, p.X(kFoundation, i), p.Y(kFoundation, 1) + h + (i % 2 == 1 ? v : 2 * v));
    p.Set(kStock, 1, x, p.Y(kTableau, 0));
}

// 326: four reserves, the stock and four foundations in a row over a centred row of eight tableau piles.
void fnLayoutReservesStockFoundationsAboveEight(TLayoutRun& r)
{
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = sixthOfCard(r);
    const int v = halfAgain(g);
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 9 * w - 8 * g - 32, 2), r.Frame.LeftMargin);
    const int y = r.Frame.RowBand1 + 16;
    fnPlaceRow(r, kReserve, 0, 4, x, y, g);
    p.Set(kStock, 0, p.X(kReserve, 3) + w + g + 16, y);
    fnPlaceRow(r, kFoundation, 0, 4, p.X(kStock, 0) + w + g + 16, y, g);
    const int start = x + fnTruncDiv(p.X(kFoundation, 3) - x - 7 * w - 7 * g, 2);
    fnPlaceRow(r, kTableau, 0, 8, start, y + h + v, g);
}

// 327: sixteen foundations in two rows of four pairs over a row of five tableau piles, the stock and
// waste under the middle pile.
void fnLayoutSixteenFoundationsAboveFive(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = sixthOfCard(r);
    const int v = halfAgain(g);
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 8 * w - 10 * g, 2), r.Frame.LeftMargin);
    const int y = std::max(fnMiddleTop(r, 4 * h + 5 * v + 16), in.AreaTop + 21);
    p.Set(kFoundation, 0, x, y);
    for (int i = 1; i < 8; ++i)
        p.Set(kFoundation, i, p.X(kFoundation, i - 1) + w + (i % 2 == 1 ? g : 2 * g), y);
    fnPlaceUnder(r, kFoundation, 8, 8, kFoundation, 0, y + h + v);
    // The tableau row is centred on the bare area width, whatever floor raised the foundations.
    fnPlaceRow(r, kTableau, 0, 5, fnTruncDiv(r.Frame.AreaWidth - 5 * w - 4 * g, 2),
        p.Y(kFoundation, 15) + h + 2 * v, g);
    const int half = fnTruncDiv(w + g + 16, 2);
    p.Set(kStock, 0, p.X(kTableau, 2) - half, p.Y(kTableau, 0) + h + 2 * v + 16);
    p.Set(kStock, 1, p.X(kTableau, 2) + half, p.Y(kStock, 0));
}

// 328: a snake of four rows of seven tableau piles, running right, left, right and left; the stock,
// waste and two reserves in a row under it.
void fnLayoutSnakeOfTwentyEight(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = in.FormHeight < 610 ? 8 : 10;
    const int x = fnTruncDiv(r.Frame.AreaWidth - 7 * w - 6 * g, 2);
    const int y = std::max(fnMiddleTop(r, 5 * h + 7 * g + 16), r.Frame.TopMargin);
    fnPlaceRow(r, kTableau, 0, 7, x, y, g);
    const int right = p.X(kTableau, 6);
    fnPlaceRowLeftwards(r, kTableau, 7, 7, right, y + h + g, g);
    fnPlaceRow(r, kTableau, 14, 7, x, p.Y(kTableau, 7) + h + g, g);
    fnPlaceRowLeftwards(r, kTableau, 21, 7, right, p.Y(kTableau, 14) + h + g, g);
    const int bottom = p.Y(kTableau, 21) + h + 4 * g + 16;
    p.Set(kStock, 0, x, bottom);
    p.Set(kStock, 1, p.X(kTableau, 1) + 16, bottom);
    p.Set(kReserve, 0, p.X(kTableau, 5), bottom);
    p.Set(kReserve, 1, right, bottom);
}

// 329: four foundations in a row, four tableau piles round a diamond under them and the stock and waste
// at the bottom.
void fnLayoutFourAroundFoundationRow(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = fnTruncDiv(w, 3);
    const int x
        = std::max(fnTruncDiv(r.Frame.AreaWidth - 4 * w - 3 * g, 2) + in.AreaLeft, r.Frame.LeftMargin + 16);
    const int y = std::max(fnMiddleTop(r, 4 * h + 5 * g + 16), r.Frame.TopMargin + g);
    fnPlaceRow(r, kFoundation, 0, 4, x, y, g);
    const auto X = [&p](int i) { return p.X(kTableau, i); };
    const auto Y = [&p](int i) { return p.Y(kTableau, i); };
    p.Set(kTableau, 0, x, y + h + 2 * g);
    p.Set(kTableau, 1, p.X(kFoundation, 1) + fnTruncDiv(w + g, 2), Y(0) + fnTruncDiv(h + g, 2));
    p.Set(kTableau, 2, p.X(kFoundation, 3), Y(0));
    p.Set(kTableau, 3, X(2), Y(0) + h + g);
    const int d = w <= 49 ? fnTruncDiv(w + 17, 2) : fnTruncDiv(w + fnTruncDiv(g, 2) + 16, 2);
    p.Set(kStock, 0, X(1) - d, Y(3) + h + 2 * g);
    p.Set(kStock, 1, X(1) + d, p.Y(kStock, 0));
}

// 330: a row of eight tableau piles, the stock and the third pile under its middle.
void fnLayoutRowOfEightOverStockAndThirdPile(TLayoutRun& r)
{
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = 19;
    const int y = std::max(fnMiddleTop(r, 4 * h), r.Frame.TopMargin);
    int x = fnTruncDiv(r.Frame.AreaWidth - 8 * w - 7 * g, 2);
    if (x < 0)
        x = r.Frame.LeftMargin;
    fnPlaceRow(r, kTableau, 0, 8, x, y, g);
    p.Set(kStock, 0, p.X(kTableau, 3) - fnTruncDiv(g, 2), y + 3 * h);
    p.Set(kStock, 2, p.X(kTableau, 4) + fnTruncDiv(g, 2), p.Y(kStock, 0));
}

// 331: two four by four tableau grids with two columns of four foundations between them, the stock and
// waste under the foundations.
void fnLayoutTwoGridsAroundFoundationColumns(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = in.FormHeight < 500 ? 3 : std::max(fnTruncDiv(w, 8), 3);
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 10 * w - 11 * g, 2), 10);
    const int y = std::max(
        fnTruncDiv(static_cast<long long>(in.AreaTop) + in.AreaBottom - 5 * h - 6 * g, 2), in.AreaTop + 40);
    fnPlaceRowsOfPiles(r, kTableau, 0, 4, 4, x, y, g, g);
    fnPlaceColumn(r, kFoundation, 0, 4, p.X(kTableau, 3) + w + 2 * g, y, g);
    for (int i = 0; i < 4; ++i)
        p.Set(kFoundation, 4 + i, p.X(kFoundation, 0) + w + g, p.Y(kFoundation, i));
    fnPlaceRowsOfPiles(r, kTableau, 16, 4, 4, p.X(kFoundation, 4) + w + 2 * g, y, g, g);
    p.Set(kStock, 0, p.X(kFoundation, 0) - 7, p.Y(kTableau, 12) + h + 3 * g + 16);
    p.Set(kStock, 1, p.X(kFoundation, 4) + 9, p.Y(kStock, 0));
}

// 332: a pyramid of fifteen tableau piles standing on its base, the stock and waste at its top left,
// three reserves in a column under them and the third pile at its top right.
void fnLayoutPyramidOnItsBase(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = in.FormHeight < 500 ? 3 : std::max(fnTruncDiv(w, 8), 3);
    const int c = fnTruncDiv(w + g, 2);
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 7 * w - 10 * g, 2), r.Frame.LeftMargin + 16);
    const int y = std::max(
        fnTruncDiv(static_cast<long long>(in.AreaTop) + in.AreaBottom - 5 * h - 4 * g, 2), r.Frame.TopMargin);
    p.Set(kStock, 0, x, y);
    p.Set(kStock, 1, x + w + 17, y);
    p.Set(kTableau, 14, x + 3 * w + 5 * g + 16, y);
    // Rows of two, three, four and five piles, each starting half a step left of the row above.
    fnPlaceRow(r, kTableau, 12, 2, p.X(kTableau, 14) - c, y + h + g, g);
    fnPlaceRow(r, kTableau, 9, 3, p.X(kTableau, 12) - c, p.Y(kTableau, 12) + h + g, g);
    fnPlaceRow(r, kTableau, 5, 4, p.X(kTableau, 9) - c, p.Y(kTableau, 9) + h + g, g);
    fnPlaceRow(r, kTableau, 0, 5, p.X(kTableau, 5) - c, p.Y(kTableau, 5) + h + g, g);
    p.Set(kStock, 2, p.X(kTableau, 14) + 3 * w + 5 * g + 16, y);
    fnPlaceColumn(r, kReserve, 0, 3, x, p.Y(kTableau, 13) + 2 * g, g);
}

// 333: two foundations side by side over the stock and two tableau piles.
void fnLayoutTwoFoundationsOverTwoPiles(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int a = fnTruncDiv(h, 3);
    const int b = 52;
    const int c = fnTruncDiv(w, 4);
    const int left = r.Frame.LeftMargin + 16;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 2 * w - c, 2) + in.AreaLeft, left);
    const int y = std::max(fnMiddleTop(r, 2 * h + a + 80), in.AreaTop + 26);
    p.Set(kFoundation, 0, x, y);
    p.Set(kFoundation, 1, x + w + c, y);
    p.Set(
        kStock, 0, std::max(fnTruncDiv(r.Frame.AreaWidth - 3 * w - b - c, 2) + in.AreaLeft, left), y + h + a);
    p.Set(kTableau, 0, p.X(kStock, 0) + w + b, p.Y(kStock, 0));
    p.Set(kTableau, 1, p.X(kTableau, 0) + w + c, p.Y(kStock, 0));
}

// 334: a column of four reserves beside seven columns of four tableau piles, the stock and waste under
// the reserves.
void fnLayoutReserveColumnBesideSevenColumns(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = fnTruncDiv(w, 9);
    const int x = std::max(
        fnTruncDiv(r.Frame.AreaWidth - 8 * w - 10 * g, 2) + in.AreaLeft, r.Frame.LeftMargin + g + 16);
    const int y
        = topOrReplacement(fnMiddleTop(r, 5 * h + 5 * g + 16), r.Frame.TopMargin + 16, in.AreaTop + 16);
    fnPlaceColumn(r, kReserve, 0, 4, x, y, g);
    for (int column = 0; column < 7; ++column) {
        const int columnX = x + w + 4 * g + column * (w + g);
        for (int row = 0; row < 4; ++row)
            p.Set(kTableau, 4 * column + row, columnX, p.Y(kReserve, row));
    }
    p.Set(kStock, 0, x, p.Y(kReserve, 3) + h + 2 * g + 16);
    p.Set(kStock, 1, x + w + 21, p.Y(kStock, 0));
}

// 335: a column of four tableau piles and a column of four foundations, the stock and waste between
// them.
void fnLayoutTableauAndFoundationColumns(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = fnTruncDiv(w, 3);
    const int v = fnTruncDiv(w, 8);
    const int x = std::max(
        fnTruncDiv(r.Frame.AreaWidth - 4 * w - 2 * g - 18, 2) + in.AreaLeft, r.Frame.LeftMargin + 2 * w);
    const int y = topOrReplacement(fnMiddleTop(r, 4 * h + 3 * v), r.Frame.TopMargin + 16, in.AreaTop + 16);
    fnPlaceColumn(r, kTableau, 0, 4, x, y, v);
    for (int i = 0; i < 4; ++i)
        p.Set(kFoundation, i, x + 3 * w + 2 * g + 18, p.Y(kTableau, i));
    p.Set(kStock, 0, x + w + g, p.Y(kTableau, 1) + fnTruncDiv(h + v, 2));
    p.Set(kStock, 1, p.X(kStock, 0) + w + 18, p.Y(kStock, 0));
}

// 336: two pairs of columns of four tableau piles, four foundations in a row under the middle.
void fnLayoutFourColumnsOverFoundationRow(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = fnTruncDiv(w, 5);
    const int v = fnTruncDiv(w, 8);
    const int x
        = std::max(fnTruncDiv(r.Frame.AreaWidth - 6 * w - 5 * g, 2) + in.AreaLeft, r.Frame.LeftMargin);
    const int y = topOrReplacement(fnMiddleTop(r, 5 * h + 6 * v), r.Frame.TopMargin, in.AreaTop);
    fnPlaceColumn(r, kTableau, 0, 4, x, y, v);
    fnPlaceColumn(r, kTableau, 4, 4, x + w + g, y, v);
    fnPlaceColumn(r, kTableau, 8, 4, p.X(kTableau, 4) + 3 * w + 3 * g, y, v);
    fnPlaceColumn(r, kTableau, 12, 4, p.X(kTableau, 8) + w + g, y, v);
    fnPlaceRow(r, kFoundation, 0, 4, p.X(kTableau, 4), p.Y(kTableau, 15) + h + 3 * v, g);
}

// 337: two rows of four tableau piles with one more pile raised between them, the stock, waste and a
// reserve under them.
void fnLayoutTwoRowsOfFourAroundOnePile(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = fnTruncDiv(w, 7);
    const int v = fnTruncDiv(h, 8);
    const int f = in.FanStepY;
    const int x
        = std::max(fnTruncDiv(r.Frame.AreaWidth - 9 * w - 10 * g, 2) + in.AreaLeft, r.Frame.LeftMargin);
    const TRational free
        = TRational(static_cast<long long>(in.AreaBottom) - in.AreaTop - 2 * v - 16) - fnDecimal("4.5") * h;
    const int y0 = topOrReplacement(in.AreaTop + fnTrunc(free / 2), r.Frame.TopMargin, in.AreaTop);
    const int y = y0 + f;
    fnPlaceRow(r, kTableau, 0, 4, x, y, g);
    p.Set(kTableau, 8, p.X(kTableau, 3) + w + 2 * g, y0);
    fnPlaceRow(r, kTableau, 4, 4, p.X(kTableau, 8) + w + 2 * g, y, g);
    const int middle = p.X(kTableau, 8);
    const int half = fnTruncDiv(w + 18, 2);
    const int bottom = y + fnTrunc(fnDecimal("1.5") * h) + 6 * f + 16;
    p.Set(kStock, 0, middle - half, bottom);
    p.Set(kStock, 1, middle + half, bottom);
    p.Set(kReserve, 0, p.X(kTableau, 5) + fnTruncDiv(w + g, 2), bottom);
}

// 338: a column of five tableau piles, each a row of slots, four foundations in a row under them.
void fnLayoutColumnOfFiveSlotRows(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int s = in.SlotGap;
    const int v = fnTruncDiv(w, 8);
    const int x
        = std::max(fnTruncDiv(r.Frame.AreaWidth - 13 * w - 12 * s, 2) + in.AreaLeft, r.Frame.LeftMargin);
    const int y
        = topOrReplacement(fnMiddleTop(r, 6 * h + 6 * v + in.FanStepY + 16), r.Frame.TopMargin, in.AreaTop);
    fnPlaceColumn(r, kTableau, 0, 5, x, y, v);
    fnPlaceRow(
        r, kFoundation, 0, 4, x + 4 * w + 4 * s + fnTruncDiv(w + s, 2), p.Y(kTableau, 4) + h + 2 * v + 16, s);
}

// 339: two columns of four tableau piles under a row of four foundations, a reserve right of the
// columns' fans.
void fnLayoutTwoColumnsUnderFoundations(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = fnTruncDiv(h, 5);
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 2 * w - 2 * g, 2), r.Frame.LeftMargin + 2 * w);
    const int y0 = std::max(fnMiddleTop(r, 5 * h + 4 * g), r.Frame.TopMargin + 10);
    fnPlaceColumn(r, kTableau, 0, 4, x, y0 + h + g, g);
    fnPlaceColumn(r, kTableau, 4, 4, x + w + g, y0 + h + g, g);
    fnPlaceRow(r, kFoundation, 0, 4, x - w - g, y0, g);
    p.Set(kReserve, 0, p.X(kTableau, 5) + w + 13 * in.FanStepX + g, p.Y(kTableau, 5) + fnTruncDiv(h + g, 2));
}

// 340: the tableau spread over the width in the second row, the foundations over its last piles and the
// stock and waste over its first two in the first row.
void fnLayoutSpreadRowUnderFoundations(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    r.Layouts.SpreadTableau(in, p);
    C_TLayouts::AlignFoundationsToTableau(in, p, 1);
    C_TLayouts::AlignStockToTableau(in, p, 2);
    const int top = r.Layouts.RowTop(in, 1);
    p.SetY(kStock, 0, top);
    p.SetY(kStock, 1, top);
    for (int i = 0; i < r.FoundationCount; ++i)
        p.SetY(kFoundation, i, top);
    const int second = r.Layouts.RowTop(in, 2);
    for (int i = 0; i < r.TableauCount; ++i)
        p.SetY(kTableau, i, second);
}
