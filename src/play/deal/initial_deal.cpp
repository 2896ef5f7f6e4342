#include "play/deal/initial_deal.h"

#include "foundation/card_codes.h"
#include "foundation/text_routines.h"
#include "model/cards_table.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/pile_reading.h"
#include "play/deal/deal_types.h"
#include "play/deal/foundation_deal.h"
#include "play/deal/kings_to_bottom.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kCodeWidth = 3;
constexpr const char* kEmptySlot = "000";

// The tableau start rank that stands for "the rank before foundation 1's start rank".
constexpr int kRankBeforeFoundationOne = 91;
// The tableau fan style of one grid line, whose first pile gets an empty slot between its cards.
constexpr int kOneGridLineStyle = 8;

std::array<TPileList*, 4> allPileLists()
{
    return {&gMazzoPiles, &gDestPiles, &gFilaPiles, &gAppoggPiles};
}

int entryCode(const std::string& entry)
{
    return fnPileSlotCode(entry, 0);
}

std::string slotText(const std::string& line, int slot)
{
    return line.substr(static_cast<std::size_t>(slot * kCodeWidth), kCodeWidth);
}

// The card at `slot` cut out of the line; the cards above it close up.
std::string withoutSlot(const std::string& line, int slot)
{
    std::string result = line;
    result.erase(static_cast<std::size_t>(slot * kCodeWidth), kCodeWidth);
    return result;
}

// Removes the card from whichever pile line holds it; false when none does.
bool removeFromAnyPile(int card)
{
    for (TPileList* piles : allPileLists()) {
        for (int line = 0; line < piles->count(); ++line) {
            if (fnPileFindCard(*piles, line, card, kFindRemove))
                return true;
        }
    }
    return false;
}

void setFaces(const TPileList& piles, int line, int mode)
{
    fnSetPileFaces(piles.line(line), mode, "1");
}

void dealCounted(TPileList& piles, int line, int count, int faceMode, TDealOrderList& order)
{
    fnDealFromOrderList(count, order, piles, line);
    setFaces(piles, line, faceMode);
}

// The counted deal: the tableau piles with a card named by its count, the stock, the waste, the other
// tableau piles, the third stock pile and the reserves, each with its face flags.
void dealByCounts(TDealOrderList& order)
{
    for (int pile = 0; pile < kTableauPileCount; ++pile) {
        const int count = gGameRules[Rule::TableauDealCount + pile];
        if (count > 1000)
            dealCounted(gFilaPiles, pile, count, gGameRules[Rule::TableauFaceMode + pile], order);
    }
    const int stockCount = gGameRules[Rule::StockInitialCards];
    fnDealFromOrderList(stockCount, order, gMazzoPiles, kStockLine);
    if (gGameRules[Rule::StockFaceDown] == 0)
        setFaces(gMazzoPiles, kStockLine, stockCount);
    const int wasteCount = gGameRules[Rule::WasteInitialCards];
    if (wasteCount > 0) {
        fnDealFromOrderList(wasteCount, order, gMazzoPiles, kWasteLine);
        setFaces(gMazzoPiles, kWasteLine, fnPileSlotCount(gMazzoPiles.line(kWasteLine)));
    }
    for (int pile = 0; pile < kTableauPileCount; ++pile) {
        const int count = gGameRules[Rule::TableauDealCount + pile];
        if (count >= 1 && count <= 1000)
            dealCounted(gFilaPiles, pile, count, gGameRules[Rule::TableauFaceMode + pile], order);
    }
    const int thirdCount = gGameRules[Rule::ThirdPileInitialCards];
    dealCounted(gMazzoPiles, kThirdStockLine, thirdCount, thirdCount, order);
    for (int reserve = 0; reserve < kReservePileCount; ++reserve) {
        const int count = gGameRules[Rule::ReserveDealCount + reserve];
        if (count > 0)
            dealCounted(gAppoggPiles, reserve, count, gGameRules[Rule::ReserveFaceMode + reserve], order);
    }
}

// Rules parameter 371: one card face up onto the third stock pile before the counted deal.
void dealThirdStockCard(TDealOrderList& order)
{
    const int value = gGameRules[Rule::ThirdPileStartCard];
    const int card = value <= 100 ? value : value - 100;
    if (value != 0 && fnClaimCardForDeal(order, card))
        fnPlaceCardFaceUp(gMazzoPiles, kThirdStockLine, card);
}

// Tableau start ranks given as "the rank before foundation 1's start rank" get that rank.
void resolveTableauStartRanks()
{
    for (int pile = 0; pile < kTableauPileCount; ++pile) {
        if (gGameRules[Rule::TableauStartRank + pile] == kRankBeforeFoundationOne)
            gGameRules.Set(Rule::TableauStartRank + pile, fnPrevRank(gGameRules[Rule::FoundationStartRank]));
    }
}

// Game 11: the aces of reserve 1 go to the foundations, and waste cards refill reserve 1.
void dealGame11()
{
    int moved = 0;
    const int foundations = fnFoundationPilesInPlay();
    std::string reserve = gAppoggPiles.line(0);
    for (int slot = 0; slot < fnPileSlotCount(reserve) && moved < foundations;) {
        const int card = fnPileSlotCode(reserve, slot);
        if (fnCardRank(card) != 1) {
            ++slot;
            continue;
        }
        reserve = withoutSlot(reserve, slot);
        // A foundation that already holds a card keeps it; the ace goes on top.
        fnPlaceCardFaceUp(gDestPiles, moved, card);
        ++moved;
    }
    gAppoggPiles.setLine(0, reserve);

    if (moved == 0) {
        const std::string& waste = gMazzoPiles.line(kWasteLine);
        for (int slot = 0; slot < fnPileSlotCount(waste); ++slot) {
            const int card = fnPileSlotCode(waste, slot);
            if (fnCardRank(card) == 1) {
                gMazzoPiles.setLine(kWasteLine, withoutSlot(waste, slot));
                fnPlaceCardFaceUp(gDestPiles, 0, card);
                break;
            }
        }
        return;
    }
    // The 1st, 3rd, 5th ... cards of the waste: each taken card lets the next one move into its place.
    for (int taken = 0; taken < moved; ++taken) {
        const std::string waste = gMazzoPiles.line(kWasteLine);
        if (taken >= fnPileSlotCount(waste))
            break;
        const int card = fnPileSlotCode(waste, taken);
        gMazzoPiles.setLine(kWasteLine, withoutSlot(waste, taken));
        fnAppendCardToPile(gAppoggPiles, 0, card, "");
        setFaces(gAppoggPiles, 0, fnPileSlotCount(gAppoggPiles.line(0)));
    }
}

// Game 22: the king of hearts of the first deck goes under the stock, its queen face up onto tableau
// pile 1. A card that is neither on a pile nor in the order is not part of this deal and stays out.
void dealGame22(TDealOrderList& order)
{
    constexpr int kKingOfHearts = 13;
    constexpr int kQueenOfHearts = 12;
    const bool kingOnTable = removeFromAnyPile(kKingOfHearts);
    if (kingOnTable || fnRemoveFromOrderList(order, kKingOfHearts)) {
        gMazzoPiles.setLine(kStockLine, fnZeroPad(kKingOfHearts, kCodeWidth) + gMazzoPiles.line(kStockLine));
        // A king that was never dealt gets the face of a dealt stock card; one from the table keeps its own.
        if (!kingOnTable)
            fnSetCardFace(gCardsTable, kKingOfHearts, "0");
    }
    if (removeFromAnyPile(kQueenOfHearts) || fnRemoveFromOrderList(order, kQueenOfHearts))
        fnPlaceCardFaceUp(gFilaPiles, 0, kQueenOfHearts);
}

// Tableau fan style 8: an empty slot between every two cards of tableau pile 1.
void insertGapsInFirstPile()
{
    const std::string& line = gFilaPiles.line(0);
    const int slotCount = fnPileSlotCount(line);
    if (slotCount < 2)
        return;
    std::string spaced = slotText(line, 0);
    for (int slot = 1; slot < slotCount; ++slot)
        spaced += kEmptySlot + slotText(line, slot);
    gFilaPiles.setLine(0, spaced);
}

// The twin-card game: each foundation in play gets a card of the first deck, the last such card of the
// order, face down. Its twin (the same card of the second deck) stays in the order for the stock, and the
// player is to find it.
void dealHiddenTwinBases(TDealOrderList& order)
{
    constexpr int kLastFirstDeckCode = 52;
    for (int f = 0; f < fnFoundationPilesInPlay(); ++f) {
        const auto entry = std::find_if(order.rbegin(), order.rend(), [](const std::string& e) {
            const int code = entryCode(e);
            return code > 0 && code <= kLastFirstDeckCode;
        });
        if (entry == order.rend())
            return;
        const int card = entryCode(*entry);
        order.erase(std::next(entry).base());
        fnAppendCardToPile(gDestPiles, f, card, "0");
    }
}

} // namespace

void fnDealCards()
{
    const int gameId = gGameRules[Rule::GameId];

    TDealOrderList order;
    fnGameNumberCardsArray(order);

    if (!fnDealTypeStepsBefore(order))
        return;
    fnDealFoundationBaseCards(order);
    fnDealRankLadderBaseCards(order);
    if (gameId == GameId::BetsyRoss)
        fnDoubleSecondHalfStartRanks();
    fnDealTypeStripCourtCards(order);
    fnDealSameRankFoundations(order);
    dealThirdStockCard(order);
    if (gameId == GameId::ForgetMeNot)
        dealHiddenTwinBases(order);

    dealByCounts(order);

    fnApplyFoundationDealMode(order);
    resolveTableauStartRanks();
    if (gGameRules[Rule::DealExtraFoundationCard] == 1)
        fnDealFirstCardFaceUp(order, gDestPiles, 0);
    if (gameId == GameId::AceClearingDeal)
        dealGame11();
    const int baseCode = gGameRules[Rule::FoundationBaseCard];
    if (baseCode >= 93 && baseCode <= 95)
        fnSweepTableauToFoundations();
    fnDealTableauAcesToFoundations();
    fnDealReserveAcesToFoundations();
    if (gGameRules[Rule::KingsToBottom] == 1)
        fnMoveKingsToPileBottom();
    if (gameId == GameId::RoyalMarriage)
        dealGame22(order);
    fnDealTypeStepsAfter(order);
    if (gGameRules[Rule::TableauFanStyle] == kOneGridLineStyle)
        insertGapsInFirstPile();
    fnDealTypeLastSteps(order);
    // Cards still in the order are not dealt.
}

void fnDealFromOrderList(int count, TDealOrderList& order, TPileList& piles, int line)
{
    // A card taken out of the order must land on a pile, so a line outside the list deals nothing.
    if (line < 0 || line >= piles.count())
        return;
    if (count >= 1 && count <= 1000) {
        const auto taken = std::min(static_cast<std::size_t>(count), order.size());
        for (std::size_t i = 0; i < taken; ++i)
            fnAppendCardToPile(piles, line, entryCode(order[i]), "0");
        order.erase(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(taken));
    } else if (count >= 1001 && count <= 1099) {
        const int rank = count - 1000;
        const int card = fnFirstCardInOrder(order, [rank](int c) { return fnCardRank(c) == rank; });
        if (card > 0 && fnRemoveFromOrderList(order, card))
            fnAppendCardToPile(piles, line, card, "0");
    } else if (count >= 1101 && count <= 1499) {
        const int card = count - 1100;
        if (card <= kLastCardCode && fnRemoveFromOrderList(order, card))
            fnAppendCardToPile(piles, line, card, "0");
    } else if (count >= 1501 && count <= 1504) {
        const int joker = 208 + (count - 1500);
        if (fnClaimCardForDeal(order, joker))
            fnAppendCardToPile(piles, line, joker, "1");
    }
}

bool fnPlaceRankUniqueInPile(TPileList& piles, int line, int card)
{
    const std::string& text = piles.line(line);
    const int rank = fnCardRank(card);
    int freeSlot = -1;
    for (int slot = 0; slot < fnPileSlotCount(text); ++slot) {
        const int code = fnPileSlotCode(text, slot);
        if (code == 0) {
            if (freeSlot < 0)
                freeSlot = slot;
        } else if (fnCardRank(code) == rank) {
            return false;
        }
    }
    if (freeSlot < 0)
        return false;
    std::string placed = text;
    placed.replace(static_cast<std::size_t>(freeSlot * kCodeWidth), kCodeWidth, fnZeroPad(card, kCodeWidth));
    return piles.setLine(line, placed);
}

void fnSwapBottomKingsWithStock(TPileList& piles)
{
    for (int line = 0; line < piles.count(); ++line) {
        const std::string text = piles.line(line);
        const int king = fnPileSlotCode(text, 0);
        if (fnCardRank(king) != kKing)
            continue;
        const std::string stock = fnZeroPad(king, kCodeWidth) + gMazzoPiles.line(kStockLine);
        gMazzoPiles.setLine(kStockLine, stock);
        fnSetPileFaces(stock, 1, "0");
        int replacement = 0;
        for (int slot = 0; slot < fnPileSlotCount(stock); ++slot) {
            const int code = fnPileSlotCode(stock, slot);
            if (code > 0 && fnCardRank(code) != kKing) {
                replacement = code;
                gMazzoPiles.setLine(kStockLine, withoutSlot(stock, slot));
                break;
            }
        }
        // The king's place at the bottom goes to the card from the stock; the cards above the king
        // stay where they are, so no card leaves the table.
        std::string rest = withoutSlot(text, 0);
        if (replacement > 0) {
            rest.insert(0, fnZeroPad(replacement, kCodeWidth));
            fnSetCardFace(gCardsTable, replacement, "1");
        }
        piles.setLine(line, rest);
    }
}

bool fnRemoveFromOrderList(TDealOrderList& order, int card)
{
    const auto found = std::find_if(
        order.begin(), order.end(), [card](const std::string& entry) { return entryCode(entry) == card; });
    if (found == order.end())
        return false;
    order.erase(found);
    return true;
}

int fnFirstCardInOrder(const TDealOrderList& order, const std::function<bool(int)>& accept)
{
    for (const std::string& entry : order) {
        const int card = entryCode(entry);
        if (card > 0 && accept(card))
            return card;
    }
    return 0;
}

int fnFirstCardInOrder(const TDealOrderList& order)
{
    return fnFirstCardInOrder(order, [](int) { return true; });
}

bool fnIsCardOnAnyPile(int card)
{
    if (card <= 0)
        return false;
    for (TPileList* piles : allPileLists()) {
        for (int line = 0; line < piles->count(); ++line) {
            if (fnPileFindCard(*piles, line, card, kFindOnly))
                return true;
        }
    }
    return false;
}

bool fnClaimCardForDeal(TDealOrderList& order, int card)
{
    if (card < 1 || card > kLastCardCode || fnIsCardOnAnyPile(card))
        return false;
    fnRemoveFromOrderList(order, card);
    return true;
}

void fnPlaceCardFaceUp(TPileList& piles, int line, int card)
{
    fnAppendCardToPile(piles, line, card, "1");
}

int fnDealFirstCardFaceUp(TDealOrderList& order, TPileList& piles, int line)
{
    const int card = fnFirstCardInOrder(order);
    if (card <= 0 || line < 0 || line >= piles.count())
        return 0;
    fnRemoveFromOrderList(order, card);
    fnPlaceCardFaceUp(piles, line, card);
    return card;
}
