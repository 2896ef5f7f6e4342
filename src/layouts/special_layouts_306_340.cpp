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

// The gap of layouts 309 and 311 by window height; windows from 500 to 699 take the smallest.
int crossGap(const TLayoutInput& in)
{
    return in.FormHeight < 500 ? 4 : in.FormHeight < 700 ? 3 : in.FormHeight < 800 ? 6 : 10;
}

// 306: four rows of eight tableau piles, the stock and waste under the middle.
void layoutFourRowsOfEight(TLayoutRun& r)
{
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = 10;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 8 * w - 7 * g, 2), r.Frame.LeftMargin);
    const int y = std::max(fnMiddleTop(r, 5 * h + 4 * g + 16), r.Frame.TopMargin);
    fnPlaceRowsOfPiles(r, kTableau, 0, 4, 8, x, y, g, g);
    p.Set(kStock, 0, p.X(kTableau, 3) - 9, p.Y(kTableau, 24) + h + g + 16);
    p.Set(kStock, 1, p.X(kTableau, 4) + 9, p.Y(kStock, 0));
}

// 307: four foundations in a row, a column of three tableau piles under the middle of the row and the
// stock and waste under the column.
void layoutColumnOfThreeUnderFoundations(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const bool lowScreen = in.ScreenHeight < 700;
    const int g = lowScreen ? 8 : fnTruncDiv(w, 5);
    const int n = lowScreen ? 3 : 4;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 4 * w - 4 * g, 2), r.Frame.LeftMargin);
    const int y = std::max(fnMiddleTop(r, n * g + 5 * h + 16), r.Frame.TopMargin);
    fnPlaceRow(r, kFoundation, 0, 4, x, y, g);
    fnPlaceColumn(r, kTableau, 0, 3, p.X(kFoundation, 1) + fnTruncDiv(w + g, 2), y + h + g, g);
    const int offset = fnTruncDiv(20 - g, 2);
    p.Set(kStock, 0, p.X(kFoundation, 1) - offset, p.Y(kTableau, 2) + h + g + 16 - (lowScreen ? g : 0));
    p.Set(kStock, 1, p.X(kFoundation, 2) + offset, p.Y(kStock, 0));
}

// 308: a row of three tableau piles, one foundation under the middle one and the stock and waste under
// the foundation.
void layoutRowOfThreeOverFoundation(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = fnTruncDiv(w, 5);
    const int v = fnTruncDiv(h, 10);
    const bool low = in.FormHeight < 550;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 3 * w - 2 * g, 2), r.Frame.LeftMargin);
    const int y = std::max(fnMiddleTop(r, 4 * h + 3 * v + 16), r.Frame.TopMargin);
    fnPlaceRow(r, kTableau, 0, 3, x, y, g);
    const int drop = low ? fnTrunc(fnDecimal("1.6") * h) : fnTrunc(fnDecimal("1.8") * h) + v;
    p.Set(kFoundation, 0, p.X(kTableau, 1), y + drop);
    const int halfGap = fnTruncDiv(g, 2);
    const int stockY = p.Y(kFoundation, 0) + h + (low ? 18 : 2 * v + 16);
    p.Set(kStock, 0, p.X(kFoundation, 0) - fnTruncDiv(w + halfGap + 16, 2), stockY);
    p.Set(kStock, 1, p.X(kStock, 0) + w + halfGap + 16, stockY);
}

// 309: a cross of thirty-three tableau piles, three wide at the top and bottom and seven wide in the
// middle rows, the third pile in its lower right corner.
void layoutCrossOfThirtyThree(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = crossGap(in);
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 7 * w - 6 * g, 2), r.Frame.LeftMargin);
    const int y = std::max(fnMiddleTop(r, 7 * h + 6 * g), in.AreaTop + 2 * g);
    fnPlaceRow(r, kTableau, 0, 3, x + 2 * w + 2 * g, y, g);
    fnPlaceUnder(r, kTableau, 3, 3, kTableau, 0, y + h + g);
    fnPlaceRowsOfPiles(
        r, kTableau, 6, 3, 7, p.X(kTableau, 0) - 2 * w - 2 * g, p.Y(kTableau, 3) + h + g, g, g);
    fnPlaceUnder(r, kTableau, 27, 3, kTableau, 0, p.Y(kTableau, 20) + h + g);
    fnPlaceUnder(r, kTableau, 30, 3, kTableau, 0, p.Y(kTableau, 27) + h + g);
    p.Set(kStock, 2, p.X(kTableau, 26), p.Y(kTableau, 32));
}

// 310: hands the table to the generic layouts: the tableau in one row in the second band, the
// foundations over its last piles and the reserves from its first, with the second band lowered by one
// and a half caption lines; a game with a waste and no stock has the waste centred under the tableau.
void layoutRowWithCaptionRoom(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TLayoutFrame& f = r.Frame;
    const int w = r.W();
    const int h = r.H();
    r.Tableau = TLayoutCode::Parse("2001");
    r.Foundation = TLayoutCode::Parse("1009");
    r.Reserve = TLayoutCode::Parse("1006");
    f.RowBand2 += fnTrunc(fnDecimal("1.5") * in.CaptionLineHeight);
    if (!r.StockInUse() && r.WasteInUse()) {
        const int drop = in.FormHeight > 700 ? fnTruncDiv(h, 3) : in.FormHeight > 500 ? fnTruncDiv(h, 5) : 0;
        r.Pos.Set(kStock, 1, fnTruncDiv(f.AreaWidth - w, 2), f.RowBand2 + h + 6 * in.FanStepY + 17 + drop);
    }
    r.ContinueWithGeneric = true;
}

// 311: a pyramid of four rows with three piles under its base, one foundation above and the stock below
// at its right.
void layoutPyramidOverThree(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = crossGap(in);
    const int c = fnTruncDiv(w + g, 2);
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 6 * w - 7 * g, 2), r.Frame.LeftMargin);
    const int y = std::max(fnMiddleTop(r, 5 * h + 4 * g), r.Frame.TopMargin);
    p.Set(kTableau, 0, x + w + g + c, y);
    fnPlaceRow(r, kTableau, 1, 2, p.X(kTableau, 0) - c, y + h + g, g);
    fnPlaceRow(r, kTableau, 3, 3, p.X(kTableau, 1) - c, p.Y(kTableau, 1) + h + g, g);
    fnPlaceRow(r, kTableau, 6, 4, p.X(kTableau, 3) - c, p.Y(kTableau, 3) + h + g, g);
    fnPlaceUnder(r, kTableau, 10, 3, kTableau, 3, p.Y(kTableau, 6) + h + g);
    const int half = fnTruncDiv(h + g + 16, 2);
    p.Set(kFoundation, 0, p.X(kTableau, 9) + 2 * w + 4 * g, p.Y(kTableau, 3) - half);
    p.Set(kStock, 0, p.X(kFoundation, 0), p.Y(kTableau, 3) + half);
}

// 312: a ring of sixteen tableau piles round a row of four foundations, the stock under the ring.
void layoutRingOfSixteenAroundFoundationRow(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const bool low = in.FormHeight < 700;
    const int g = low ? fnTruncDiv(h, 7) : fnTruncDiv(h, 6);
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 7 * w - 6 * g, 2), r.Frame.LeftMargin);
    const int y = std::max(fnMiddleTop(r, 4 * h + 4 * g + 16), r.Frame.TopMargin);
    fnPlaceRow(r, kTableau, 0, 7, x, y, g);
    p.Set(kTableau, 7, p.X(kTableau, 6), y + h + g);
    p.Set(kTableau, 15, x, p.Y(kTableau, 7));
    p.Set(kTableau, 8, p.X(kTableau, 7), p.Y(kTableau, 7) + h + g);
    fnPlaceRowLeftwards(r, kTableau, 9, 6, p.X(kTableau, 8) - w - g, p.Y(kTableau, 8), g);
    p.Set(kStock, 0, p.X(kTableau, 3), p.Y(kTableau, 9) + h + 2 * g + 16 - (low ? g : 0));
    fnPlaceRow(r, kFoundation, 0, 4, p.X(kTableau, 1) + fnTruncDiv(w + g, 2), p.Y(kTableau, 7), g);
}

// 313: two rows of five tableau piles with the third pile between them.
void layoutTwoRowsOfFiveAroundThirdPile(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int a = std::max(fnTruncDiv(w, 2), 46);
    const int b = fnTruncDiv(h, 3);
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 5 * w - 4 * b, 2), 26);
    const int y = std::max(fnMiddleTop(r, 3 * h + 2 * a), in.AreaTop + 5);
    fnPlaceRow(r, kTableau, 0, 5, x, y, b);
    p.Set(kStock, 2, p.X(kTableau, 2), y + h + a);
    fnPlaceUnder(r, kTableau, 5, 5, kTableau, 0, p.Y(kStock, 2) + h + a);
}

// 314: the stock and eight foundations in a row over a row of twelve tableau piles.
void layoutStockAndFoundationsOverTwelve(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const bool low = in.FormHeight < 500;
    const int g = low ? 4 : 5;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 12 * w - 11 * g, 2), low ? 5 : 19);
    const int y = in.AreaTop + h + g + 19;
    fnPlaceRow(r, kTableau, 0, 12, x, y, g);
    p.Set(kStock, 0, std::max(x, 19), y - h - g);
    fnPlaceRow(r, kFoundation, 0, 8, x + 2 * w + 2 * g, p.Y(kStock, 0), g);
}

// 315: four foundations at the corners of a square, five tableau piles in a cross inside it and the
// stock and waste under it.
void layoutCrossInsideFoundationSquare(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = in.FormHeight < 500 ? 6 : in.FormHeight < 700 ? 8 : 20;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 5 * w - 4 * g, 2), r.Frame.LeftMargin);
    const int y = std::max(fnMiddleTop(r, 4 * h + 6 * g + 16), r.Frame.TopMargin + in.CaptionLineHeight + 4);
    p.Set(kFoundation, 0, x, y);
    p.Set(kFoundation, 1, x + 4 * w + 4 * g, y);
    p.Set(kFoundation, 2, x, y + 2 * h + 2 * g);
    p.Set(kFoundation, 3, p.X(kFoundation, 1), p.Y(kFoundation, 2));
    const auto X = [&p](int i) { return p.X(kTableau, i); };
    const auto Y = [&p](int i) { return p.Y(kTableau, i); };
    p.Set(kTableau, 0, x + w + g, y);
    p.Set(kTableau, 1, p.X(kFoundation, 1) - w - g, y);
    p.Set(kTableau, 2, X(1), Y(0) + 2 * h + 2 * g);
    p.Set(kTableau, 3, X(0), Y(2));
    p.Set(kTableau, 4, X(0) + w + g, Y(0) + h + g);
    const int half = fnTruncDiv(w + 16, 2) + 3;
    p.Set(kStock, 0, X(4) - half, Y(3) + h + 3 * g + 16);
    p.Set(kStock, 1, X(4) + half, p.Y(kStock, 0));
}

// 316: a reserve and eight foundations in two rows over two rows of ten tableau piles, the stock and
// waste under the middle.
void layoutFoundationsOverTwoRowsOfTen(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const bool low = in.FormHeight < 500;
    const int g = low ? 5 : 20;
    const int v = low ? 20 : 18;
    const int f = in.FanStepY;
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 10 * w - 9 * g, 2), r.Frame.LeftMargin);
    const int y0 = std::max(fnMiddleTop(r, 5 * h + 5 * v + 3 * f + 16), r.Frame.TopMargin);
    // The tableau row goes first: the foundations take their X from its fourth pile.
    fnPlaceRow(r, kTableau, 0, 10, x, y0 + 2 * h + 2 * v + f, g);
    fnPlaceRow(r, kFoundation, 0, 4, p.X(kTableau, 3), y0, g);
    fnPlaceUnder(r, kFoundation, 4, 4, kFoundation, 0, y0 + h + v);
    p.Set(kReserve, 0, x, y0);
    fnPlaceUnder(r, kTableau, 10, 10, kTableau, 0, p.Y(kTableau, 0) + h + v + f);
    const int stockY = p.Y(kTableau, 10) + h + 2 * v + f + 16 - (in.FormHeight < 1000 ? v : 0);
    p.Set(kStock, 0, p.X(kTableau, 4) - 11, stockY);
    p.Set(kStock, 1, p.X(kTableau, 5) + 11, stockY);
}

// 317: a five by five tableau grid with the stock left of its middle row and one foundation right of it.
void layoutFiveByFiveBetweenStockAndFoundation(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int d = in.ScreenHeight < 500 ? 4 : in.ScreenHeight < 700 ? 5 : in.ScreenHeight < 800 ? 8 : 10;
    const int x
        = std::max(fnTruncDiv(r.Frame.AreaWidth - 8 * w - 4 * d, 2) + in.AreaLeft, r.Frame.LeftMargin);
    const int halfCard = fnTruncDiv(w, 2);
    fnPlaceRowsOfPiles(r, kTableau, 0, 5, 5, x + w + halfCard,
        std::max(fnMiddleTop(r, 5 * h + 4 * d), in.AreaTop + 2), d, d);
    p.Set(kStock, 0, x, p.Y(kTableau, 12));
    p.Set(kFoundation, 0, p.X(kTableau, 4) + w + halfCard, p.Y(kTableau, 12));
}

// 318: the stock above the waste at the left, four foundations at the top and six tableau piles in a
// row beside the waste.
void layoutFoundationsOverRowOfSix(TLayoutRun& r)
{
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = fnTruncDiv(w, 5);
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 6 * w - 5 * g, 2), w + 4 * g + 16);
    p.Set(kStock, 0, x - w - 2 * g - 16, r.Frame.RowBand1);
    p.Set(kStock, 1, p.X(kStock, 0), p.Y(kStock, 0) + h + 18);
    fnPlaceRow(r, kTableau, 0, 6, x, p.Y(kStock, 1), g);
    fnPlaceRow(r, kFoundation, 0, 4, p.X(kTableau, 2), p.Y(kStock, 0), g);
}

// 319: an arch of thirteen foundations turned along it, two blocks of four tableau piles under its ends,
// four more inside it and a reserve under its top.
void layoutArchOfFoundations(TLayoutRun& r)
{
    static constexpr std::array<TDesignedPile, 26> kDesign {{
        {kFoundation, 0, 276, 541, 90},
        {kFoundation, 1, 276, 458, 90},
        {kFoundation, 2, 287, 367, 77},
        {kFoundation, 3, 317, 280, 67},
        {kFoundation, 4, 376, 200, 42},
        {kFoundation, 5, 460, 150, 22},
        {kFoundation, 6, 585, 147, 0},
        {kFoundation, 7, 652, 150, -22},
        {kFoundation, 8, 737, 200, -42},
        {kFoundation, 9, 796, 280, -67},
        {kFoundation, 10, 825, 367, -77},
        {kFoundation, 11, 836, 458, -90},
        {kFoundation, 12, 836, 541, -90},
        {kTableau, 0, 235, 655},
        {kTableau, 1, 315, 655},
        {kTableau, 2, 235, 758},
        {kTableau, 3, 315, 758},
        {kTableau, 4, 855, 655},
        {kTableau, 5, 935, 655},
        {kTableau, 6, 855, 758},
        {kTableau, 7, 935, 758},
        {kTableau, 8, 460, 450},
        {kTableau, 9, 542, 450},
        {kTableau, 10, 624, 450},
        {kTableau, 11, 706, 450},
        {kReserve, 0, 585, 310},
    }};
    fnPlaceDesign(r, kDesign);
    fnCentreDesign(r);
}

// 320: one foundation over three rows of five tableau piles, the stock and waste under them.
void layoutFoundationOverThreeRowsOfFive(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = fnTruncDiv(w, 5);
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 5 * w - 4 * g, 2), g);
    const int y0 = std::max(fnMiddleTop(r, 5 * h + 4 * g + 32), in.AreaTop + 21);
    fnPlaceRowsOfPiles(r, kTableau, 0, 3, 5, x, y0 + h + g + 16, g, g);
    p.Set(kFoundation, 0, p.X(kTableau, 2), y0);
    const int half = fnTruncDiv(w + g + 16, 2);
    p.Set(kStock, 0, p.X(kTableau, 2) - half, p.Y(kTableau, 10) + h + g + 16);
    p.Set(kStock, 1, p.X(kTableau, 2) + half, p.Y(kStock, 0));
}

// 321: the two turned foundation rings of layout 292 with two tableau piles in the middle, six reserves
// at the left and the stock and waste under them.
void layoutTurnedRingsWithReserves(TLayoutRun& r)
{
    static constexpr std::array<TDesignedPile, 10> kDesign {{
        {kTableau, 0, 554, 414},
        {kTableau, 1, 648, 414},
        {kReserve, 0, 10, 265},
        {kReserve, 1, 100, 265},
        {kReserve, 2, 190, 265},
        {kReserve, 3, 10, 383},
        {kReserve, 4, 100, 383},
        {kReserve, 5, 190, 383},
        {kStock, 0, 50, 550},
        {kStock, 1, 150, 550},
    }};
    fnPlaceDesign(r, kTwoTurnedFoundationRings);
    fnPlaceDesign(r, kDesign);
    fnCentreDesign(r);
}

// 322: two rows of six tableau piles with a free column at the left, eight foundations in a row under
// them and the stock and waste under the middle of the foundations.
void layoutTwoRowsOfSixOverFoundations(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int h = r.H();
    const int g = fnTruncDiv(w, 6);
    const int x = std::max(fnTruncDiv(r.Frame.AreaWidth - 8 * w - 7 * g, 2), r.Frame.LeftMargin);
    const int y = std::max(fnMiddleTop(r, 4 * h + 7 * g + 16), in.AreaTop + 21);
    fnPlaceRowsOfPiles(r, kTableau, 0, 2, 6, x + w + g, y, g, g);
    fnPlaceRow(r, kFoundation, 0, 8, p.X(kTableau, 0) - w - g, p.Y(kTableau, 6) + h + 3 * g, g);
    const int half = fnTruncDiv(g + 16, 2);
    p.Set(kStock, 0, p.X(kFoundation, 3) - half, p.Y(kFoundation, 0) + h + 3 * g + 16);
    p.Set(kStock, 1, p.X(kFoundation, 4) + half, p.Y(kStock, 0));
}

constexpr std::array<TSpecialLayoutEntry, 35> kLayouts {{
    {306, layoutFourRowsOfEight},
    {307, layoutColumnOfThreeUnderFoundations},
    {308, layoutRowOfThreeOverFoundation},
    {309, layoutCrossOfThirtyThree},
    {310, layoutRowWithCaptionRoom},
    {311, layoutPyramidOverThree},
    {312, layoutRingOfSixteenAroundFoundationRow},
    {313, layoutTwoRowsOfFiveAroundThirdPile},
    {314, layoutStockAndFoundationsOverTwelve},
    {315, layoutCrossInsideFoundationSquare},
    {316, layoutFoundationsOverTwoRowsOfTen},
    {317, layoutFiveByFiveBetweenStockAndFoundation},
    {318, layoutFoundationsOverRowOfSix},
    {319, layoutArchOfFoundations},
    {320, layoutFoundationOverThreeRowsOfFive},
    {321, layoutTurnedRingsWithReserves},
    {322, layoutTwoRowsOfSixOverFoundations},
    {323, fnLayoutFiveFoundationsOverFiveTableau},
    {324, fnLayoutTurnedFoundationPairs},
    {325, fnLayoutFoundationsWithStaggeredTableau},
    {326, fnLayoutReservesStockFoundationsAboveEight},
    {327, fnLayoutSixteenFoundationsAboveFive},
    {328, fnLayoutSnakeOfTwentyEight},
    {329, fnLayoutFourAroundFoundationRow},
    {330, fnLayoutRowOfEightOverStockAndThirdPile},
    {331, fnLayoutTwoGridsAroundFoundationColumns},
    {332, fnLayoutPyramidOnItsBase},
    {333, fnLayoutTwoFoundationsOverTwoPiles},
    {334, fnLayoutReserveColumnBesideSevenColumns},
    {335, fnLayoutTableauAndFoundationColumns},
    {336, fnLayoutFourColumnsOverFoundationRow},
    {337, fnLayoutTwoRowsOfFourAroundOnePile},
    {338, fnLayoutColumnOfFiveSlotRows},
    {339, fnLayoutTwoColumnsUnderFoundations},
    {340, fnLayoutSpreadRowUnderFoundations},
}};

} // namespace

std::span<const TSpecialLayoutEntry> fnSpecialLayouts306To340()
{
    return kLayouts;
}
