// Build-rule codes of foundations that move in step with other foundations: pairs that must keep level,
// rows whose base cards follow the row before them, foundations that open one after another, and
// foundations fed from particular tableau piles.

#include "foundation/card_codes.h"
#include "model/foundation_base_tests.h"
#include "model/game_rules.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "rules/build_code_tests.h"
#include "rules/build_rule.h"
#include "rules/query_steps.h"
#include "rules/rule_predicates.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

bool foundationEmpty(int foundation)
{
    return fnFoundationCardCount(foundation) == 0;
}

// Four foundations in two pairs, 0-1 up and 2-3 down in suit: the lagging member of a pair catches up
// before either runs ahead.
TRuleOutcome rule241(const TPlaceQuery& q)
{
    const int pile = q.PileIndex;
    if (foundationEmpty(pile)) {
        return fnDecided(q.movingRank() == fnFoundationStartRank(pile)
            && fnFoundationRowSuitsDiffer(0, 1, 2, 3, q.MovingCard, -1));
    }
    const bool rising = pile <= 1;
    if (!(rising ? fnUpInSuit(q) : fnDownInSuit(q)))
        return fnDecided(false);
    const int first = rising ? 0 : 2;
    if (foundationEmpty(first) || foundationEmpty(first + 1))
        return fnDecided(false);
    const int a = fnCardRank(fnFoundationTopCard(first));
    const int b = fnCardRank(fnFoundationTopCard(first + 1));
    const int m = q.movingRank();
    if (a == b)
        return fnDecided(m == (rising ? a + 1 : a - 1));
    return fnDecided(m == (rising ? std::max(a, b) : std::min(a, b)));
}

// Two rows of eight foundations building down by two in suit; a row's foundations open one after the
// other, the Queens and the Jacks in alternating colours.
TRuleOutcome rule263(const TPlaceQuery& q)
{
    const int pile = q.PileIndex;
    if (!foundationEmpty(pile))
        return fnDecided(fnSameSuit(q.TargetTopCard, q.MovingCard) && q.movingRank() == q.targetRank() - 2);
    const int m = q.movingRank();
    if (m != fnFoundationStartRank(pile))
        return fnDecided(false);
    if (m == kJack) {
        if (pile < 8 || foundationEmpty(pile - 8)
            || fnSameColourGroup(fnFoundationBottomCard(pile - 8), q.MovingCard))
            return fnDecided(false);
    }
    if (pile == 0 || pile == 8)
        return fnDecided(true);
    if (foundationEmpty(pile - 1))
        return fnDecided(false);
    return fnDecided(m != kQueen || !fnSameColourGroup(fnFoundationBottomCard(pile - 1), q.MovingCard));
}

TRuleOutcome rule266(const TPlaceQuery& q)
{
    return fnDecided(fnBuildRule266Ok(q.PileIndex, q.MovingCard, q.TargetTopCard, q.targetRank()));
}

// Foundations in pairs (0-1, 2-3, 4-6, 6-7) that advance together, each pair opened once the two
// foundations eight places on hold cards: 267 all up, 281 the first and third pairs up and the others
// down.
TRuleOutcome pairsInStep(const TPlaceQuery& q)
{
    const int pile = q.PileIndex;
    const int partner = pile % 2 == 0 ? pile + 1 : pile - 1;
    if (foundationEmpty(pile)) {
        if (q.movingRank() != fnFoundationStartRank(pile))
            return fnDecided(false);
        return fnDecided(pile > 7 || (!foundationEmpty(pile + 8) && !foundationEmpty(partner + 8)));
    }
    if (pile >= 8 || fnFoundationCardCount(pile) >= 12)
        return fnDecided(false);
    const int t = q.targetRank();
    const int m = q.movingRank();
    const bool rising = q.BuildRuleCode == 267 || pile == 0 || pile == 1 || pile == 4 || pile == 5;
    if (!(rising ? fnIsUpOrAceOnKing(t, m) : fnIsDownOrKingOnAce(t, m)))
        return fnDecided(false);
    if (foundationEmpty(partner))
        return fnDecided(false);
    const int partnerRank = fnCardRank(fnFoundationTopCard(partner));
    return fnDecided(partnerRank == fnCardRank(fnFoundationTopCard(pile)) || partnerRank == m);
}

// Two rows of four foundations building by twos in suit; the bases of the first row lie one rank below
// those of the second, the King below the Ace.
TRuleOutcome rule272(const TPlaceQuery& q)
{
    const int pile = q.PileIndex;
    const int m = q.movingRank();
    if (q.TargetTopCard > 0) {
        const int t = q.targetRank();
        const bool inSuit = fnSameSuit(q.TargetTopCard, q.MovingCard);
        if (inSuit && m == t + (q.Direction == 1 ? 2 : -2))
            return fnDecided(true);
        if (fnFoundationCardCount(pile) >= 13)
            return fnDecided(false);
        return fnDecided(inSuit && ((t == kKing && m == 2) || (t == kQueen && m == kAce)));
    }
    const int first = pile <= 3 ? 0 : 4;
    for (int f = first; f < first + 4; ++f) {
        if (!foundationEmpty(f) && fnCardRank(fnFoundationBottomCard(f)) != m)
            return fnDecided(false);
    }
    if (!fnFoundationRowSuitsDiffer(first, first + 1, first + 2, first + 3, q.MovingCard, -1))
        return fnDecided(false);
    const int other = pile <= 3 ? 4 : 0;
    const int step = pile <= 3 ? -1 : 1;
    for (int f = other; f < other + 4; ++f) {
        if (foundationEmpty(f))
            continue;
        const int base = fnCardRank(fnFoundationBottomCard(f));
        bool fits = base + step == m;
        if (m == kAce && step == 1)
            fits = base == kKing;
        else if (m == kKing && step == -1)
            fits = base == kAce;
        if (!fits)
            return fnDecided(false);
    }
    return fnDecided(true);
}

TRuleOutcome rule276(const TPlaceQuery& q)
{
    return fnDecided(fnBuildRule276Ok(q.MovingCard, q.PileIndex));
}

TRuleOutcome rule278(const TPlaceQuery& q)
{
    return fnDecided(fnBuildRule278Ok(q.MovingCard, q.PileIndex));
}

constexpr std::array kRows {
    TBuildRuleEntry {241, rule241},
    TBuildRuleEntry {263, rule263},
    TBuildRuleEntry {266, rule266},
    TBuildRuleEntry {267, pairsInStep},
    TBuildRuleEntry {272, rule272},
    TBuildRuleEntry {276, rule276},
    TBuildRuleEntry {278, rule278},
    TBuildRuleEntry {281, pairsInStep},
};

} // namespace

std::span<const TBuildRuleEntry> fnLinkedFoundationRules()
{
    return kRows;
}

bool fnBuildRule266Ok(int foundation, int card, int target, int targetRank)
{
    if (!fnSameSuit(card, target))
        return false;
    const bool even = foundation % 2 == 0;
    const int rank = fnCardRank(card);
    if (fnFoundationCardCount(foundation) <= 1)
        return rank == (even ? kAce : 2);
    int needed = targetRank + 2;
    if (needed > kKing)
        needed = even ? 4 : 3;
    return rank == needed;
}

bool fnBuildRule276Ok(int card, int foundation)
{
    const int rank = fnCardRank(card);
    if (foundationEmpty(foundation)) {
        if (rank != fnFoundationStartRank(foundation))
            return false;
    } else if (!fnSameSuit(card, fnFoundationBottomCard(foundation))
        || !fnIsOneUp(fnCardRank(fnFoundationTopCard(foundation)), rank)) {
        return false;
    }
    if (foundation == 0)
        return true;
    const std::string& before = gDestPiles.line(foundation - 1);
    for (int slot = 0; slot < fnPileSlotCount(before); ++slot) {
        if (fnCardRank(fnPileSlotCode(before, slot)) == rank)
            return true;
    }
    return false;
}

bool fnBuildRule278Ok(int card, int foundation)
{
    if (foundationEmpty(foundation))
        return false;
    if (!fnIsUpOrAceOnKing(fnCardRank(fnFoundationTopCard(foundation)), fnCardRank(card)))
        return false;
    const int loc = fnLocateCard(card);
    int inward = -1;
    if (loc >= 1 && loc <= 4)
        inward = loc + 3;
    else if (loc >= 13 && loc <= 16)
        inward = loc - 5;
    if (inward < 0)
        return true;
    const int top = fnTableauTopCard(inward);
    return fnTableauCardCount(inward) == 0 || fnAreRanksAdjacent(top, card);
}
