#include "layouts/special_layouts_051_065.h"

#include "layouts/exact_arithmetic.h"
#include "layouts/layout_steps.h"
#include "layouts/special_layout_shapes.h"

#include <algorithm>
#include <array>

namespace {

constexpr TPileGroup kStock = TPileGroup::Stock;
constexpr TPileGroup kFoundation = TPileGroup::Foundation;
constexpr TPileGroup kTableau = TPileGroup::Tableau;
constexpr TPileGroup kReserve = TPileGroup::Reserve;

// The range of a pile coordinate.
constexpr long long kMinimumCoordinate = -32768;
constexpr long long kMaximumCoordinate = 32767;

bool lowForm(const TLayoutRun& r)
{
    return r.In.FormHeight < 500;
}

} // namespace

// 051: a 4 x 4 grid centred in the play area, the stock left of it and the third pile right of it,
// both between the second and third rows.
void fnLayoutGridOfSixteen(TLayoutRun& r)
{
    const TLayoutFrame& f = r.Frame;
    const int w = r.W();
    const int h = r.H();
    int x0 = fnCentredLeft(r, 4 * w + 40);
    const int room = fnShrinkSideRoom(r, x0, 10, f.LeftMargin, f.LeftX);
    const int y0 = std::max(fnCentredTop(r, 4 * h + 30), f.RowBand1);
    fnPlaceGrid(r, kTableau, 0, 4, 4, x0, y0, 10, 10);
    r.Pos.Set(kStock, 0, r.Pos.X(kTableau, 4) - w - room, r.Pos.Y(kTableau, 4) + fnTruncDiv(h + 10, 2));
    r.Pos.Set(kStock, 2, r.Pos.X(kTableau, 3) + w + room, r.Pos.Y(kStock, 0));
    fnTakeOffTable(r, kStock, 1);
    for (int i = 0; i < 4; ++i)
        fnTakeOffTable(r, kFoundation, i);
}

// 052: five tableau piles in a cross with a foundation tucked into each corner, the stock and waste
// left of the cross.
void fnLayoutCross(TLayoutRun& r)
{
    const TLayoutFrame& f = r.Frame;
    const int w = r.W();
    const int h = r.H();
    const int g = lowForm(r) ? 25 : 35;
    const int a = g;
    const int b = 7;
    int left = f.LeftMargin + fnTruncDiv(f.AreaWidth - 3 * w - 2 * g, 2);
    if (left - w - 2 * g - 26 < f.LeftMargin)
        left = f.LeftMargin + w + 2 * g + 26;
    const int middle = left + w + g;
    const int right = middle + w + g;
    const int top = std::max(fnCentredTop(r, 3 * h + 2 * g), f.RowBand1);
    const int centre = top + a + h;
    const int bottom = centre + a + h;
    r.Pos.Set(kTableau, 0, middle, top);
    r.Pos.Set(kTableau, 1, left, centre);
    r.Pos.Set(kTableau, 2, middle, centre);
    r.Pos.Set(kTableau, 3, right, centre);
    r.Pos.Set(kTableau, 4, middle, bottom);
    for (int i = 5; i < 8; ++i)
        fnTakeOffTable(r, kTableau, i);
    r.Pos.Set(kStock, 0, left - w - 2 * g, top);
    r.Pos.Set(kStock, 1, left - w - 2 * g, centre);
    r.Pos.Set(kFoundation, 0, left + b, top + b);
    r.Pos.Set(kFoundation, 1, right - b, top + b);
    r.Pos.Set(kFoundation, 2, left + b, bottom - b);
    r.Pos.Set(kFoundation, 3, right - b, bottom - b);
}

// 053: the tableau in rows of equal length (the row count is a rules value), the third pile under the
// first row's start or, on a low screen, after the last pile.
void fnLayoutRowsInFourRowTops(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const TLayoutFrame& f = r.Frame;
    const int w = r.W();
    const int h = r.H();
    const int n = r.TableauCount;
    const int g = in.ScreenHeight < 700 ? fnTruncDiv(h, 9) : fnTruncDiv(h, 5);
    std::array<int, 4> fourTops {};
    fourTops[0] = fnCentredTop(r, 4 * h + 3 * g + 16);
    fourTops[1] = fourTops[0] + h + g;
    fourTops[2] = fourTops[1] + h + g;
    fourTops[3] = fourTops[2] + h + g + 16;
    // A row count of 0, or more rows than piles, would leave rows without a length: such a tableau is
    // laid out as one row.
    const int rows = r.Param(Rule::TableauRows);
    int perRow = fnTruncDiv(n, rows);
    if (perRow < 1)
        perRow = std::max(n, 1);
    int step = fnTruncDiv(f.AreaWidth - perRow * w - 2, perRow + 1);
    const bool lowScreen = in.ScreenHeight < 500;
    const std::array<int, 3> threeTops {f.ThreeRowTop1, f.ThreeRowTop2, f.ThreeRowTop3};
    // The k-th row's top; a row past the last top shares it.
    auto rowTop = [&](int k) { return lowScreen ? threeTops[std::min(k, 2)] : fourTops[std::min(k, 3)]; };
    if (lowScreen)
        step = fnTrunc(fnDecimal("0.85") * w);
    else
        step = std::max(step, fnTrunc(fnDecimal("1.5") * w));
    const int x0 = in.AreaLeft + (lowScreen ? 15 : 30);
    r.Pos.Set(kTableau, 0, x0, rowTop(0));
    int row = 0;
    for (int i = 1; i < n; ++i) {
        if (i % perRow == 0) {
            ++row;
            r.Pos.Set(kTableau, i, x0, rowTop(row));
        } else {
            r.Pos.Set(kTableau, i, r.Pos.X(kTableau, i - 1) + w + step, rowTop(row));
        }
    }
    if (lowScreen)
        r.Pos.Set(kStock, 2, r.Pos.X(kTableau, n - 1) + w + step, f.ThreeRowTop3);
    else
        r.Pos.Set(kStock, 2, x0, fourTops[3]);
}

// 054: seven tableau piles overlapping on a slant down the middle, each half a card on from the one
// before; the stock above the waste at the side the slant leaves free, the third pile mirrored on the
// other side. The slant runs to the left when the second pile is dealt more cards than the first.
void fnLayoutSlantedFan(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const TLayoutFrame& f = r.Frame;
    const int w = r.W();
    const int h = r.H();
    const bool low = in.FormHeight < 500;
    const int a = low ? 10 : -4;
    const int stockY = std::max(fnCentredTop(r, h + 6 * fnTruncDiv(h, 2) - 7 * a), in.AreaTop + 17);
    const int half = fnTruncDiv(w + in.RowCardGap, 2);
    const int firstDeal = r.Param(Rule::TableauDealCount);
    const bool leftward = firstDeal < r.Param(Rule::TableauDealCount + 1);
    // A deal count far beyond any deck would start the slant far off the table: it starts within the
    // range a pile position can hold.
    const long long centred = (f.AreaWidth - static_cast<long long>(firstDeal) * w
                                  - static_cast<long long>(in.RowCardGap) * (firstDeal - 1LL))
        / 2;
    int x0 = static_cast<int>(std::clamp<long long>(centred, kMinimumCoordinate, kMaximumCoordinate));
    if (low && leftward)
        x0 = fnTruncDiv(f.AreaWidth - w, 2);
    // Moves the slant right until the stock fits beside it.
    const int direction = leftward ? -1 : 1;
    int stockX = 0;
    int thirdX = 0;
    for (;; x0 += 3) {
        const int last = x0 + 6 * direction * half;
        const int fifth = x0 + 5 * direction * half;
        if (leftward) {
            stockX = fnTruncDiv(last - w + (low ? 50 : 0), 2);
            thirdX = 2 * x0 - stockX;
            if (stockX + w + 3 < fifth && stockX >= 21)
                break;
        } else {
            stockX = fnTruncDiv(x0 - w, 2);
            thirdX = 2 * last - stockX;
            if (stockX + w + 3 < fifth && stockX + w + 3 < x0 && stockX >= 21)
                break;
        }
    }
    int y = stockY;
    for (int i = 0; i < 7; ++i) {
        r.Pos.Set(kTableau, i, x0 + i * direction * half, y);
        y += fnTruncDiv(h, 2) - a;
    }
    r.Pos.Set(kStock, 0, stockX, stockY);
    r.Pos.Set(kStock, 1, stockX, stockY + h + 26 - (low ? 8 : 0));
    r.Pos.Set(kStock, 2, thirdX, stockY);
}

// 055: three columns of four rows: the tableau, the foundations, then the stock and waste between the
// middle rows. The tableau fans to the right, so the columns keep room for the fan.
void fnLayoutColumnsWithStockBeside(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const TLayoutFrame& f = r.Frame;
    const int w = r.W();
    const int h = r.H();
    int top = 0;
    int step = 0;
    if (in.ScreenHeight < 700) {
        step = 2;
        top = std::max(fnCentredTop(r, 4 * h + 6), in.AreaTop + 3);
    } else {
        step = fnTruncDiv(h, 7);
        top = std::max(fnCentredTop(r, 4 * h + 3 * step + 16), f.RowBand1);
    }
    const int tableauX = in.AreaLeft + fnTruncDiv(w, 2);
    fnPlaceColumn(r, kTableau, 0, 4, tableauX, top, step);
    const int foundationX
        = in.AreaLeft + tableauX + std::max(2 * w, fnTruncDiv(w, 2) + w + 3 * in.FanStepX);
    fnPlaceColumn(r, kFoundation, 0, 4, foundationX, top, step);
    const int stockX
        = in.AreaLeft + foundationX + std::max(3 * w, fnTruncDiv(w, 2) + w + 13 * in.FanStepX + 16);
    r.Pos.Set(kStock, 0, stockX, r.Pos.Y(kTableau, 1) - 5);
    r.Pos.Set(kStock, 1, stockX, r.Pos.Y(kTableau, 2) + 5);
}

// 056: the foundations in a row at the top (four of them at the right end of eight places), twelve
// tableau piles in two rows of six ending under the last foundation, the stock group left of the
// tableau and two reserves under the first foundations.
void fnLayoutFoundationRowOverTwelve(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const TLayoutFrame& f = r.Frame;
    const int w = r.W();
    const int h = r.H();
    const int fCount = r.FoundationCount;
    const bool lowScreen = in.ScreenHeight < 500;
    const int top1 = in.AreaTop + (lowScreen ? 26 : 46);
    const int top2 = top1 + h + (lowScreen ? 36 : 66);
    const int top3 = top2 + h + (lowScreen ? 20 : 40);
    const int g = lowScreen ? 3 : 8;
    const int q = std::clamp(fnTruncDiv(f.AreaWidth - fCount * w - g, fCount + 1), 4, 20);
    int x = std::max(fnCentredLeft(r, g + 8 * w + 7 * q), g);
    if (fCount == 4)
        x += 4 * w + 3 * q;
    fnPlaceRow(r, kFoundation, 0, fCount, x, top1, q);
    const int tableauStep = r.ReserveCount == 2 ? fnTrunc(TRational(q) / fnDecimal("1.5")) : q;
    const int right = r.Pos.X(kFoundation, fCount - 1);
    const int tableauX = right - 5 * (w + tableauStep);
    fnPlaceRow(r, kTableau, 0, 6, tableauX, top2, tableauStep);
    fnPlaceRow(r, kTableau, 6, 6, tableauX, top3, tableauStep);
    const int shift = fnTruncDiv(w + q, 2);
    const int stockX = (fCount == 8 ? r.Pos.X(kFoundation, 2) : tableauX) - 2 * w - 2 * q + shift;
    r.Pos.Set(kStock, 0, stockX, top2);
    if (r.StockCount == 2)
        r.Pos.Set(kStock, 1, stockX, top3);
    if (r.StockCount == 1 && !r.StockInUse() && r.WasteInUse()) {
        r.Pos.Set(kStock, 1, stockX, top2);
        fnTakeOffTable(r, kStock, 0, true);
    }
    if (r.ReserveCount == 2) {
        r.Pos.Set(kReserve, 0, r.Pos.X(kFoundation, 0), top3);
        r.Pos.Set(kReserve, 1, r.Pos.X(kFoundation, 1), top3);
    }
}

// 057: two rows of six tableau piles, the stock and waste centred above them and two foundations at
// each end of the rows.
void fnLayoutTwoRowsUnderStock(TLayoutRun& r)
{
    const TLayoutFrame& f = r.Frame;
    const int w = r.W();
    const bool lowScreen = r.In.ScreenHeight < 500;
    const int g = lowScreen ? 3 : 10;
    const int a = lowScreen ? 20 : 45;
    const int stockX = fnCentredLeft(r, 2 * w + 16);
    r.Pos.Set(kStock, 0, stockX, f.RowBand1 + a);
    r.Pos.Set(kStock, 1, stockX + w + 16, f.RowBand1 + a);
    int x0 = fnCentredLeft(r, 6 * w + 5 * g);
    if (x0 - w - 5 * g - 26 < f.LeftMargin)
        x0 = w + 5 * g + 26;
    fnPlaceRow(r, kTableau, 0, 6, x0, f.RowBand2 + a, g);
    fnPlaceRow(r, kTableau, 6, 6, x0, f.RowBand3 + a, g);
    const int room = lowScreen ? 15 : 50;
    const int leftX = r.Pos.X(kTableau, 0) - w - room;
    const int rightX = r.Pos.X(kTableau, 5) + w + room;
    const int lowerY = lowScreen ? f.RowBand3 + 50 : f.RowBand4;
    r.Pos.Set(kFoundation, 0, leftX, f.RowBand1);
    r.Pos.Set(kFoundation, 1, rightX, f.RowBand1);
    r.Pos.Set(kFoundation, 2, leftX, lowerY);
    r.Pos.Set(kFoundation, 3, rightX, lowerY);
}

// 058: a grid of four rows of five in the four-row tops, the stock and waste above its left, two
// foundations on each side of its middle rows.
void fnLayoutGridOfTwenty(TLayoutRun& r)
{
    const TLayoutFrame& f = r.Frame;
    const int w = r.W();
    const int g = lowForm(r) ? 10 : 30;
    const int a = lowForm(r) ? 30 : 50;
    const int stockX = std::max(fnCentredLeft(r, 7 * w + 100) - w - 38, f.LeftMargin + 16);
    // Raised over the grid's top row, but never above the table: with large cards in a low window the
    // grid's first row is the table's.
    const int stockY = std::max(f.FourRowTop1 - g, f.RowBand1);
    r.Pos.Set(kStock, 0, stockX, stockY);
    r.Pos.Set(kStock, 1, stockX + w + 16, stockY);
    const int x0 = stockX + w + 16 + a + w;
    const std::array<int, 4> tops {f.FourRowTop1, f.FourRowTop2, f.FourRowTop3, f.FourRowTop4};
    for (int row = 0; row < 4; ++row)
        fnPlaceRow(r, kTableau, 5 * row, 5, x0, tops[row], 10);
    const int leftX = x0 - 30 - w;
    const int rightX = r.Pos.X(kTableau, 4) + 30 + w;
    r.Pos.Set(kFoundation, 0, leftX, f.FourRowTop2);
    r.Pos.Set(kFoundation, 1, rightX, f.FourRowTop2);
    r.Pos.Set(kFoundation, 2, leftX, f.FourRowTop3);
    r.Pos.Set(kFoundation, 3, rightX, f.FourRowTop3);
}

// 059: columns of four from the left: the stock and waste (side by side), four tableau piles, two
// columns of foundations, four more tableau piles.
void fnLayoutFoundationColumnsBetweenTableau(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const TLayoutFrame& f = r.Frame;
    const int w = r.W();
    const int h = r.H();
    const int g = lowForm(r) ? 10 : 12;
    const int a = lowForm(r) ? 5 : 12;
    const int stockX = std::max(fnCentredLeft(r, 4 * w + 5 * g) - 2 * w - 4 * g - 32, f.LeftMargin + 16);
    int top = fnCentredTop(r, 4 * h + 3 * a);
    if (top < in.AreaTop + 19)
        top = in.AreaTop + 16;
    r.Pos.Set(kStock, 0, stockX, top);
    r.Pos.Set(kStock, 1, stockX + w + 18, top);
    const int tableauX = stockX + w + 18 + w + 4 * g;
    fnPlaceColumn(r, kTableau, 0, 4, tableauX, top, a);
    const int foundationX = tableauX + 2 * g + w;
    fnPlaceColumn(r, kFoundation, 0, 4, foundationX, top, a);
    fnPlaceColumn(r, kFoundation, 4, 4, foundationX + g + w, top, a);
    fnPlaceColumn(r, kTableau, 4, 4, foundationX + g + w + 2 * g + w, top, a);
}

// 060: the foundations in a column at the left, eight reserves in a row at the top and eight tableau
// piles in a row under the reserves.
void fnLayoutReservesOverTableau(TLayoutRun& r)
{
    const TLayoutFrame& f = r.Frame;
    const int w = r.W();
    const int g = lowForm(r) ? 7 : 10;
    const int x = std::max(fnCentredLeft(r, 9 * w + 10 * g), f.LeftMargin + 4);
    fnPlaceColumn(r, kFoundation, 0, 4, x, r.In.AreaTop + 15, g);
    fnPlaceRow(r, kReserve, 0, 8, x + w + 3 * g, r.Pos.Y(kFoundation, 0), g);
    fnPlaceRow(r, kTableau, 0, 8, x + w + 3 * g, r.Pos.Y(kFoundation, 1), g);
}

// 061: two rows of four tableau piles at the left, twelve foundations in a ring right of them.
void fnLayoutFoundationRing(TLayoutRun& r)
{
    const TLayoutFrame& f = r.Frame;
    const int w = r.W();
    const int h = r.H();
    const int g = lowForm(r) ? 2 : fnTruncDiv(w, 8);
    const int a = lowForm(r) ? 0 : fnTruncDiv(h, 4);
    const int top = std::max(fnCentredTopWhole(r, 5 * h + 4 * g), f.TopMargin);
    const int left = std::max(fnCentredLeft(r, 10 * w + 9 * g), f.LeftMargin);
    fnPlaceRow(r, kTableau, 0, 4, left, top, g);
    // The ring clockwise from the top, each foundation placed from one placed before it.
    TPilePositions& p = r.Pos;
    auto at = [&](int i, int xFrom, int dx, int yFrom, int dy) {
        p.Set(kFoundation, i, p.X(kFoundation, xFrom) + dx, p.Y(kFoundation, yFrom) + dy);
    };
    p.Set(kFoundation, 0, p.X(kTableau, 3) + fnTrunc(fnDecimal("4.1") * w), top);
    at(1, 0, w + g, 0, a);
    at(2, 1, w + g, 1, fnTruncDiv(h, 2));
    at(3, 2, fnTruncDiv(w, 2), 2, h + g);
    at(4, 2, 0, 3, h + g);
    at(5, 1, 0, 4, fnTruncDiv(h, 2) + 10);
    at(6, 5, -w - g, 5, a);
    at(7, 6, -w - g, 5, 0);
    at(8, 7, -w - g, 4, 0);
    at(9, 8, -fnTruncDiv(w, 2), 3, 0);
    at(10, 8, 0, 2, 0);
    at(11, 7, 0, 1, 0);
    fnPlaceRow(r, kTableau, 4, 4, left, p.Y(kFoundation, 4), g);
}

// 062: the stock and waste at the left, twelve foundations in a diamond of three rings: four at the
// points, four between them and four close around the centre.
void fnLayoutFoundationDiamond(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const TLayoutFrame& f = r.Frame;
    const int w = r.W();
    const int h = r.H();
    const int g = fnTrunc(TRational(w) / fnDecimal("0.8"));
    const int a = fnTrunc(TRational(h) / fnDecimal("1.3"));
    const int stockX = std::max(fnCentredLeft(r, 5 * w), f.LeftMargin + 2 * w + 20) - 2 * w - 16;
    int top = fnCentredTop(r, 4 * h + 2 * a);
    if (top < in.AreaTop + 19)
        top = in.AreaTop + 16;
    r.Pos.Set(kStock, 0, stockX, top);
    r.Pos.Set(kStock, 1, stockX + w + 16, top);
    TPilePositions& p = r.Pos;
    const int cx = stockX + w + 16 + fnTrunc(fnDecimal("1.5") * w) + 2 * g;
    // The points: top, right, bottom, left.
    p.Set(kFoundation, 0, cx, top);
    p.Set(kFoundation, 1, cx + w + g, top + h + a);
    p.Set(kFoundation, 2, cx, p.Y(kFoundation, 1) + h + a);
    p.Set(kFoundation, 3, cx - w - g, p.Y(kFoundation, 1));
    const int x0 = p.X(kFoundation, 0);
    const int y0 = p.Y(kFoundation, 0);
    const int y1 = p.Y(kFoundation, 1);
    // Between the points.
    const int upperY = y0 + fnTruncDiv(p.Y(kFoundation, 3) - y0 - h, 2);
    const int leftX = p.X(kFoundation, 3) + fnTruncDiv(x0 - p.X(kFoundation, 3), 2) - fnTruncDiv(w, 2);
    const int rightX = x0 + fnTruncDiv(p.X(kFoundation, 1) - x0, 2) + fnTruncDiv(w, 2);
    const int lowerY = y1 + fnTruncDiv(p.Y(kFoundation, 2) - y1, 2) + fnTruncDiv(h, 2);
    p.Set(kFoundation, 4, leftX, upperY);
    p.Set(kFoundation, 5, rightX, upperY);
    p.Set(kFoundation, 6, rightX, lowerY);
    p.Set(kFoundation, 7, leftX, lowerY);
    // Close around the centre.
    p.Set(kFoundation, 8, x0, y1 - fnTruncDiv(h, 2) - 5);
    p.Set(kFoundation, 9, x0 + fnTruncDiv(w, 2) + 5, y1);
    p.Set(kFoundation, 10, x0, y1 + fnTruncDiv(h, 2) + 5);
    p.Set(kFoundation, 11, x0 - fnTruncDiv(w, 2) - 5, y1);
}

// 063: two rows of five tableau piles, the third pile above the middle of the first row and the stock
// under the middle of the second.
void fnLayoutTwoRowsOfFive(TLayoutRun& r)
{
    const TLayoutFrame& f = r.Frame;
    const int w = r.W();
    const int h = r.H();
    const int thirdY = r.In.AreaTop + 16;
    const int x = std::max(fnCentredLeft(r, 5 * w + 40), f.LeftMargin);
    const int a = lowForm(r) ? 16 : 30;
    const int b = lowForm(r) ? 2 : 10;
    fnPlaceRow(r, kTableau, 0, 5, x, thirdY + h + 3 * b, 10);
    fnPlaceRow(r, kTableau, 5, 5, x, r.Pos.Y(kTableau, 0) + h + b, 10);
    r.Pos.Set(kStock, 2, r.Pos.X(kTableau, 2), thirdY);
    r.Pos.Set(kStock, 0, r.Pos.X(kTableau, 2), r.Pos.Y(kTableau, 9) + h + a);
}

// 064: the stock, waste and four foundations in a row; four reserves in a 2 x 2 block under the stock
// and waste, with room for their fans to the right; four tableau piles under the foundations.
void fnLayoutReserveBlock(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const TLayoutFrame& f = r.Frame;
    const int w = r.W();
    const int h = r.H();
    const int g = fnTruncDiv(w, 4);
    const int a = fnTruncDiv(h, 5);
    const int stockX = std::max(fnTruncDiv(f.AreaWidth - (6 * w + 4 * g + 6 * in.FanStepX + 5), 2), f.LeftMargin);
    r.Pos.Set(kStock, 0, stockX, f.RowBand1);
    r.Pos.Set(kStock, 1, stockX + w + 21, f.RowBand1);
    fnPlaceRow(r, kFoundation, 0, 4, stockX + w + 21 + w + 6 * in.FanStepX + g, f.RowBand1, g);
    const int reserveY = f.RowBand1 + h + a;
    fnPlaceGrid(r, kReserve, 0, 2, 2, stockX, reserveY, 3 * in.FanStepX, a);
    for (int i = 0; i < 4; ++i)
        r.Pos.Set(kTableau, i, r.Pos.X(kFoundation, i), reserveY);
}

// 065: seven tableau piles in a row, the foundations in a column right of them and the reserves in a
// row under the tableau, each under the place of one tableau pile.
void fnLayoutRowWithFoundationColumn(TLayoutRun& r)
{
    const TLayoutInput& in = r.In;
    const TLayoutFrame& f = r.Frame;
    const int w = r.W();
    const int h = r.H();
    const int g = fnTruncDiv(w, 3);
    const int x = std::max(fnTruncDiv(f.AreaWidth - 8 * w - 9 * g, 2), f.LeftMargin);
    const int b = std::max(fnTruncDiv(in.AreaBottom - f.TopMargin - 4 * h, 4), in.FanStepY);
    int top = f.TopMargin + fnTruncDiv(b, 2);
    if (top < f.TopMargin)
        top = in.AreaTop;
    fnPlaceRow(r, kTableau, 0, 7, x, top, g);
    fnPlaceColumn(r, kFoundation, 0, 4, r.Pos.X(kTableau, 6) + w + 3 * g, top, b);
    for (int i = 0; i < 8; ++i)
        r.Pos.Set(kReserve, i, r.Pos.X(kTableau, i), r.Pos.Y(kFoundation, 3));
}
