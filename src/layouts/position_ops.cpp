#include "model/game_ids.h"
#include "layouts/exact_arithmetic.h"
#include "layouts/layouts.h"

#include <algorithm>
#include <utility>

namespace {

int countOf(int count, TPileGroup group)
{
    return std::clamp(count, 0, TPilePositions::Capacity(group));
}

// The groups and how many piles of each a whole-table operation touches: the foundations, the
// reserves and the tableau by their counts, the stock group always whole.
struct TGroupSpan {
    TPileGroup Group;
    int Count;
};

std::array<TGroupSpan, 4> gameGroups(const TLayoutInput& in)
{
    return {{
        {TPileGroup::Foundation, countOf(in.FoundationCount, TPileGroup::Foundation)},
        {TPileGroup::Reserve, countOf(in.ReserveCount, TPileGroup::Reserve)},
        {TPileGroup::Stock, kStockGroupPiles},
        {TPileGroup::Tableau, countOf(in.TableauCount, TPileGroup::Tableau)},
    }};
}

// How far right of its pile a sideways fan puts the top card (left, for the leftward fan: negative), by
// the tableau fan style; 0 for the styles that do not fan sideways.
int fanReach(const TLayoutInput& in, const TFannedCards& cards)
{
    const long long up = cards.FaceUp;
    const long long down = cards.FaceDown;
    const long long gaps = cards.Gaps;
    long long reach = 0;
    switch (in.Rules[Rule::TableauFanStyle]) {
    case 2:
        reach = up * in.FanStepX + down * in.FanStepXDown;
        break;
    case 4:
        // Cards side by side, a gap between them; an empty slot keeps its place.
        reach = (up + down + gaps) * (in.CardWidth + in.RowCardGap);
        break;
    case 6:
        reach = (up + gaps) * in.FanStepAlt + down * in.FanStepAltDown;
        break;
    case 10:
        reach = -(up * in.FanStepX + down * in.FanStepXDown);
        break;
    default:
        break;
    }
    return fnWrap16(reach);
}

// The X of the far end of tableau pile i by the tableau fan style.
int tableauFarX(const TLayoutInput& in, const TPilePositions& p, int i)
{
    const int x = p.X(TPileGroup::Tableau, i);
    const auto k = static_cast<std::size_t>(i);
    switch (in.Rules[Rule::TableauFanStyle]) {
    case 9: {
        // A row of slots ends at its last slot; an empty row ends where it starts.
        const int lastSlot = std::max(in.TableauSlotCount[k] - 1, 0);
        return fnWrap16(x + static_cast<long long>(lastSlot) * (in.CardWidth + in.SlotGap));
    }
    case 8:
        return x + 9 * in.CardWidth + 8 * in.GridGapX;
    default:
        return x + fanReach(in, in.TableauFannedCards[k]);
    }
}

} // namespace

void C_TLayouts::ResetPilePositions(TPilePositions& positions)
{
    positions.Reset();
}

int C_TLayouts::LeftMargin(const TLayoutInput& input) const
{
    return (input.ClientHeight >= 650 ? 20 : 10) + AreaLeft;
}

int C_TLayouts::TopMargin(const TLayoutInput& input) const
{
    const int margin = input.ClientHeight < 650 ? 8 : input.ClientHeight < 800 ? 12 : 20;
    return margin + AreaTop;
}

int C_TLayouts::RowTop(const TLayoutInput& input, int row) const
{
    int b = fnTruncDiv(input.CardHeight, 4);
    if (input.ClientHeight < 650)
        b = fnTrunc(fnDecimal("0.5") * b);
    else if (input.ClientHeight < 800)
        b = fnTrunc(fnDecimal("0.8") * b);
    const int y = std::max(AreaTop + b, std::max(TopMargin(input), 17));
    return row == 2 ? y + input.CardHeight + b : y;
}

void C_TLayouts::GetTableauGapLimits(const TLayoutInput& input, int& minGap, int& maxGap)
{
    minGap = input.SelectionOverlayMargin + 5;
    maxGap = fnTrunc(fnDecimal("0.8") * input.CardWidth);
}

void C_TLayouts::SpreadTableau(const TLayoutInput& input, TPilePositions& positions) const
{
    const int n = countOf(input.TableauCount, TPileGroup::Tableau);
    const int w = input.CardWidth;
    const int cw = input.ClientWidth;
    int minGap = 0;
    int maxGap = 0;
    GetTableauGapLimits(input, minGap, maxGap);
    int gap = fnTruncDiv(cw - n * w, n + 3);
    if (gap < minGap)
        gap = minGap;
    else if (gap > maxGap)
        gap = maxGap;
    positions.SetX(
        TPileGroup::Tableau, 0, std::max(fnTruncDiv(cw - n * w - (n - 1) * gap, 2), LeftMargin(input)));
    for (int i = 1; i < n; ++i)
        positions.SetX(TPileGroup::Tableau, i, positions.X(TPileGroup::Tableau, i - 1) + w + gap);
}

void C_TLayouts::AlignFoundationsToTableau(const TLayoutInput& input, TPilePositions& positions, int row)
{
    const int f = countOf(input.FoundationCount, TPileGroup::Foundation);
    const int n = countOf(input.TableauCount, TPileGroup::Tableau);
    // The foundations stand over the last tableau piles; a game with more foundations than tableau
    // piles has no pile to put the first ones over, and this alignment leaves them all alone.
    if (row != 1 || f > n)
        return;
    for (int k = f - 1; k >= 0; --k)
        positions.SetX(TPileGroup::Foundation, k, positions.X(TPileGroup::Tableau, k + (n - f)));
}

void C_TLayouts::AlignStockToTableau(const TLayoutInput& input, TPilePositions& positions, int row)
{
    if (row != 2 || input.Rules[Rule::StockInUse] != 1 || input.Rules[Rule::WasteInUse] != 1)
        return;
    const int stockX = positions.X(TPileGroup::Tableau, 0);
    positions.SetX(TPileGroup::Stock, 0, stockX);
    positions.SetX(TPileGroup::Stock, 1, positions.X(TPileGroup::Tableau, 1));
    if (positions.X(TPileGroup::Stock, 1) - positions.X(TPileGroup::Stock, 0) < 16)
        positions.SetX(TPileGroup::Stock, 1, positions.X(TPileGroup::Stock, 0) + input.CardWidth + 17);
}

void C_TLayouts::AccumulateBounds(int x, int y, int& minX, int& minY, int& maxX, int& maxY)
{
    if (TPilePositions::IsPlaced(x)) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
    }
    if (TPilePositions::IsPlaced(y)) {
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
}

void C_TLayouts::GetLayoutBounds(
    const TLayoutInput& input, const TPilePositions& p, int& minX, int& maxX, int& minY, int& maxY)
{
    const TGameRules& rules = input.Rules;
    minX = input.ScreenWidth;
    maxX = 0;
    minY = input.ScreenHeight;
    maxY = 0;
    const auto add = [&](int x, int y) { AccumulateBounds(x, y, minX, minY, maxX, maxY); };

    bool turned = false;
    for (int i = 0; i < countOf(input.FoundationCount, TPileGroup::Foundation); ++i) {
        add(p.X(TPileGroup::Foundation, i), p.Y(TPileGroup::Foundation, i));
        turned = turned || p.Angle(TPileGroup::Foundation, i) != 0;
    }
    for (int i = 0; i < countOf(input.ReserveCount, TPileGroup::Reserve); ++i) {
        add(p.X(TPileGroup::Reserve, i), p.Y(TPileGroup::Reserve, i));
        if (rules[Rule::ReserveFanStyle] == 1)
            maxY = std::max(
                maxY, p.Y(TPileGroup::Reserve, i) + input.ReserveFanDepth[static_cast<std::size_t>(i)]);
    }
    const int stockCount = countOf(input.StockGroupCount, TPileGroup::Stock);
    for (int i = 0; i < stockCount; ++i)
        add(p.X(TPileGroup::Stock, i), p.Y(TPileGroup::Stock, i));
    // The stock's depth edge reaches 16 pixels left of the stock.
    if (stockCount >= 1 && rules[Rule::StockInUse] == 1)
        add(p.X(TPileGroup::Stock, 0) - 16, p.Y(TPileGroup::Stock, 0));
    if (input.FifthGroupCount > 0)
        add(p.X(TPileGroup::Stock, 2), p.Y(TPileGroup::Stock, 2));
    // A waste that serves as the game's only stock-group pile.
    if (stockCount == 1 && rules[Rule::StockInUse] == 0 && rules[Rule::WasteInUse] == 1)
        add(p.X(TPileGroup::Stock, 1), p.Y(TPileGroup::Stock, 1));
    for (int i = 0; i < countOf(input.TableauCount, TPileGroup::Tableau); ++i) {
        const int x = p.X(TPileGroup::Tableau, i);
        const int y = p.Y(TPileGroup::Tableau, i);
        // A grid's lower edge is its own: it sets the box's bottom rather than widening it. Only a grid
        // on the table does, so an unplaced pile cannot pull the bottom off the table.
        if (rules[Rule::TableauFanStyle] == 8 && TPilePositions::IsPlaced(y))
            maxY = y + 2 * input.CardHeight + 3 * input.GridGapY;
        add(x, y);
        add(tableauFarX(input, p, i), y);
    }
    if (rules[Rule::GameId] == GameId::GridRoyalMarriage) {
        const int columns = input.GridColumnCount;
        add(columns * input.CardWidth + p.X(TPileGroup::Tableau, 0) + (columns - 1) * input.GridGapX,
            p.Y(TPileGroup::Tableau, 0));
    }
    maxX += turned ? input.CardHeight : input.CardWidth;
    maxY += input.CardHeight;
    if (minX > maxX)
        std::swap(minX, maxX);
}

void C_TLayouts::TranslateLayout(const TLayoutInput& input, TPilePositions& positions, int dx, int dy)
{
    // Only coordinates on the table move, so a pile that no layout placed keeps its sentinel.
    for (const TGroupSpan& span : gameGroups(input)) {
        for (int i = 0; i < span.Count; ++i) {
            if (TPilePositions::IsPlaced(positions.X(span.Group, i)))
                positions.SetX(span.Group, i, positions.X(span.Group, i) + dx);
            if (TPilePositions::IsPlaced(positions.Y(span.Group, i)))
                positions.SetY(span.Group, i, positions.Y(span.Group, i) + dy);
        }
    }
}

void C_TLayouts::ScaleLayout(const TLayoutInput& input, TPilePositions& positions, int x0, int y0)
{
    if (input.CardSizeLetter == 'B')
        return;
    for (const TGroupSpan& span : gameGroups(input)) {
        for (int i = 0; i < span.Count; ++i) {
            const int x = positions.X(span.Group, i);
            const int y = positions.Y(span.Group, i);
            if (x <= kPlacedLimit)
                continue;
            positions.SetX(span.Group, i,
                x0 + fnTruncDiv(static_cast<long long>(x - x0) * input.CardWidth, kDesignCardWidth));
            if (TPilePositions::IsPlaced(y))
                positions.SetY(span.Group, i,
                    y0 + fnTruncDiv(static_cast<long long>(y - y0) * input.CardHeight, kDesignCardHeight));
        }
    }
}

void C_TLayouts::CentreLayout(const TLayoutInput& input, TPilePositions& positions, int areaWidth,
    [[maybe_unused]] int formHeight, int areaBottom, [[maybe_unused]] int statusBarHeight, int areaTop,
    int leftMargin)
{
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    GetLayoutBounds(input, positions, minX, maxX, minY, maxY);
    ScaleLayout(input, positions, minX, minY);

    // Centred, but never above 5 pixels below the area's top nor left of the margin: a layout larger than
    // the area runs past its bottom and right, where the table scrolls. One move, so that no pile passes
    // the off-table mark on the way.
    GetLayoutBounds(input, positions, minX, maxX, minY, maxY);
    const int dx = std::max(fnTruncDiv(areaWidth - (maxX - minX), 2), leftMargin) - minX;
    const int dy
        = std::max(fnTruncDiv(areaBottom - areaTop - (maxY - minY), 2) + areaTop, areaTop + 5) - minY;
    TranslateLayout(input, positions, dx, dy);
}
