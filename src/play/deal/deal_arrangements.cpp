#include "play/deal/deal_arrangements.h"

#include "foundation/card_codes.h"
#include "foundation/text_routines.h"
#include "model/cards_table.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/sum_puzzles.h"
#include "play/deal/deal_order_edits.h"
#include "play/deal/initial_deal.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr const char* kEmptySlot = "000";

// The clock's twelve hours lie on tableau piles 1-12; its thirteenth place is reserve 1.
constexpr int kClockPlaces = 13;
constexpr int kClockCentreReserve = 0;

constexpr int kSumCourtWindow = 21;
constexpr int kSumGroups = 4;
constexpr int kSumGroupSize = 4;

constexpr int kDigitPiles = 10;

// The colour-balanced row: at most twelve cards of each colour (a counter of 11 or less takes one
// more), and a jack only once 23 coloured cards lie.
constexpr int kColourLimit = 11;
constexpr int kColouredBeforeJack = 23;
constexpr int kJackPile = 12;

constexpr int kQueenOfHearts = 12;
constexpr int kKingOfHearts = 13;

// The card leaves the order and becomes the whole of tableau pile `pile`, face up.
void makeWholePile(TDealOrderList& order, std::size_t index, int pile)
{
    const int card = fnOrderEntryCode(order[index]);
    order.erase(order.begin() + static_cast<std::ptrdiff_t>(index));
    gFilaPiles.setLine(pile, "");
    fnPlaceCardFaceUp(gFilaPiles, pile, card);
}

} // namespace

void fnArrangeRankUniquePiles()
{
    const int piles = fnTableauPilesInPlay();
    std::vector<int> collected;
    for (int pile = 0; pile < piles; ++pile) {
        const std::string& line = gFilaPiles.line(pile);
        for (int slot = 0; slot < fnPileSlotCount(line); ++slot) {
            if (const int code = fnPileSlotCode(line, slot); code > 0)
                collected.push_back(code);
        }
        gFilaPiles.setLine(pile, std::string(line.size(), '0'));
    }
    for (int pile = 0; pile < piles; ++pile) {
        const int slots = fnPileSlotCount(gFilaPiles.line(pile));
        for (int slot = 0; slot < slots; ++slot) {
            const auto fits = std::find_if(collected.begin(), collected.end(),
                [pile](int code) { return fnPlaceRankUniqueInPile(gFilaPiles, pile, code); });
            if (fits != collected.end())
                collected.erase(fits);
        }
    }
    // A card that no slot could take is not lost: it goes under the stock, face down.
    std::string under;
    for (const int code : collected) {
        under += fnZeroPad(code, 3);
        fnSetCardFace(gCardsTable, code, "0");
    }
    gMazzoPiles.setLine(kStockLine, under + gMazzoPiles.line(kStockLine));
}

TClockPlace fnPlaceOnClock(int card, int& hour)
{
    if (fnCardRank(card) == hour) {
        fnAppendCardToPile(gMazzoPiles, kStockLine, card, "0");
        return {&gMazzoPiles, kStockLine};
    }
    const TClockPlace place = hour < kClockPlaces ? TClockPlace {&gFilaPiles, hour - 1}
                                                  : TClockPlace {&gAppoggPiles, kClockCentreReserve};
    fnPlaceCardFaceUp(*place.Piles, place.Line, card);
    hour = hour % kClockPlaces + 1;
    return place;
}

void fnArrangeClock(TDealOrderList& order)
{
    int hour = 1;
    for (const std::string& entry : order) {
        if (const int card = fnOrderEntryCode(entry); card > 0)
            fnPlaceOnClock(card, hour);
    }
    order.clear();
}

void fnArrangeSums(TDealOrderList& order)
{
    std::vector<int> sums(kSumGroups, 0);
    const auto window = static_cast<std::ptrdiff_t>(std::min<std::size_t>(kSumCourtWindow, order.size()));
    order.erase(std::remove_if(order.begin(), order.begin() + window,
                    [](const std::string& entry) { return fnIsFaceCard(fnOrderEntryCode(entry)); }),
        order.begin() + window);
    order.resize(std::min<std::size_t>(order.size(), kSumGroups * kSumGroupSize));
    for (std::size_t n = 0; n < order.size(); ++n)
        sums[n / kSumGroupSize] += std::max(fnCardRank(fnOrderEntryCode(order[n])), 0);
    if (gMainGame) {
        gMainGame->GameValue1 = static_cast<std::int16_t>(sums[0]);
        gMainGame->GameValue2 = static_cast<std::int16_t>(sums[1]);
        gMainGame->GameValue3 = static_cast<std::int16_t>(sums[2]);
        gMainGame->GameValue4 = static_cast<std::int16_t>(sums[3]);
    }
    fnReorderCardList(order);
    for (int pile = 0; !order.empty(); ++pile)
        makeWholePile(order, 0, pile);
}

void fnArrangeDigits(TDealOrderList& order)
{
    std::string digits = fnGameNumberDigitSet();
    int pile = 0;
    while (pile < kDigitPiles && !order.empty()) {
        const int rank = fnCardRank(fnOrderEntryCode(order.front()));
        if (rank < 1 || rank > 10) {
            order.erase(order.begin());
            continue;
        }
        const auto digit = digits.find(static_cast<char>('0' + rank % 10));
        if (digit != std::string::npos)
            digits.erase(digit, 1);
        // A card whose digit is not wanted still fills the pile while the piles left can take the
        // digits still wanted.
        const int pilesAfter = kDigitPiles - (pile + 1);
        if (digit != std::string::npos || pilesAfter >= static_cast<int>(digits.size()))
            makeWholePile(order, 0, pile++);
        else
            order.erase(order.begin());
    }
}

void fnArrangeColourBalancedRow(TDealOrderList& order)
{
    const int piles = fnTableauPilesInPlay();
    int red = 0;
    int black = 0;
    int jacks = 0;
    int pile = 0;
    std::size_t index = 0;
    std::size_t sincePlaced = 0;
    // The walk wraps to the front before the last entry; it ends when every pile holds its card, or when
    // a whole round of the order places nothing.
    while (pile < piles && order.size() > 1 && sincePlaced < order.size()) {
        if (index >= order.size() - 1)
            index = 0;
        const int card = fnOrderEntryCode(order[index]);
        const int rank = fnCardRank(card);
        const bool isJack = rank == kJack;
        int& colour = fnIsFirstColorCard(card) ? red : black;
        const bool wanted = jacks > 0 ? !isJack : (red + black != kColouredBeforeJack || isJack);
        if (card > 0 && rank >= 1 && rank <= kJack && colour <= kColourLimit && wanted) {
            // The card leaves the order as it is placed, so that the counted deal cannot deal it again.
            order.erase(order.begin() + static_cast<std::ptrdiff_t>(index));
            fnPlaceCardFaceUp(gFilaPiles, pile++, card);
            ++(isJack ? jacks : colour);
            sincePlaced = 0;
        } else {
            ++index;
            ++sincePlaced;
        }
    }
    for (int p = 0; p < piles; ++p) {
        if (fnCardRank(fnPileBottomCode(gFilaPiles.line(p))) == kJack) {
            const std::string jackLine = gFilaPiles.line(p);
            gFilaPiles.setLine(p, gFilaPiles.line(kJackPile));
            gFilaPiles.setLine(kJackPile, jackLine);
            break;
        }
    }
}

void fnArrangeRowOfGaps(TDealOrderList& order)
{
    gFilaPiles.setLine(0, "");
    for (const std::string& entry : order) {
        const int card = fnOrderEntryCode(entry);
        if (card > 0 && card != kQueenOfHearts && card != kKingOfHearts) {
            fnPlaceCardFaceUp(gFilaPiles, 0, card);
            gFilaPiles.setLine(0, gFilaPiles.line(0) + kEmptySlot);
        }
    }
    // The queen and the king of hearts close the row when they are not dealt elsewhere.
    const std::string row = gFilaPiles.line(0);
    std::string line;
    if (fnClaimCardForDeal(order, kQueenOfHearts)) {
        line += fnZeroPad(kQueenOfHearts, 3) + kEmptySlot;
        fnSetCardFace(gCardsTable, kQueenOfHearts, "1");
    }
    line += row;
    if (fnClaimCardForDeal(order, kKingOfHearts)) {
        line += fnZeroPad(kKingOfHearts, 3);
        fnSetCardFace(gCardsTable, kKingOfHearts, "1");
    }
    gFilaPiles.setLine(0, line);
    order.clear();
}
