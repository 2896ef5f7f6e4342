// Build-rule codes that judge a card by its rank alone or with its suit: neighbouring ranks, sums of
// ranks, doubled ranks, ranks fixed by the pile's place, and the piles that take nothing.

#include "foundation/card_codes.h"
#include "model/game_rules.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "rules/build_rule.h"
#include "rules/query_steps.h"
#include "rules/rule_predicates.h"

#include <array>

namespace {

bool targetHoldsCards(const TPlaceQuery& q)
{
    return !fnTargetTableauEmpty(q);
}

// An empty pile takes its start rank, and only while every bottom card of the tableau shares the card's
// colour group.
TRuleOutcome rule172(const TPlaceQuery& q)
{
    if (targetHoldsCards(q) || q.movingRank() != fnTableauStartRank(q.PileIndex))
        return fnDecided(false);
    for (int pile = 0; pile < fnTableauPilesInPlay(); ++pile) {
        if (fnTableauCardCount(pile) > 0 && !fnSameColourGroup(fnTableauBottomCard(pile), q.MovingCard))
            return fnDecided(false);
    }
    return fnDecided(true);
}

// Four rows of ten piles, one suit per row (hearts, clubs, diamonds, spades), the rank by the column.
TRuleOutcome rule184(const TPlaceQuery& q)
{
    const int pile = q.PileIndex;
    if (pile < 0 || fnTableauCardCount(pile) > 1)
        return fnDecided(false);
    return fnDecided(fnIsOwnRowPlaceCard(q.MovingCard, pile));
}

TRuleOutcome rule191(const TPlaceQuery& q)
{
    return fnDecided(
        fnStockCardCount() == 0 && targetHoldsCards(q) && fnIsAdjacent(q.targetRank(), q.movingRank()));
}

TRuleOutcome rule192(const TPlaceQuery& q)
{
    return fnDecided(targetHoldsCards(q) && q.targetRank() + q.movingRank() == 13
        && fnSameSuit(q.TargetTopCard, q.MovingCard));
}

TRuleOutcome rule193(const TPlaceQuery& q)
{
    return fnDecided(q.movingRank() == kKing);
}

TRuleOutcome rule198(const TPlaceQuery& q)
{
    return fnDecided(q.TargetTopCard <= 0 || fnIsUpOrAceOnKing(q.targetRank(), q.movingRank()));
}

TRuleOutcome rule218(const TPlaceQuery& q)
{
    return fnDecided(!targetHoldsCards(q) || fnIsOneDown(q.targetRank(), q.movingRank()));
}

// Piles 0-7 build up in suit from a King, skipping the Queen; piles from 8 down in any suit.
TRuleOutcome rule225(const TPlaceQuery& q)
{
    const int t = q.targetRank();
    const int m = q.movingRank();
    if (q.PileIndex >= 8)
        return fnDecided(t > 0 && fnIsOneDown(t, m));
    if (t <= 0)
        return fnDecided(m == kKing);
    return fnDecided(m != kQueen && fnIsUpOrAceOnKing(t, m) && fnSameSuit(q.TargetTopCard, q.MovingCard));
}

TRuleOutcome rule227(const TPlaceQuery& q)
{
    if (q.targetRank() <= 0)
        return fnDecided(false);
    if (q.PileIndex >= 0 && q.PileIndex <= 7)
        return fnDecided(fnDownInSuit(q));
    if (q.PileIndex >= 8 && q.PileIndex <= 15)
        return fnDecided(fnUpInSuit(q));
    return fnDecided(false);
}

TRuleOutcome rule229(const TPlaceQuery& q)
{
    return fnDecided(fnUpInSuit(q));
}

// Neighbouring ranks in suit, but only in the last pass through the stock, once it is empty.
TRuleOutcome rule240(const TPlaceQuery& q)
{
    if (fnStockCardCount() > 0 || fnCurrentStockPass() < gGameRules[Rule::StockPasses]
        || !targetHoldsCards(q))
        return fnDecided(false);
    return fnDecided(
        fnSameSuit(q.TargetTopCard, q.MovingCard) && fnIsAdjacent(q.targetRank(), q.movingRank()));
}

TRuleOutcome rule246(const TPlaceQuery& q)
{
    if (!targetHoldsCards(q))
        return fnDecided(true);
    return fnDecided(q.movingRank() == q.targetRank() && !fnSameColourGroup(q.TargetTopCard, q.MovingCard));
}

TRuleOutcome rule248(const TPlaceQuery& q)
{
    return fnDecided(q.TargetTopCard <= 0 || q.movingRank() == q.targetRank()
        || fnSameSuit(q.TargetTopCard, q.MovingCard));
}

TRuleOutcome rule253(const TPlaceQuery& q)
{
    if (fnStockCardCount() > 0)
        return fnDecided(false);
    if (q.targetRank() < 0)
        return fnDecided(q.movingRank() == q.PileIndex + 1);
    return fnDecided(fnIsAdjacentWithWrap(q.targetRank(), q.movingRank()));
}

TRuleOutcome refuseAll(const TPlaceQuery&)
{
    return fnDecided(false);
}

TRuleOutcome adjacentWithWrap(const TPlaceQuery& q)
{
    return fnDecided(fnIsAdjacentWithWrap(q.targetRank(), q.movingRank()));
}

// An empty pile takes twice the rank of the bottom card of the pile before it (modulo 13), a King
// after a King.
TRuleOutcome rule269(const TPlaceQuery& q)
{
    const int pile = q.PileIndex;
    if (pile <= 0 || targetHoldsCards(q) || fnTableauCardCount(pile - 1) == 0)
        return fnDecided(false);
    const int base = fnCardRank(fnTableauBottomCard(pile - 1));
    if (base == kKing)
        return fnDecided(q.movingRank() == kKing);
    return fnDecided(q.movingRank() == 2 * base % kKing);
}

TRuleOutcome rule271(const TPlaceQuery& q)
{
    return fnDecided(fnStockCardCount() == 0 && targetHoldsCards(q)
        && fnIsAdjacentWithWrap(q.targetRank(), q.movingRank()));
}

TRuleOutcome rule279(const TPlaceQuery& q)
{
    if (q.PileIndex >= 0 && q.PileIndex <= 3)
        return fnDecided(fnUpInSuit(q) && q.movingRank() <= 6);
    if (q.PileIndex >= 4 && q.PileIndex <= 7)
        return fnDecided(fnDownInSuit(q));
    return fnDecided(false);
}

constexpr std::array kRows {
    TBuildRuleEntry {172, rule172},
    TBuildRuleEntry {184, rule184},
    TBuildRuleEntry {191, rule191},
    TBuildRuleEntry {192, rule192},
    TBuildRuleEntry {193, rule193},
    TBuildRuleEntry {198, rule198},
    TBuildRuleEntry {218, rule218},
    TBuildRuleEntry {225, rule225},
    TBuildRuleEntry {227, rule227},
    TBuildRuleEntry {229, rule229},
    TBuildRuleEntry {240, rule240},
    TBuildRuleEntry {246, rule246},
    TBuildRuleEntry {248, rule248},
    TBuildRuleEntry {253, rule253},
    TBuildRuleEntry {256, refuseAll},
    TBuildRuleEntry {265, adjacentWithWrap},
    TBuildRuleEntry {269, rule269},
    TBuildRuleEntry {270, refuseAll},
    TBuildRuleEntry {271, rule271},
    TBuildRuleEntry {279, rule279},
};

} // namespace

std::span<const TBuildRuleEntry> fnRankRules()
{
    return kRows;
}
