/*
 * Computes the position of every pile for one layout input. BuildLayout parses the group codes
 * into a run whose frame and positions are references into the result, so each step writes
 * straight into what is returned. The margins and area width are set once, the row bands once per
 * attempt, and then a special recipe, the generic layouts or both place the piles. The caption
 * copies are taken last, from the final positions.
 */
#include "layouts/layouts.h"

#include "layouts/exact_arithmetic.h"
#include "layouts/layout_run.h"
#include "platform/one_based.h"

#include <algorithm>
#include <string>

namespace {

int digitValue(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

// Keeps a hand-filled or negative count within what the group's position arrays can hold.
int clampCount(int count, TPileGroup group)
{
    return std::clamp(count, 0, TPilePositions::Capacity(group));
}

bool isOneOf(int number, std::initializer_list<int> numbers)
{
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

// The frame values that a second run after the reserve overlap test keeps: the gap of the
// foundations, the two margins and the reduced area width.
void computeFixedFrame(const TLayoutRun& run)
{
    const TLayoutInput& in = run.In;
    TLayoutFrame& f = run.Frame;
    // The tight gap of 5 needs all three conditions: a low screen, more than four foundations and
    // more than one stock-group pile.
    f.FoundationGap = in.ScreenHeight < 500 && run.FoundationCount > 4 && run.StockCount > 1 ? 5 : 15;
    f.LeftMargin = run.Layouts.LeftMargin(in);
    f.TopMargin = run.Layouts.TopMargin(in);
    // With an area width of 640 and a form height of 480 this gives 640 - 10 - 2 = 628.
    f.AreaWidth = in.AreaWidth - (in.FormHeight < 500 ? 10 : 0) - 2;
}

// The frame values from the row gap on, computed anew by a second run.
void computeRowFrame(const TLayoutRun& run)
{
    const TLayoutInput& in = run.In;
    TLayoutFrame& f = run.Frame;
    const int h = run.H();
    f.RowGap = in.FormHeight < 500 ? 5 : 10;
    // Each band builds on the one before, so 16 extra pixels in one push down all below it. With
    // AreaTop 96, cards 96 high, a gap of 10 and the stock in row 1, the bands start at 122, 228,
    // 334 and 440.
    f.RowBand1 = in.AreaTop + f.RowGap + (run.Stock.Row == 1 ? 16 : 0);
    f.RowBand2 = f.RowBand1 + f.RowGap + h + (run.Stock.Row == 2 || run.Stock.Number == 3 ? 16 : 0);
    // The band of the stock leaves room above it for the stock's thickest edge, which rises from its base
    // by as much as 16 pixels and would otherwise overlap the row above.
    f.RowBand3 = f.RowBand2 + f.RowGap + h + (run.Stock.Row == 3 ? 16 : 0);
    f.RowBand4 = f.RowBand3 + f.RowGap + h + (run.Stock.Row == 4 ? 16 : 0);
    // The form height less the window frame is the client height.
    f.BottomBand
        = std::max(in.ClientHeight - in.StatusBarHeight - h - 11, f.RowBand4 + fnTrunc(fnDecimal("1.5") * h));
    f.MiddleBand = f.RowBand2 + fnTruncDiv(f.RowBand3 - f.RowBand2, 2);
    // This must stay after the other bands: only the first three are packed closer here, while
    // RowBand4, BottomBand and MiddleBand keep the values derived from the wider spacing.
    if (run.Tableau.Number == 15) {
        f.RowBand1 = in.AreaTop + 16;
        f.RowBand2 = f.RowBand1 + 5 + h;
        f.RowBand3 = f.RowBand2 + 5 + h;
    }
    f.SmallGap = in.ScreenHeight < 700 ? fnTruncDiv(h, 9) : fnTruncDiv(h, 7);
    // Centres three rows in the play area. From AreaTop 96 to AreaBottom 638, with cards 96 high
    // and a gap of 13, 228 pixels are left over, so the first row starts at 96 + 114 = 210. When
    // the rows don't fit, the halved remainder is negative and the maximum keeps the first row 2
    // pixels below AreaTop, letting the excess run out at the bottom.
    f.ThreeRowTop1 = std::max(
        in.AreaTop + fnTruncDiv(in.AreaBottom - in.AreaTop - 3 * h - 2 * f.SmallGap, 2), in.AreaTop + 2);
    f.ThreeRowTop2 = f.ThreeRowTop1 + h + f.SmallGap;
    f.ThreeRowTop3 = f.ThreeRowTop2 + h + f.SmallGap;
    f.FourRowTop1 = std::max(
        in.AreaTop + fnTruncDiv(in.AreaBottom - in.AreaTop - 4 * h - 3 * f.SmallGap, 2), in.AreaTop + 2);
    f.FourRowTop2 = f.FourRowTop1 + h + f.SmallGap;
    f.FourRowTop3 = f.FourRowTop2 + h + f.SmallGap;
    f.FourRowTop4 = f.FourRowTop3 + h + f.SmallGap;
    f.LeftX = (f.AreaWidth < 650 ? 3 : 5) + in.AreaLeft;
    // With a shadow of 4 and a base of 5, a plain stock gives 9, raised to 16; one of the listed
    // numbers gives 25.
    if (run.StockCount > 0) {
        f.LeftX += in.ShadowSize;
        if (isOneOf(run.Stock.Number, {3, 4, 5, 16, 19}) || run.Fifth.Number == 4)
            f.LeftX += 16;
        f.LeftX = std::max(f.LeftX, 16);
    }
    f.Gap = fnWrap16(f.SmallGap);
}

// The copies the captions are placed from, and the scroll offset the table is drawn with.
void finishRun(const TLayoutInput& in, TLayoutResult& result)
{
    const TPilePositions& p = result.Positions;
    const int scroll = in.ScrollPosition;
    for (int i = 0; i < kStockGroupPiles; ++i) {
        const auto k = static_cast<std::size_t>(i);
        result.StockXCopy[k] = fnWrap16(p.X(TPileGroup::Stock, i));
        // Only this copy moves with the scroll bar: a pile at Y 300 with the table scrolled by 120
        // gives 180 here and 300 in the unscrolled copy.
        result.StockYCopy[k] = fnWrap16(p.Y(TPileGroup::Stock, i) - scroll);
        result.StockYUnscrolled[k] = fnWrap16(p.Y(TPileGroup::Stock, i));
    }
    for (int i = 0; i < kFoundationPiles; ++i) {
        const auto k = static_cast<std::size_t>(i);
        result.FoundationXCopy[k] = fnWrap16(p.X(TPileGroup::Foundation, i));
        result.FoundationYCopy[k] = fnWrap16(p.Y(TPileGroup::Foundation, i) - scroll);
        result.FoundationYUnscrolled[k] = fnWrap16(p.Y(TPileGroup::Foundation, i));
    }
    result.ScrollOffset = fnWrap16(scroll);
}

} // namespace

// Positions in the code count from 1, so "1004" gives row 1 and number 4. A row character that is
// no digit gives -1.
TLayoutCode TLayoutCode::Parse(std::string_view code)
{
    TLayoutCode parsed;
    parsed.Row = digitValue(CharAt(code, 1));
    const std::string number = Copy(code, 2, 3);
    if (number.size() == 3
        && std::all_of(number.begin(), number.end(), [](char c) { return digitValue(c) >= 0; }))
        parsed.Number = std::stoi(number);
    return parsed;
}

int TLayoutFrame::Band(int d) const
{
    // A row outside 1 to 6, such as the -1 of an unreadable code, gives 0 instead of failing.
    switch (d) {
    case 1:
        return RowBand1;
    case 2:
        return RowBand2;
    case 3:
        return RowBand3;
    case 4:
        return RowBand4;
    case 5:
        return BottomBand;
    case 6:
        return MiddleBand;
    default:
        return 0;
    }
}

int TLayoutFrame::ThreeRowTop(int k) const
{
    switch (k) {
    case 1:
        return ThreeRowTop1;
    case 2:
        return ThreeRowTop2;
    case 3:
        return ThreeRowTop3;
    default:
        return 0;
    }
}

int TLayoutFrame::FourRowTop(int k) const
{
    switch (k) {
    case 1:
        return FourRowTop1;
    case 2:
        return FourRowTop2;
    case 3:
        return FourRowTop3;
    case 4:
        return FourRowTop4;
    default:
        return 0;
    }
}

// The input, frame and positions are held by reference and must outlive the run. The codes and
// counts are the run's own copies, so changing them leaves the input untouched.
TLayoutRun::TLayoutRun(
    const C_TLayouts& layouts, const TLayoutInput& input, TLayoutFrame& frame, TPilePositions& positions)
    : Layouts(layouts)
    , In(input)
    , Frame(frame)
    , Pos(positions)
    , Stock(TLayoutCode::Parse(input.StockGroupCode))
    , Foundation(TLayoutCode::Parse(input.FoundationCode))
    , Tableau(TLayoutCode::Parse(input.TableauCode))
    , Reserve(TLayoutCode::Parse(input.ReserveCode))
    , Fifth(TLayoutCode::Parse(input.FifthGroupCode))
    , StockCount(clampCount(input.StockGroupCount, TPileGroup::Stock))
    , FoundationCount(clampCount(input.FoundationCount, TPileGroup::Foundation))
    , TableauCount(clampCount(input.TableauCount, TPileGroup::Tableau))
    , ReserveCount(clampCount(input.ReserveCount, TPileGroup::Reserve))
    // The fifth group is the one pile stock-group pile 2.
    , FifthCount(std::clamp(input.FifthGroupCount, 0, 1))
{
}

bool fnIsPileInUse(const TLayoutInput& input, TPileGroup group, int index)
{
    const auto within = [index](int count) { return index >= 0 && index < count; };
    switch (group) {
    case TPileGroup::Foundation:
        return within(clampCount(input.FoundationCount, group));
    case TPileGroup::Tableau:
        return within(clampCount(input.TableauCount, group));
    case TPileGroup::Reserve:
        return within(clampCount(input.ReserveCount, group));
    case TPileGroup::Stock: {
        const int piles = input.StockGroupCount;
        const bool stock = input.Rules[Rule::StockInUse] == 1;
        switch (index) {
        case 0:
            return piles >= 1 && stock;
        case 1:
            // A group of one pile without a stock holds just the waste, which still has index 1;
            // index 0 is then unused.
            return input.Rules[Rule::WasteInUse] == 1 && (piles >= 2 || (piles == 1 && !stock));
        case 2:
            // Pile 2 is shared: it is in use as the third stock-group pile or as the fifth group.
            return piles >= 3 || input.FifthGroupCount >= 1;
        default:
            return false;
        }
    }
    }
    return false;
}

C_TLayouts::C_TLayouts() = default;

C_TLayouts::~C_TLayouts() = default;

TLayoutResult C_TLayouts::BuildLayout(const TLayoutInput& input)
{
    AreaTop = input.AreaTop;
    AreaLeft = input.AreaLeft;
    TLayoutResult result;
    ResetPilePositions(result.Positions);
    TLayoutRun run(*this, input, result.Frame, result.Positions);
    computeFixedFrame(run);

    // The generic layouts may find the reserve row over the tableau and run once more from the row gap
    // on with the tableau row moved right. A second overlap is left as it is: with any tableau layout
    // but one the run would only repeat itself.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // A second attempt starts from the positions and codes the first one left, since only the
        // row frame is computed anew. If a recipe replaced the tableau code, the test below sees
        // the new number.
        computeRowFrame(run);
        if (fnIsSpecialLayoutNumber(run.Tableau.Number)) {
            const TSpecialLayoutRecipe recipe = fnFindSpecialLayout(run.Tableau.Number);
            if (!recipe) {
                // Leaving the loop here still reaches finishRun, so the caption copies are filled
                // from the reset positions.
                result.Outcome = TLayoutOutcome::SpecialNotBuilt;
                break;
            }
            // Cleared before each recipe, so that a value set in an earlier attempt can't send a
            // finished table on to the generic layouts.
            run.ContinueWithGeneric = false;
            recipe(run);
            if (!run.ContinueWithGeneric) {
                result.Outcome = TLayoutOutcome::Special;
                break;
            }
        }
        fnRunGenericGroupLayouts(run);
        result.Outcome = TLayoutOutcome::Generic;
        int startX = 0;
        // The generic layouts have already used the start X at this point; it is cleared so that
        // it stays set only when another attempt follows.
        run.TableauStartX = 0;
        // The attempt test comes first, so the overlap is measured once and the loop can't repeat
        // a second time.
        if (attempt == 0 && fnReserveOverlapsTableau(run, startX)) {
            run.TableauStartX = startX;
            result.ReserveOverlapRetried = true;
            continue;
        }
        // Reached only by the attempt that is kept, so the adjustment is applied once, to the
        // final generic positions.
        fnAdjustSpecialGameVariant(run);
        break;
    }
    finishRun(input, result);
    return result;
}
