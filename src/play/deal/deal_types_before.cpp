#include "play/deal/deal_types.h"

#include "foundation/card_codes.h"
#include "model/catalogue.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "play/deal/deal_arrangements.h"
#include "play/deal/deal_order_edits.h"
#include "play/deal/initial_deal.h"
#include "play/deal/special_deal_steps.h"

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace {

constexpr int kCodeWidth = 3;

bool isCourtCard(int card)
{
    return fnIsFaceCard(card);
}

bool inDeckOne(int card)
{
    return card >= 1 && card <= kCardsPerDeck;
}

// The twin of a card of a two-deck game: the same card of the other deck.
int twinCard(int card)
{
    return card <= kCardsPerDeck ? card + kCardsPerDeck : card - kCardsPerDeck;
}

// Type 9: the codes of one deck that match the tableau, the lowest suit first.
void keepCodesForPiles(TDealOrderList& order)
{
    const int piles = fnTableauPilesInPlay();
    constexpr int kFirstSuitEnd = 13;
    constexpr int kThirdSuitStart = 27;
    if (piles > kFirstSuitEnd)
        fnKeepInOrder(order, [piles](int card) {
            return card <= kFirstSuitEnd || (card >= kThirdSuitStart && card <= piles + kFirstSuitEnd);
        });
    else
        fnKeepInOrder(order, [piles](int card) { return card <= piles; });
}

// Type 11: the first card of each rank up to the tableau count; every higher rank leaves the order.
void keepFirstOfEachRank(TDealOrderList& order, int highestRank, int suit)
{
    std::set<int> seen;
    fnKeepInOrder(order, [&](int card) {
        const int rank = fnCardRank(card);
        if (rank < 1 || rank > highestRank
            || (suit >= 0 && fnCardSuit(static_cast<std::int16_t>(card)) != suit))
            return false;
        return seen.insert(rank).second;
    });
}

// Type 12: the chosen low cards of two decks, twelve, 24 or 40 of them by the tableau count.
void keepChosenLowCards(TDealOrderList& order)
{
    static constexpr std::array<int, 12> kThreePiles {1, 53, 15, 67, 29, 81, 43, 95, 5, 57, 19, 71};
    static constexpr std::array<int, 12> kFourPiles {33, 85, 47, 99, 9, 61, 23, 75, 37, 89, 51, 103};
    static constexpr std::array<int, 16> kMorePiles {
        10, 62, 24, 76, 38, 90, 52, 104, 2, 54, 16, 68, 30, 82, 44, 96};
    const int piles = gGameRules[Rule::TableauCount];
    std::set<int> kept(kThreePiles.begin(), kThreePiles.end());
    if (piles != 3) {
        kept.insert(kFourPiles.begin(), kFourPiles.end());
        if (piles != 4)
            kept.insert(kMorePiles.begin(), kMorePiles.end());
    }
    fnKeepInOrder(order, [&kept](int card) { return kept.contains(card); });
}

// Appends the cards `accept` takes, front first, face up to the tableau piles from pile 1 on; after each
// card, `close` may finish the pile (true: the next card goes onto the next pile). The cards leave the
// order.
void stackCardsOnPiles(TDealOrderList& order, const std::function<bool(int)>& accept,
    const std::function<bool(std::string&)>& close)
{
    int pile = 0;
    for (auto entry = order.begin(); entry != order.end() && pile < kTableauPileCount;) {
        const int card = fnOrderEntryCode(*entry);
        if (card <= 0 || !accept(card)) {
            ++entry;
            continue;
        }
        entry = order.erase(entry);
        fnPlaceCardFaceUp(gFilaPiles, pile, card);
        std::string line = gFilaPiles.line(pile);
        const bool next = close(line);
        gFilaPiles.setLine(pile, line);
        if (next)
            ++pile;
    }
}

// Type 26: one low card face down on each of 40 piles, one of them turned up by the game number.
void dealLowCardsFaceDown(TDealOrderList& order)
{
    constexpr int kPiles = 40;
    constexpr int kHighestRank = 10;
    for (int pile = 0; pile < kPiles; ++pile) {
        if (fnPlaceFirstCard(
                order, [](int card) { return fnCardRank(card) <= kHighestRank; }, gFilaPiles, pile, "0")
            == 0)
            break;
    }
    const int shown = fnGameNumberValue(1, 6) % (kPiles - 1);
    fnSetPileFaces(gFilaPiles.line(shown), 1, "1");
}

// Type 33: four columns from king down to ace of deck 1, alternating in colour.
void dealAlternatingColumns(TDealOrderList& order)
{
    constexpr int kColumns = 4;
    for (int pile = 0; pile < kColumns; ++pile) {
        bool red = pile % 2 == 0;
        for (int rank = kKing; rank >= kAce; --rank, red = !red) {
            fnPlaceFirstCard(
                order,
                [rank, red](int card) {
                    return inDeckOne(card) && fnCardRank(card) == rank && fnIsFirstColorCard(card) == red;
                },
                gFilaPiles, pile, "1");
        }
    }
}

// Type 34: the aces and kings of deck 1 on the foundations, one card on each of 40 piles, 56 cards on
// the stock.
void dealFortyPilesWithStock(TDealOrderList& order)
{
    constexpr std::array<int, 8> kCodes {1, 13, 14, 26, 27, 39, 40, 52};
    constexpr std::array<int, 8> kFoundations {5, 1, 7, 3, 6, 2, 8, 4};
    for (std::size_t n = 0; n < kCodes.size(); ++n)
        fnPlaceNamedCard(order, kCodes[n], gDestPiles, kFoundations[n] - 1, "1");
    constexpr int kHalf = 20;
    for (int pile = 0; pile < 2 * kHalf; ++pile) {
        const bool firstDeck = pile < kHalf;
        fnPlaceFirstCard(
            order,
            [firstDeck](int card) {
                return firstDeck ? inDeckOne(card) && fnCardRank(card) != kAce
                                 : card > kCardsPerDeck && fnCardRank(card) != kKing;
            },
            gFilaPiles, pile, "1");
    }
    constexpr int kStockCards = 56;
    fnDealFromOrderList(kStockCards, order, gMazzoPiles, kStockLine);
}

// Type 35: the kings and the low codes, one per pile, pile 13 left free.
void dealKingsAndLowCards(TDealOrderList& order)
{
    constexpr int kHighestCode = 21;
    constexpr int kFreePile = 12;
    fnKeepInOrder(order, [](int card) { return fnCardRank(card) == kKing || card <= kHighestCode; });
    int pile = 0;
    for (const std::string& entry : order) {
        const int card = fnOrderEntryCode(entry);
        if (card <= 0)
            continue;
        if (pile == kFreePile)
            ++pile;
        if (pile >= kTableauPileCount)
            break;
        fnAppendCardToPile(gFilaPiles, pile++, card, fnCardRank(card) == kKing ? "1" : "0");
    }
    order.clear();
}

// Type 37: one card per pile, passing over ranks 1, 6, 7 and 13 and over the entry after each card.
void dealSkippingRow(TDealOrderList& order)
{
    const int piles = fnTableauPilesInPlay();
    int pile = 0;
    for (std::size_t index = 0; index < order.size() && pile < piles;) {
        const int card = fnOrderEntryCode(order[index]);
        const int rank = fnCardRank(card);
        if (card <= 0 || rank == kAce || rank == 6 || rank == 7 || rank == kKing) {
            ++index;
            continue;
        }
        order.erase(order.begin() + static_cast<std::ptrdiff_t>(index));
        fnPlaceCardFaceUp(gFilaPiles, pile++, card);
        ++index; // the entry that followed the card is passed over
    }
}

// Type 40: the aces and kings of the corners on four piles chosen by the game number.
void dealCornerCards(TDealOrderList& order)
{
    fnDropFromOrder(order, [](int card) {
        const int rank = fnCardRank(card);
        return card == 1 || card == 25 || card == 37 || card == 52 || (rank >= 2 && rank <= 10);
    });
    int p = 0;
    int q = 0;
    int r = 0;
    int s = 0;
    fnPickPilesFromGameNumber(p, q, r, s);
    fnPlaceNamedCard(order, 1, gFilaPiles, p, "1");
    fnPlaceNamedCard(order, 37, gFilaPiles, q, "1");
    fnPlaceNamedCard(order, 25, gFilaPiles, r, "1");
    fnPlaceNamedCard(order, 52, gFilaPiles, s, "1");
}

// Type 42: 25 cards in a square, five of them moved onto the stock by the game number.
void dealSquareWithPicks(TDealOrderList& order)
{
    constexpr int kPiles = 25;
    constexpr int kPicks = 5;
    constexpr int kModulus = 24;
    for (int pile = 0; pile < kPiles; ++pile)
        fnDealFirstCardFaceUp(order, gFilaPiles, pile);
    for (int k = 0; k < kPicks; ++k) {
        const int t = fnGameNumberValue(k + 1, k + 2) % kModulus;
        for (int step = 0; step < kPiles; ++step) {
            const int pile = (t + step) % kPiles;
            const int card = fnPileBottomCode(gFilaPiles.line(pile));
            if (card > 0) {
                gFilaPiles.setLine(pile, "");
                fnPlaceCardFaceUp(gMazzoPiles, kStockLine, card);
                break;
            }
        }
    }
}

// Type 43: aces to the foundations as they come; the other cards to the tableau, then to foundations
// 9 on.
void dealAcesAndRows(TDealOrderList& order)
{
    int foundation = 0;
    auto dealCards = [&](int count, TPileList& others, int firstOther) {
        int other = firstOther;
        for (int n = 0; n < count; ++n) {
            const int card = fnFirstCardInOrder(order);
            if (card <= 0)
                return;
            if (fnCardRank(card) == kAce)
                fnPlaceNamedCard(order, card, gDestPiles, foundation++, "1");
            else
                fnPlaceNamedCard(order, card, others, other++, "1");
        }
    };
    constexpr int kRowCards = 16;
    constexpr int kFoundationCards = 8;
    constexpr int kFirstOtherFoundation = 8;
    dealCards(kRowCards, gFilaPiles, 0);
    dealCards(kFoundationCards, gDestPiles, kFirstOtherFoundation);
}

// Type 44, the whole deal: the cards of the tableau counts face up onto the waste, the stock face down.
void dealWasteAndStock(TDealOrderList& order)
{
    fnDealFromOrderList(fnDealtTableauCardTotal(), order, gMazzoPiles, kWasteLine);
    fnSetPileFaces(gMazzoPiles.line(kWasteLine), fnPileSlotCount(gMazzoPiles.line(kWasteLine)), "1");
    fnDealFromOrderList(gGameRules[Rule::StockInitialCards], order, gMazzoPiles, kStockLine);
}

// Type 46: thirteen cards above 2 on reserve 1, no two the same card of the two decks.
void dealUnmatchedReserve(TDealOrderList& order)
{
    constexpr int kReserveCards = 13;
    while (fnPileSlotCount(gAppoggPiles.line(0)) < kReserveCards) {
        const int card = fnFirstCardInOrder(order, [](int c) {
            return fnCardRank(c) > 2 && !fnPileFindCard(gAppoggPiles, 0, twinCard(c), kFindOnly);
        });
        if (card <= 0 || !fnPlaceNamedCard(order, card, gAppoggPiles, 0, "1"))
            break;
    }
}

// Type 49: the kings of two decks, each covered by five cards with the top one face up.
void dealKingsUnderPiles(TDealOrderList& order)
{
    constexpr std::array<int, 8> kKings {13, 39, 26, 52, 65, 91, 78, 104};
    constexpr int kCovering = 5;
    for (std::size_t pile = 0; pile < kKings.size(); ++pile)
        fnPlaceNamedCard(order, kKings[pile], gFilaPiles, static_cast<int>(pile), "1");
    for (std::size_t pile = 0; pile < kKings.size(); ++pile) {
        const int line = static_cast<int>(pile);
        fnDealFromOrderList(kCovering, order, gFilaPiles, line);
        fnSetPileFaces(gFilaPiles.line(line), 1, "1");
    }
}

void placeCodesOnPiles(
    TDealOrderList& order, std::initializer_list<std::pair<int, int>> codeAndPile, TPileList& piles)
{
    for (const auto& [card, pile] : codeAndPile)
        fnPlaceNamedCard(order, card, piles, pile - 1, "1");
}

} // namespace

bool fnDealTypeStepsBefore(TDealOrderList& order)
{
    switch (gGameRules[Rule::DealType]) {
    case 9:
        keepCodesForPiles(order);
        break;
    case 11:
        keepFirstOfEachRank(order, fnTableauPilesInPlay(), -1);
        break;
    case 12:
        keepChosenLowCards(order);
        break;
    case 14: {
        const int suit = fnCardSuit(static_cast<std::int16_t>(fnFirstCardInOrder(order)));
        keepFirstOfEachRank(order, gGameRules[Rule::TableauCount] == 4 ? kKing : 9, suit);
        break;
    }
    case 16:
        fnDropFromOrder(
            order, [](int card) { return fnCardRank(card) >= kQueen && fnCardRank(card) <= kKing; });
        break;
    case 23:
        placeCodesOnPiles(order, {{40, 1}, {26, 2}, {79, 3}, {13, 4}}, gAppoggPiles);
        break;
    case 24:
        stackCardsOnPiles(
            order, [](int card) { return fnCardRank(card) == kJack; },
            [](std::string& line) { return line.size() > 11; });
        break;
    case 25:
        fnArrangeColourBalancedRow(order);
        break;
    case 26:
        dealLowCardsFaceDown(order);
        break;
    case 28:
        fnDropFromOrder(order, [](int card) { return fnCardRank(card) > 9; });
        break;
    case 30:
        fnDropFromOrder(
            order, [](int card) { return fnCardRank(card) == kKing || (card >= 92 && card <= 104); });
        break;
    case 31:
        stackCardsOnPiles(order, isCourtCard, [](std::string& line) {
            if (line.size() == 3 * kCodeWidth)
                line += "000";
            return line.size() > 20;
        });
        break;
    case 33:
        dealAlternatingColumns(order);
        break;
    case 34:
        dealFortyPilesWithStock(order);
        break;
    case 35:
        dealKingsAndLowCards(order);
        break;
    case 36:
        fnKeepInOrder(order, [](int card) { return card == 21 || card == 34 || fnCardRank(card) <= 7; });
        break;
    case 37:
        dealSkippingRow(order);
        break;
    case 39:
        fnDropFromOrder(order, [](int card) { return card == 13 || card == 26 || card == 39 || card == 52; });
        break;
    case 40:
        dealCornerCards(order);
        break;
    case 41:
        for (int reserve = 4; reserve < kReservePileCount; ++reserve) {
            if (fnPlaceFirstCard(
                    order, [](int card) { return fnCardRank(card) == kJack; }, gAppoggPiles, reserve, "1")
                == 0)
                break;
        }
        break;
    case 42:
        dealSquareWithPicks(order);
        break;
    case 43:
        dealAcesAndRows(order);
        break;
    case 44:
        dealWasteAndStock(order);
        return false;
    case 45:
        placeCodesOnPiles(order, {{26, 1}, {52, 2}}, gFilaPiles);
        break;
    case 46:
        dealUnmatchedReserve(order);
        break;
    case 47:
    case 53:
        for (int group = 1; group <= 4; ++group)
            fnDealFoundationBaseCard(6 + 2 * group, order, group);
        break;
    case 48:
        fnDealFirstNonKingToTableau(0, order);
        break;
    case 49:
        dealKingsUnderPiles(order);
        break;
    case 51:
        placeCodesOnPiles(order,
            {{1, 1}, {27, 2}, {14, 3}, {40, 4}, {13, 5}, {39, 6}, {26, 7}, {52, 8}, {7, 9}, {33, 9}, {20, 9},
                {46, 9}},
            gFilaPiles);
        break;
    default:
        break;
    }
    return true;
}

void fnDealTypeStripCourtCards(TDealOrderList& order)
{
    if (gGameRules[Rule::DealType] == 21)
        fnDropFromOrder(order, isCourtCard);
}

bool fnDealTypeTakesCardsOut(int dealType)
{
    static constexpr std::array kTakingOut {
        8, 9, 11, 12, 14, 15, 16, 18, 19, 21, 22, 25, 26, 27, 28, 30, 31, 35, 36, 37, 39, 40, 42};
    return std::ranges::find(kTakingOut, dealType) != kTakingOut.end();
}

bool fnDealLeavesCardsOut(int dealType, int gameId)
{
    return fnDealTypeTakesCardsOut(dealType) || gameId == GameId::SmallChessExchange;
}
