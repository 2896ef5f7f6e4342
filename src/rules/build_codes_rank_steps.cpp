// Build-rule codes whose rule is a step in rank, with or without a suit condition, sometimes limited by
// the state of the stock and the waste.

#include "foundation/card_codes.h"
#include "foundation/program_state.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "rules/build_rule.h"
#include "rules/rule_predicates.h"

#include <array>
#include <string>

namespace {

bool oneUpOrDown(const TPlaceQuery& q)
{
    return fnIsOneUpOrDown(q.targetRank(), q.movingRank());
}

bool oneUpOrDownWithWrap(const TPlaceQuery& q)
{
    return fnIsOneUpOrDownWithWrap(q.targetRank(), q.movingRank());
}

TRuleOutcome neverRule(const TPlaceQuery&)
{
    return fnDecided(false);
}

TRuleOutcome alwaysRule(const TPlaceQuery&)
{
    return fnDecided(true);
}

// A queen never goes on a king or a jack; the generic rule (same suit for this code) does the rest.
TRuleOutcome rule11(const TPlaceQuery& q)
{
    const int t = q.targetRank();
    if (q.movingRank() == kQueen && (t == kKing || t == kJack))
        return fnDecided(false);
    return fnThenGeneric(q);
}

template <int K> TRuleOutcome stepOfK(const TPlaceQuery& q)
{
    return fnDecided(fnIsStepWithWrap(q.targetRank(), q.movingRank(), K));
}

TRuleOutcome rule20(const TPlaceQuery& q)
{
    if (q.targetEmpty())
        return fnDecided(q.movingRank() == kAce);
    return fnDecided(
        fnIsOneUp(q.targetRank(), q.movingRank()) || fnIsAceOnKing(q.targetRank(), q.movingRank()));
}

TRuleOutcome rule21(const TPlaceQuery& q)
{
    if (!q.targetEmpty() && fnSameSuit(q.TargetTopCard, q.MovingCard))
        return fnDecided(false);
    return fnThenGeneric(q);
}

TRuleOutcome rule23(const TPlaceQuery& q)
{
    if (fnWasteCardCount() > 0 || q.targetEmpty())
        return fnDecided(false);
    return fnDecided(fnSameSuit(q.TargetTopCard, q.MovingCard) && fnIsOneUp(q.targetRank(), q.movingRank()));
}

TRuleOutcome rule24(const TPlaceQuery& q)
{
    const int t = q.targetRank();
    const int m = q.movingRank();
    if ((m == kQueen && t == kKing) || (m == kKing && t == kQueen))
        return fnDecided(false);
    if (fnSameSuit(q.TargetTopCard, q.MovingCard))
        return fnThenGeneric(q);
    return fnDecided(false);
}

// Steps of two in the same suit, up when the direction is 1 and down otherwise. Code 61 also wraps at
// the ends while its foundation is not yet full, and leaves a full foundation to the generic rule.
TRuleOutcome stepsOfTwo(const TPlaceQuery& q)
{
    if (q.targetEmpty())
        return fnThenGeneric(q);
    const int t = q.targetRank();
    const int m = q.movingRank();
    const bool sameSuit = fnSameSuit(q.TargetTopCard, q.MovingCard);
    const int step = q.Direction == 1 ? 2 : -2;
    if (sameSuit && m == t + step)
        return fnDecided(true);
    if (q.BuildRuleCode != 61)
        return fnDecided(false);
    if (fnFoundationCardCount(q.PileIndex) >= 13)
        return fnThenGeneric(q);
    const bool wraps = (t == kKing && m == 2) || (t == kQueen && m == kAce);
    return fnDecided(sameSuit && wraps);
}

TRuleOutcome rule26(const TPlaceQuery& q)
{
    if (q.targetEmpty()) {
        const int startRank = fnTableauStartRank(q.PileIndex);
        if (startRank == kKing)
            return fnDecided(q.movingRank() == kKing);
        return fnDecided(startRank == -1);
    }
    return fnDecided(fnTableauCardCount(q.PileIndex) < 3 && oneUpOrDown(q));
}

// Any card on an empty pile; otherwise one up or one down (a 2 on an ace, a queen on a king), for code
// 60 in the same suit.
TRuleOutcome upOrDownAnyStart(const TPlaceQuery& q)
{
    if (q.targetEmpty())
        return fnDecided(true);
    if (q.BuildRuleCode == 60 && !fnSameSuit(q.TargetTopCard, q.MovingCard))
        return fnDecided(false);
    return fnDecided(oneUpOrDown(q));
}

// The same suit; the pile's two top cards set the direction once it holds two cards.
TRuleOutcome rule30(const TPlaceQuery& q)
{
    const int t = q.targetRank();
    const int m = q.movingRank();
    if (fnIsKingOnAce(t, m) || fnIsAceOnKing(t, m))
        return fnDecided(false);
    if (!q.targetEmpty() && !fnSameSuit(q.TargetTopCard, q.MovingCard))
        return fnDecided(false);
    const std::string& pile = gFilaPiles.line(q.PileIndex);
    const int count = fnPileSlotCount(pile);
    if (count <= 1)
        return fnDecided(oneUpOrDown(q));
    const bool descending
        = fnCardRank(fnPileSlotCode(pile, count - 2)) > fnCardRank(fnPileSlotCode(pile, count - 1));
    return fnDecided(descending ? fnIsOneDown(t, m) : fnIsOneUp(t, m));
}

TRuleOutcome rule31(const TPlaceQuery& q)
{
    if (q.targetRank() == kAce)
        return fnDecided(false);
    return fnDecided(
        fnSameSuit(q.TargetTopCard, q.MovingCard) && fnIsOneDown(q.targetRank(), q.movingRank()));
}

TRuleOutcome rule32(const TPlaceQuery& q)
{
    if (q.targetRank() == kKing)
        return fnDecided(false);
    return fnDecided(fnSameSuit(q.TargetTopCard, q.MovingCard) && fnIsOneUp(q.targetRank(), q.movingRank()));
}

TRuleOutcome rule34(const TPlaceQuery& q)
{
    if (q.targetEmpty())
        return fnThenGeneric(q);
    return fnDecided(fnIsOneDown(q.targetRank(), q.movingRank()));
}

TRuleOutcome rule35(const TPlaceQuery& q)
{
    if (q.targetEmpty())
        return fnThenGeneric(q);
    if (fnIsFoundationLocation(fnLocateCard(q.MovingCard)))
        return fnDecided(false);
    return fnDecided(oneUpOrDownWithWrap(q));
}

// Doubling: the moving rank is twice the target's, modulo 13. The king, which doubling never gives,
// closes the foundation once foundation 0 holds 48 cards.
TRuleOutcome rule37(const TPlaceQuery& q)
{
    if (q.targetEmpty())
        return fnThenGeneric(q);
    const int m = q.movingRank();
    if (m == (2 * q.targetRank()) % 13)
        return fnDecided(true);
    return fnDecided(m == kKing && fnFoundationCardCount(0) >= 48);
}

// One up in any suit; an empty pile given as -1 takes an ace. Code 39 refuses queens and kings, code 44
// kings.
TRuleOutcome oneUpBelowCourt(const TPlaceQuery& q)
{
    const int m = q.movingRank();
    if (q.TargetTopCard == -1)
        return fnDecided(m == kAce);
    const int highest = q.BuildRuleCode == 39 ? kJack : kQueen;
    return fnDecided(m <= highest && fnIsOneUp(q.targetRank(), m));
}

// The rank asked for follows the number of stock deals made; while the stock and the waste hold one card
// between them, any card.
TRuleOutcome rule40(const TPlaceQuery& q)
{
    const int remainder = fnGetIntValue(0) % 13;
    const int asked = remainder == 0 ? kKing : remainder;
    return fnDecided(q.movingRank() == asked || fnStockCardCount() + fnWasteCardCount() == 1);
}

TRuleOutcome rule43(const TPlaceQuery& q)
{
    return fnDecided(fnSameSuit(q.TargetTopCard, q.MovingCard) && q.movingRank() == q.targetRank() + 2);
}

TRuleOutcome rule57(const TPlaceQuery& q)
{
    return fnDecided(fnStockCardCount() == 0 && oneUpOrDownWithWrap(q));
}

constexpr std::array kRows {
    TBuildRuleEntry {4, neverRule},
    TBuildRuleEntry {11, rule11},
    TBuildRuleEntry {12, alwaysRule},
    TBuildRuleEntry {14, stepOfK<2>},
    TBuildRuleEntry {15, stepOfK<3>},
    TBuildRuleEntry {16, stepOfK<4>},
    TBuildRuleEntry {20, rule20},
    TBuildRuleEntry {21, rule21},
    TBuildRuleEntry {23, rule23},
    TBuildRuleEntry {24, rule24},
    TBuildRuleEntry {25, stepsOfTwo},
    TBuildRuleEntry {26, rule26},
    TBuildRuleEntry {28, upOrDownAnyStart},
    TBuildRuleEntry {30, rule30},
    TBuildRuleEntry {31, rule31},
    TBuildRuleEntry {32, rule32},
    TBuildRuleEntry {34, rule34},
    TBuildRuleEntry {35, rule35},
    TBuildRuleEntry {37, rule37},
    TBuildRuleEntry {39, oneUpBelowCourt},
    TBuildRuleEntry {40, rule40},
    TBuildRuleEntry {43, rule43},
    TBuildRuleEntry {44, oneUpBelowCourt},
    TBuildRuleEntry {57, rule57},
    TBuildRuleEntry {60, upOrDownAnyStart},
    TBuildRuleEntry {61, stepsOfTwo},
};

} // namespace

std::span<const TBuildRuleEntry> fnRankStepRules()
{
    return kRows;
}
