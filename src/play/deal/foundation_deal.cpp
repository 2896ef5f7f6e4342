#include "play/deal/foundation_deal.h"

#include "foundation/card_codes.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "play/deal/initial_deal.h"
#include "play/moves/move_score.h"
#include "rules/move_rules.h"

#include <array>
#include <vector>

namespace {

constexpr int kJokerStartRank = -2;

int startRank(int foundation)
{
    return gGameRules[Rule::FoundationStartRank + foundation];
}

void setStartRank(int foundation, int rank)
{
    if (foundation >= 0 && foundation < kFoundationPileCount)
        gGameRules.Set(Rule::FoundationStartRank + foundation, rank);
}

void setEveryStartRank(int rank)
{
    for (int foundation = 0; foundation < kFoundationPileCount; ++foundation)
        setStartRank(foundation, rank);
}

// The rank one above, the king followed by the ace.
int rankAbove(int rank)
{
    return rank + 1 > kKing ? 1 : rank + 1;
}

// The rank plus one where only the king wraps to the ace (a joker's rank is simply raised).
int rankPlusOne(int rank)
{
    return rank == kKing ? 1 : rank + 1;
}

// The rank one below, the ace followed by the king.
int rankBelow(int rank)
{
    return rank - 1 < 1 ? kKing : rank - 1;
}

// A joker as the card that fixes the start ranks counts as -2 in the modes that say so.
int startRankOfCard(int card)
{
    return fnIsJoker(card) ? kJokerStartRank : fnCardRank(card);
}

int bottomCard(int foundation)
{
    return fnPileBottomCode(gDestPiles.line(foundation));
}

// Places a card taken from the order face up onto a foundation; true when there was a card.
bool placeOnFoundation(TDealOrderList& order, int foundation, int card)
{
    if (card <= 0)
        return false;
    fnRemoveFromOrderList(order, card);
    fnPlaceCardFaceUp(gDestPiles, foundation, card);
    return true;
}

int dealFirstCardToFoundation(TDealOrderList& order, int foundation)
{
    return fnDealFirstCardFaceUp(order, gDestPiles, foundation);
}

bool suitOnFoundationsBefore(int suit, int foundation)
{
    for (int before = 0; before < foundation; ++before) {
        const int bottom = bottomCard(before);
        if (bottom > 0 && fnCardSuit(static_cast<std::int16_t>(bottom)) == suit)
            return true;
    }
    return false;
}

bool rankOnFoundationsBefore(int rank, int foundation)
{
    for (int before = 0; before < foundation; ++before) {
        const int bottom = bottomCard(before);
        if (bottom > 0 && fnCardRank(bottom) == rank)
            return true;
    }
    return false;
}

// The card that base code `code` names for foundation `foundation`; 0 when it names none.
int baseCardFor(const TDealOrderList& order, int foundation, int code)
{
    const int q = foundation;
    switch (code) {
    case 0:
    case 92:
    case 96:
    case 97:
    case 98:
        return 0;
    case 20:
        return fnFirstCardInOrder(order);
    case 21:
        return fnFirstCardInOrder(order, [q](int card) {
            return !suitOnFoundationsBefore(fnCardSuit(static_cast<std::int16_t>(card)), q);
        });
    case 22:
        return fnFirstCardInOrder(order, [q](int card) {
            const int rank = fnCardRank(card);
            return rank != kKing && !rankOnFoundationsBefore(rank, q);
        });
    case 91: {
        const int first = fnFirstCardInOrder(order);
        if (first <= 0)
            return 0;
        const int count = gGameRules[Rule::CardCount];
        const int card = first + 13 * (q + 1);
        // Wrapping into 1..count (not 0..count - 1) keeps a multiple of the card count a card: a plain
        // remainder would name the empty code 0 there.
        return count > 0 && card > count ? (card - 1) % count + 1 : card;
    }
    case 93:
    case 94:
        return 13 * q + 1;
    case 95:
        return q <= 3 ? 13 * q + 13 : 13 * q - 51;
    default:
        if (code >= 51 && code <= 63) {
            return fnFirstCardInOrder(order, [code](int card) { return fnCardRank(card) == code - 50; });
        }
        if (code >= 100)
            return code - 100;
        return code + 13 * q;
    }
}

// The foundations that a group of the sweep offers a card to.
std::vector<int> groupFoundations(int group)
{
    if (group >= 0 && group <= 3)
        return {0, 1, 2, 3};
    if (group >= 6 && group <= 9)
        return {4, 5, 6, 7};
    return {0, 1, 2, 3, 4, 5, 6, 7};
}

// Offers the card at `depth` of tableau pile `pile` by the sweep's base code, again and again while
// cards go (the next card moves into the place). A card that went but is still in its place (it was
// also somewhere else) ends the repetition.
void sweepPlace(int baseCode, int pile, int depth)
{
    for (;;) {
        const int card = fnPileSlotCode(gFilaPiles.line(pile), depth);
        if (card <= 0)
            return;
        bool placed = false;
        if (baseCode == 94)
            placed = fnDealCardToFoundation(card, pile);
        else if (baseCode == 95)
            placed = fnDealCardToFoundationGroup(card, gGameRules[Rule::PileByPileOrder] != 0 ? depth : pile);
        else
            placed = fnDealCardToFoundation(card, -1);
        if (!placed || fnPileSlotCode(gFilaPiles.line(pile), depth) == card)
            return;
    }
}

// The top card of the stock, or of the waste when the stock is empty, taken off its pile; 0 when both
// are empty.
int takeStockOrWasteTop()
{
    for (const int line : {kStockLine, kWasteLine}) {
        const std::string& pile = gMazzoPiles.line(line);
        const int slotCount = fnPileSlotCount(pile);
        if (slotCount > 0) {
            const int card = fnPileSlotCode(pile, slotCount - 1);
            gMazzoPiles.setLine(line, pile.substr(0, static_cast<std::size_t>(3 * (slotCount - 1))));
            return card;
        }
    }
    return 0;
}

// Sends the aces of the first `pileCount` lines of `piles` to the foundations, depth by depth across
// the piles; each ace that goes is replaced on top of its pile by the stock's (or the waste's) top card
// and the same place is examined again.
void dealAcesToFoundations(TPileList& piles, int pileCount, int (*longestLength)())
{
    for (int depth = 0; depth <= longestLength(); ++depth) {
        for (int pile = 0; pile < pileCount; ++pile) {
            for (;;) {
                const int card = fnPileSlotCode(piles.line(pile), depth);
                if (card <= 0 || fnCardRank(card) != 1 || !fnDealCardToFoundation(card, -1))
                    break;
                if (fnPileSlotCode(piles.line(pile), depth) == card)
                    break;
                const int replacement = takeStockOrWasteTop();
                if (replacement > 0)
                    fnPlaceCardFaceUp(piles, pile, replacement);
            }
        }
    }
}

} // namespace

bool fnDealCardToFoundation(int card, int foundation)
{
    const int count = fnFoundationPilesInPlay();
    const int first = foundation < 0 ? 0 : foundation;
    const int last = foundation < 0 ? count - 1 : foundation;
    if (foundation >= kFoundationPileCount)
        return false;
    for (int q = first; q <= last; ++q) {
        const bool accepted = fnCanPlaceCard(fnPileTopCode(gDestPiles.line(q)), card, startRank(q),
            gGameRules[Rule::FoundationStartRank], gGameRules[Rule::FoundationDirection + q],
            gGameRules[Rule::FoundationBuildCode + q], 1, gGameRules[Rule::TableauWrapMode + q] > 0, q, 1);
        if (!accepted)
            continue;
        fnRemoveCardFromPiles(card);
        fnPlaceCardFaceUp(gDestPiles, q, card);
        fnScoreAfterMove(1);
        return true;
    }
    return false;
}

bool fnDealCardToFoundationGroup(int card, int group)
{
    for (const int foundation : groupFoundations(group)) {
        if (fnDealCardToFoundation(card, foundation))
            return true;
    }
    return false;
}

void fnSweepTableauToFoundations()
{
    const int baseCode = gGameRules[Rule::FoundationBaseCard];
    const int piles = fnTableauPilesInPlay();
    if (gGameRules[Rule::PileByPileOrder] != 0) {
        for (int pile = 0; pile < piles; ++pile) {
            for (int depth = 0; depth < fnPileSlotCount(gFilaPiles.line(pile)); ++depth)
                sweepPlace(baseCode, pile, depth);
        }
        return;
    }
    for (int depth = 0; depth <= fnLongestTableauLength(); ++depth) {
        for (int pile = 0; pile < piles; ++pile)
            sweepPlace(baseCode, pile, depth);
    }
}

void fnDealFoundationBaseCards(TDealOrderList& order)
{
    const int count = fnFoundationPilesInPlay();
    for (int q = 0; q < count; ++q) {
        const int code = gGameRules[Rule::FoundationBaseCard + q];
        if (code == 92) {
            setStartRank(q, startRank(0));
            continue;
        }
        const int card = baseCardFor(order, q, code);
        if (!fnClaimCardForDeal(order, card))
            continue;
        fnPlaceCardFaceUp(gDestPiles, q, card);
        setStartRank(q, fnCardRank(bottomCard(q)));
    }
}

void fnDealRankLadderBaseCards(TDealOrderList& order)
{
    if (gGameRules[Rule::FoundationBaseCard] != 97)
        return;
    for (int q = 0; q < 8; ++q) {
        const int rank = q + 2;
        const int card = fnFirstCardInOrder(order, [rank](int c) { return fnCardRank(c) == rank; });
        placeOnFoundation(order, q, card);
        setStartRank(q, rank);
    }
}

void fnDoubleSecondHalfStartRanks()
{
    const int count = fnFoundationPilesInPlay();
    const int half = count / 2;
    for (int q = half; q < count; ++q) {
        int rank = 2 * startRank(q - half);
        if (rank > kKing)
            rank -= 13;
        if (rank == 0)
            rank = kKing;
        setStartRank(q, rank);
    }
}

void fnDealSameRankFoundations(TDealOrderList& order)
{
    if (gGameRules[Rule::FoundationDealMode] != 5)
        return;
    const int first = dealFirstCardToFoundation(order, 0);
    if (first == 0)
        return;
    const int rank = fnCardRank(first);
    // The cards of the same rank fill the game's further foundations; any beyond them stay in the order
    // and are dealt like the others.
    const int count = fnFoundationPilesInPlay();
    for (int q = 1; q < count; ++q) {
        const int card = fnFirstCardInOrder(order, [rank](int c) { return fnCardRank(c) == rank; });
        if (!placeOnFoundation(order, q, card))
            break;
    }
    setEveryStartRank(startRankOfCard(first));
}

void fnApplyFoundationDealMode(TDealOrderList& order)
{
    switch (gGameRules[Rule::FoundationDealMode]) {
    case 1:
        if (const int card = dealFirstCardToFoundation(order, 0))
            setEveryStartRank(startRankOfCard(card));
        break;
    case 2: {
        int firstCard = 0;
        for (int q = 0; q < fnFoundationPilesInPlay(); ++q) {
            const int card = dealFirstCardToFoundation(order, q);
            if (q == 0)
                firstCard = card;
        }
        if (firstCard > 0)
            setEveryStartRank(fnCardRank(firstCard));
        break;
    }
    case 3:
        for (int q = 0; q < fnFoundationPilesInPlay(); ++q) {
            const int bottom = fnPileBottomCode(gAppoggPiles.line(q));
            // A reserve without a bottom card gives no rank; its foundation keeps its start rank.
            if (bottom > 0)
                setStartRank(q, rankPlusOne(fnCardRank(bottom)));
        }
        break;
    case 4:
        if (const int card = dealFirstCardToFoundation(order, 0)) {
            const int rank = fnCardRank(card);
            for (int q = 1; q <= 3; ++q)
                setStartRank(q, rank);
            for (int q = 4; q <= 7; ++q)
                setStartRank(q, rankPlusOne(rank));
        }
        break;
    case 6:
        if (const int card = dealFirstCardToFoundation(order, 0)) {
            int rank = fnCardRank(card);
            setStartRank(0, rank);
            for (int q = 1; q < kFoundationPileCount; ++q) {
                rank = rank < 2 ? kKing : rank - 1;
                setStartRank(q, rank);
            }
        }
        break;
    case 7: {
        const int card = fnFirstCardInOrder(order);
        if (card <= 0)
            break;
        if (gMainGame)
            gMainGame->GameValue1 = static_cast<std::int16_t>(fnCardSuit(static_cast<std::int16_t>(card)));
        const int rank = fnCardRank(card);
        if (rank == kJack) {
            fnRemoveFromOrderList(order, card);
            fnPlaceCardFaceUp(gFilaPiles, 0, card);
        } else if (rank == kQueen) {
            placeOnFoundation(order, 10, card);
        } else if (rank == kKing) {
            placeOnFoundation(order, 11, card);
        } else if (rank >= 1 && rank <= 10) {
            placeOnFoundation(order, rank - 1, card);
        }
        break;
    }
    case 8:
        if (const int card = dealFirstCardToFoundation(order, 4)) {
            const int rank = fnCardRank(card);
            setStartRank(4, rank);
            for (int q = 0; q <= 3; ++q)
                setStartRank(q, rankAbove(rank));
            for (int q = 5; q <= 8; ++q)
                setStartRank(q, rankBelow(rank));
        }
        break;
    default:
        break;
    }
}

void fnDealTableauAcesToFoundations()
{
    if (gGameRules[Rule::FoundationBaseCard] == 96)
        dealAcesToFoundations(gFilaPiles, fnTableauPilesInPlay(), fnLongestTableauLength);
}

void fnDealReserveAcesToFoundations()
{
    if (gGameRules[Rule::FoundationBaseCard] != 98)
        return;
    // The reserve aces go to the foundations whatever their build-rule codes say; the codes are put back
    // afterwards, each foundation its own.
    const int count = fnFoundationPilesInPlay();
    std::array<int, kFoundationPileCount> saved {};
    for (int q = 0; q < count; ++q) {
        saved[static_cast<std::size_t>(q)] = gGameRules[Rule::FoundationBuildCode + q];
        gGameRules.Set(Rule::FoundationBuildCode + q, 0);
    }
    dealAcesToFoundations(gAppoggPiles, fnReservePilesInPlay(), fnLongestReserveLength);
    for (int q = 0; q < count; ++q)
        gGameRules.Set(Rule::FoundationBuildCode + q, saved[static_cast<std::size_t>(q)]);
}
