// Build-rule codes of tableau piles and reserves that build by a rank step or by rank alone, with limits
// on where the card comes from, on the pile's own length, or on the state of the stock and the
// foundations.

#include "foundation/card_codes.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "rules/build_rule.h"
#include "rules/direction_digits.h"
#include "rules/rule_predicates.h"

#include <array>

namespace {

bool stepEitherWayWithWrap(const TPlaceQuery& q)
{
    return fnIsOneUpOrDownWithWrap(q.targetRank(), q.movingRank());
}

bool sameSuitEitherWayWithWrap(const TPlaceQuery& q)
{
    return fnSameSuit(q.TargetTopCard, q.MovingCard) && stepEitherWayWithWrap(q);
}

TRuleOutcome rule68(const TPlaceQuery& q)
{
    return fnDecided(stepEitherWayWithWrap(q));
}

// An empty pile takes any card; on a card any lower rank.
TRuleOutcome rule76(const TPlaceQuery& q)
{
    if (fnTableauCardCount(q.PileIndex) == 0)
        return fnDecided(true);
    return fnDecided(q.movingRank() < q.targetRank());
}

// A tableau pile (80) or a reserve (81) that takes no tableau card: an empty one any other card, one with
// cards a rank either way in its suit, with the wraps.
TRuleOutcome noTableauCardEitherWay(const TPlaceQuery& q)
{
    if (fnTableauPileOf(q.MovingCard) >= 0)
        return fnDecided(false);
    const int count
        = q.BuildRuleCode == 81 ? fnReserveCardCount(q.PileIndex) : fnTableauCardCount(q.PileIndex);
    if (count == 0)
        return fnDecided(true);
    return fnDecided(sameSuitEitherWayWithWrap(q));
}

// Piles with a start rank each, built up by threes (93 in the suit, 273 in alternating colours). A pile
// that was dealt a card of another rank first waits for its start card, which must come alone from the
// pile whose start rank is that dealt card's rank.
TRuleOutcome byThreesFromStartRank(const TPlaceQuery& q)
{
    const std::string& line = gFilaPiles.line(q.PileIndex);
    const int startRank = fnTableauStartRank(q.PileIndex);
    const int m = q.movingRank();
    const int count = fnPileSlotCount(line);
    if (count == 0)
        return fnDecided(m == startRank);
    const int bottom = fnPileSlotCode(line, 0);
    if (fnCardRank(bottom) == startRank) {
        const bool colours = q.BuildRuleCode == 93 ? fnSameSuit(q.TargetTopCard, q.MovingCard)
                                                   : !fnSameColourGroup(q.TargetTopCard, q.MovingCard);
        return fnDecided(colours && m == q.targetRank() + 3);
    }
    if (count != 1 || m != startRank)
        return fnDecided(false);
    const int source = fnTableauPileOf(q.MovingCard);
    return fnDecided(source >= 0 && source != q.PileIndex && fnTableauCardCount(source) == 1
        && fnTableauStartRank(source) == q.targetRank());
}

// Down in the suit with the king on the ace; an empty pile takes nothing.
TRuleOutcome rule105(const TPlaceQuery& q)
{
    if (q.targetEmpty())
        return fnDecided(false);
    const int t = q.targetRank();
    const int m = q.movingRank();
    return fnDecided(fnSameSuit(q.TargetTopCard, q.MovingCard) && (fnIsOneDown(t, m) || fnIsKingOnAce(t, m)));
}

// Once the stock is empty: an empty pile any card, otherwise a rank either way in the suit.
TRuleOutcome rule108(const TPlaceQuery& q)
{
    if (fnStockCardCount() > 0)
        return fnDecided(false);
    return fnDecided(q.targetEmpty() || sameSuitEitherWayWithWrap(q));
}

// Tableau piles 8-15 are out of play: they neither give nor take a card.
TRuleOutcome rule112(const TPlaceQuery& q)
{
    const int source = fnTableauPileOf(q.MovingCard);
    if ((q.PileIndex >= 8 && q.PileIndex <= 15) || (source >= 8 && source <= 15))
        return fnDecided(false);
    if (q.targetEmpty())
        return fnDecided(true);
    return fnDecided(
        fnSameSuit(q.TargetTopCard, q.MovingCard) && fnIsOneUpOrDown(q.targetRank(), q.movingRank()));
}

// An empty pile takes any card; on a card only a card of the same rank.
TRuleOutcome rule126(const TPlaceQuery& q)
{
    return fnDecided(q.targetEmpty() || q.movingRank() == q.targetRank());
}

// Once the stock is empty, a rank either way in the suit; an empty pile takes nothing.
TRuleOutcome rule129(const TPlaceQuery& q)
{
    if (fnStockCardCount() > 0 || q.targetEmpty())
        return fnDecided(false);
    return fnDecided(sameSuitEitherWayWithWrap(q));
}

// Down by two, a queen on an ace and a king on a 2; an empty pile takes any card.
TRuleOutcome rule133(const TPlaceQuery& q)
{
    if (q.targetEmpty())
        return fnDecided(true);
    const int t = q.targetRank();
    const int m = q.movingRank();
    return fnDecided(m == t - 2 || (t == kAce && m == kQueen) || (t == 2 && m == kKing));
}

// The empty piles from the fifth on open one by one as foundations are completed; otherwise down in
// alternating colours by the generic rule.
TRuleOutcome rule136(const TPlaceQuery& q)
{
    if (q.targetEmpty() && q.PileIndex >= 4) {
        int complete = 0;
        for (int f = 0; f < fnFoundationPilesInPlay(); ++f)
            complete += fnFoundationCardCount(f) == 13 ? 1 : 0;
        if (complete < q.PileIndex - 3)
            return fnDecided(false);
    }
    return fnThenGenericWithCode(q, 3);
}

// No tableau card, and at most five cards to a pile: an empty pile any card, otherwise a rank either way.
TRuleOutcome rule137(const TPlaceQuery& q)
{
    if (fnTableauPileOf(q.MovingCard) >= 0 || fnTableauCardCount(q.PileIndex) >= 5)
        return fnDecided(false);
    return fnDecided(q.targetEmpty() || fnIsOneUpOrDown(q.targetRank(), q.movingRank()));
}

// No tableau card; pile 3 takes only kings, the other piles anything but a king.
TRuleOutcome rule141(const TPlaceQuery& q)
{
    if (fnTableauPileOf(q.MovingCard) >= 0)
        return fnDecided(false);
    return fnDecided((q.movingRank() == kKing) == (q.PileIndex == 3));
}

// The reversible piles 2-9 build in alternating colours, up or down as the pile's direction digit says.
// A pile without a digit takes nothing on a card.
TRuleOutcome rule149(const TPlaceQuery& q)
{
    if (q.TargetTopCard == -1)
        return fnDecided(true);
    const int digitIndex = q.PileIndex - 2;
    if (digitIndex < 0 || digitIndex > 7 || fnSameColourGroup(q.TargetTopCard, q.MovingCard))
        return fnDecided(false);
    const int t = q.targetRank();
    const int m = q.movingRank();
    return fnDecided(fnGetPileDirectionDigit(digitIndex) == 2 ? fnIsOneUp(t, m) : fnIsOneDown(t, m));
}

constexpr std::array kRows {
    TBuildRuleEntry {68, rule68},
    TBuildRuleEntry {76, rule76},
    TBuildRuleEntry {80, noTableauCardEitherWay},
    TBuildRuleEntry {81, noTableauCardEitherWay},
    TBuildRuleEntry {93, byThreesFromStartRank},
    TBuildRuleEntry {105, rule105},
    TBuildRuleEntry {108, rule108},
    TBuildRuleEntry {112, rule112},
    TBuildRuleEntry {126, rule126},
    TBuildRuleEntry {129, rule129},
    TBuildRuleEntry {133, rule133},
    TBuildRuleEntry {136, rule136},
    TBuildRuleEntry {137, rule137},
    TBuildRuleEntry {141, rule141},
    TBuildRuleEntry {149, rule149},
    TBuildRuleEntry {273, byThreesFromStartRank},
};

} // namespace

std::span<const TBuildRuleEntry> fnTableauStepRules()
{
    return kRows;
}
