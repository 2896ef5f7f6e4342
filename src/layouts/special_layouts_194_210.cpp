#include "layouts/layout_shapes.h"
#include "layouts/layout_steps.h"
#include "layouts/special_layout_table.h"
#include "layouts/special_layouts_211_230.h"

#include <algorithm>
#include <array>

namespace {

constexpr TPileGroup kStock = TPileGroup::Stock;
constexpr TPileGroup kFoundation = TPileGroup::Foundation;
constexpr TPileGroup kTableau = TPileGroup::Tableau;
constexpr TPileGroup kReserve = TPileGroup::Reserve;

// 194: stock and waste left of a block of four foundations (one over the right two of a row of three)
// with the four tableau piles below it.
void layoutStockBesideFoundationSteps(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const bool low = a.ScreenH < 500;
    const int g = low ? 20 : 30;
    const int v = 16;
    const int u = low ? 16 : 32;
    const int x1 = std::max(a.CentreX(3 * a.W + 2 * g), r.Frame.LeftMargin + a.W + 2 * g + 16);
    const int y0 = std::max(a.CentreY(4 * a.H + 4 * v), a.Top + 15);
    const int y1 = y0 + a.H + v;
    fnPlaceLine(r, kFoundation, 1, 3, x1, y1, a.W + g, 0);
    p.Set(kFoundation, 0, p.X(kFoundation, 2), y0);
    p.Set(kStock, 0, x1 - a.W - 2 * g, y0);
    p.Set(kStock, 1, p.X(kStock, 0), y1);
    p.Set(kTableau, 0, p.X(kFoundation, 0), p.Y(kFoundation, 2) + a.H + u);
    for (int i = 1; i < 4; ++i)
        p.Set(kTableau, i, p.X(kFoundation, i), p.Y(kTableau, 0) + a.H + v);
}

// 195 and 197: the stock over a row of tableau piles, with one more stock-group pile beside it.
void placeStockOverTableauRow(TLayoutRun& r, int blockCards, int besideIndex, int besideGap)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int g = a.ScreenH < 500 ? 10 : 17;
    const int x = std::max(a.CentreX(blockCards * a.W + (blockCards - 1) * g), 17);
    p.Set(kStock, 0, x, a.Top + 26);
    p.Set(kStock, besideIndex, x + a.W + besideGap, a.Top + 26);
    fnPlaceRow(r, kTableau, 0, r.TableauCount, x, a.Top + 26 + a.H + g, g);
}

// 195: the fifth group's pile beside the stock.
void layoutStockAndFifthOverNine(TLayoutRun& r)
{
    placeStockOverTableauRow(r, 9, 2, 31);
}

// 197: the waste beside the stock.
void layoutStockAndWasteOverSeven(TLayoutRun& r)
{
    placeStockOverTableauRow(r, 7, 1, 17);
}

// 196: the stock left of a row of four foundations, the tableau in rows of four, five and four below.
void layoutFoundationRowOverThirteen(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const bool low = a.ScreenH < 500;
    const int g = low ? 6 : 15;
    const int u = low ? 12 : 25;
    const int x = std::max(a.CentreX(4 * a.W + 3 * g), 2 * a.W + g + 19);
    const int y = std::max(a.CentreY(4 * a.H + u + 2 * g), a.Top + 19);
    fnPlaceRow(r, kFoundation, 0, 4, x, y, g);
    p.Set(kStock, 0, x - 2 * a.W - g, y);
    for (int i = 0; i < 4; ++i)
        p.Set(kTableau, i, p.X(kFoundation, i), y + a.H + u);
    fnPlaceRow(r, kTableau, 4, 5, p.X(kTableau, 0) - fnTruncDiv(a.W + g, 2), p.Y(kTableau, 0) + a.H + g, g);
    for (int i = 0; i < 4; ++i)
        p.Set(kTableau, 9 + i, p.X(kTableau, i), p.Y(kTableau, 4) + a.H + g);
}

// 198: stock and waste, three tableau piles and the fifth group's pile in one row.
void layoutStockWasteThreeAndFifth(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int g = a.ScreenH < 500 ? 10 : 17;
    const int y = a.Top + 36;
    p.Set(kStock, 0, std::max(a.CentreX(6 * a.W + 10 * g + 21), 17), y);
    p.Set(kStock, 1, p.X(kStock, 0) + a.W + 21, y);
    fnPlaceRow(r, kTableau, 0, 3, p.X(kStock, 1) + a.W + 4 * g, y, g);
    p.Set(kStock, 2, p.X(kTableau, 2) + a.W + 4 * g, y);
}

// 199: a ring of fourteen tableau piles with a foundation in each corner around a 3 x 4 grid of
// twelve more; stock and waste left of the ring.
void layoutRingAroundGrid(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int band = fnBandBelow(a.ScreenH, {500, 620});
    const int s = std::array {2, 3, 5}[band];
    const int b = std::array {4, 6, 20}[band];
    const int x0 = std::max(a.CentreX(7 * a.W + 3 * s + 5 * b), 21);
    const int y0 = std::max(a.CentreY(5 * a.H + 2 * s + 3 * b), a.Top + 3);
    p.Set(kFoundation, 0, x0 + a.W + 2 * b, y0);
    fnPlaceRow(r, kTableau, 0, 4, p.X(kFoundation, 0) + a.W + b, y0, s);
    p.Set(kFoundation, 1, p.X(kTableau, 3) + a.W + b, y0);
    fnPlaceColumn(r, kTableau, 4, 3, p.X(kFoundation, 1), p.Y(kFoundation, 1) + a.H + b, s);
    p.Set(kFoundation, 2, p.X(kFoundation, 1), p.Y(kTableau, 6) + a.H + b);
    for (int i = 0; i < 4; ++i)
        p.Set(kTableau, 7 + i, p.X(kTableau, 3 - i), p.Y(kFoundation, 2));
    p.Set(kFoundation, 3, p.X(kFoundation, 0), p.Y(kFoundation, 2));
    for (int i = 0; i < 3; ++i)
        p.Set(kTableau, 11 + i, p.X(kFoundation, 0), p.Y(kTableau, 6 - i));
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 4; ++i)
            p.Set(kTableau, 14 + 4 * j + i, p.X(kTableau, i), p.Y(kTableau, 4 + j));
    }
    const int middle = p.Y(kTableau, 12) + fnTruncDiv(a.H, 2);
    p.Set(kStock, 0, x0, middle - a.H - 16);
    p.Set(kStock, 1, x0, middle + 16);
}

// 200: stock over waste left of a row of four foundations; no tableau.
void layoutStockBesideFourFoundations(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int g = a.ScreenH < 500 ? 10 : 17;
    const int y0 = std::max(a.CentreY(2 * a.H + 21), a.Top + 10);
    p.Set(kStock, 0, std::max(a.CentreX(5 * a.W + 7 * g + 21), 26), y0);
    p.Set(kStock, 1, p.X(kStock, 0), y0 + a.H + 21);
    fnPlaceRow(r, kFoundation, 0, 4, p.X(kStock, 0) + a.W + 4 * g, y0, g);
}

// 201: stock over waste left of eight foundations, four tableau piles under the middle ones.
void layoutEightFoundationsOverFour(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int g = a.ScreenH < 500 ? 5 : 10;
    const int y0 = std::max(a.CentreY(4 * a.H + 2 * g + 21), a.Top + 26);
    const int x = std::max(a.CentreX(8 * a.W + 7 * g), a.W + 4 * g + 21);
    fnPlaceRow(r, kFoundation, 0, 8, x, y0, g);
    p.Set(kStock, 0, x - a.W - 4 * g, y0);
    p.Set(kStock, 1, p.X(kStock, 0), y0 + a.H + 21);
    for (int i = 0; i < 4; ++i)
        p.Set(kTableau, i, p.X(kFoundation, i + 2), y0 + 2 * a.H + 21);
}

// 202: eight columns of a foundation over a tableau pile, with the reserves on the bottom band.
void layoutEightColumnsWithReserves(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int g = a.FormH < 500 ? 5 : 8;
    const int x = std::max(a.CentreX(8 * a.W + 7 * g), a.W + 2 * g + 40);
    fnPlaceRow(r, kFoundation, 0, 8, x, a.Top + 19, g);
    p.Set(kStock, 0, x - a.W - 2 * g - 16, a.Top + 19);
    p.Set(kStock, 1, p.X(kStock, 0), a.Top + a.H + 38);
    for (int i = 0; i < 8; ++i) {
        p.Set(kTableau, i, p.X(kFoundation, i), a.Top + a.H + 38);
        p.Set(kReserve, i, p.X(kFoundation, i), r.Frame.BottomBand);
    }
}

// 203: four tableau piles laid out as rows of card slots, the stock under them and the foundations in
// card slots 5, 7, 8 and 9 of a fifth row.
void layoutSlotRowsOverFoundations(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int gap = a.ScreenH < 500 ? 4 : 10;
    const int slot = r.In.SlotGap;
    const int x = std::max(a.CentreX(10 * a.W + 9 * slot), 26);
    p.Set(kTableau, 0, x, std::max(a.CentreYWhole(5 * a.H + 3 * gap + 16), a.Top + 10));
    fnPlaceColumn(r, kTableau, 1, 3, p.X(kTableau, 0), p.Y(kTableau, 0) + a.H + gap, gap);
    p.Set(kStock, 0, p.X(kTableau, 0), p.Y(kTableau, 3) + a.H + 17);
    const int slots[] = {5, 7, 8, 9};
    for (int i = 0; i < 4; ++i)
        p.Set(kFoundation, i, p.X(kTableau, 0) + slots[i] * (a.W + slot), p.Y(kStock, 0));
}

// 204: a pyramid of 25 between two rows of four foundations, stock and waste at the left.
void layoutPyramidOfTwentyFive(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int g = a.ScreenH < 500 ? 2 : 4;
    const int x0 = std::max(a.CentreX(10 * a.W + 8 * g), 21);
    const int y0 = std::max(a.CentreYWhole(5 * a.H + 4 * g), a.Top + 5);
    fnPlaceRow(r, kFoundation, 0, 4, x0, y0, g);
    fnPlaceRow(r, kFoundation, 4, 4, x0 + 6 * a.W + 5 * g, y0, g);
    const int apex = x0 + fnTrunc(fnDecimal("1.5") * a.W) + 3 * a.W + 4 * g;
    for (int j = 0; j < 5; ++j)
        fnPlaceRow(r, kTableau, j * j, 2 * j + 1, apex - j * (a.W + g), y0 + j * (a.H + g), g);
    // The stock stands 16 in from the left, less on cards so small that the waste under it would
    // reach the first pile of the pyramid's fourth row.
    const int inset = std::min(16, fnTrunc(fnDecimal("1.5") * a.W) - a.W + g);
    p.Set(kStock, 0, x0 + inset, y0 + 2 * a.H - fnTruncDiv(a.H, 2) + 2 * g - 10);
    p.Set(kStock, 1, p.X(kStock, 0), p.Y(kStock, 0) + a.H + 18);
}

// 205: a diamond of 21 tableau piles with the stock at its left and the fifth group's pile at its right.
void layoutDiamondOfTwentyOne(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int g = a.ScreenH < 500 ? 2 : 4;
    const int x0 = std::max(a.CentreX(7 * a.W + 6 * g + 100), 21);
    const int y0 = std::max(a.CentreYWhole(5 * a.H + 4 * g), a.Top + 3);
    fnPlaceRow(r, kTableau, 0, 3, x0 + 2 * a.W + g + 50, y0, g);
    for (int j = 1; j <= 3; ++j)
        fnPlaceRow(r, kTableau, 3 + 5 * (j - 1), 5, x0 + a.W + 50, y0 + j * (a.H + g), g);
    fnPlaceRow(r, kTableau, 18, 3, p.X(kTableau, 0), y0 + 4 * a.H + 4 * g, g);
    p.Set(kStock, 0, x0, y0 + 2 * a.H + g);
    p.Set(kStock, 2, x0 + 6 * a.W + 4 * g + 100, p.Y(kStock, 0));
}

// 206: two rows of four reserves and four foundations over a row of ten tableau piles.
void layoutReservesAndFoundationsOverTen(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int g = a.ScreenH < 500 ? 5 : 8;
    const int k = fnTruncDiv(a.W, 4);
    const int x0 = std::max(a.CentreX(10 * a.W + 9 * g), 5);
    const int rows[] = {a.Top + 5, a.Top + a.H + 9};
    for (int j = 0; j < 2; ++j) {
        fnPlaceLine(r, kReserve, 4 * j, 4, x0, rows[j], a.W + k, 0);
        // The foundations of a row run leftwards from the last one.
        for (int i = 0; i < 4; ++i)
            p.Set(kFoundation, 4 * j + 3 - i, x0 + 9 * a.W + 9 * g - i * (a.W + k), rows[j]);
    }
    fnPlaceRow(r, kTableau, 0, 10, x0, a.Top + 2 * a.H + 13, g);
}

// 207: stock (and waste) with a row of eight foundations on the first band, the tableau row on the
// second; the gaps follow the pile counts.
void layoutStockFoundationsOverTableau(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int band = fnBandBelow(a.ScreenH, {500, 700, 800});
    const int stocks = r.StockCount;
    const int g = std::array {2, 4, 6, 8}[band];
    const int v = r.TableauCount <= 8 ? std::array {4, 8, 10, 12}[band] : std::array {3, 6, 8, 10}[band];
    const int u = std::array {4, 12, 22, 24}[band] * (stocks == 1 ? 2 : 1);
    int e = 1;
    const int y = r.Frame.RowBand1;
    int x = std::max(a.CentreX((stocks + 8LL) * a.W + 7 * g + u + e + 16LL * stocks), e + 16);
    if (a.ScreenH < 500 && stocks == 2 && r.FoundationCount == 8) {
        x = 13;
        e = 0;
    }
    p.Set(kStock, 0, x, y);
    if (stocks == 2) {
        p.Set(kStock, 1, x + a.W + 16 + e, y);
        p.Set(kFoundation, 0, p.X(kStock, 1) + a.W + u, y);
    } else {
        p.Set(kFoundation, 0, x + a.W + u, y);
        if (!r.StockInUse())
            p.Set(kStock, 1, x, y);
    }
    fnPlaceRow(r, kFoundation, 0, 8, p.X(kFoundation, 0), y, g);
    const int n = r.TableauCount;
    const int tx = std::max(a.CentreX(static_cast<long long>(n) * a.W + (n - 1LL) * g), r.Frame.LeftMargin);
    fnPlaceRow(r, kTableau, 0, n, tx, r.Frame.RowBand2, v);
}

// 208: two columns of four tableau piles around three reserves, two rows of foundations at the right
// with stock and waste under them.
void layoutColumnsAroundReserves(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int g = a.ScreenH < 500 ? 4 : 6;
    const int y0 = a.Top + (a.ScreenH < 650 ? 5 : 20);
    const int x0 = std::max(a.CentreX(8 * a.W + 16 * g), 10);
    fnPlaceColumn(r, kTableau, 0, 4, x0, y0, g);
    fnPlaceColumn(r, kTableau, 4, 4, x0 + 3 * a.W + 6 * g, y0, g);
    p.Set(kReserve, 0, x0 + a.W + 2 * g, y0);
    p.Set(kReserve, 1, x0 + 2 * a.W + 4 * g, y0);
    p.Set(kReserve, 2, p.X(kReserve, 0) + fnTruncDiv(a.W + 2 * g, 2),
        y0 + a.H + 9 * r.In.FanStepY + fnTruncDiv(a.H, 5));
    fnPlaceRow(r, kFoundation, 0, 4, x0 + 4 * a.W + 13 * g, y0, g);
    fnPlaceRow(r, kFoundation, 4, 4, p.X(kFoundation, 0), y0 + a.H + g, g);
    p.Set(kStock, 0, p.X(kFoundation, 1) - 15, p.Y(kFoundation, 4) + a.H + 40);
    p.Set(kStock, 1, p.X(kFoundation, 2) + 15, p.Y(kStock, 0));
}

// 209: two rows of six reserves and six foundations over a row of twelve tableau piles.
void layoutTwelveReservesAndFoundations(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int band = fnBandBelow(a.ScreenH, {500, 650});
    const int k = std::array {4, 4, 7}[band];
    const int g = std::array {4, 6, 9}[band];
    const int c = std::array {4, 4, 5}[band];
    const int t = std::array {4, 4, 10}[band];
    const int x0 = std::max(a.CentreX(12 * a.W + 11 * g), 2);
    const int rows[] = {a.Top + t, a.Top + t + a.H + g};
    for (int j = 0; j < 2; ++j) {
        fnPlaceLine(r, kReserve, 6 * j, 6, x0, rows[j], a.W + k, 0);
        for (int i = 0; i < 6; ++i)
            p.Set(kFoundation, 6 * j + 5 - i, x0 + 11 * a.W + 11 * g - i * (a.W + k), rows[j]);
    }
    fnPlaceRow(r, kTableau, 0, 12, x0, a.Top + t + 2 * a.H + g + c, g);
}

// 210: rows of four and six tableau piles with one more at their left and the fifth group's pile at
// their right; the stock under them.
void layoutFourOverSixWithSides(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const bool low = a.FormH < 650;
    const int g = low ? 2 : 9;
    const int u = low ? 10 : 35;
    const int y0 = a.Top + (low ? 5 : 15);
    const int x0 = std::max(a.CentreX(8 * a.W + fnTrunc(fnDecimal("2.5") * a.W) + 7 * g), 60);
    fnPlaceRow(r, kTableau, 0, 4, x0 + 2 * a.W + g, y0, g);
    fnPlaceRow(r, kTableau, 4, 6, p.X(kTableau, 0), y0 + a.H + u, g);
    p.Set(kTableau, 10, x0, y0 + fnTruncDiv(a.H + u, 2));
    p.Set(kStock, 0, p.X(kTableau, 0), p.Y(kTableau, 4) + a.H + (low ? 18 : 2 * u));
    p.Set(kStock, 2, p.X(kTableau, 9) + a.W + fnTruncDiv(a.W, 2), p.Y(kTableau, 10));
}

constexpr std::array<TSpecialLayoutEntry, 37> kLayouts {{
    {194, layoutStockBesideFoundationSteps},
    {195, layoutStockAndFifthOverNine},
    {196, layoutFoundationRowOverThirteen},
    {197, layoutStockAndWasteOverSeven},
    {198, layoutStockWasteThreeAndFifth},
    {199, layoutRingAroundGrid},
    {200, layoutStockBesideFourFoundations},
    {201, layoutEightFoundationsOverFour},
    {202, layoutEightColumnsWithReserves},
    {203, layoutSlotRowsOverFoundations},
    {204, layoutPyramidOfTwentyFive},
    {205, layoutDiamondOfTwentyOne},
    {206, layoutReservesAndFoundationsOverTen},
    {207, layoutStockFoundationsOverTableau},
    {208, layoutColumnsAroundReserves},
    {209, layoutTwelveReservesAndFoundations},
    {210, layoutFourOverSixWithSides},
    {211, fnLayoutSixFoundationPairsOverTableau},
    {212, fnLayoutStockBesideFourByFour},
    {213, fnLayoutTwelveFoundationsOverTableau},
    {214, fnLayoutStockAndTwoUnderARow},
    {215, fnLayoutFoundationsOverThreeRowsOfTwelve},
    {216, fnLayoutFoundationColumnsAroundTen},
    {217, fnLayoutOvalOfThirteen},
    {218, fnLayoutArchWithColumns},
    {219, fnLayoutThreeRowsAtThirds},
    {220, fnLayoutCrossInFoundationFrame},
    {221, fnLayoutEightOverBottomBand},
    {222, fnLayoutFoundationsOverFiveWithReserves},
    {223, fnLayoutFanGridOfFifteen},
    {224, fnLayoutFoundationsOverFourByEight},
    {225, fnLayoutFoundationsBetweenTwoGrids},
    {226, fnLayoutTableauCentredUnderFoundations},
    {227, fnLayoutFourColumnGrid},
    {228, fnLayoutStockWasteSixAndFifth},
    {229, fnLayoutStaircase},
    {230, fnLayoutFiveColumnGrid},
}};

} // namespace

std::span<const TSpecialLayoutEntry> fnSpecialLayouts194To230()
{
    return kLayouts;
}
