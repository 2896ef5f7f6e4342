// Build-rule codes of foundations laid out in rows of four whose first cards must differ in suit or
// colour, or that keep a pair of foundations for one suit apart from the others.

#include "foundation/card_codes.h"
#include "model/foundation_base_tests.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "rules/build_rule.h"
#include "rules/rule_predicates.h"

#include <array>

namespace {

// No suit twice in the foundation's row of four (0-3, or 4-7 from foundation 4 on) once the card is put
// on it.
bool rowSuitsDifferWith(const TPlaceQuery& q)
{
    const int first = q.PileIndex <= 3 ? 0 : 4;
    return fnFoundationRowSuitsDiffer(
        first, first + 1, first + 2, first + 3, q.MovingCard, q.PileIndex - first);
}

bool startsAtOwnRank(const TPlaceQuery& q)
{
    return q.movingRank() == fnFoundationStartRank(q.PileIndex);
}

// One up with the ace on the king, or one down with the king on the ace.
bool stepWithWrap(const TPlaceQuery& q, bool up)
{
    const int t = q.targetRank();
    const int m = q.movingRank();
    return up ? fnIsOneUp(t, m) || fnIsAceOnKing(t, m) : fnIsOneDown(t, m) || fnIsKingOnAce(t, m);
}

// In the suit, one rank in the foundation's direction, without the wrap.
bool sameSuitInFoundationDirection(const TPlaceQuery& q)
{
    if (!fnSameSuit(q.TargetTopCard, q.MovingCard))
        return false;
    const int t = q.targetRank();
    const int m = q.movingRank();
    return fnFoundationDirection(q.PileIndex) == 1 ? fnIsOneUp(t, m) : fnIsOneDown(t, m);
}

// Once the stock and the waste are out: the rows start in different suits, then the generic rule.
TRuleOutcome rule82(const TPlaceQuery& q)
{
    if (fnStockCardCount() > 0 || fnWasteCardCount() > 0)
        return fnDecided(false);
    const bool opens = q.targetEmpty() ? rowSuitsDifferWith(q) : fnSameSuit(q.TargetTopCard, q.MovingCard);
    return opens ? fnThenGeneric(q) : fnDecided(false);
}

TRuleOutcome rule96(const TPlaceQuery& q)
{
    if (q.targetEmpty() && !rowSuitsDifferWith(q))
        return fnDecided(false);
    return fnThenGenericWithCode(q, 0);
}

// No card from tableau piles 8-15.
TRuleOutcome rule111(const TPlaceQuery& q)
{
    const int source = fnTableauPileOf(q.MovingCard);
    if (source >= 8 && source <= 15)
        return fnDecided(false);
    if (q.targetEmpty())
        return fnDecided(startsAtOwnRank(q) && rowSuitsDifferWith(q));
    return fnDecided(sameSuitInFoundationDirection(q));
}

// Foundation 4 collects the cards of its start rank; the two rows around it (0-3 and 5-8) refuse that
// rank and build in their suit in their direction.
TRuleOutcome rule124(const TPlaceQuery& q)
{
    const int centreRank = fnFoundationStartRank(4);
    if (q.PileIndex == 4)
        return fnDecided(q.movingRank() == centreRank);
    if (q.movingRank() == centreRank)
        return fnDecided(false);
    if (q.targetEmpty()) {
        const int first = q.PileIndex <= 3 ? 0 : 5;
        return fnDecided(startsAtOwnRank(q)
            && fnFoundationRowSuitsDiffer(
                first, first + 1, first + 2, first + 3, q.MovingCard, q.PileIndex - first));
    }
    return fnDecided(fnSameSuit(q.TargetTopCard, q.MovingCard)
        && stepWithWrap(q, fnFoundationDirection(q.PileIndex) == 1));
}

// Up to two rounds of the ranks from the start rank (127 in the suit, the row starting in four suits;
// 178 in any suit).
TRuleOutcome twoRoundsUp(const TPlaceQuery& q)
{
    const bool inSuit = q.BuildRuleCode == 127;
    if (fnFoundationCardCount(q.PileIndex) > 26)
        return fnDecided(false);
    if (q.targetEmpty())
        return fnDecided(startsAtOwnRank(q)
            && (!inSuit || fnFoundationRowSuitsDiffer(0, 1, 2, 3, q.MovingCard, q.PileIndex)));
    return fnDecided((!inSuit || fnSameSuit(q.TargetTopCard, q.MovingCard)) && stepWithWrap(q, true));
}

// Whether a foundation of 0-7 other than 3 and 4 was started in the card's suit.
bool suitStartedOutsidePair(int card)
{
    for (int f = 0; f < 8; ++f) {
        const int bottom = fnFoundationBottomCard(f);
        if (f != 3 && f != 4 && bottom > 0 && fnSameSuit(bottom, card))
            return true;
    }
    return false;
}

// Eight foundations; 3 (aces up) and 4 (jacks down) share one suit that no other foundation takes.
TRuleOutcome rule128(const TPlaceQuery& q)
{
    const int bottom3 = fnFoundationBottomCard(3);
    const int bottom4 = fnFoundationBottomCard(4);
    if (q.PileIndex == 3 || q.PileIndex == 4) {
        if (suitStartedOutsidePair(q.MovingCard))
            return fnDecided(false);
        const bool up = q.PileIndex == 3;
        if (q.targetEmpty()) {
            const int partner = up ? bottom4 : bottom3;
            return fnDecided(
                q.movingRank() == (up ? kAce : kJack) && (partner <= 0 || fnSameSuit(partner, q.MovingCard)));
        }
        return fnDecided(fnSameSuit(q.TargetTopCard, q.MovingCard) && stepWithWrap(q, up));
    }
    const int pairSuitCard = bottom3 > 0 ? bottom3 : bottom4;
    if (pairSuitCard > 0 && fnSameSuit(pairSuitCard, q.MovingCard))
        return fnDecided(false);
    if (bottom3 <= 0 && bottom4 <= 0 && !fnFoundationSuitsWithinLimit(q.MovingCard, 3))
        return fnDecided(false);
    if (q.targetEmpty())
        return fnDecided(startsAtOwnRank(q));
    return fnDecided(fnSameSuit(q.TargetTopCard, q.MovingCard) && stepWithWrap(q, false));
}

// Tableau piles 0-3 are blocked by the piles behind them (pile 0 by 2 and 6, 1 by 5, 2 by 6, 3 by 7).
bool blockedBehind(int card)
{
    const auto holds = [](int pile) { return fnTableauCardCount(pile) > 0; };
    switch (fnTableauPileOf(card)) {
    case 0:
        return holds(2) || holds(6);
    case 1:
        return holds(5);
    case 2:
        return holds(6);
    case 3:
        return holds(7);
    default:
        return false;
    }
}

TRuleOutcome rule131(const TPlaceQuery& q)
{
    if (blockedBehind(q.MovingCard))
        return fnDecided(false);
    if (q.targetEmpty())
        return fnDecided(rowSuitsDifferWith(q) && startsAtOwnRank(q));
    return fnDecided(sameSuitInFoundationDirection(q));
}

// Foundation 0 climbs from an ace in its suit, started while the row is young; the others fall from a
// king in any suit and never take foundation 0's suit.
TRuleOutcome rule135(const TPlaceQuery& q)
{
    if (q.PileIndex == 0) {
        if (!q.targetEmpty())
            return fnDecided(
                fnSameSuit(q.TargetTopCard, q.MovingCard) && fnIsOneUp(q.targetRank(), q.movingRank()));
        for (int f = 0; f < 4; ++f) {
            if (fnFoundationCardCount(f) > 1)
                return fnDecided(false);
        }
        return fnDecided(q.movingRank() == kAce && fnFoundationRowSuitsDiffer(0, 1, 2, 3, q.MovingCard, 0));
    }
    const int bottom0 = fnFoundationBottomCard(0);
    if (bottom0 > 0 && fnSameSuit(bottom0, q.MovingCard))
        return fnDecided(false);
    if (q.targetEmpty())
        return fnDecided(q.movingRank() == kKing);
    return fnDecided(fnIsOneDown(q.targetRank(), q.movingRank()));
}

// The aces alternate in colour along the foundation row; each foundation holds ten cards up in its suit.
TRuleOutcome rule140(const TPlaceQuery& q)
{
    if (!q.targetEmpty()) {
        return fnDecided(fnFoundationCardCount(q.PileIndex) < 10 && fnSameSuit(q.TargetTopCard, q.MovingCard)
            && fnIsOneUp(q.targetRank(), q.movingRank()));
    }
    if (q.movingRank() != kAce)
        return fnDecided(false);
    int firstEmpty = 0;
    while (firstEmpty < fnFoundationPilesInPlay() && fnFoundationCardCount(firstEmpty) > 0)
        ++firstEmpty;
    if (firstEmpty == 0)
        return fnDecided(true);
    return fnDecided(!fnSameColourGroup(q.MovingCard, fnFoundationBottomCard(firstEmpty - 1)));
}

constexpr std::array kRows {
    TBuildRuleEntry {82, rule82},
    TBuildRuleEntry {96, rule96},
    TBuildRuleEntry {111, rule111},
    TBuildRuleEntry {124, rule124},
    TBuildRuleEntry {127, twoRoundsUp},
    TBuildRuleEntry {128, rule128},
    TBuildRuleEntry {131, rule131},
    TBuildRuleEntry {135, rule135},
    TBuildRuleEntry {140, rule140},
    TBuildRuleEntry {178, twoRoundsUp},
};

} // namespace

std::span<const TBuildRuleEntry> fnFoundationRowRules()
{
    return kRows;
}
