#include "layouts/special_layouts_211_230.h"

#include "layouts/layout_shapes.h"
#include "layouts/layout_steps.h"

#include <algorithm>
#include <array>

namespace {

constexpr TPileGroup kStock = TPileGroup::Stock;
constexpr TPileGroup kFoundation = TPileGroup::Foundation;
constexpr TPileGroup kTableau = TPileGroup::Tableau;
constexpr TPileGroup kReserve = TPileGroup::Reserve;

// 227 and 230: a grid of four rows with stock over waste at its left and one more pile at its right,
// level with the gap between the first two rows. Foundations from `firstOff` to 3 go off the table.
void placeGridBetweenStockAndPile(
    TLayoutRun& r, int columns, TPileGroup rightGroup, int rightIndex, int firstOff)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int band = fnBandBelow(a.ScreenH, {510, 610});
    const int g = std::array {2, 5, 10}[band];
    const int d = fnTruncDiv(a.H + g, 2);
    const int centred = a.CentreX(columns * a.W + (columns - 1) * g);
    const bool room = centred >= a.W + 76;
    const int x = room ? centred : r.Frame.LeftX + a.W + 26;
    const int k = room ? 50 : 10;
    const int y = std::max(a.CentreY(4 * a.H + 3 * g), a.Top + (band == 0 ? 3 : 10));
    fnPlaceGridAtPitch(r, kTableau, 0, 4, columns, x, y, a.W + g, a.H + g);
    p.Set(kStock, 0, x - a.W - k, y + a.H + g - 11);
    p.Set(kStock, 1, p.X(kStock, 0), y + 2 * a.H + 2 * g + 11);
    p.Set(rightGroup, rightIndex, p.X(kTableau, columns - 1) + a.W + k, p.Y(kTableau, columns) + d);
    for (int i = firstOff; i < 4; ++i)
        fnTakeOffTable(r, kFoundation, i);
}

} // namespace

void fnPlaceFoundationPairsOverTableau(TLayoutRun& r, int perRow)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int g = a.ScreenH < 500 ? 4 : 5;
    const int v = g;
    const int m = 3 * g;
    const int n = r.TableauCount;
    p.Set(
        kStock, 0, std::max(a.CentreX(static_cast<long long>(n) * a.W + (n - 1LL) * g), m + 16), a.Top + 26);
    if (r.StockCount > 1)
        p.Set(kStock, 1, p.X(kStock, 0) + a.W + 16 + g, p.Y(kStock, 0));
    int x = p.X(kStock, 0);
    int y1 = p.Y(kStock, 0);
    if (a.ScreenH < 500) {
        y1 = a.Top + 10;
        x -= m + 12;
        p.SetY(kStock, 0, a.Top + 36);
        p.SetY(kStock, 1, a.Top + 36);
    } else if (a.ScreenH < 610) {
        y1 = a.Top + 10;
        x -= m;
    }
    fnPlaceRow(r, kTableau, 0, n, x, y1 + 2 * a.H + 2 * v, g);
    fnPlaceRow(r, kFoundation, 0, perRow, p.X(kTableau, n - perRow), y1, g);
    for (int i = 0; i < perRow; ++i)
        p.Set(kFoundation, perRow + i, p.X(kFoundation, i), p.Y(kFoundation, i) + a.H + v);
}

// 211: two rows of six foundations over the last six tableau piles.
void fnLayoutSixFoundationPairsOverTableau(TLayoutRun& r)
{
    fnPlaceFoundationPairsOverTableau(r, 6);
}

// 212: a 4 x 4 grid of tableau piles with stock over waste at its left.
void fnLayoutStockBesideFourByFour(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int x = std::max(a.CentreX(4 * a.W + 15), 3 * a.W + 21);
    const int y = std::max(a.CentreYWhole(4 * a.H + 30), a.Top + 10);
    fnPlaceGridAtPitch(r, kTableau, 0, 4, 4, x, y, a.W + 5, a.H + 5);
    p.Set(kStock, 0, x - 2 * a.W, y + a.H - 11);
    p.Set(kStock, 1, p.X(kStock, 0), y + 2 * a.H + 26);
}

// 213: a row of twelve foundations over the tableau row, which starts half a step in.
void fnLayoutTwelveFoundationsOverTableau(TLayoutRun& r)
{
    const TArrangementArea a(r);
    const bool low = a.ScreenH < 500;
    const int g = low ? 4 : 5;
    const int t = low ? 4 : 10;
    const int x = std::max(a.CentreX(12 * a.W + 11 * g), t);
    fnPlaceRow(r, kFoundation, 0, 12, x, a.Top + t, g);
    fnPlaceRow(r, kTableau, 0, r.TableauCount, x + fnTruncDiv(a.W + g, 2), a.Top + t + a.H + g, g);
}

// 214: the stock with tableau piles 0 and 1 under it, the other eight in a row beside it.
void fnLayoutStockAndTwoUnderARow(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const bool low = a.ScreenH < 500;
    const int g = low ? 2 : 4;
    const int u = low ? 10 : 16;
    const int e = low ? 1 : 4;
    int x = std::max(a.CentreX(10 * a.W + 8 * g + u + e + 32), e + 16);
    if (low && r.StockCount == 2 && r.FoundationCount == 8)
        x = 13;
    const int y = a.Top + 36;
    p.Set(kStock, 0, x, y);
    fnPlaceRow(r, kTableau, 2, 8, x + 2 * a.W + g + u, y, g);
    p.Set(kTableau, 0, x, y + a.H + 20);
    p.Set(kTableau, 1, x + a.W + g, y + a.H + 20);
}

// 215: a row of eight foundations over three rows of twelve tableau piles, stock and waste below.
void fnLayoutFoundationsOverThreeRowsOfTwelve(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const bool low = a.ScreenH < 700;
    const int s = low ? 2 : 16;
    const int v = low ? 4 : 10;
    const int b = low ? 4 : 20;
    const int x = std::max(a.CentreX(8 * a.W + 28), 2 * a.W + 13);
    const int y = std::max(a.CentreYWhole(5 * a.H + 5 * v + 37), a.Top + 6);
    fnPlaceRow(r, kFoundation, 0, 8, x, y, 4);
    fnPlaceGridAtPitch(r, kTableau, 0, 3, 12, x - 2 * a.W - 8, y + a.H + s + v, a.W + 4, a.H + v);
    const int quarter = fnTruncDiv(a.W + 4, 4);
    p.Set(kStock, 0, p.X(kFoundation, 3) - quarter, p.Y(kTableau, 24) + a.H + b + 16);
    p.Set(kStock, 1, p.X(kFoundation, 4) + quarter, p.Y(kStock, 0));
}

// 216: a row of ten tableau piles between two columns of four foundations, the stock under the left
// column.
void fnLayoutFoundationColumnsAroundTen(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int v = a.ScreenH < 700 ? 4 : 10;
    const int x = std::max(a.CentreX(12 * a.W + 60), 21);
    fnPlaceColumn(r, kFoundation, 0, 4, x, a.Top + 6, v);
    fnPlaceColumn(r, kFoundation, 4, 4, x + 11 * a.W + 60, a.Top + 6, v);
    fnPlaceRow(r, kTableau, 0, 10, x + a.W + 12, a.Top + 6, 4);
    p.Set(kStock, 0, x, p.Y(kFoundation, 3) + a.H + 26);
}

// 217: thirteen foundations in an oval, stock and waste with two reserves under them at its right.
void fnLayoutOvalOfThirteen(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const bool low = a.ScreenH < 700;
    const int v = low ? 8 : 16;
    const int g = low ? 12 : 18;
    const int s = low ? fnTruncDiv(a.H, 4) : fnTruncDiv(a.H, 3);
    const int b = low ? fnTruncDiv(3 * a.H, 5) : fnTruncDiv(3 * a.H, 4);
    const int h = fnTrunc(TRational(a.H) / fnDecimal("1.3"));
    const int x0 = std::max(a.CentreX(7 * a.W + 8 * g), 15);
    const int y0 = std::max(a.CentreYWhole(5 * a.H + 4 * v + 5), a.Top + 6);
    // Column and Y of each foundation, from the top of the oval round.
    struct TSpot {
        int Column;
        int Y;
    };
    const TSpot spots[] = {{4, 2 * s}, {3, s}, {2, 0}, {1, s}, {0, h + s}, {1, h + b + s}, {2, h + b + 2 * s},
        {3, h + b + 3 * s}, {4, h + 2 * b + 3 * s}, {3, h + 3 * b + 3 * s}, {2, h + 3 * b + 4 * s},
        {1, h + 3 * b + 3 * s}, {0, h + 3 * b + 2 * s}};
    for (int i = 0; i < 13; ++i)
        p.Set(kFoundation, i, x0 + spots[i].Column * (a.W + g), y0 + spots[i].Y);
    p.Set(kStock, 0, x0 + 5 * a.W + 8 * g, y0 + h + b + 2 * s - fnTruncDiv(a.H + 2 * v, 2));
    p.Set(kStock, 1, p.X(kStock, 0) + a.W + g, p.Y(kStock, 0));
    p.Set(kReserve, 0, p.X(kStock, 0), p.Y(kStock, 0) + a.H + 2 * v);
    p.Set(kReserve, 1, p.X(kStock, 1), p.Y(kReserve, 0));
}

// 218: an arch of five tableau piles over a column and a row, with the foundations in two columns at
// the right and stock, waste and three reserves at the left.
void fnLayoutArchWithColumns(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const bool low = a.ScreenH < 700;
    const int g = low ? 4 : 10;
    const int rise = low ? fnTruncDiv(a.H, 5) : fnTruncDiv(a.H, 4);
    const int d = fnTruncDiv(a.W + g, 2);
    const int x0 = std::max(a.CentreX(9 * a.W + 19 * g + 16), 22);
    const int y0 = std::max(a.CentreYWhole(4 * a.H + 3 * g + 2 * rise), a.Top + 2 * rise + 5);
    p.Set(kStock, 0, x0 - 3, y0);
    p.Set(kStock, 1, x0 + a.W + 16, y0);
    const int arch[] = {0, 1, 2, 1, 0};
    for (int i = 0; i < 5; ++i)
        p.Set(kTableau, i, x0 + 2 * a.W + 7 * g + 16 + i * (a.W + g), y0 - arch[i] * rise);
    fnPlaceColumn(r, kTableau, 5, 3, p.X(kTableau, 0) + d, y0 + a.H + g, g);
    fnPlaceRow(r, kTableau, 8, 3, p.X(kTableau, 7) + a.W + g, p.Y(kTableau, 7), g);
    fnPlaceLine(r, kTableau, 11, 2, p.X(kTableau, 10), p.Y(kTableau, 10) - a.H - g, 0, -(a.H + g));
    p.Set(kStock, 2, p.X(kTableau, 2), y0 + a.H + d + g);
    fnPlaceColumn(r, kFoundation, 0, 4, p.X(kTableau, 4) + a.W + 7 * g, y0, g);
    fnPlaceColumn(r, kFoundation, 4, 4, p.X(kFoundation, 0) + a.W + g, y0, g);
    p.Set(kReserve, 0, p.X(kStock, 0) + fnTruncDiv(a.W + 19, 2), y0 + a.H + fnTruncDiv(a.H, 3) + g);
    p.Set(kReserve, 1, p.X(kReserve, 0) - d, p.Y(kReserve, 0) + a.H + g);
    p.Set(kReserve, 2, p.X(kReserve, 0) + d, p.Y(kReserve, 1));
}

// 219: three rows of three tableau piles at fixed distances across the area (the middle row shifted
// left by a fan step), two rows of foundations and a reserve under them.
void fnLayoutThreeRowsAtThirds(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const bool low = a.ScreenH < 700;
    const int v = low ? 3 : 10;
    const int b = low ? 3 : 20;
    const int g = low ? 4 : 10;
    const int d = low ? fnTruncDiv(a.H + 3, 3) : fnTruncDiv(a.H + 10, 2);
    const int y0 = std::max(a.CentreYWhole(5 * a.H + 3 * v + b), a.Top + 5);
    const int t = fnTruncDiv(a.Width, 3);
    const int f = r.In.FanStepX;
    const int columns[] = {25, t, 2 * t - 25};
    for (int i = 0; i < 3; ++i) {
        p.Set(kTableau, i, columns[i], y0);
        p.Set(kTableau, 3 + i, columns[i] - f, y0 + a.H + v);
        p.Set(kTableau, 6 + i, columns[i], y0 + 2 * a.H + 2 * v);
    }
    fnPlaceRow(r, kFoundation, 0, 4, p.X(kTableau, 5) - a.W, p.Y(kTableau, 6) + a.H + b, g);
    fnPlaceRow(r, kFoundation, 4, 4, p.X(kFoundation, 0), p.Y(kFoundation, 0) + a.H + v, g);
    p.Set(kReserve, 0, p.X(kTableau, 3), p.Y(kFoundation, 0) + d);
}

// 220: seven tableau piles in a cross (one, five, one) inside a frame of eight foundations, stock and
// waste at the left.
void fnLayoutCrossInFoundationFrame(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int x0 = std::max(a.CentreX(5 * a.W + 20), a.W + 76);
    const int y0 = std::max(a.CentreY(3 * a.H + 32), r.Frame.RowBand1);
    p.Set(kTableau, 0, x0 + 2 * a.W + 10, y0);
    fnPlaceRow(r, kTableau, 1, 5, x0, y0 + a.H + 8, 5);
    p.Set(kTableau, 6, p.X(kTableau, 0), y0 + 2 * a.H + 16);
    const int columns[] = {x0 - 15, x0 + a.W - 10, x0 + 3 * a.W + 30, x0 + 4 * a.W + 35};
    for (int i = 0; i < 4; ++i) {
        p.Set(kFoundation, i, columns[i], y0 - 15);
        p.Set(kFoundation, 4 + i, columns[i], y0 + 2 * a.H + 31);
    }
    p.Set(kStock, 0, x0 - a.W - 50, y0 + a.H - fnTruncDiv(a.H, 2) - 8);
    p.Set(kStock, 1, p.X(kStock, 0), y0 + 2 * a.H - fnTruncDiv(a.H, 2) + 24);
}

// 221: a row of eight tableau piles at the top; stock, waste and four reserves on the bottom band.
void fnLayoutEightOverBottomBand(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int x0 = std::max(a.CentreX(8 * a.W + 70), 20);
    const int bottom = r.Frame.BottomBand;
    fnPlaceRow(r, kTableau, 0, 8, x0, a.Top + 16, 10);
    p.Set(kStock, 0, x0 + fnTruncDiv(2 * a.W - 42, 2), bottom);
    p.Set(kStock, 1, p.X(kStock, 0) + a.W + 26, bottom);
    fnPlaceRow(r, kReserve, 0, 4, p.X(kStock, 0) + 2 * a.W + 82, bottom, 10);
}

// 222: eight foundations over five tableau piles, reserves under the tableau on the bottom band and
// the stock at the left.
void fnLayoutFoundationsOverFiveWithReserves(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int g = a.FormH < 650 ? 5 : 10;
    const int x = std::max(a.CentreX(8 * a.W + 7 * g), a.W);
    fnPlaceRow(r, kFoundation, 0, 8, x, a.Top + 7, g);
    fnPlaceRow(r, kTableau, 0, 5, p.X(kFoundation, 1) + fnTruncDiv(a.W + g, 2), a.Top + a.H + g + 7, g);
    const int reserveY = r.Frame.BottomBand + (a.FormH < 500 ? fnTruncDiv(a.H, 2) : 0);
    for (int i = 0; i < 5; ++i)
        p.Set(kReserve, i, p.X(kTableau, i), reserveY);
    p.Set(kStock, 0, x - fnTruncDiv(a.W, 2), p.Y(kTableau, 0) + fnTruncDiv(a.H, 2));
}

// 223: up to eighteen tableau piles wide enough for a horizontal fan, in rows of five; the fifth
// group's pile under the last one only when the game has all eighteen.
void fnLayoutFanGridOfFifteen(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int c = std::max(fnTrunc(fnDecimal("1.8") * a.W), a.W + 4 * r.In.FanStepX);
    const int v = a.ScreenH < 500 ? 5 : a.ScreenH < 700 ? 17 : fnTruncDiv(a.H, 3);
    const int x = std::max(a.CentreX(5LL * c), 16);
    const int y = std::max(a.CentreY(4 * a.H + 3 * v), a.Top + 5);
    fnPlaceGridAtPitch(r, kTableau, 0, 3, 5, x, y, c, a.H + v);
    for (int i = 15; i <= 17 && i < r.TableauCount; ++i)
        p.Set(kTableau, i, p.X(kTableau, i - 5), p.Y(kTableau, 10) + a.H + v);
    p.Set(kStock, 2, p.X(kTableau, 14), p.Y(kTableau, 17) + (v < 17 ? 17 - v : 0));
}

// 224: a row of eight foundations over a 4 x 8 grid, the stock at the left and four reserves at the
// right.
void fnLayoutFoundationsOverFourByEight(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int g = a.FormH < 650 ? 4 : 7;
    const int m = a.FormH < 500 ? 2 : 4;
    const int e = m * g;
    const int y0 = std::max(a.CentreY(5 * a.H + 4 * g), a.Top + 5);
    const int x0 = std::max(a.CentreX(10 * a.W + (2 * m + 7) * g), 21);
    fnPlaceRow(r, kFoundation, 0, 8, x0 + a.W + e, y0, g);
    fnPlaceGridAtPitch(r, kTableau, 0, 4, 8, p.X(kFoundation, 0), y0 + a.H + g, a.W + g, a.H + g);
    p.Set(kStock, 0, x0, p.Y(kTableau, 8));
    fnPlaceColumn(r, kReserve, 0, 4, p.X(kFoundation, 7) + a.W + e, y0 + a.H + g, g);
}

// 225: two 4 x 4 grids of tableau piles with a 4 x 2 block of foundations between them, stock and
// waste below.
void fnLayoutFoundationsBetweenTwoGrids(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int band = fnBandBelow(a.FormH, {500, 650});
    const int g = std::array {3, 4, 7}[band];
    const int u = std::array {6, 15, 21}[band];
    const int y0 = std::max(a.CentreYWhole(5 * a.H + 4 * g), a.Top + 5);
    const int x0 = std::max(a.CentreX(10 * a.W + 7 * g + 2 * u), 10);
    const int dx = a.W + g;
    const int dy = a.H + g;
    fnPlaceGridAtPitch(r, kTableau, 0, 4, 4, x0, y0, dx, dy);
    fnPlaceGridAtPitch(r, kFoundation, 0, 4, 2, p.X(kTableau, 3) + a.W + u, y0, dx, dy);
    fnPlaceGridAtPitch(r, kTableau, 16, 4, 4, p.X(kFoundation, 1) + a.W + u, y0, dx, dy);
    p.Set(kStock, 0, p.X(kTableau, 1) - 12, p.Y(kTableau, 12) + a.H + g + 16);
    p.Set(kStock, 1, p.X(kTableau, 1) + a.W + 12, p.Y(kStock, 0));
}

// 226: a row of eight foundations with the waste at its left and the tableau row centred under it.
void fnLayoutTableauCentredUnderFoundations(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int band = fnBandBelow(a.ScreenH, {510, 610});
    const int t = std::array {5, 8, 15}[band];
    const int g = std::array {5, 8, 10}[band];
    const int k = std::array {15, 24, 40}[band];
    const int x = std::max(a.CentreX(8 * a.W + 7 * g), a.W + k + 26);
    fnPlaceRow(r, kFoundation, 0, 8, x, a.Top + t + 16, g);
    p.Set(kStock, 1, x - a.W - k, p.Y(kFoundation, 0));
    const int shift = fnTruncDiv(r.FoundationCount - r.TableauCount, 2);
    for (int i = 0; i < r.TableauCount; ++i)
        p.Set(kTableau, i, p.X(kFoundation, shift + i), p.Y(kFoundation, 1) + a.H + g);
}

// 227: a 4 x 4 grid with stock over waste at its left and the fifth group's pile at its right; the
// four foundations go off the table.
void fnLayoutFourColumnGrid(TLayoutRun& r)
{
    placeGridBetweenStockAndPile(r, 4, kStock, 2, 0);
}

// 228: stock, waste, six tableau piles and the fifth group's pile in one row.
void fnLayoutStockWasteSixAndFifth(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const int g = std::array {3, 7, 10}[fnBandBelow(a.ScreenH, {510, 610})];
    const int y = a.Top + 36;
    p.Set(kStock, 0, std::max(a.CentreX(9 * a.W + 12 * g + 32), 31), y);
    p.Set(kStock, 1, p.X(kStock, 0) + a.W + g + 16, y);
    fnPlaceRow(r, kTableau, 0, 6, p.X(kStock, 1) + a.W + 3 * g, y, g);
    p.Set(kStock, 2, p.X(kTableau, 5) + a.W + 3 * g + 16, y);
}

// 229: a staircase of eleven tableau piles falling to the left from pile 0, whose cards lie side by
// side; the stock over the waste at the left and the fifth group's pile mirrored at the right. Pile 0
// moves right in steps of 3 until the staircase and the stock clear the left edge.
void fnLayoutStaircase(TLayoutRun& r)
{
    const TArrangementArea a(r);
    TPilePositions& p = r.Pos;
    const bool low = a.ScreenH < 500;
    const int v = low ? -1 : -4;
    const int s = r.In.RowCardGap;
    const int d = fnTruncDiv(a.W + s, 2);
    const int q = fnTrunc(TRational(a.H) / fnDecimal("2.5"));
    const int stockY = std::max(a.CentreY(a.H + 9LL * q - 10LL * v), a.Top + 21);
    const long long cards = r.Param(Rule::TableauDealCount);
    long long x0 = low ? a.CentreX(a.W) : a.CentreX(cards * a.W + (cards - 1) * s);
    // Pile 10 stands 10 half steps left of pile 0: move straight to the first X that clears 10 (the
    // passes of 3 would get there one by one), then pass on until the stock clears too.
    if (x0 - 10LL * d < 10)
        x0 += 3 * ((10LL * d + 10 - x0 + 2) / 3);
    const auto stockX = [&](long long x) {
        return low ? fnTruncDiv(x - 8LL * d - a.W + 50, 2) : fnTruncDiv(x - 7LL * d - a.W, 2);
    };
    while (stockX(x0) < 21)
        x0 += 3;
    const int sx = stockX(x0);
    p.Set(kStock, 0, sx, stockY);
    p.Set(kStock, 1, sx, stockY + a.H + 26);
    p.Set(kStock, 2, 2 * x0 - sx, stockY);
    fnPlaceLine(r, kTableau, 0, 11, static_cast<int>(x0), stockY, -d, q - v);
}

// 230: a 4 x 5 grid with stock over waste at its left and foundation 0 at its right; the other three
// foundations go off the table.
void fnLayoutFiveColumnGrid(TLayoutRun& r)
{
    placeGridBetweenStockAndPile(r, 5, kFoundation, 0, 1);
}
