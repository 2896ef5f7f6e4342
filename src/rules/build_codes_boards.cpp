// Build-rule codes of the board games, whose tableau piles are the cells of a fixed board: a card moves
// only while it is free on its board, only between cells that touch or share a line, or by jumping over
// a card.

#include "foundation/card_codes.h"
#include "model/foundation_base_tests.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "rules/board_cells.h"
#include "rules/board_tests.h"
#include "rules/build_rule.h"
#include "rules/query_steps.h"
#include "rules/rule_predicates.h"

#include <array>

namespace {

bool inRange(int value, int first, int last)
{
    return value >= first && value <= last;
}

// Three rows of twelve: a card goes only to a pile of a higher row, one down in its suit onto a free
// card or onto the card right above it; an empty pile takes any card once the rows above it are filled.
TRuleOutcome rule150(const TPlaceQuery& q)
{
    const int loc = fnMovingLocation(q);
    if (fnIsTableauLocation(loc)) {
        const int cell = loc - 1;
        if (cell < 12 || (cell < 24 && q.PileIndex >= 12) || (cell < 36 && q.PileIndex >= 24))
            return fnDecided(false);
    }
    if (!fnIsCardFreeInThreeRows(q.MovingCard))
        return fnDecided(false);
    if (q.TargetTopCard >= 0) {
        const bool reachable
            = fnBuildRule150Ok(q.MovingCard, q.TargetTopCard) || fnIsCardFreeInThreeRows(q.TargetTopCard);
        return fnDecided(reachable && fnDownInSuit(q));
    }
    const int pile = q.PileIndex;
    if (!fnIsCardFreeInThreeRows(-(pile + 1)))
        return fnDecided(false);
    if (pile >= 24 && pile <= 35)
        return fnDecided(fnTableauCardCount(pile - 12) > 0 && fnTableauCardCount(pile - 24) > 0);
    if (pile >= 12 && pile <= 23)
        return fnDecided(fnTableauCardCount(pile - 12) > 0);
    return fnDecided(true);
}

TRuleOutcome rule151(const TPlaceQuery& q)
{
    if (!fnIsCardFreeInThreeRows(q.MovingCard))
        return fnDecided(false);
    return fnDecided(q.TargetTopCard >= 0 ? fnUpInSuit(q) : q.movingRank() == kAce);
}

// Rows of eight: an empty pile is filled from the row below it (the last row from the waste), and a
// reserve card by the gap rule.
TRuleOutcome rule158(const TPlaceQuery& q)
{
    const int loc = fnMovingLocation(q);
    const int pile = q.PileIndex;
    bool allowed = false;
    if (fnIsReserveLocation(loc))
        allowed = fnTableauGapsRuleOk();
    else if (pile >= 0 && pile <= 23)
        allowed = inRange(loc, (pile / 8 + 1) * 8 + 1, (pile / 8 + 2) * 8);
    else if (pile >= 24 && pile <= 31)
        allowed = loc == kLocationWaste;
    return fnDecided(allowed && fnTargetTableauEmpty(q));
}

// The double block: foundations take free cards, toward the inner edge (159) or the outer one (174).
TRuleOutcome doubleBlockFoundation(const TPlaceQuery& q)
{
    if (!fnAceThenUpInSuit(q))
        return fnDecided(false);
    const int loc = fnMovingLocation(q);
    if (loc == kLocationWaste)
        return fnDecided(true);
    if (!fnIsTableauLocation(loc))
        return fnDecided(false);
    return fnDecided(q.BuildRuleCode == 159 ? fnBuildRule160Ok(loc) : fnBuildRule175Ok(loc));
}

TRuleOutcome rule160(const TPlaceQuery& q)
{
    const int loc = fnMovingLocation(q);
    if (fnIsTableauLocation(loc) && !fnBuildRule160Ok(loc))
        return fnDecided(false);
    if (fnTargetTableauEmpty(q))
        return fnDecided(loc == kLocationWaste || q.movingRank() == kKing);
    return fnDecided(fnDownInSuit(q));
}

// A five-column grid: a card moves to a cell that touches its own, onto a neighbouring rank (with
// wrap), or into an empty cell of its own row.
TRuleOutcome rule167(const TPlaceQuery& q)
{
    const bool empty = fnTargetTableauEmpty(q);
    if (!empty && !fnIsAdjacentWithWrap(q.targetRank(), q.movingRank()))
        return fnDecided(false);
    const int cell = fnMovingLocation(q) - 1;
    if (!fnNeighboursInFiveColumnGrid(cell, q.PileIndex))
        return fnDecided(false);
    return fnDecided(!empty || cell / 5 == q.PileIndex / 5);
}

// Two zones of a twelve-cell board: the first colour group builds down inside the zone of
// fnBuildRule169Ok, the second up outside it; a card crosses into its own zone onto the other colour.
TRuleOutcome rule169(const TPlaceQuery& q)
{
    const int loc = fnMovingLocation(q);
    if (fnIsReserveLocation(loc))
        return fnDecided(false);
    const bool fromWaste = loc == kLocationWaste || (fnStockCardCount() == 0 && fnWasteCardCount() == 0);
    const bool firstGroup = fnIsFirstColorCard(q.MovingCard);
    const bool targetInZone = fnBuildRule169Ok(q.PileIndex);
    const bool sourceInZone = fnBuildRule169Ok(loc - 1);
    if (fnSameColourGroup(q.MovingCard, q.TargetTopCard)) {
        const int step = firstGroup ? -1 : 1;
        if (q.movingRank() != q.targetRank() + step && !fnTargetTableauEmpty(q))
            return fnDecided(false);
        if (targetInZone != firstGroup)
            return fnDecided(false);
        return fnDecided(fromWaste || sourceInZone == firstGroup);
    }
    if (fromWaste || targetInZone == sourceInZone)
        return fnDecided(false);
    return fnDecided(targetInZone == firstGroup);
}

// The twelve-cell diamond: onto a neighbouring rank (with wrap) in a cell that touches the card's own.
TRuleOutcome rule170(const TPlaceQuery& q)
{
    const int loc = fnMovingLocation(q);
    if (fnTargetTableauEmpty(q))
        return fnDecided(loc == kLocationWaste);
    if (!fnIsAdjacentWithWrap(q.targetRank(), q.movingRank()))
        return fnDecided(false);
    return fnDecided(loc == kLocationWaste || fnAreNeighbourCells12(loc - 1, q.PileIndex));
}

// The foundations of the twelve-cell diamond take the waste card and the cards of the inner cells.
TRuleOutcome rule171(const TPlaceQuery& q)
{
    constexpr std::array kInnerLocations {2, 3, 4, 6, 7, 9, 10, 11};
    const int loc = fnMovingLocation(q);
    bool fromInner = false;
    for (const int inner : kInnerLocations)
        fromInner = fromInner || loc == inner;
    if (loc != kLocationWaste && !fromInner)
        return fnDecided(false);
    if (fnTargetFoundationEmpty(q) && q.movingRank() == fnCardRank(fnFoundationStartRank(q.PileIndex)))
        return fnDecided(true);
    return fnDecided(fnIsUpOrAceOnKing(q.targetRank(), q.movingRank()));
}

// The double block's tableau: free cards onto free cells, one down; a King into an empty King cell.
TRuleOutcome rule175(const TPlaceQuery& q)
{
    const int loc = fnMovingLocation(q);
    if (fnIsTableauLocation(loc) && !fnBuildRule175Ok(loc))
        return fnDecided(false);
    if (!fnBuildRule175Ok(q.PileIndex + 1))
        return fnDecided(false);
    if (fnTargetTableauEmpty(q))
        return fnDecided(fnTableauStartRank(q.PileIndex) == kKing && q.movingRank() == kKing);
    return fnDecided(fnIsOneDown(q.targetRank(), q.movingRank()));
}

// The snake row: foundation k takes the cards of column k + 1 in the suit of foundation k + 8. An empty
// partner foundation names no suit and takes nothing.
TRuleOutcome rule182(const TPlaceQuery& q)
{
    const int partner = fnFoundationTopCard(q.PileIndex + 8);
    if (partner <= 0 || !fnSameSuit(q.MovingCard, partner))
        return fnDecided(false);
    return fnDecided(fnBuildRule182Ok(q.MovingCard) == q.PileIndex + 1);
}

// A Jack moves a knight's move on the five-by-five grid, onto an empty cell or the other colour.
TRuleOutcome rule183(const TPlaceQuery& q)
{
    if (q.movingRank() != kJack)
        return fnDecided(false);
    const int from = fnMovingLocation(q);
    const int to = q.PileIndex + 1;
    const auto row = [](int cell) { return cell >= 1 && cell <= 25 ? (cell - 1) / 5 + 1 : 0; };
    const int rows = row(from) > row(to) ? row(from) - row(to) : row(to) - row(from);
    const int step = to > from ? to - from : from - to;
    const bool knight = (rows == 2 && (step == 11 || step == 9)) || (rows == 1 && (step == 7 || step == 3));
    if (!knight)
        return fnDecided(false);
    return fnDecided(q.TargetTopCard <= 0 || !fnSameColourGroup(q.MovingCard, q.TargetTopCard));
}

// Peg-jump boards: a card jumps over an occupied cell into an empty one.
TRuleOutcome jumpIntoEmptyCell(const TPlaceQuery& q)
{
    if (!fnTargetTableauEmpty(q))
        return fnDecided(false);
    int jumped = -1;
    const int loc = fnMovingLocation(q);
    return fnDecided(q.BuildRuleCode == 187 ? fnFindJumpedCellDiamond(loc, q.PileIndex, jumped)
                                            : fnFindJumpedCellCross(loc, q.PileIndex, jumped));
}

// Pairs of equal rank (the court cards pair with each other) between two free cells: 197 on the
// forty-cell board, 221 with only its end rows hemmed in.
TRuleOutcome freeCellPairs(const TPlaceQuery& q)
{
    if (q.TargetTopCard <= 0)
        return fnDecided(false);
    const int m = q.movingRank();
    const int t = q.targetRank();
    if (m != t && (m < kJack || t < kJack))
        return fnDecided(false);
    const auto isFree = q.BuildRuleCode == 197 ? fnIsEdgeCellFree : fnIsEdgeCellFreeTopRows;
    return fnDecided(isFree(fnMovingLocation(q) - 1) && isFree(q.PileIndex));
}

// Rows of seven: foundations take Queens and build down from the first row and the waste, while the gap
// rule holds.
TRuleOutcome rule203(const TPlaceQuery& q)
{
    const int loc = fnMovingLocation(q);
    if (!inRange(loc, 1, 7) && loc != kLocationWaste)
        return fnDecided(false);
    const bool fits = fnTargetFoundationEmpty(q) ? q.movingRank() == kQueen : fnDownInSuit(q);
    return fnDecided(fits && fnBuildRule203Ok());
}

// Rows of seven: each row is fed from the row below it, the last row from the waste.
TRuleOutcome rule204(const TPlaceQuery& q)
{
    const int loc = fnMovingLocation(q);
    const int pile = q.PileIndex;
    bool allowed = false;
    if (pile >= 0 && pile <= 20)
        allowed = inRange(loc, (pile / 7 + 1) * 7 + 1, (pile / 7 + 2) * 7);
    else if (pile >= 21 && pile <= 27)
        allowed = loc == kLocationWaste;
    if (!allowed)
        return fnDecided(false);
    if (fnTargetTableauEmpty(q))
        return fnDecided(true);
    return fnDecided(fnIsOneUp(q.targetRank(), q.movingRank()) && fnBuildRule203Ok());
}

// A card of the middle row of the three-by-four board moves only once the cards above and below it
// have gone.
bool middleRowCardFree(int loc)
{
    if (!inRange(loc, 5, 8))
        return true;
    return fnTableauCardCount(loc - 5) == 0 && fnTableauCardCount(loc + 3) == 0;
}

// The three-by-four board: the top row builds down and the bottom row up from the middle card of their
// column; the middle row takes a card only when empty.
TRuleOutcome rule205(const TPlaceQuery& q)
{
    const int pile = q.PileIndex;
    const int m = q.movingRank();
    bool fits = false;
    if (pile >= 0 && pile <= 3) {
        const int middle = fnTableauBottomCard(pile + 4);
        fits = fnTableauCardCount(pile + 4) > 0
            && (fnTargetTableauEmpty(q) ? m == fnCardRank(middle) - 1 : fnIsOneDown(q.targetRank(), m));
    } else if (pile >= 4 && pile <= 7) {
        fits = fnTargetTableauEmpty(q);
    } else if (pile >= 8 && pile <= 11) {
        const int middle = fnTableauBottomCard(pile - 4);
        fits = fnTableauCardCount(pile - 4) > 0
            && (fnTargetTableauEmpty(q) ? m == fnCardRank(middle) + 1 : fnIsOneUp(q.targetRank(), m));
    }
    return fnDecided(fits && middleRowCardFree(fnMovingLocation(q)));
}

TRuleOutcome rule206(const TPlaceQuery& q)
{
    return fnDecided(fnAceThenUpInSuit(q) && middleRowCardFree(fnMovingLocation(q)));
}

// The six-by-six board: a foundation cell takes a card that shares a row or a column with it.
TRuleOutcome rule207(const TPlaceQuery& q)
{
    const int loc = fnMovingLocation(q);
    if (fnIsTableauLocation(loc) && !fnSameRowOrColumnOnBoard(q.PileIndex, loc - 1))
        return fnDecided(false);
    if (fnIsFoundationLocation(loc) && !fnFoundationsInOneLine(-loc - 1, q.PileIndex))
        return fnDecided(false);
    return fnDecided(
        fnTargetFoundationEmpty(q) ? q.movingRank() == kAce : fnIsOneUp(q.targetRank(), q.movingRank()));
}

TRuleOutcome rule208(const TPlaceQuery& q)
{
    const int loc = fnMovingLocation(q);
    if (fnIsTableauLocation(loc) && !fnSameLineOnBoard28(q.PileIndex, loc - 1))
        return fnDecided(false);
    if (fnTargetTableauEmpty(q))
        return fnDecided(q.movingRank() == fnTableauStartRank(q.PileIndex));
    return fnDecided(fnIsOneDown(q.targetRank(), q.movingRank()));
}

// Rows of eight whose columns continue their first two cards: a free card goes into the first row's
// gaps, or under the card above a gap when it continues that column.
TRuleOutcome rule209(const TPlaceQuery& q)
{
    if (!fnIsNextRowPileEmpty(q.MovingCard) || !fnTargetTableauEmpty(q))
        return fnDecided(false);
    if (q.PileIndex <= 7)
        return fnDecided(true);
    if (fnTableauCardCount(q.PileIndex - 8) == 0)
        return fnDecided(false);
    bool continues = false;
    fnBuildRule209Ok(q.PileIndex, q.MovingCard, continues);
    return fnDecided(continues);
}

// Rows of eight: free cards go to foundations that build up (0-3) or down (4-7) in suit from their
// start rank, each row of foundations started in four suits.
TRuleOutcome rule210(const TPlaceQuery& q)
{
    if (!fnIsNextRowPileEmpty(q.MovingCard))
        return fnDecided(false);
    const int pile = q.PileIndex;
    if (fnTargetFoundationEmpty(q)) {
        const int first = pile <= 3 ? 0 : 4;
        return fnDecided(q.movingRank() == fnFoundationStartRank(pile)
            && fnFoundationRowSuitsDiffer(first, first + 1, first + 2, first + 3, q.MovingCard, -1));
    }
    return fnDecided(pile <= 3 ? fnUpInSuit(q) : fnDownInSuit(q));
}

TRuleOutcome rule257(const TPlaceQuery& q)
{
    return fnDecided(fnBuildRule257Ok(q.MovingCard));
}

constexpr std::array kRows {
    TBuildRuleEntry {150, rule150},
    TBuildRuleEntry {151, rule151},
    TBuildRuleEntry {158, rule158},
    TBuildRuleEntry {159, doubleBlockFoundation},
    TBuildRuleEntry {160, rule160},
    TBuildRuleEntry {167, rule167},
    TBuildRuleEntry {169, rule169},
    TBuildRuleEntry {170, rule170},
    TBuildRuleEntry {171, rule171},
    TBuildRuleEntry {174, doubleBlockFoundation},
    TBuildRuleEntry {175, rule175},
    TBuildRuleEntry {182, rule182},
    TBuildRuleEntry {183, rule183},
    TBuildRuleEntry {187, jumpIntoEmptyCell},
    TBuildRuleEntry {197, freeCellPairs},
    TBuildRuleEntry {203, rule203},
    TBuildRuleEntry {204, rule204},
    TBuildRuleEntry {205, rule205},
    TBuildRuleEntry {206, rule206},
    TBuildRuleEntry {207, rule207},
    TBuildRuleEntry {208, rule208},
    TBuildRuleEntry {209, rule209},
    TBuildRuleEntry {210, rule210},
    TBuildRuleEntry {221, freeCellPairs},
    TBuildRuleEntry {249, jumpIntoEmptyCell},
    TBuildRuleEntry {257, rule257},
};

} // namespace

std::span<const TBuildRuleEntry> fnBoardRules()
{
    return kRows;
}
