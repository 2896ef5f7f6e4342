/*
 * Gives the default answer to whether a card may be placed, for piles whose build-rule code does
 * not settle it. A target without a rank is judged by its start rank alone. Otherwise the suit
 * condition is a gate, and the rank steps up, down or both then adjust the result passed in.
 * Tableau piles in wrap mode 2 get their Ace and King handling from fnCanPlaceOnAceOrKing.
 */
#include "model/drag_state.h"
#include "foundation/card_codes.h"
#include "model/foundation_base_tests.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "rules/build_rule.h"
#include "rules/move_rules.h"
#include "rules/rule_predicates.h"

namespace {

constexpr int kNoWrapMode = 2;

// True when every foundation in play that holds cards has a bottom card of rank `rank`; `anyStarted`
// tells whether any of them holds cards.
bool foundationBasesAllOfRank(int rank, bool& anyStarted)
{
    anyStarted = false;
    for (int f = 0; f < fnFoundationPilesInPlay(); ++f) {
        const int bottom = fnFoundationBottomCard(f);
        // Empty foundations are skipped, so with none started the function returns true and the
        // caller has to look at anyStarted first.
        if (bottom <= 0)
            continue;
        anyStarted = true;
        if (fnCardRank(bottom) != rank)
            return false;
    }
    return true;
}

bool anyReserveHoldsCards()
{
    for (int r = 0; r < fnReservePilesInPlay(); ++r) {
        if (!gAppoggPiles.line(r).empty())
            return true;
    }
    return false;
}

// The empty-pile rule: which card an empty pile takes, chosen by its start rank.
bool emptyPileTakes(const TPlaceQuery& q)
{
    const int moving = fnCardRank(q.MovingCard);
    // The start rank doubles as a selector: the special values have their own cases, and an
    // ordinary rank falls to the default.
    switch (q.StartRank) {
    case 79:
    case 81:
    case 84:
    case 85:
    case 90:
        return fnFoundationSuitRuleOk(q.StartRank, q.MovingCard);
    case 82:
    case 83:
        return false;
    case 86:
        return fnIsSingleCardDrag();
    case 87: {
        const int location = fnLocateCard(q.MovingCard);
        return fnIsStockGroupLocation(location) || location == kLocationNone;
    }
    case 88:
        return fnLocateCard(q.MovingCard) <= 0;
    case 92:
    case 93: {
        bool anyStarted = false;
        const bool ranksMatch = foundationBasesAllOfRank(moving, anyStarted);
        if (anyStarted)
            return ranksMatch;
        // Before a foundation has started, 92 takes any card and 93 only one from the reserves;
        // that first card then fixes the rank for the others.
        return q.StartRank == 92 || fnIsReserveLocation(fnLocateCard(q.MovingCard));
    }
    case 96: {
        const int location = fnLocateCard(q.MovingCard);
        if (fnIsTableauLocation(location))
            return false;
        // While a reserve holds cards only the reserves may supply the pile; after that only the
        // waste may.
        return anyReserveHoldsCards() ? fnIsReserveLocation(location) : location == kLocationWaste;
    }
    case -1:
        return true;
    default:
        return moving == q.StartRank || (q.IsFoundation && q.SecondStartRank == -1);
    }
}

// The suit condition of a build-rule code on a pile with a top card.
bool suitConditionHolds(int code, int target, int moving)
{
    switch (code) {
    case 0:
    case 11:
        return fnSameSuit(target, moving);
    case 1:
        return fnSameColourGroup(target, moving);
    case 3:
        return !fnSameColourGroup(target, moving);
    case 6:
        // With a top card on the pile this code never reaches the rank steps, so the starting
        // result stands.
        return false;
    default:
        return true;
    }
}

// Stop makes the result final; Continue lets direction 2 go on to try the downward step.
enum class TStep { Continue, Stop };

// Building up on a pile with a top card of rank t.
TStep stepUp(const TPlaceQuery& q, int direction, int t, int m, bool& result)
{
    if (q.IsFoundation) {
        if (t == kKing) {
            // An Ace follows the King only if the foundation did not start with an Ace, since
            // otherwise the sequence is already full.
            result = m == kAce && q.StartRank != kAce;
            if (direction == 1)
                return TStep::Stop;
        }
    } else if (fnTableauWrapMode(q.PileIndex) == kNoWrapMode) {
        // This overwrites the starting result, so a true handed in by a code's own rule does not
        // survive here unless a step confirms it.
        result = fnCanPlaceOnAceOrKing(q.TargetTopCard, q.MovingCard, q.PileIndex);
    } else {
        // The second start rank closes the pile unless WrapFlag is set, and stopping also rules
        // out a downward step.
        if (t == q.SecondStartRank && !q.WrapFlag) {
            result = false;
            return TStep::Stop;
        }
        if (t == kKing) {
            if (m == kAce) {
                result = true;
                return TStep::Stop;
            }
            // Only the upward result is cleared; under direction 2 a Queen can still go on the
            // King through stepDown.
            result = false;
        }
    }
    if (fnIsOneUp(t, m))
        result = true;
    return TStep::Continue;
}

// Building down on a pile with a top card of rank t.
void stepDown(const TPlaceQuery& q, int t, int m, bool& result)
{
    if (q.IsFoundation) {
        if (t == kAce) {
            result = m == kKing && q.StartRank != kKing;
            return;
        }
    } else if (fnTableauWrapMode(q.PileIndex) == kNoWrapMode) {
        result = fnCanPlaceOnAceOrKing(q.TargetTopCard, q.MovingCard, q.PileIndex);
    } else {
        // Second start ranks 81, 82 and 83 make an Ace the end of a descending pile unless
        // WrapFlag is set.
        const bool blockedAce
            = t == kAce && (q.SecondStartRank == 81 || q.SecondStartRank == 82 || q.SecondStartRank == 83);
        if ((t == q.SecondStartRank || blockedAce) && !q.WrapFlag) {
            result = false;
            return;
        }
        if (t == kAce) {
            result = m == kKing;
            return;
        }
    }
    if (fnIsOneDown(t, m))
        result = true;
}

} // namespace

bool fnGenericRule(const TPlaceQuery& q, int code, int direction, bool result)
{
    const int t = fnCardRank(q.TargetTopCard);
    // On this path the code, direction and starting result passed in play no part.
    if (t <= 0)
        return emptyPileTakes(q);
    const int m = fnCardRank(q.MovingCard);
    if (!suitConditionHolds(code, q.TargetTopCard, q.MovingCard))
        return result;
    if (direction == 1 || direction == 2) {
        if (stepUp(q, direction, t, m, result) == TStep::Stop)
            return result;
    }
    // Under direction 2 the downward step is tried only after the upward one failed: on a 7, an 8
    // is accepted going up and a 6 going down.
    if (direction == 0 || (direction == 2 && !result))
        stepDown(q, t, m, result);
    return result;
}

bool fnCanPlaceOnAceOrKing(int topCard, int card, int tableauIndex)
{
    if (fnTableauWrapMode(tableauIndex) != kNoWrapMode)
        return false;
    const int top = fnCardRank(topCard);
    const int moving = fnCardRank(card);
    // The direction comes from the pile's own setting, not from the one fnGenericRule was given.
    const int direction = fnTableauDirection(tableauIndex);
    if (top == kAce)
        return moving == 2 && (direction == 1 || direction == 2);
    if (top == kKing)
        return moving == 12 && direction == 0;
    return false;
}
