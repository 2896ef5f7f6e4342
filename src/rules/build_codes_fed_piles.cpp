// Build-rule codes of piles that may be fed only from certain places: from the waste, from a reserve,
// from the row below, from the pile before them in a ring, or never from the tableau.

#include "foundation/card_codes.h"
#include "model/game_rules.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "play/moves/move_validity.h"
#include "rules/build_code_tests.h"
#include "rules/build_rule.h"
#include "rules/query_steps.h"
#include "rules/rule_predicates.h"

#include <array>

namespace {

bool inRange(int value, int first, int last)
{
    return value >= first && value <= last;
}

bool fromWaste(const TPlaceQuery& q)
{
    return fnMovingLocation(q) == kLocationWaste;
}

bool fromReserve(const TPlaceQuery& q)
{
    return fnIsReserveLocation(fnMovingLocation(q));
}

bool onTableau(const TPlaceQuery& q)
{
    return fnIsTableauLocation(fnMovingLocation(q));
}

bool stockAndWasteEmpty()
{
    return fnStockCardCount() == 0 && fnWasteCardCount() == 0;
}

bool otherColour(const TPlaceQuery& q)
{
    return !fnSameColourGroup(q.TargetTopCard, q.MovingCard);
}

// Up on the first piles, down on the others, in suit.
bool upThenDownInSuit(const TPlaceQuery& q, int lastRisingPile)
{
    return q.PileIndex <= lastRisingPile ? fnUpInSuit(q) : fnDownInSuit(q);
}

TRuleOutcome rule152(const TPlaceQuery& q)
{
    if (q.PileIndex <= 4)
        return fnDecided(false);
    const int loc = fnMovingLocation(q);
    const bool reserveOrWaste = fromReserve(q) || loc == kLocationWaste;
    if (!reserveOrWaste && !inRange(loc, 0, 13))
        return fnDecided(false);
    if (q.TargetTopCard == -1)
        return fnDecided(reserveOrWaste);
    return fnDecided(fnDownInSuit(q));
}

TRuleOutcome rule157(const TPlaceQuery& q)
{
    return fnDecided(fromReserve(q));
}

TRuleOutcome rule163(const TPlaceQuery& q)
{
    if (!fnTargetTableauEmpty(q))
        return fnDecided(false);
    return fnDecided(stockAndWasteEmpty() || !onTableau(q));
}

TRuleOutcome rule166(const TPlaceQuery& q)
{
    if (q.targetEmpty() || !fnIsUpOrAceOnKing(q.targetRank(), q.movingRank()))
        return fnDecided(false);
    return fnDecided(inRange(fnMovingLocation(q), 16, 20) || fromWaste(q));
}

TRuleOutcome rule168(const TPlaceQuery& q)
{
    const int loc = fnMovingLocation(q);
    bool allowed = fromWaste(q) || fromReserve(q);
    if (q.PileIndex <= 3)
        allowed = allowed || inRange(loc, 1, 3) || inRange(loc, 10, 12);
    else if (q.PileIndex <= 7)
        allowed = allowed || inRange(loc, 4, 9);
    return fnDecided(allowed && upThenDownInSuit(q, 3));
}

// Down (a King on an Ace) onto the piles of the second kind of a mixed tableau, one card at a time.
TRuleOutcome rule179(const TPlaceQuery& q)
{
    const int t = q.targetRank();
    const int m = q.movingRank();
    if (!fnTargetTableauEmpty(q) && !fnIsDownOrKingOnAce(t, m))
        return fnDecided(false);
    return fnDecided(
        onTableau(q) && fnMixedTableauPileKind(q.PileIndex) == 2 && fnRunLength(q.MovingCard) == 1);
}

TRuleOutcome rule181(const TPlaceQuery& q)
{
    if (fnTargetTableauEmpty(q) || !onTableau(q))
        return fnDecided(true);
    return fnDecided(fnIsOneDown(q.targetRank(), q.movingRank()));
}

TRuleOutcome rule194(const TPlaceQuery& q)
{
    const bool fits
        = fnTargetFoundationEmpty(q) ? q.movingRank() == kAce : fnIsOneUp(q.targetRank(), q.movingRank());
    return fnDecided(fits && (fnMovingLocation(q) == q.PileIndex + 1 || fromWaste(q)));
}

TRuleOutcome rule195(const TPlaceQuery& q)
{
    if (fnTargetTableauEmpty(q))
        return fnDecided(true);
    return fnDecided(q.movingRank() < q.targetRank() && fromWaste(q));
}

TRuleOutcome rule196(const TPlaceQuery& q)
{
    if (q.TargetTopCard > 0 && !fnIsDownOrKingOnAce(q.targetRank(), q.movingRank()))
        return fnDecided(false);
    return fnDecided(fromWaste(q));
}

// Empty piles filled in order from pile 7 on, never from a reserve.
TRuleOutcome rule200(const TPlaceQuery& q)
{
    if (!fnTargetTableauEmpty(q) || fromReserve(q))
        return fnDecided(false);
    for (int pile = 7; pile < q.PileIndex; ++pile) {
        if (fnTableauCardCount(pile) == 0)
            return fnDecided(false);
    }
    return fnDecided(true);
}

// Pairs adding up to 13 in alternating colours, a King on a King; a tableau card only when alone.
TRuleOutcome rule213(const TPlaceQuery& q)
{
    const int loc = fnMovingLocation(q);
    if (fnIsTableauLocation(loc) && fnTableauCardCount(loc - 1) > 1)
        return fnDecided(false);
    if (fnTargetTableauEmpty(q))
        return fnDecided(true);
    if (!otherColour(q))
        return fnDecided(false);
    const int t = q.targetRank();
    return fnDecided(t == kKing ? q.movingRank() == kKing : t + q.movingRank() == 13);
}

// Piles 4-7 copy the pattern piles four places before them card by card; piles 8-11 build up in
// alternating colours. The pattern piles never give a card.
TRuleOutcome rule214(const TPlaceQuery& q)
{
    if (inRange(fnMovingLocation(q), 1, 4))
        return fnDecided(false);
    const int pile = q.PileIndex;
    if (pile >= 4 && pile <= 7) {
        const int count = fnTableauCardCount(pile);
        if (count >= 13)
            return fnDecided(false);
        const int pattern = fnPileSlotCode(gFilaPiles.line(pile - 4), count);
        return fnDecided(
            pattern > 0 && fnCardRank(pattern) == q.movingRank() && fnSameSuit(pattern, q.MovingCard));
    }
    if (pile >= 8 && pile <= 11) {
        if (fnTargetTableauEmpty(q))
            return fnDecided(true);
        return fnDecided(fnIsOneUp(q.targetRank(), q.movingRank()) && otherColour(q));
    }
    return fnDecided(false);
}

TRuleOutcome rule217(const TPlaceQuery& q)
{
    const int loc = fnMovingLocation(q);
    if (inRange(loc, 1, 16) || fnIsFoundationLocation(loc))
        return fnDecided(false);
    return fnDecided(fnTargetTableauEmpty(q) || fnUpInSuit(q));
}

TRuleOutcome rule220(const TPlaceQuery& q)
{
    if (onTableau(q) || !fnSameSuit(q.TargetTopCard, q.MovingCard))
        return fnDecided(false);
    const bool down = q.PileIndex <= 3;
    return fnDecided(
        down ? fnIsOneDown(q.targetRank(), q.movingRank()) : fnIsOneUp(q.targetRank(), q.movingRank()));
}

// A picture of four suit columns built from the Aces on piles 0-29, each card under the card one below
// it in its suit; the two 8s of the first deck close it. Piles from 30 are working piles fed from the
// waste and piles 30-32.
TRuleOutcome rule222(const TPlaceQuery& q)
{
    constexpr std::array kAceSuits {0, 2, 1, 3};
    constexpr int kEightOfClubs = 34;
    constexpr int kEightOfDiamonds = 21;
    const int pile = q.PileIndex;
    const int m = q.movingRank();
    if (pile >= 30) {
        const int loc = fnMovingLocation(q);
        if (!fromWaste(q) && !inRange(loc, 31, 33))
            return fnDecided(false);
        return fnDecided(fnTargetTableauEmpty(q) || (fnIsOneDown(q.targetRank(), m) && otherColour(q)));
    }
    if (pile < 0 || !fnTargetTableauEmpty(q) || m != q.StartRank)
        return fnDecided(false);
    if (pile <= 3)
        return fnDecided(m == kAce
            && fnCardSuit(static_cast<std::int16_t>(q.MovingCard))
                == kAceSuits[static_cast<std::size_t>(pile)]);
    if (m == 8) {
        const bool placed = (q.MovingCard == kEightOfClubs && pile == 28)
            || (q.MovingCard == kEightOfDiamonds && pile == 29);
        return fnDecided(placed && fnTableauCardCount(pile - 3) > 0);
    }
    if (fnTableauCardCount(pile - 4) == 0)
        return fnDecided(false);
    const int above = fnTableauBottomCard(pile - 4);
    return fnDecided(fnCardRank(above) == m - 1 && fnSameSuit(above, q.MovingCard));
}

TRuleOutcome rule223(const TPlaceQuery& q)
{
    if (q.TargetTopCard <= 0)
        return fnDecided(fromWaste(q));
    return fnDecided(fnIsDownOrKingOnAce(q.targetRank(), q.movingRank()));
}

TRuleOutcome rule224(const TPlaceQuery& q)
{
    const bool fits
        = q.TargetTopCard <= 0 ? q.movingRank() == kAce : fnIsUpOrAceOnKing(q.targetRank(), q.movingRank());
    return fnDecided(fits && (fromWaste(q) || inRange(fnMovingLocation(q), 1, 4)));
}

// Piles 0-7 build up in suit to the 6 from the Aces, piles 8-15 down in suit to the 7 from the Kings;
// each group is fed by its own tableau piles and the waste.
TRuleOutcome rule226(const TPlaceQuery& q)
{
    const int pile = q.PileIndex;
    const int loc = fnMovingLocation(q);
    const int m = q.movingRank();
    const bool emptyTarget = q.targetRank() <= 0;
    if (pile >= 0 && pile <= 7) {
        if (!inRange(loc, 1, 8) && !fromWaste(q))
            return fnDecided(false);
        return fnDecided(emptyTarget ? m == kAce : fnUpInSuit(q) && m <= 6);
    }
    if (pile >= 8 && pile <= 15) {
        if (!inRange(loc, 9, 16) && !fromWaste(q))
            return fnDecided(false);
        return fnDecided(emptyTarget ? m == kKing : fnDownInSuit(q) && m >= 7);
    }
    return fnDecided(false);
}

// Twelve piles in a ring: a card goes onto the next pile in the other colour.
TRuleOutcome rule228(const TPlaceQuery& q)
{
    if (q.targetRank() <= 0 || !otherColour(q))
        return fnDecided(false);
    const int loc = fnMovingLocation(q);
    return fnDecided(loc == q.PileIndex || (q.PileIndex == 0 && loc == 12));
}

TRuleOutcome rule230(const TPlaceQuery& q)
{
    return fnDecided(fnTargetTableauEmpty(q) && fromWaste(q));
}

// Foundations of one rank: an empty one takes the waste card once the stock is empty; cards of the
// foundation's rank come from the waste, and once stock and waste are empty from foundations 0-7.
TRuleOutcome rule231(const TPlaceQuery& q)
{
    if (q.PileIndex >= 8)
        return fnDecided(false);
    if (fnTargetFoundationEmpty(q))
        return fnDecided(fnStockCardCount() == 0 && fromWaste(q));
    if (q.movingRank() != fnCardRank(fnFoundationTopCard(q.PileIndex)))
        return fnDecided(false);
    return fnDecided(fromWaste(q) || (stockAndWasteEmpty() && inRange(fnMovingLocation(q), -8, -1)));
}

TRuleOutcome notFromTableauIntoEmpty(const TPlaceQuery& q)
{
    return fnDecided(!onTableau(q) && fnTargetTableauEmpty(q));
}

TRuleOutcome rule234(const TPlaceQuery& q)
{
    if (fromReserve(q))
        return fnDecided(false);
    if (q.targetRank() > 0)
        return fnDecided(otherColour(q) && fnIsOneUp(q.targetRank(), q.movingRank()));
    return fnDecided(q.movingRank() == kAce);
}

TRuleOutcome rule235(const TPlaceQuery& q)
{
    if (q.targetRank() > 0)
        return fnDecided(otherColour(q) && fnIsOneDown(q.targetRank(), q.movingRank()));
    return fnDecided(fromReserve(q));
}

// Two groups of twelve piles, each fed only by itself, onto neighbouring ranks with wrap.
TRuleOutcome rule237(const TPlaceQuery& q)
{
    if (fromReserve(q) || fnTargetTableauEmpty(q) || !fnIsAdjacentWithWrap(q.targetRank(), q.movingRank()))
        return fnDecided(false);
    const int loc = fnMovingLocation(q);
    return fnDecided(q.PileIndex <= 11 ? inRange(loc, 1, 12) : inRange(loc, 13, 24));
}

// A reserve card starts a foundation once the suits of the pattern piles agree with it.
TRuleOutcome rule238(const TPlaceQuery& q)
{
    if (!fromReserve(q))
        return fnDecided(false);
    for (const int pile : {2, 5, 8, 11, 12, 15, 18, 21}) {
        if (fnTableauCardCount(pile) == 0)
            return fnDecided(false);
    }
    const auto topsMatch = [](int a, int b) { return fnSameSuit(fnTableauTopCard(a), fnTableauTopCard(b)); };
    if (!fnSameSuit(fnTableauTopCard(2), q.MovingCard) || !topsMatch(2, 5) || !topsMatch(8, 11)
        || !topsMatch(12, 15) || !topsMatch(18, 21))
        return fnDecided(false);
    return fnDecided(fnTargetFoundationEmpty(q));
}

TRuleOutcome rule239(const TPlaceQuery& q)
{
    const int loc = fnMovingLocation(q);
    if (!inRange(loc, 9, 12) && loc != q.PileIndex + 1 && fnStockCardCount() > 0)
        return fnDecided(false);
    return fnDecided(upThenDownInSuit(q, 3));
}

TRuleOutcome rule245(const TPlaceQuery& q)
{
    if (!fnAceThenUpInSuit(q))
        return fnDecided(false);
    const int loc = fnMovingLocation(q);
    if (!onTableau(q))
        return fnDecided(false);
    return fnDecided(q.PileIndex <= 1 ? inRange(loc, 1, 4) : loc >= 5);
}

TRuleOutcome rule247(const TPlaceQuery& q)
{
    return fnDecided(fromWaste(q));
}

// Variants by the rules record: while the waste holds cards it refills the piles up to their dealt
// count; then variant 1 builds down in alternating colours, 2 down in suit from Kings, 3 down in any suit.
TRuleOutcome rule250(const TPlaceQuery& q)
{
    const int pile = q.PileIndex;
    if (fnWasteCardCount() > 0) {
        const int dealt
            = pile >= 0 && pile < kTableauPileCount ? gGameRules[Rule::TableauDealCount + pile] : 0;
        return fnDecided(fromWaste(q) && fnTableauCardCount(pile) < dealt);
    }
    const int variant = gGameRules[Rule::Variant];
    if (q.TargetTopCard <= 0)
        return fnDecided(variant == 1 || variant == 3 || (variant == 2 && q.movingRank() == kKing));
    const bool down = fnIsOneDown(q.targetRank(), q.movingRank());
    switch (variant) {
    case 1:
        return fnDecided(down && otherColour(q));
    case 2:
        return fnDecided(down && fnSameSuit(q.TargetTopCard, q.MovingCard));
    case 3:
        return fnDecided(down);
    default:
        return fnDecided(false);
    }
}

TRuleOutcome rule252(const TPlaceQuery& q)
{
    return fnDecided(q.movingRank() == fnMovingLocation(q));
}

TRuleOutcome rule255(const TPlaceQuery& q)
{
    if (fnTargetTableauEmpty(q))
        return fnDecided(fromWaste(q));
    return fnDecided(fnTableauCardCount(q.PileIndex) < 2 && fromReserve(q));
}

// Eight piles building in suit in their own direction from their start rank, and spare piles from 8
// fed by each other.
TRuleOutcome rule259(const TPlaceQuery& q)
{
    const int pile = q.PileIndex;
    const int loc = fnMovingLocation(q);
    if (pile >= 8)
        return fnDecided(fnTargetTableauEmpty(q) && loc >= 9);
    const int m = q.movingRank();
    if (fnTableauCardCount(pile) >= 13 || ((m == kAce || m == kKing) && inRange(loc, 1, 8)))
        return fnDecided(false);
    if (fnTargetTableauEmpty(q))
        return fnDecided(m == fnTableauStartRank(pile));
    return fnDecided(fnTableauDirection(pile) == 1 ? fnUpInSuit(q) : fnDownInSuit(q));
}

TRuleOutcome rule261(const TPlaceQuery& q)
{
    return fnDecided(fnTargetTableauEmpty(q) || !onTableau(q));
}

TRuleOutcome rule264(const TPlaceQuery& q)
{
    if (onTableau(q) || q.movingRank() != fnTableauStartRank(q.PileIndex))
        return fnDecided(false);
    return fnDecided(fnTargetTableauEmpty(q) || otherColour(q));
}

TRuleOutcome rule277(const TPlaceQuery& q)
{
    return fnDecided(fnBuildRule277Ok(q.MovingCard, q.PileIndex));
}

constexpr std::array kRows {
    TBuildRuleEntry {152, rule152},
    TBuildRuleEntry {157, rule157},
    TBuildRuleEntry {163, rule163},
    TBuildRuleEntry {166, rule166},
    TBuildRuleEntry {168, rule168},
    TBuildRuleEntry {179, rule179},
    TBuildRuleEntry {181, rule181},
    TBuildRuleEntry {194, rule194},
    TBuildRuleEntry {195, rule195},
    TBuildRuleEntry {196, rule196},
    TBuildRuleEntry {200, rule200},
    TBuildRuleEntry {213, rule213},
    TBuildRuleEntry {214, rule214},
    TBuildRuleEntry {217, rule217},
    TBuildRuleEntry {220, rule220},
    TBuildRuleEntry {222, rule222},
    TBuildRuleEntry {223, rule223},
    TBuildRuleEntry {224, rule224},
    TBuildRuleEntry {226, rule226},
    TBuildRuleEntry {228, rule228},
    TBuildRuleEntry {230, rule230},
    TBuildRuleEntry {231, rule231},
    TBuildRuleEntry {232, notFromTableauIntoEmpty},
    TBuildRuleEntry {234, rule234},
    TBuildRuleEntry {235, rule235},
    TBuildRuleEntry {237, rule237},
    TBuildRuleEntry {238, rule238},
    TBuildRuleEntry {239, rule239},
    TBuildRuleEntry {244, notFromTableauIntoEmpty},
    TBuildRuleEntry {245, rule245},
    TBuildRuleEntry {247, rule247},
    TBuildRuleEntry {250, rule250},
    TBuildRuleEntry {252, rule252},
    TBuildRuleEntry {255, rule255},
    TBuildRuleEntry {259, rule259},
    TBuildRuleEntry {261, rule261},
    TBuildRuleEntry {264, rule264},
    TBuildRuleEntry {277, rule277},
};

} // namespace

std::span<const TBuildRuleEntry> fnFedPileRules()
{
    return kRows;
}

bool fnAreRanksAdjacent(int cardA, int cardB)
{
    return fnIsAdjacentWithWrap(fnCardRank(cardB), fnCardRank(cardA));
}

bool fnBuildRule277Ok(int card, int pile)
{
    const int top = fnTableauTopCard(pile);
    if (fnTableauCardCount(pile) == 0 || !fnAreRanksAdjacent(top, card))
        return false;
    const int loc = fnLocateCard(card);
    return pile <= 7 ? loc <= 8 : loc >= 9;
}
