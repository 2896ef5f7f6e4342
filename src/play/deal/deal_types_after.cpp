#include "play/deal/deal_types.h"

#include "foundation/card_codes.h"
#include "foundation/random.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "play/deal/deal_arrangements.h"
#include "play/deal/deal_order_edits.h"
#include "play/deal/initial_deal.h"
#include "play/deal/special_deal_steps.h"

#include <array>
#include <string>

namespace {

constexpr int kCodeWidth = 3;
constexpr const char* kEmptySlot = "000";

// Type 2 (kings) and 4 (queens): each card of rank `rank` opens the next tableau pile, and the cards
// that follow it in the order go onto that pile; then the tableau is swept to the foundations.
void dealRowsFromRank(TDealOrderList& order, int rank)
{
    const int first = fnFirstCardInOrder(order, [rank](int card) { return fnCardRank(card) == rank; });
    if (first <= 0)
        return;
    fnRemoveFromOrderList(order, first);
    gFilaPiles.setLine(0, "");
    fnPlaceCardFaceUp(gFilaPiles, 0, first);
    int pile = 0;
    for (const std::string& entry : order) {
        const int card = fnOrderEntryCode(entry);
        if (card <= 0)
            continue;
        if (fnCardRank(card) == rank && pile + 1 < kTableauPileCount)
            ++pile;
        fnPlaceCardFaceUp(gFilaPiles, pile, card);
    }
    order.clear();
    fnSweepTableauToFoundations();
}

// Types 5 and 6: every card left goes face up onto the pile of its rank, rank `lowestRank` on line 0. A
// card of a rank without a pile stays in the order and is not dealt.
void dealByRank(TDealOrderList& order, TPileList& piles, int lowestRank)
{
    for (const std::string& entry : order) {
        const int card = fnOrderEntryCode(entry);
        const int rank = fnCardRank(card);
        if (card > 0 && rank >= lowestRank && rank <= kKing)
            fnPlaceCardFaceUp(piles, rank - lowestRank, card);
    }
    std::erase_if(order, [lowestRank](const std::string& entry) {
        const int rank = fnCardRank(fnOrderEntryCode(entry));
        return rank >= lowestRank && rank <= kKing;
    });
}

// Types 8, 15 and 21: every card of rank `rank` on the tableau becomes an empty slot.
void blankRankOnTableau(int rank)
{
    for (int pile = 0; pile < fnTableauPilesInPlay(); ++pile) {
        std::string line = gFilaPiles.line(pile);
        for (int slot = 0; slot < fnPileSlotCount(line); ++slot) {
            if (fnCardRank(fnPileSlotCode(line, slot)) == rank)
                line.replace(static_cast<std::size_t>(slot * kCodeWidth), kCodeWidth, kEmptySlot);
        }
        gFilaPiles.setLine(pile, line);
    }
}

// Type 9: the pile whose bottom card is the highest code kept is the free space.
void emptyPileOfHighestCode()
{
    constexpr int kFirstSuitEnd = 13;
    const int piles = fnTableauPilesInPlay();
    const int highest = piles > kFirstSuitEnd ? piles + kFirstSuitEnd : piles;
    for (int pile = 0; pile < piles; ++pile) {
        if (fnPileBottomCode(gFilaPiles.line(pile)) == highest) {
            gFilaPiles.setLine(pile, "");
            return;
        }
    }
}

// Type 13: foundation n takes the n-th entry of the order as its only card; the order keeps them.
void copyOrderToFoundations(const TDealOrderList& order)
{
    const int foundations = fnFoundationPilesInPlay();
    for (int f = 0; f < foundations && f < static_cast<int>(order.size()); ++f) {
        const int card = fnOrderEntryCode(order[static_cast<std::size_t>(f)]);
        // The card must not be on another pile already: then the foundation stays as it is.
        if (card <= 0 || fnIsCardOnAnyPile(card))
            continue;
        gDestPiles.setLine(f, "");
        fnPlaceCardFaceUp(gDestPiles, f, card);
    }
}

// Type 15: kings leave the tableau as empty slots, and every pile is filled up to nine slots.
void blankKingsInNineSlots()
{
    constexpr std::size_t kNineSlots = 27;
    blankRankOnTableau(kKing);
    for (int pile = 0; pile < fnTableauPilesInPlay(); ++pile) {
        std::string line = gFilaPiles.line(pile);
        if (line.size() < kNineSlots)
            line.resize(kNineSlots, '0');
        gFilaPiles.setLine(pile, line);
    }
}

// Type 20: the kings of tableau piles 1-4 go onto the empty foundations, one each.
void kingsToEmptyFoundations()
{
    constexpr int kPiles = 4;
    for (int pile = 0; pile < kPiles; ++pile) {
        for (int slot = 0; slot < fnPileSlotCount(gFilaPiles.line(pile));) {
            const int card = fnPileSlotCode(gFilaPiles.line(pile), slot);
            int free = 0;
            while (free < fnFoundationPilesInPlay() && !gDestPiles.line(free).empty())
                ++free;
            if (fnCardRank(card) != kKing || free >= fnFoundationPilesInPlay()) {
                ++slot;
                continue;
            }
            std::string line = gFilaPiles.line(pile);
            line.erase(static_cast<std::size_t>(slot * kCodeWidth), kCodeWidth);
            gFilaPiles.setLine(pile, line);
            fnPlaceCardFaceUp(gDestPiles, free, card);
        }
    }
}

// Type 21: the tableau aces leave their slots, and the aces and court cards of deck 1 fill the four
// foundations, one suit each.
void courtFoundations(TDealOrderList& order)
{
    blankRankOnTableau(kAce);
    constexpr std::array<std::array<int, 4>, 4> kFoundations {{
        {14, 27, 40, 1},
        {24, 37, 50, 11},
        {25, 38, 51, 12},
        {26, 39, 52, 13},
    }};
    for (int f = 0; f < 4; ++f) {
        gDestPiles.setLine(f, "");
        for (const int card : kFoundations[static_cast<std::size_t>(f)]) {
            fnPlaceNamedCard(order, card, gDestPiles, f, "1");
        }
    }
}

// Type 22: the aces leave; tableau piles 1-4 take twelve cards each with a gap before the seventh.
void rowsOfTwelveWithGap(TDealOrderList& order)
{
    fnDropFromOrder(order, [](int card) { return fnCardRank(card) == kAce; });
    constexpr int kPiles = 4;
    constexpr int kCards = 12;
    constexpr int kGapBefore = 6;
    for (int pile = 0; pile < kPiles; ++pile) {
        for (int n = 0; n < kCards; ++n) {
            if (n == kGapBefore)
                gFilaPiles.setLine(pile, gFilaPiles.line(pile) + kEmptySlot);
            fnDealFirstCardFaceUp(order, gFilaPiles, pile);
        }
    }
}

// Type 52: the gaps of the five rows of the board.
void boardGaps()
{
    auto longRow = [](int pile) {
        fnInsertGapInPile(pile, 1);
        fnInsertGapInPile(pile, 2);
        fnInsertGapInPile(pile, 7);
        gFilaPiles.setLine(pile, gFilaPiles.line(pile) + kEmptySlot + kEmptySlot);
    };
    longRow(0);
    for (int pile = 1; pile <= 3; ++pile)
        fnInsertGapInPile(pile, 7);
    longRow(4);
}

} // namespace

void fnDealTypeStepsAfter(TDealOrderList& order)
{
    switch (gGameRules[Rule::DealType]) {
    case 1:
        fnSwapBottomKingsWithStock(gFilaPiles);
        fnSwapBottomKingsWithStock(gDestPiles);
        break;
    case 2:
        dealRowsFromRank(order, kKing);
        break;
    case 3:
        fnArrangeRankUniquePiles();
        break;
    case 4:
        dealRowsFromRank(order, kQueen);
        break;
    case 5:
        dealByRank(order, gFilaPiles, 2);
        break;
    case 6:
        dealByRank(order, gDestPiles, kAce);
        break;
    case 7:
        for (int pile = 0; pile < fnTableauPilesInPlay(); ++pile) {
            if (const int card = fnPileBottomCode(gFilaPiles.line(pile)); card > 0)
                fnDealCardToFoundation(card, pile);
        }
        break;
    case 8:
        blankRankOnTableau(kAce);
        break;
    case 9:
        emptyPileOfHighestCode();
        break;
    case 10:
        // The one deal that draws on the random generator: the free space is not fixed by the number.
        gFilaPiles.setLine(fnRandom(fnTableauPilesInPlay() - 1), "");
        break;
    case 13:
        copyOrderToFoundations(order);
        break;
    case 15:
        blankKingsInNineSlots();
        break;
    case 17:
        fnArrangeClock(order);
        break;
    case 18:
        fnArrangeSums(order);
        break;
    case 19:
        fnArrangeDigits(order);
        break;
    case 20:
        kingsToEmptyFoundations();
        break;
    case 21:
        courtFoundations(order);
        break;
    case 22:
        rowsOfTwelveWithGap(order);
        break;
    case 38:
        for (int f = 0; f < fnFoundationPilesInPlay() && !order.empty(); ++f) {
            const int card = fnOrderEntryCode(order.back());
            order.pop_back();
            if (card > 0)
                fnPlaceCardFaceUp(gDestPiles, f, card);
        }
        break;
    case 52:
        boardGaps();
        break;
    default:
        break;
    }
}

void fnDealTypeLastSteps(TDealOrderList& order)
{
    switch (gGameRules[Rule::DealType]) {
    case 27: {
        const int piles = fnTableauPilesInPlay();
        int hole = piles > 0 ? fnGameNumberValue(1, 6) % piles : 0;
        constexpr int kCrossCentreHole = 6;
        if (gGameRules[Rule::GameId] == GameId::PegSolitaire && gGameRules[Rule::Variant] == 0
            && hole == kCrossCentreHole)
            hole = 0;
        gFilaPiles.setLine(hole, "");
        break;
    }
    case 29:
        fnArrangeRowOfGaps(order);
        break;
    default:
        break;
    }
}
