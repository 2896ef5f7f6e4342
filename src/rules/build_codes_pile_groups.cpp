// Build-rule codes of games whose tableau piles form groups with different duties: piles that feed the
// foundations only in a set order, piles that take cards only from another group, and reserves that
// hold back the others while one of them holds cards.

#include "foundation/card_codes.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "rules/build_rule.h"
#include "rules/rule_predicates.h"

#include <array>

namespace {

bool anyTableauEmpty(int first, int last)
{
    for (int pile = first; pile <= last; ++pile) {
        if (fnTableauCardCount(pile) == 0)
            return true;
    }
    return false;
}

bool allTableauEmpty(std::initializer_list<int> piles)
{
    for (const int pile : piles) {
        if (fnTableauCardCount(pile) > 0)
            return false;
    }
    return true;
}

bool sameSuitOneUp(const TPlaceQuery& q)
{
    return fnSameSuit(q.TargetTopCard, q.MovingCard) && fnIsOneUp(q.targetRank(), q.movingRank());
}

bool isWasteCard(int card)
{
    return fnLocateCard(card) == kLocationWaste;
}

// Tableau cards only: the aces open the foundations in order, then a 7, then up in the suit, each from
// the tableau pile of the foundation's index.
TRuleOutcome rule110(const TPlaceQuery& q)
{
    const int source = fnTableauPileOf(q.MovingCard);
    if (source < 0)
        return fnDecided(false);
    const int m = q.movingRank();
    if (m == kAce) {
        for (int f = 0; f < q.PileIndex; ++f) {
            if (fnFoundationCardCount(f) == 0)
                return fnDecided(false);
        }
    } else if (source != q.PileIndex) {
        return fnDecided(false);
    }
    if (q.targetEmpty())
        return fnDecided(m == kAce);
    if (!fnSameSuit(q.TargetTopCard, q.MovingCard))
        return fnDecided(false);
    if (fnFoundationCardCount(q.PileIndex) == 1)
        return fnDecided(m == 7);
    return fnDecided(fnIsOneUp(q.targetRank(), m));
}

// Two groups of tableau piles, 0-12 and 13-21, feeding one foundation: the second group and the waste
// may play only while the first group or the foundation leaves room.
TRuleOutcome rule114(const TPlaceQuery& q)
{
    const int source = fnTableauPileOf(q.MovingCard);
    const bool firstGroupGap = anyTableauEmpty(0, 12);
    bool allowed = false;
    if (source >= 0 && source <= 12)
        allowed = true;
    else if (source >= 13 && source <= 21)
        allowed = firstGroupGap || q.targetEmpty();
    else if (isWasteCard(q.MovingCard))
        allowed = q.targetEmpty() || (firstGroupGap && anyTableauEmpty(13, 21));
    if (!allowed)
        return fnDecided(false);
    if (q.targetEmpty())
        return fnDecided(q.movingRank() == fnFoundationStartRank(0));
    return fnDecided(sameSuitOneUp(q)
        || (fnSameSuit(q.TargetTopCard, q.MovingCard) && fnIsAceOnKing(q.targetRank(), q.movingRank())));
}

// Piles 0-12 are filled only when empty, from piles 13-21 or from the waste while a pile of 13-21 is
// empty; piles 13 and up build down in alternating colours from piles 13-21 and the waste.
TRuleOutcome rule115(const TPlaceQuery& q)
{
    const int source = fnTableauPileOf(q.MovingCard);
    const bool fromSecondGroup = source >= 13 && source <= 21;
    if (q.PileIndex <= 12) {
        if (!q.targetEmpty())
            return fnDecided(false);
        return fnDecided(fromSecondGroup || (isWasteCard(q.MovingCard) && anyTableauEmpty(13, 21)));
    }
    if (!fromSecondGroup && !isWasteCard(q.MovingCard))
        return fnDecided(false);
    if (q.targetEmpty())
        return fnDecided(true);
    const int t = q.targetRank();
    const int m = q.movingRank();
    return fnDecided(
        !fnSameColourGroup(q.TargetTopCard, q.MovingCard) && (fnIsOneDown(t, m) || fnIsKingOnAce(t, m)));
}

// Nine piles in a pyramid of rows, freed from the top: the foundations take a card only from a pile with
// nothing lying on it.
bool freeInPyramidOfNine(int pile)
{
    switch (pile) {
    case 5:
        return true;
    case 0:
    case 6:
        return allTableauEmpty({3, 4, 5});
    case 1:
    case 3:
    case 7:
        return allTableauEmpty({4, 5});
    case 2:
    case 4:
    case 8:
        return allTableauEmpty({5});
    default:
        return false;
    }
}

TRuleOutcome rule117(const TPlaceQuery& q)
{
    if (!freeInPyramidOfNine(fnTableauPileOf(q.MovingCard)))
        return fnDecided(false);
    if (q.targetEmpty())
        return fnDecided(q.movingRank() == kAce);
    return fnDecided(
        fnIsOneUp(q.targetRank(), q.movingRank()) || fnIsAceOnKing(q.targetRank(), q.movingRank()));
}

// Piles 0-3 hold one card each from off the tableau; the piles from 4 on take no card of piles 0-3, a
// reserve card only while one of piles 4-8 is empty, and build a rank either way in the suit.
TRuleOutcome rule130(const TPlaceQuery& q)
{
    const int source = fnTableauPileOf(q.MovingCard);
    if (q.PileIndex <= 3)
        return fnDecided(fnTableauCardCount(q.PileIndex) == 0 && source < 0);
    if (source >= 0 && source <= 3)
        return fnDecided(false);
    if (fnReserveOf(q.MovingCard) >= 0 && !anyTableauEmpty(4, 8))
        return fnDecided(false);
    if (q.targetEmpty())
        return fnDecided(true);
    return fnDecided(
        fnSameSuit(q.TargetTopCard, q.MovingCard) && fnIsOneUpOrDown(q.targetRank(), q.movingRank()));
}

// Pile 0 builds down and the others up, in any suit, and neither takes the other's cards; an empty pile
// takes only the waste card; nothing comes back from foundations 0-14.
TRuleOutcome rule134(const TPlaceQuery& q)
{
    const int location = fnLocateCard(q.MovingCard);
    const int source = fnTableauPileOf(q.MovingCard);
    if (location >= -15 && location <= -1)
        return fnDecided(false);
    const bool crossing = q.PileIndex == 0 ? source >= 1 && source <= 3 : source == 0;
    if (crossing)
        return fnDecided(false);
    if (q.targetEmpty())
        return fnDecided(location == kLocationWaste);
    const int t = q.targetRank();
    const int m = q.movingRank();
    return fnDecided(q.PileIndex == 0 ? fnIsOneDown(t, m) : fnIsOneUp(t, m));
}

// Each foundation is fed by the tableau pile of its index, or by any pile once that one is empty.
TRuleOutcome rule142(const TPlaceQuery& q)
{
    if (fnTableauCardCount(q.PileIndex) > 0 && fnTableauPileOf(q.MovingCard) != q.PileIndex)
        return fnDecided(false);
    return fnDecided(q.targetEmpty() ? q.movingRank() == kAce : sameSuitOneUp(q));
}

// Reserves 0 and 1 wait while reserve 2 holds cards.
bool reserveHeldBack(int card)
{
    const int reserve = fnReserveOf(card);
    return (reserve == 0 || reserve == 1) && fnReserveCardCount(2) > 0;
}

TRuleOutcome rule143(const TPlaceQuery& q)
{
    if (reserveHeldBack(q.MovingCard))
        return fnDecided(false);
    if (q.targetEmpty())
        return fnDecided(fnReserveOf(q.MovingCard) < 0);
    return fnDecided(
        fnSameSuit(q.TargetTopCard, q.MovingCard) && fnIsOneDown(q.targetRank(), q.movingRank()));
}

TRuleOutcome rule144(const TPlaceQuery& q)
{
    if (reserveHeldBack(q.MovingCard))
        return fnDecided(false);
    return fnDecided(q.targetEmpty() ? q.movingRank() == kAce : sameSuitOneUp(q));
}

constexpr std::array kRows {
    TBuildRuleEntry {110, rule110},
    TBuildRuleEntry {114, rule114},
    TBuildRuleEntry {115, rule115},
    TBuildRuleEntry {117, rule117},
    TBuildRuleEntry {130, rule130},
    TBuildRuleEntry {134, rule134},
    TBuildRuleEntry {142, rule142},
    TBuildRuleEntry {143, rule143},
    TBuildRuleEntry {144, rule144},
};

} // namespace

std::span<const TBuildRuleEntry> fnPileGroupRules()
{
    return kRows;
}
