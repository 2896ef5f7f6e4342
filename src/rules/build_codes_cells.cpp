// Build-rule codes of tableau piles that are cells of a board or a grid: a cell taken once, a card
// moved to a neighbouring cell or jumped over one, the grid framed by border piles, the addition
// pyramid and the columns of four.

#include "foundation/card_codes.h"
#include "model/foundation_base_tests.h"
#include "model/game_rules.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "rules/board_cells.h"
#include "rules/build_rule.h"
#include "rules/cell_rule_tests.h"
#include "rules/rule_predicates.h"

#include <array>

namespace {

bool targetPileEmpty(const TPlaceQuery& q)
{
    return fnTableauCardCount(q.PileIndex) == 0;
}

// An empty cell takes a card from off the tableau; a filled one nothing.
TRuleOutcome rule67(const TPlaceQuery& q)
{
    return fnDecided(targetPileEmpty(q) && fnTableauPileOf(q.MovingCard) < 0);
}

TRuleOutcome rule69(const TPlaceQuery& q)
{
    return fnDecided(targetPileEmpty(q));
}

// An empty cell of the grid takes a card from the cell beside it in its row or the cell above or below.
TRuleOutcome rule70(const TPlaceQuery& q)
{
    const int columns = gGameRules[Rule::BoardGridWidth];
    const int source = fnTableauPileOf(q.MovingCard);
    if (columns <= 0 || source < 0 || !targetPileEmpty(q))
        return fnDecided(false);
    const int p = q.PileIndex;
    const bool firstColumn = (p + 1) % columns == 1;
    const bool lastColumn = (p + 1) % columns == 0;
    const bool beside = (source == p + 1 && !lastColumn) || (source == p - 1 && !firstColumn);
    return fnDecided(beside || source == p + columns || source == p - columns);
}

// An empty cell of the grid takes a card that jumps to it over an occupied cell.
TRuleOutcome rule71(const TPlaceQuery& q)
{
    const int source = fnTableauPileOf(q.MovingCard);
    int jumped = -1;
    return fnDecided(
        source >= 0 && targetPileEmpty(q) && fnFindJumpedCellGrid(source + 1, q.PileIndex, jumped));
}

TRuleOutcome rule113(const TPlaceQuery& q)
{
    return fnDecided(fnBuildRule113Ok(q.PileIndex));
}

// A grid of three columns: a card moves only to a neighbouring cell, onto an empty one or a rank away.
TRuleOutcome rule116(const TPlaceQuery& q)
{
    const int source = fnTableauPileOf(q.MovingCard);
    if (source < 0 || !fnOrthogonalNeighbours(source, q.PileIndex, 3))
        return fnDecided(false);
    if (q.targetEmpty())
        return fnDecided(true);
    return fnDecided(fnIsOneUpOrDownWithWrap(q.targetRank(), q.movingRank()));
}

// The foundations of the framed grid: fed by the border piles at any time and by a grid position once
// it is free.
TRuleOutcome rule138(const TPlaceQuery& q)
{
    const int source = fnTableauPileOf(q.MovingCard);
    const bool border = source >= 0 && source <= 13;
    if (!border && !(source >= 14 && fnBuildRule138Ok(source - 14)))
        return fnDecided(false);
    if (q.targetEmpty())
        return fnDecided(
            q.movingRank() == kAce && fnFoundationRowSuitsDiffer(0, 1, 2, 3, q.MovingCard, q.PileIndex));
    if (!fnSameSuit(q.TargetTopCard, q.MovingCard))
        return fnDecided(false);
    const int count = fnFoundationCardCount(q.PileIndex);
    const int t = q.targetRank();
    const int m = q.movingRank();
    if (count < 13)
        return fnDecided(fnIsOneUp(t, m));
    if (count == 13)
        return fnDecided(m == kKing);
    return fnDecided(fnIsOneDown(t, m));
}

// The border piles of the framed grid. An empty one takes a grid card it faces; one with cards takes a
// border card or a free grid card of its suit, one rank on in the direction its first two cards set.
TRuleOutcome rule139(const TPlaceQuery& q)
{
    const int source = fnTableauPileOf(q.MovingCard);
    if (source < 0 || q.PileIndex > 13)
        return fnDecided(false);
    const bool gridCard = source >= 14;
    if (q.targetEmpty())
        return fnDecided(gridCard && fnBuildRule139Ok(q.PileIndex, source - 14));
    if (gridCard && !fnBuildRule138Ok(source - 14))
        return fnDecided(false);
    if (!fnSameSuit(q.TargetTopCard, q.MovingCard))
        return fnDecided(false);
    const std::string& line = gFilaPiles.line(q.PileIndex);
    const int t = q.targetRank();
    const int m = q.movingRank();
    if (fnPileSlotCount(line) < 2)
        return fnDecided(fnIsOneUpOrDown(t, m));
    const int first = fnCardRank(fnPileSlotCode(line, 0));
    const int second = fnCardRank(fnPileSlotCode(line, 1));
    const bool up
        = !(first == kAce && second == kKing) && ((first == kKing && second == kAce) || first < second);
    return fnDecided(up ? fnIsOneUp(t, m) : fnIsOneDown(t, m));
}

TRuleOutcome rule274(const TPlaceQuery& q)
{
    return fnDecided(fnBuildRule274Ok(q.PileIndex, q.MovingCard));
}

TRuleOutcome rule275(const TPlaceQuery& q)
{
    return fnDecided(fnBuildRule275Ok(q.PileIndex, q.MovingCard));
}

constexpr std::array kRows {
    TBuildRuleEntry {67, rule67},
    TBuildRuleEntry {69, rule69},
    TBuildRuleEntry {70, rule70},
    TBuildRuleEntry {71, rule71},
    TBuildRuleEntry {113, rule113},
    TBuildRuleEntry {116, rule116},
    TBuildRuleEntry {138, rule138},
    TBuildRuleEntry {139, rule139},
    TBuildRuleEntry {274, rule274},
    TBuildRuleEntry {275, rule275},
};

} // namespace

std::span<const TBuildRuleEntry> fnCellRules()
{
    return kRows;
}
