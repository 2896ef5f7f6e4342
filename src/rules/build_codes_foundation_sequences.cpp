// Build-rule codes of foundations whose sequences depend on other foundations or on partner tableau
// piles: suits kept per foundation, foundations opened in order, pairs of foundations, and the
// foundations of single games.

#include "foundation/card_codes.h"
#include "model/foundation_base_tests.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "rules/build_code_tests.h"
#include "rules/build_rule.h"
#include "rules/rule_predicates.h"

#include <array>
#include <string>

namespace {

TRuleOutcome rule5(const TPlaceQuery& q)
{
    return fnDecided(fnFoundationSuitOrRankOk(q.MovingCard, q.PileIndex, true));
}

// Up to the king in one suit, then down again: the foundation's card count tells which half it is in.
TRuleOutcome rule29(const TPlaceQuery& q)
{
    if (q.targetEmpty())
        return fnDecided(fnFoundationSuitRuleOk(q.StartRank, q.MovingCard));
    if (!fnSameSuit(q.TargetTopCard, q.MovingCard))
        return fnDecided(false);
    const int count = fnFoundationCardCount(q.PileIndex);
    const int t = q.targetRank();
    const int m = q.movingRank();
    if (count <= 12)
        return fnDecided(fnIsOneUp(t, m));
    if (count == 13)
        return fnDecided(m == kKing);
    return fnDecided(fnIsOneDown(t, m));
}

// Foundations opened one after the other with a card of the base rank; down in any suit with the wrap.
TRuleOutcome rule36(const TPlaceQuery& q)
{
    if (q.targetEmpty()) {
        const bool opened = q.PileIndex == 0 || fnFoundationCardCount(q.PileIndex - 1) > 0;
        return fnDecided(q.movingRank() == q.SecondStartRank && opened);
    }
    return fnDecided(
        fnIsOneDown(q.targetRank(), q.movingRank()) || fnIsKingOnAce(q.targetRank(), q.movingRank()));
}

// Steps of two in one suit; the foundations of a row of four start with different suits.
TRuleOutcome rule41(const TPlaceQuery& q)
{
    if (q.targetEmpty()) {
        const int first = q.PileIndex <= 3 ? 0 : 4;
        return fnDecided(q.movingRank() == fnFoundationStartRank(q.PileIndex)
            && fnFoundationRowSuitsDiffer(first, first + 1, first + 2, first + 3, q.MovingCard, -1));
    }
    return fnDecided(
        fnSameSuit(q.TargetTopCard, q.MovingCard) && fnIsStepWithWrap(q.targetRank(), q.movingRank(), 2));
}

// One up in the same suit; the king waits for the king on the partner foundation six places on, and a
// foundation without a partner never takes it.
TRuleOutcome rule42(const TPlaceQuery& q)
{
    const int m = q.movingRank();
    if (!fnSameSuit(q.TargetTopCard, q.MovingCard) || !fnIsOneUp(q.targetRank(), m))
        return fnDecided(false);
    if (m == kKing)
        return fnDecided(fnCardRank(fnFoundationTopCard(q.PileIndex + 6)) == kKing);
    return fnDecided(true);
}

// Foundations that start at their own start rank, optionally tied to a partner tableau pile: 49 and 51
// need the tableau pile of the same index to hold cards, 50 and 52 the one eight places back; 51 and 52
// also ask for the suit of the partner's bottom card. Without a partner pile the start rank decides.
bool partnerAllowsStart(const TPlaceQuery& q)
{
    const int code = q.BuildRuleCode;
    int partner = -1;
    if (code == 49 || code == 51)
        partner = q.PileIndex;
    else if ((code == 50 || code == 52) && q.PileIndex >= 8)
        partner = q.PileIndex - 8;
    if (partner < 0)
        return true;
    if (fnTableauCardCount(partner) == 0)
        return false;
    const bool suitAsked = code == 51 || code == 52;
    return !suitAsked || fnSameSuit(q.MovingCard, fnTableauBottomCard(partner));
}

bool startsAtOwnRank(const TPlaceQuery& q)
{
    return q.movingRank() == fnFoundationStartRank(q.PileIndex) && partnerAllowsStart(q);
}

// 46, 49, 51: one up in any suit, never a queen or a king.
TRuleOutcome upBelowQueen(const TPlaceQuery& q)
{
    if (q.targetEmpty())
        return fnDecided(startsAtOwnRank(q));
    const int m = q.movingRank();
    return fnDecided(m < kQueen && fnIsOneUp(q.targetRank(), m));
}

// 47, 50, 52: one down in any suit or a king on an ace, never a queen.
TRuleOutcome downWithoutQueen(const TPlaceQuery& q)
{
    if (q.targetEmpty())
        return fnDecided(startsAtOwnRank(q));
    const int t = q.targetRank();
    const int m = q.movingRank();
    return fnDecided(m != kQueen && (fnIsOneDown(t, m) || fnIsKingOnAce(t, m)));
}

// Foundation 0 first; the others open once it holds exactly thirteen cards.
TRuleOutcome rule53(const TPlaceQuery& q)
{
    if (q.PileIndex != 0 && fnFoundationCardCount(0) != 13)
        return fnDecided(false);
    if (q.targetEmpty())
        return fnDecided(q.movingRank() == fnFoundationStartRank(q.PileIndex));
    return fnDecided(
        fnIsOneUp(q.targetRank(), q.movingRank()) || fnIsAceOnKing(q.targetRank(), q.movingRank()));
}

// Two pairs of foundations, aces up on 0-1 and kings down on 2-3. While the stock holds cards, tableau
// piles 4-7 feed only their own foundation.
TRuleOutcome acesAndKingsPairs(const TPlaceQuery& q)
{
    const int location = fnLocateCard(q.MovingCard);
    const int source = location - 1;
    if (fnStockCardCount() > 0 && fnIsTableauLocation(location) && source >= 4 && source <= 7
        && q.PileIndex != source - 4)
        return fnDecided(false);
    if (q.targetEmpty()) {
        if (q.PileIndex < 0 || q.PileIndex > 3)
            return fnDecided(false);
        const int opening = q.PileIndex <= 1 ? kAce : kKing;
        return fnDecided(q.movingRank() == opening && fnBuildRule58Ok(q.PileIndex, q.MovingCard));
    }
    if (!fnSameSuit(q.TargetTopCard, q.MovingCard))
        return fnDecided(false);
    const int t = q.targetRank();
    const int m = q.movingRank();
    return fnDecided(fnFoundationDirection(q.PileIndex) == 1 ? fnIsOneUp(t, m) : fnIsOneDown(t, m));
}

TRuleOutcome rule62(const TPlaceQuery& q)
{
    return fnDecided(fnBuildRule62Ok(q.MovingCard, q.TargetTopCard, q.PileIndex));
}

constexpr std::array kRows {
    TBuildRuleEntry {5, rule5},
    TBuildRuleEntry {29, rule29},
    TBuildRuleEntry {36, rule36},
    TBuildRuleEntry {41, rule41},
    TBuildRuleEntry {42, rule42},
    TBuildRuleEntry {46, upBelowQueen},
    TBuildRuleEntry {47, downWithoutQueen},
    TBuildRuleEntry {49, upBelowQueen},
    TBuildRuleEntry {50, downWithoutQueen},
    TBuildRuleEntry {51, upBelowQueen},
    TBuildRuleEntry {52, downWithoutQueen},
    TBuildRuleEntry {53, rule53},
    TBuildRuleEntry {58, acesAndKingsPairs},
    TBuildRuleEntry {62, rule62},
    TBuildRuleEntry {64, acesAndKingsPairs},
};

// True when some card of foundation `foundation` has rank `rank`.
bool foundationHoldsRank(int foundation, int rank)
{
    const std::string& line = gDestPiles.line(foundation);
    for (int slot = 0; slot < fnPileSlotCount(line); ++slot) {
        if (fnCardRank(fnPileSlotCode(line, slot)) == rank)
            return true;
    }
    return false;
}

// True when the suit of `card` is that of a bottom card of foundations 0-3.
bool suitStartsFirstRow(int card)
{
    for (int f = 0; f < 4; ++f) {
        const int bottom = fnFoundationBottomCard(f);
        if (bottom > 0 && fnSameSuit(bottom, card))
            return true;
    }
    return false;
}

} // namespace

std::span<const TBuildRuleEntry> fnFoundationSequenceRules()
{
    return kRows;
}

bool fnFoundationSuitOrRankOk(int card, int foundation, bool startRankFlag)
{
    if (foundation < 0)
        return false;
    bool passed = false;
    if (fnFoundationCardCount(foundation) > 0) {
        passed = fnSameSuit(card, fnFoundationBottomCard(foundation));
    } else if (startRankFlag) {
        passed = fnCardRank(card) == fnFoundationStartRank(foundation);
    } else if (foundation == 0) {
        passed = true;
    } else {
        const int before = fnFoundationBottomCard(foundation - 1);
        passed = before > 0 && !fnSameColourGroup(card, before) && !suitStartsFirstRow(card);
    }
    if (!passed)
        return false;
    return foundation == 0 || foundationHoldsRank(foundation - 1, fnCardRank(card));
}

bool fnBuildRule58Ok(int foundation, int card)
{
    if (foundation < 0 || foundation > 3)
        return false;
    if (fnCardRank(card) != (foundation <= 1 ? kAce : kKing))
        return false;
    const int ownPair = foundation <= 1 ? 0 : 2;
    const int otherPair = 2 - ownPair;
    for (const int f : {ownPair, ownPair + 1}) {
        const int top = fnFoundationTopCard(f);
        if (top > 0) {
            if (!fnSameColourGroup(card, top))
                return false;
            break;
        }
    }
    for (const int f : {otherPair, otherPair + 1}) {
        const int top = fnFoundationTopCard(f);
        if (top > 0 && fnSameColourGroup(card, top))
            return false;
    }
    return fnFoundationRowSuitsDiffer(0, 1, 2, 3, card, foundation);
}

bool fnBuildRule62Ok(int card, int topCard, int foundation)
{
    if (gGameRules[Rule::GameId] != GameId::JackAndKingFoundations)
        return false;
    const int m = fnCardRank(card);
    if (m == kAce || m == kQueen)
        return false;
    if (m == kJack || m == kKing) {
        if (topCard > 0 || fnFoundationStartRank(foundation) != m)
            return false;
        const int partnerRank = m == kJack ? kAce : kQueen;
        const auto isPartner = [card, partnerRank](int top) {
            return top > 0 && fnCardRank(top) == partnerRank && fnSameSuit(top, card);
        };
        if (isPartner(fnPileTopCode(gMazzoPiles.line(kWasteLine))))
            return true;
        for (int pile = 0; pile < fnTableauPilesInPlay(); ++pile) {
            if (isPartner(fnTableauTopCard(pile)))
                return true;
        }
        return false;
    }
    return topCard > 0 && fnSameSuit(card, topCard) && fnIsOneDown(fnCardRank(topCard), m);
}
