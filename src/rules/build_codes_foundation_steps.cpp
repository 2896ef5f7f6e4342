// Build-rule codes of foundations with sequences of their own: ranks by pile index, groups of four,
// suits in a cycle, a step shared by every foundation, sums with a partner foundation, and foundations
// that open one after the other.

#include "foundation/card_codes.h"
#include "model/foundation_base_tests.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "rules/build_code_tests.h"
#include "rules/build_rule.h"
#include "rules/rule_predicates.h"

#include <array>

namespace {

bool upWithWrap(const TPlaceQuery& q)
{
    return fnIsOneUp(q.targetRank(), q.movingRank()) || fnIsAceOnKing(q.targetRank(), q.movingRank());
}

bool startsAtOwnRank(const TPlaceQuery& q)
{
    return q.movingRank() == fnFoundationStartRank(q.PileIndex);
}

TRuleOutcome rankOfPileIndex(const TPlaceQuery& q)
{
    return fnDecided(q.movingRank() == q.PileIndex + 1);
}

TRuleOutcome aceOnly(const TPlaceQuery& q)
{
    return fnDecided(q.movingRank() == kAce);
}

// Four aces, then four 2s, and so on, in any suit.
TRuleOutcome rule77(const TPlaceQuery& q)
{
    if (q.targetEmpty())
        return fnDecided(q.movingRank() == kAce);
    return fnDecided(q.movingRank() == fnFoundationCardCount(q.PileIndex) / 4 + 1);
}

// Up in the suit from an ace; any ace goes on a king.
TRuleOutcome rule78(const TPlaceQuery& q)
{
    if (q.targetEmpty() || q.targetRank() == kKing)
        return fnDecided(q.movingRank() == kAce);
    return fnDecided(fnSameSuit(q.TargetTopCard, q.MovingCard) && fnIsOneUp(q.targetRank(), q.movingRank()));
}

// Up in any suit from the start rank; the thirteenth card must come from the reserve of the
// foundation's index, and no other card may come from a reserve.
TRuleOutcome rule79(const TPlaceQuery& q)
{
    const bool fits = q.targetEmpty() ? startsAtOwnRank(q) : upWithWrap(q);
    const bool thirteenth = fnFoundationCardCount(q.PileIndex) == 12;
    const int reserve = fnReserveOf(q.MovingCard);
    if (reserve >= 0)
        return fnDecided(fits && thirteenth && reserve == q.PileIndex);
    return fnDecided(fits && !thirteenth);
}

// Down in any suit; each foundation closes on the rank one above its index, foundation 6 only when full.
TRuleOutcome rule83(const TPlaceQuery& q)
{
    const bool closed
        = q.PileIndex == 6 ? fnFoundationCardCount(q.PileIndex) >= 13 : q.targetRank() == q.PileIndex + 1;
    if (closed)
        return fnDecided(false);
    return fnDecided(
        fnIsOneDown(q.targetRank(), q.movingRank()) || fnIsKingOnAce(q.targetRank(), q.movingRank()));
}

// The suit that follows `suit` in the cycle hearts, clubs, diamonds, spades; -1 for no suit.
int nextSuitInCycle(int suit)
{
    constexpr std::array kNext {2, 3, 1, 0};
    return suit >= 0 && suit <= 3 ? kNext[static_cast<std::size_t>(suit)] : -1;
}

// One up (86) or one down (87) with the suits in a fixed cycle.
TRuleOutcome suitCycle(const TPlaceQuery& q)
{
    const bool up = q.BuildRuleCode == 86;
    if (q.TargetTopCard == -1)
        return fnDecided(!up || q.movingRank() == kAce);
    const int next = nextSuitInCycle(fnCardSuit(static_cast<std::int16_t>(q.TargetTopCard)));
    if (next < 0 || fnCardSuit(static_cast<std::int16_t>(q.MovingCard)) != next)
        return fnDecided(false);
    return fnDecided(
        up ? fnIsOneUp(q.targetRank(), q.movingRank()) : fnIsOneDown(q.targetRank(), q.movingRank()));
}

// The step every foundation builds by, read from the first foundation with two cards; 0 while it is
// open (no such foundation, or the same rank twice).
int commonStep()
{
    for (int f = 0; f < fnFoundationPilesInPlay(); ++f) {
        const std::string& line = gDestPiles.line(f);
        if (fnPileSlotCount(line) < 2)
            continue;
        const int first = fnCardRank(fnPileSlotCode(line, 0));
        const int second = fnCardRank(fnPileSlotCode(line, 1));
        if (first == kKing && second == kAce)
            return 1;
        if ((first == kKing && second == 2) || (first == kQueen && second == kAce))
            return 2;
        return second - first;
    }
    return 0;
}

TRuleOutcome rule91(const TPlaceQuery& q)
{
    const int t = q.targetRank();
    const int m = q.movingRank();
    const int step = commonStep();
    const bool byOne = fnIsOneUp(t, m) || fnIsAceOnKing(t, m);
    const bool byTwo = m == t + 2 || (t == kKing && m == 2) || (t == kQueen && m == kAce);
    if (step == 0)
        return fnDecided(byOne || byTwo);
    if (step == 1)
        return fnDecided(byOne);
    if (step == 2)
        return fnDecided(byTwo);
    return fnDecided(m == t + step);
}

// The rank of the partner foundation's bottom card added to the top card's, any suit; twelve cards
// complete a foundation. A foundation without a partner takes nothing on a card.
TRuleOutcome rule97(const TPlaceQuery& q)
{
    if (q.targetEmpty())
        return fnDecided(startsAtOwnRank(q));
    if (fnFoundationCardCount(q.PileIndex) >= 12)
        return fnDecided(false);
    const int partner = q.PileIndex - gGameRules[Rule::FoundationCount] / 2;
    if (partner < 0)
        return fnDecided(false);
    int sum = fnCardRank(fnFoundationBottomCard(partner)) + q.targetRank();
    if (sum > 13)
        sum -= 13;
    return fnDecided(q.movingRank() == sum);
}

// Up, or a 7 on an ace, never in the suit of the top card.
TRuleOutcome rule98(const TPlaceQuery& q)
{
    if (q.targetEmpty())
        return fnDecided(startsAtOwnRank(q));
    const int t = q.targetRank();
    const int m = q.movingRank();
    return fnDecided(
        !fnSameSuit(q.TargetTopCard, q.MovingCard) && (fnIsOneUp(t, m) || (t == kAce && m == 7)));
}

// Up in the suit with the wrap; foundation 0 stops at the queen, foundations 1-11 at the rank of their
// index.
TRuleOutcome rule104(const TPlaceQuery& q)
{
    const int t = q.targetRank();
    if ((q.PileIndex == 0 && t == kQueen) || (q.PileIndex >= 1 && q.PileIndex <= 11 && t == q.PileIndex))
        return fnDecided(false);
    return fnDecided(fnSameSuit(q.TargetTopCard, q.MovingCard) && upWithWrap(q));
}

TRuleOutcome rule106(const TPlaceQuery& q)
{
    if (q.targetEmpty())
        return fnDecided(startsAtOwnRank(q));
    return fnDecided(fnSameSuit(q.TargetTopCard, q.MovingCard) && q.movingRank() == q.targetRank() + 2);
}

// Each foundation opens once the one before it is complete; up in any suit from the base rank.
TRuleOutcome rule118(const TPlaceQuery& q)
{
    if (q.PileIndex > 0 && fnFoundationCardCount(q.PileIndex - 1) != 13)
        return fnDecided(false);
    if (q.targetEmpty())
        return fnDecided(q.movingRank() == q.SecondStartRank);
    return fnDecided(upWithWrap(q));
}

// Foundations 8 and up hold one king each, of the suit their partner eight places back was started in.
TRuleOutcome rule120(const TPlaceQuery& q)
{
    const int partner = q.PileIndex - 8;
    if (partner < 0 || !q.targetEmpty() || fnFoundationCardCount(partner) == 0)
        return fnDecided(false);
    return fnDecided(q.movingRank() == kKing && fnSameSuit(q.MovingCard, fnFoundationBottomCard(partner)));
}

TRuleOutcome rule121(const TPlaceQuery& q)
{
    if (q.targetEmpty())
        return fnDecided(q.movingRank() == kJack);
    return fnDecided(
        fnSameSuit(q.TargetTopCard, q.MovingCard) && fnIsOneDown(q.targetRank(), q.movingRank()));
}

TRuleOutcome rule122(const TPlaceQuery& q)
{
    return fnDecided(fnFoundationSuitOrRankOk(q.MovingCard, q.PileIndex, false));
}

// Cards of the base rank only: the first of each foundation in the chosen suit, then alternating colours.
TRuleOutcome rule123(const TPlaceQuery& q)
{
    if (q.movingRank() != q.SecondStartRank)
        return fnDecided(false);
    if (q.targetEmpty())
        return fnDecided(
            gMainGame && fnCardSuit(static_cast<std::int16_t>(q.MovingCard)) == gMainGame->GameValue1);
    return fnDecided(!fnSameColourGroup(q.TargetTopCard, q.MovingCard));
}

// Up to thirteen cards in one suit, up with the wrap; the generic rule finishes.
TRuleOutcome rule125(const TPlaceQuery& q)
{
    if (q.targetEmpty())
        return fnThenGeneric(q);
    if (fnFoundationCardCount(q.PileIndex) >= 13 || !fnSameSuit(q.TargetTopCard, q.MovingCard))
        return fnDecided(false);
    return fnThenGeneric(q, upWithWrap(q));
}

// Aces open the foundations in order, each once the one before it is complete; up in any suit.
TRuleOutcome rule132(const TPlaceQuery& q)
{
    if (q.targetEmpty()) {
        const bool opened = q.PileIndex == 0 || fnFoundationCardCount(q.PileIndex - 1) == 13;
        return fnDecided(q.movingRank() == kAce && opened);
    }
    return fnDecided(fnIsOneUp(q.targetRank(), q.movingRank()));
}

// Only 2s, no suit twice among the first four cards of tableau pile 1 and the card.
TRuleOutcome rule148(const TPlaceQuery& q)
{
    return fnDecided(q.movingRank() == 2 && fnPileSuitsDiffer(gFilaPiles.line(1), q.MovingCard));
}

constexpr std::array kRows {
    TBuildRuleEntry {73, rankOfPileIndex},
    TBuildRuleEntry {77, rule77},
    TBuildRuleEntry {78, rule78},
    TBuildRuleEntry {79, rule79},
    TBuildRuleEntry {83, rule83},
    TBuildRuleEntry {86, suitCycle},
    TBuildRuleEntry {87, suitCycle},
    TBuildRuleEntry {91, rule91},
    TBuildRuleEntry {92, aceOnly},
    TBuildRuleEntry {97, rule97},
    TBuildRuleEntry {98, rule98},
    TBuildRuleEntry {104, rule104},
    TBuildRuleEntry {106, rule106},
    TBuildRuleEntry {118, rule118},
    TBuildRuleEntry {120, rule120},
    TBuildRuleEntry {121, rule121},
    TBuildRuleEntry {122, rule122},
    TBuildRuleEntry {123, rule123},
    TBuildRuleEntry {125, rule125},
    TBuildRuleEntry {132, rule132},
    TBuildRuleEntry {147, aceOnly},
    TBuildRuleEntry {148, rule148},
};

} // namespace

std::span<const TBuildRuleEntry> fnFoundationStepRules()
{
    return kRows;
}
