// Build-rule codes that judge a card by where it comes from (tableau, reserve, waste, stock group) or by
// the state of the target's own tableau pile and the row it belongs to.

#include "foundation/card_codes.h"
#include "model/game_rules.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "play/moves/move_validity.h"
#include "rules/build_code_tests.h"
#include "rules/build_rule.h"
#include "rules/rule_predicates.h"

#include <array>

namespace {

// Moves a run from the tableau once tableau pile 0 and the stock are empty: onto an empty pile, or one
// down in the other colour group.
TRuleOutcome rule7(const TPlaceQuery& q)
{
    if (fnTableauCardCount(0) > 0 || fnStockCardCount() > 0)
        return fnDecided(false);
    const int location = fnLocateCard(q.MovingCard);
    if (!fnIsTableauLocation(location) || !fnIsValidRun(q.MovingCard, location - 1))
        return fnDecided(false);
    if (q.targetEmpty())
        return fnDecided(true);
    return fnDecided(
        !fnSameColourGroup(q.TargetTopCard, q.MovingCard) && fnIsOneDown(q.targetRank(), q.movingRank()));
}

// No rank or suit condition, only where the card comes from: 17, 19 and 33 refuse tableau cards, 18 and
// 177 let one go only onto an empty tableau pile; 19 and 177 refuse reserve cards; 33 refuses once its
// tableau pile holds two cards.
TRuleOutcome sourceOnly(const TPlaceQuery& q)
{
    const int code = q.BuildRuleCode;
    const int location = fnLocateCard(q.MovingCard);
    if (fnIsTableauLocation(location)) {
        const bool mayGoToEmptyPile = code == 18 || code == 177;
        if (!mayGoToEmptyPile || fnTableauCardCount(q.PileIndex) > 0)
            return fnDecided(false);
    }
    if (fnIsReserveLocation(location) && (code == 19 || code == 177))
        return fnDecided(false);
    if (code == 33 && fnTableauCardCount(q.PileIndex) >= 2)
        return fnDecided(false);
    return fnDecided(true);
}

// No card from a foundation or a reserve; otherwise the generic rule in alternating colours.
TRuleOutcome rule27(const TPlaceQuery& q)
{
    const int location = fnLocateCard(q.MovingCard);
    if (fnIsFoundationLocation(location) || fnIsReserveLocation(location))
        return fnDecided(false);
    return fnThenGenericWithCode(q, 3);
}

// The row of eight fed from the waste. While the waste holds cards the cards of rank `startCard` open
// the empty piles in order and the others close the filled part of the row; once it is empty, an empty
// pile (given as -1) takes a card of rank `startCard`.
TRuleOutcome rowOfEight(const TPlaceQuery& q, int startCard)
{
    if (fnWasteCardCount() > 0)
        return fnDecided(fnBuildRule38Ok(q.MovingCard, q.PileIndex, startCard));
    const int m = q.movingRank();
    if (q.TargetTopCard == -1)
        return fnDecided(m == startCard);
    const int count = fnTableauCardCount(q.PileIndex);
    if (q.BuildRuleCode == 45) {
        if (m == kKing)
            return fnDecided(false);
        if (count == 1)
            return fnDecided(true);
        return fnDecided(fnIsOneDown(q.targetRank(), m));
    }
    const bool loneStartCard = count == 1 && fnCardRank(fnTableauBottomCard(q.PileIndex)) == startCard;
    const bool refused = q.BuildRuleCode == 38 ? (m == kQueen || m == kKing) : m == kQueen;
    return fnDecided(loneStartCard && !refused);
}

TRuleOutcome kingRowOfEight(const TPlaceQuery& q)
{
    return rowOfEight(q, kKing);
}

TRuleOutcome queenRowOfEight(const TPlaceQuery& q)
{
    return rowOfEight(q, kQueen);
}

TRuleOutcome rule54(const TPlaceQuery& q)
{
    if (q.targetEmpty()) {
        const int location = fnLocateCard(q.MovingCard);
        if (fnIsReserveLocation(location) || fnIsTableauLocation(location))
            return fnDecided(false);
        const int startRank = fnTableauStartRank(q.PileIndex);
        return fnDecided(q.movingRank() == startRank || startRank == -1);
    }
    const int t = q.targetRank();
    const int m = q.movingRank();
    return fnDecided(fnIsOneDown(t, m) || (fnIsKingOnAce(t, m) && fnTableauWrapMode(q.PileIndex) == 1));
}

// One up (55 in the same colour group, 258 in the same suit); while the waste holds exactly one card
// only that card is taken, while it holds more nothing.
TRuleOutcome upWhileWasteRunsOut(const TPlaceQuery& q)
{
    bool result = false;
    if (q.targetEmpty()) {
        const int startRank = fnTableauStartRank(q.PileIndex);
        result = q.movingRank() == startRank || startRank == -1;
    } else {
        const bool matches = q.BuildRuleCode == 258 ? fnSameSuit(q.TargetTopCard, q.MovingCard)
                                                    : fnSameColourGroup(q.TargetTopCard, q.MovingCard);
        result = matches && fnIsOneUp(q.targetRank(), q.movingRank());
    }
    const int waste = fnWasteCardCount();
    if (waste == 1)
        result = result && fnLocateCard(q.MovingCard) == kLocationWaste;
    else if (waste > 1)
        result = false;
    return fnDecided(result);
}

// A card of the same rank from a tableau pile at or after the target's index.
TRuleOutcome rule56(const TPlaceQuery& q)
{
    if (q.targetEmpty())
        return fnDecided(false);
    const int location = fnLocateCard(q.MovingCard);
    return fnDecided(
        q.movingRank() == q.targetRank() && fnIsTableauLocation(location) && location - 1 >= q.PileIndex);
}

// In the first pass through the stock the left piles (0-3) feed only piles 0-3 and the right piles (6-9)
// only piles from 4 up. Then same suit and the generic rule.
TRuleOutcome rule63(const TPlaceQuery& q)
{
    if (fnCurrentStockPass() <= 1) {
        const int location = fnLocateCard(q.MovingCard);
        const int source = location - 1;
        if (fnIsTableauLocation(location)) {
            if (source <= 3 && q.PileIndex > 3)
                return fnDecided(false);
            if (source >= 6 && source <= 9 && q.PileIndex < 4)
                return fnDecided(false);
        }
    }
    if (fnSameSuit(q.TargetTopCard, q.MovingCard))
        return fnThenGeneric(q);
    return fnDecided(false);
}

constexpr std::array kRows {
    TBuildRuleEntry {7, rule7},
    TBuildRuleEntry {17, sourceOnly},
    TBuildRuleEntry {18, sourceOnly},
    TBuildRuleEntry {19, sourceOnly},
    TBuildRuleEntry {27, rule27},
    TBuildRuleEntry {33, sourceOnly},
    TBuildRuleEntry {38, kingRowOfEight},
    TBuildRuleEntry {45, kingRowOfEight},
    TBuildRuleEntry {48, queenRowOfEight},
    TBuildRuleEntry {54, rule54},
    TBuildRuleEntry {55, upWhileWasteRunsOut},
    TBuildRuleEntry {56, rule56},
    TBuildRuleEntry {63, rule63},
    TBuildRuleEntry {177, sourceOnly},
    TBuildRuleEntry {258, upWhileWasteRunsOut},
};

} // namespace

std::span<const TBuildRuleEntry> fnCardSourceRules()
{
    return kRows;
}

bool fnBuildRule38Ok(int card, int tableauIndex, int rank)
{
    if (fnLocateCard(card) >= 0)
        return false;
    const auto filled = [](int pile) { return fnTableauCardCount(pile) > 0; };
    if (fnCardRank(card) == rank) {
        for (int pile = 0; pile < fnTableauPilesInPlay(); ++pile) {
            if (!filled(pile))
                return pile == tableauIndex;
        }
        return false;
    }
    if (!filled(tableauIndex))
        return false;
    if (tableauIndex == 0)
        return !filled(1);
    if (tableauIndex == 7)
        return filled(6);
    return filled(tableauIndex - 1) && !filled(tableauIndex + 1);
}
