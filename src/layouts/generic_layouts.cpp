#include "layouts/exact_arithmetic.h"
#include "layouts/layout_run.h"

#include <algorithm>
#include <optional>

// The generic group layouts: each group is placed by the rule its own layout number names, the tableau
// first, then the stock group, the foundations, the reserves and the fifth group. The later groups
// often take their X from piles placed before them. A number without a rule leaves its group unplaced.

namespace {

constexpr TPileGroup kStock = TPileGroup::Stock;
constexpr TPileGroup kFoundation = TPileGroup::Foundation;
constexpr TPileGroup kTableau = TPileGroup::Tableau;
constexpr TPileGroup kReserve = TPileGroup::Reserve;

// The band of a group's row digit. The tableau, the stock group and the foundations take a digit of 0
// as the first row; for the reserves and the fifth group band 0 reads 0.
int groupBand(const TLayoutRun& r, const TLayoutCode& code, bool zeroIsFirstRow)
{
    return r.Frame.Band(zeroIsFirstRow && code.Row == 0 ? 1 : code.Row);
}

// A row of `count` piles from x0 at y: each pile one card width and `gap` right of the one before it,
// as that one was stored. The steps to the first `widened` piles after pile 0 use `widenedGap`.
void placeRow(
    TLayoutRun& r, TPileGroup group, int count, int x0, int y, int gap, int widened = 0, int widenedGap = 0)
{
    for (int i = 0; i < count; ++i) {
        const int step = i <= widened ? widenedGap : gap;
        r.Pos.Set(group, i, i == 0 ? x0 : r.Pos.X(group, i - 1) + r.W() + step, y);
    }
}

// A row of `count` piles that ends with the last pile at lastX: every earlier pile one card width and
// `gap` left of the next one.
void placeRowFromRight(TLayoutRun& r, TPileGroup group, int count, int lastX, int y, int gap)
{
    for (int i = count - 1; i >= 0; --i)
        r.Pos.Set(group, i, i == count - 1 ? lastX : r.Pos.X(group, i + 1) - r.W() - gap, y);
}

int tableauX(const TLayoutRun& r, int i)
{
    return r.Pos.X(kTableau, i);
}

// Places pile `index` of `group` at sourceX + offset, and at y when one is given. A source pile that
// is not on the table gives nothing to place by: the pile keeps what it has, and the result is false.
bool placeFrom(
    TPilePositions& p, TPileGroup group, int index, int sourceX, int offset, std::optional<int> y = {})
{
    if (!TPilePositions::IsPlaced(sourceX))
        return false;
    p.SetX(group, index, sourceX + offset);
    if (y)
        p.SetY(group, index, *y);
    return true;
}

// Pile k of a group over tableau pile first + k, for k below count.
void placeOverTableau(TLayoutRun& r, TPileGroup group, int count, int first, int y)
{
    for (int k = 0; k < count; ++k)
        placeFrom(r.Pos, group, k, tableauX(r, first + k), 0, y);
}

// ---------------------------------------------------------------------------------------------
// Step 1: the tableau.

// 001, 014, 015: one row, centred, its gap between 4 and 20 pixels.
void tableauOneRow(TLayoutRun& r, int y0)
{
    TLayoutFrame& f = r.Frame;
    const int number = r.Tableau.Number;
    const int n = r.TableauCount;
    const int w = r.W();
    int g = std::clamp(fnTruncDiv(f.AreaWidth - n * w, n + 1), 4, 20);
    if (n >= 13 && r.In.FormHeight < 700) {
        g = std::min(g, 2);
        f.LeftX = 2;
    } else if (n >= 9 && n <= 12) {
        g = std::min(g, 14);
    }
    const bool wideStockGroup = r.Stock.Number == 4 || r.Fifth.Number == 4;
    if (number == 1 && wideStockGroup)
        g = std::max(g, 16);
    int x0 = fnTruncDiv(f.AreaWidth - n * w - (n - 1) * g, 2);
    if (x0 < f.LeftX) {
        if (number == 1) {
            x0 = f.LeftX;
        } else {
            // The gap shrinks by the overhang shared among the steps; one pile has no step to shrink.
            if (n > 1)
                g = std::clamp(g - fnTrunc(TRational(f.LeftX - x0, n - 1) + fnDecimal("0.99")), 4, 20);
            const bool narrow = r.In.FormWidth < 650;
            if (narrow && number == 15 && n == 10) {
                x0 = 16;
                g = 3;
            } else if (narrow && (r.FoundationCount == 8 || n == 10)) {
                x0 = f.LeftX - 2;
            } else {
                x0 = f.LeftX;
            }
        }
    }
    // The stock group over the first tableau piles needs room between them for its depth edge.
    int widened = 0;
    if (number != 1 && wideStockGroup && g < 16 && r.StockCount > 0)
        widened = r.StockCount - 1;
    placeRow(r, kTableau, n, x0, y0, g, widened, 16);
    r.TableauGap = g;
}

// 002: one row with a fixed gap, right of the reserves after the overlap test moved it.
void tableauRowAfterReserves(TLayoutRun& r, int y0)
{
    const TLayoutFrame& f = r.Frame;
    const int n = r.TableauCount;
    const int g = f.AreaWidth < 650 ? 5 : 10;
    int x0 = r.TableauStartX != 0 ? r.TableauStartX : fnTruncDiv(f.AreaWidth - n * r.W() - (n - 1) * g, 2);
    x0 = std::max(x0, f.LeftX);
    placeRow(r, kTableau, n, x0, y0, g);
    r.TableauGap = g;
}

// 003, 011, 012, 021: one row right of one or two side columns.
void tableauBesideSideColumns(TLayoutRun& r, int y0)
{
    TLayoutFrame& f = r.Frame;
    const int number = r.Tableau.Number;
    const int n = r.TableauCount;
    const int w = r.W();
    const int k = number == 3 || number == 12 ? 1 : 2;
    const int gaps = k == 1 ? 2 : 1;
    const bool low = r.In.FormHeight < 500;
    if (k == 1 && low && f.FoundationGap > 10) {
        f.FoundationGap = 10;
        f.LeftX = 16;
    }
    int g = fnTruncDiv(f.AreaWidth - (k + n) * w - gaps * f.FoundationGap - 16 * k, n + 4);
    if (g < 4)
        g = 4;
    else if (g > 20)
        g = 15;
    int x0 = 0;
    if (number == 21) {
        g = 4;
        if (r.In.FormHeight < 610 && f.FoundationGap > 10)
            f.FoundationGap = 10;
        x0 = fnTruncDiv(f.AreaWidth - 32 - f.FoundationGap - (n + 2) * w - (n - 1) * g, 2);
    } else {
        x0 = fnTruncDiv(f.AreaWidth - 16 * k - gaps * f.FoundationGap - (k + n) * w - n * g, 2);
    }
    const int foundations = r.FoundationCount;
    if (foundations < 8 || (foundations == 8 && k == 1))
        x0 = std::max(x0, f.LeftX);
    else
        x0 = std::max(x0, low ? -4 : 1);
    x0 += k * w + 16 * k + gaps * f.FoundationGap;
    if (number == 11 || number == 12)
        x0 += f.FoundationGap;
    placeRow(r, kTableau, n, x0, y0, g);
    r.TableauGap = g;
}

// 010 and 018: the piles in rows of p = n / rows (rules parameter 380). Pile 0 starts the first row;
// a pile whose index is a multiple of p starts the next one at x0. `rowTop` gives the Y of row k (from
// 0). With fewer piles than rows (or no row count) there is no row to fill, and nothing more is placed.
template <typename RowTop> void tableauInRows(TLayoutRun& r, int x0, int gap, RowTop rowTop)
{
    const int rows = r.Param(Rule::TableauRows);
    const int n = r.TableauCount;
    const int perRow = rows >= 1 ? n / rows : 0;
    if (perRow < 1)
        return;
    int row = 0;
    for (int i = 0; i < n; ++i) {
        int x = x0;
        if (i > 0 && i % perRow == 0)
            ++row;
        else if (i > 0)
            x = tableauX(r, i - 1) + r.W() + gap;
        r.Pos.Set(kTableau, i, x, rowTop(row));
    }
    r.TableauGap = gap;
}

void tableauRowsFromLeft(TLayoutRun& r)
{
    const TLayoutFrame& f = r.Frame;
    const int g = fnTrunc(fnDecimal("0.85") * r.W());
    // One row lies at the first of the three centred row tops; with more rows the first lies in band 1
    // like the rows under it in bands 2, 3 ..., so that every row has one Y.
    const bool oneRow = r.Param(Rule::TableauRows) == 1;
    tableauInRows(r, 15, g, [&](int row) { return oneRow ? f.ThreeRowTop1 : f.Band(row + 1); });
}

void tableauRowsInFourRowTops(TLayoutRun& r)
{
    const TLayoutFrame& f = r.Frame;
    const int rows = r.Param(Rule::TableauRows);
    const int perRow = rows >= 1 ? r.TableauCount / rows : 0;
    const int g
        = std::max(fnTruncDiv(f.AreaWidth - perRow * r.W() - 2, perRow + 1), r.W() + 4 * r.In.FanStepX);
    const int d = r.Tableau.Row == 0 ? 1 : r.Tableau.Row;
    tableauInRows(r, f.LeftX + 10, g, [&](int row) { return f.FourRowTop(d + row); });
}

// 013: one row from a fixed left edge beside the stock.
void tableauBesideStock(TLayoutRun& r, int y0)
{
    int s = r.In.ShadowSize;
    if (s < 1)
        s = 9;
    if (r.In.FormHeight < 500)
        s = -11;
    placeRow(r, kTableau, r.TableauCount, 2 * s + 32, y0, 4);
}

void placeTableau(TLayoutRun& r)
{
    const int y0 = groupBand(r, r.Tableau, true);
    if (r.TableauCount > 0)
        r.Pos.SetY(kTableau, 0, y0);
    r.TableauGap = 0;
    switch (r.Tableau.Number) {
    case 1:
    case 14:
    case 15:
        tableauOneRow(r, y0);
        break;
    case 2:
        tableauRowAfterReserves(r, y0);
        break;
    case 3:
    case 11:
    case 12:
    case 21:
        tableauBesideSideColumns(r, y0);
        break;
    case 10:
        tableauRowsFromLeft(r);
        break;
    case 13:
        tableauBesideStock(r, y0);
        break;
    case 18:
        tableauRowsInFourRowTops(r);
        break;
    default:
        // 020 is placed under the foundations; other numbers have no generic tableau layout.
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Step 2: the stock group.

void placeStockGroup(TLayoutRun& r)
{
    if (r.StockCount <= 0)
        return;
    const TLayoutFrame& f = r.Frame;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int y0 = groupBand(r, r.Stock, true);
    const bool low = r.In.FormHeight < 500;
    const int firstX = tableauX(r, 0);
    p.SetY(kStock, 0, y0);
    switch (r.Stock.Number) {
    case 3:
        if (placeFrom(p, kStock, 0, firstX, -w - 2 * f.FoundationGap) && r.WasteInUse())
            placeFrom(p, kStock, 1, p.X(kStock, 0), 0, f.RowBand2);
        break;
    case 4:
        if (r.StockInUse() && r.WasteInUse()) {
            placeFrom(p, kStock, 0, firstX, 0);
            placeFrom(p, kStock, 1, tableauX(r, 1), 0, y0);
        } else if (r.WasteInUse()) {
            placeFrom(p, kStock, 1, firstX, 0, y0);
        } else if (r.StockInUse()) {
            placeFrom(p, kStock, 0, firstX, 0);
        }
        break;
    case 5:
        p.SetX(kStock, 0, f.LeftX);
        for (int i = 1; i < r.StockCount; ++i)
            p.Set(kStock, i, p.X(kStock, i - 1) + f.LeftX + w, y0);
        break;
    case 11:
        if (placeFrom(p, kStock, 1, firstX, -w - 3 * f.FoundationGap, y0))
            placeFrom(p, kStock, 0, p.X(kStock, 1), -w - f.FoundationGap);
        break;
    case 13: {
        int s = r.In.ShadowSize;
        if (s > 1)
            s = fnTruncDiv(s, 2);
        if (low && r.FoundationCount == 8 && r.StockCount > 1)
            s = -3;
        p.SetX(kStock, 0, s + 16);
        p.SetY(kStock, 1, y0);
        if (r.StockCount > 1)
            p.SetX(kStock, 1, p.X(kStock, 0) + w + 16);
        break;
    }
    case 16:
    case 19: {
        const int offset = -w - (r.Stock.Number == 16 ? 2 : 4) * f.FoundationGap;
        if (r.StockInUse())
            placeFrom(p, kStock, 0, firstX, offset);
        else
            placeFrom(p, kStock, 1, firstX, offset, y0);
        break;
    }
    case 21:
        if (placeFrom(p, kStock, 1, firstX, -w - f.FoundationGap, y0)) {
            const int e = low && r.FoundationCount > 4 ? 0 : 5;
            placeFrom(p, kStock, 0, p.X(kStock, 1), -w - e - 16);
        }
        break;
    case 22:
        if (placeFrom(p, kStock, 1, firstX, -w - f.FoundationGap, y0))
            placeFrom(p, kStock, 0, p.X(kStock, 1), -w - 18);
        break;
    case 23:
        if (r.StockInUse() && r.WasteInUse() && placeFrom(p, kStock, 0, firstX, 0))
            placeFrom(p, kStock, 1, p.X(kStock, 0), w + 19, y0);
        break;
    case 24:
        if (!r.StockInUse() && r.WasteInUse()) {
            const int d = r.Stock.Row == 0 ? 1 : r.Stock.Row;
            p.Set(kStock, 1, fnTruncDiv(f.AreaWidth - w, 2), f.FourRowTop(d));
        }
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------
// Step 3: the foundations, and tableau 020 under them.

void placeFoundations(TLayoutRun& r)
{
    const TLayoutFrame& f = r.Frame;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int count = r.FoundationCount;
    const int n = r.TableauCount;
    const int y0 = groupBand(r, r.Foundation, true);
    if (count > 0)
        p.SetY(kFoundation, 0, y0);
    r.FoundationStep = std::max(fnTruncDiv(r.TableauGap, 3), 4);
    // The layouts that put foundations over tableau piles need those piles; without them the
    // foundations stay unplaced.
    const bool overTableau = count <= n;
    switch (r.Foundation.Number) {
    case 1: {
        // However many foundations share the row, the thin edge of one never reaches its neighbour.
        const int g = std::max(fnTruncDiv(f.AreaWidth - count * w - 2, count + 1), kFoundationEdgeMax);
        placeRow(r, kFoundation, count, g, y0, g);
        r.FoundationStep = g;
        break;
    }
    case 2: {
        const int g = std::max(fnTruncDiv(r.TableauGap, 2), 4);
        placeRow(r, kFoundation, count, fnTruncDiv(f.AreaWidth - count * w - (count - 1) * g, 2), y0, g);
        r.FoundationStep = g;
        break;
    }
    case 7:
        if (overTableau)
            placeOverTableau(r, kFoundation, count, n - count, y0);
        break;
    case 8:
        placeRowFromRight(r, kFoundation, count, f.AreaWidth - w - f.LeftX - 5, y0, f.LeftX);
        break;
    case 9:
        if (n > 0 && TPilePositions::IsPlaced(tableauX(r, n - 1)))
            placeRowFromRight(r, kFoundation, count, tableauX(r, n - 1), y0, r.FoundationStep);
        break;
    case 13:
        if (r.In.FormHeight < 500) {
            if (n > 0 && TPilePositions::IsPlaced(tableauX(r, n - 1)))
                placeRowFromRight(r, kFoundation, count, tableauX(r, n - 1), y0, 2);
        } else if (overTableau) {
            placeOverTableau(r, kFoundation, count, n - count, y0);
        }
        break;
    case 17: {
        int e = 17;
        int step = 4;
        if (r.In.FormHeight < 500) {
            step = 3;
            e = count == 8 && r.StockCount > 1 ? 4 : 7;
        }
        const int stockX = r.WasteInUse() ? p.X(kStock, 1) : p.X(kStock, 0);
        if (TPilePositions::IsPlaced(stockX))
            placeRow(r, kFoundation, count, stockX + w + e, p.Y(kStock, 0), step);
        break;
    }
    case 22:
        if (overTableau)
            placeOverTableau(r, kFoundation, count, 0, y0);
        break;
    case 23:
        if (count > 0 && n > 0 && TPilePositions::IsPlaced(tableauX(r, n - 1))) {
            const int first = tableauX(r, 0);
            placeFrom(p, kFoundation, 0, first,
                fnTruncDiv(tableauX(r, n - 1) + w - first, 2) - fnTruncDiv(w, 2), y0);
        }
        break;
    default:
        break;
    }

    if (r.Tableau.Number == 20 && count > 0 && TPilePositions::IsPlaced(p.X(kFoundation, 0))
        && TPilePositions::IsPlaced(p.X(kFoundation, count - 1))) {
        const int first = p.X(kFoundation, 0);
        const int x0 = first + fnTruncDiv(p.X(kFoundation, count - 1) + w - first - n * w - 10 * (n - 1), 2);
        placeRow(r, kTableau, n, x0, groupBand(r, r.Tableau, true), 10);
    }
}

// ---------------------------------------------------------------------------------------------
// Step 4: the reserves. Step 5: the fifth group.

void placeReserves(TLayoutRun& r)
{
    const int count = r.ReserveCount;
    if (count <= 0)
        return;
    const TLayoutFrame& f = r.Frame;
    TPilePositions& p = r.Pos;
    const int w = r.W();
    const int n = r.TableauCount;
    const int y0 = groupBand(r, r.Reserve, false);
    p.SetY(kReserve, 0, y0);
    switch (r.Reserve.Number) {
    case 4:
        if (count <= n)
            placeOverTableau(r, kReserve, count, 0, y0);
        break;
    case 5:
        placeRow(r, kReserve, count, f.LeftX, y0, f.LeftX);
        break;
    case 6:
        if (TPilePositions::IsPlaced(tableauX(r, 0)))
            placeRow(r, kReserve, count, tableauX(r, 0), y0, r.FoundationStep);
        break;
    case 7:
        if (count <= n)
            placeOverTableau(r, kReserve, count, n - count, y0);
        break;
    case 11:
        placeFrom(p, kReserve, 0, p.X(kStock, 1), 0);
        break;
    case 12: {
        const int gap = n < 8 ? 3 * f.FoundationGap : fnTrunc(fnDecimal("1.5") * f.FoundationGap);
        placeFrom(p, kReserve, 0, tableauX(r, 0), -w - gap);
        break;
    }
    case 23:
        placeFrom(p, kReserve, 0, p.X(kStock, 0), 0);
        break;
    default:
        break;
    }
}

void placeFifthGroup(TLayoutRun& r)
{
    if (r.FifthCount <= 0)
        return;
    const TLayoutFrame& f = r.Frame;
    TPilePositions& p = r.Pos;
    const int d = r.Fifth.Row;
    switch (r.Fifth.Number) {
    case 6:
        placeFrom(p, kStock, 2, tableauX(r, 1), 0, f.Band(d));
        break;
    case 7:
        placeFrom(p, kStock, 2, tableauX(r, r.TableauCount - 1), 0, f.Band(d));
        break;
    case 8:
        placeFrom(p, kStock, 2, tableauX(r, 1), 16, f.Band(d));
        break;
    case 16:
        placeFrom(p, kStock, 2, p.X(kStock, 0), 0, f.Band(d - 1) + r.H() + 21);
        break;
    default:
        // 004 places nothing: it only widens the left edge and the first tableau gaps.
        break;
    }
}

// Whether two rectangles given by their edges share a point, edges included.
bool rectanglesMeet(
    int left1, int top1, int right1, int bottom1, int left2, int top2, int right2, int bottom2)
{
    return left1 <= right2 && left2 <= right1 && top1 <= bottom2 && top2 <= bottom1;
}

} // namespace

void fnRunGenericGroupLayouts(TLayoutRun& run)
{
    placeTableau(run);
    placeStockGroup(run);
    placeFoundations(run);
    placeReserves(run);
    placeFifthGroup(run);
}

bool fnReserveOverlapsTableau(const TLayoutRun& run, int& startX)
{
    if (run.Reserve.Number != 5 || run.ReserveCount < 1)
        return false;
    const TPilePositions& p = run.Pos;
    const int w = run.W();
    const int h = run.H();
    const int last = run.ReserveCount - 1;
    const int x = p.X(kReserve, last);
    const int y = p.Y(kReserve, last);
    // The pile rectangle is as high as a card and wider than one, so an upright card meets it exactly
    // when one of its corners lies inside it: the rectangles share a point.
    for (int t = 0; t < kTableauPiles; ++t) {
        const int tx = p.X(kTableau, t);
        const int ty = p.Y(kTableau, t);
        if (rectanglesMeet(x, y, x + w, y + h, tx - 85, ty, tx + w + 85, ty + h)) {
            startX = x + w + 86;
            if (startX <= 0)
                startX = run.Frame.LeftX;
            return true;
        }
    }
    return false;
}

void fnAdjustSpecialGameVariant(TLayoutRun& run)
{
    if (run.Param(Rule::GameId) != 133 || run.Param(Rule::Variant) != 3)
        return;
    TPilePositions& p = run.Pos;
    for (int i = 0; i < run.TableauCount; ++i) {
        if (TPilePositions::IsPlaced(p.Y(kTableau, i)))
            p.SetY(kTableau, i, p.Y(kTableau, i) + 30);
    }
    // The waste goes under the middle of the row, between tableau piles 4 and 5.
    const int left = tableauX(run, 4);
    if (TPilePositions::IsPlaced(tableauX(run, 5)) && TPilePositions::IsPlaced(p.Y(kTableau, 0)))
        placeFrom(p, kStock, 1, left, fnTruncDiv(tableauX(run, 5) - left, 2),
            p.Y(kTableau, 0) + fnTrunc(fnDecimal("2.5") * run.H()));
}
