#include "play/deal/special_deal_steps.h"

#include "foundation/card_codes.h"
#include "model/game_rules.h"
#include "model/pile_model.h"
#include "play/deal/deal_order_edits.h"
#include "play/deal/initial_deal.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kCodeWidth = 3;
constexpr int kFirstGapSlot = 1;
constexpr int kLastGapSlot = 10;
// The foundations whose start rank follows the base card's lie this many places below it.
constexpr int kFollowingPairOffset = 8;
constexpr int kRisingPairsDealType = 47;
constexpr int kAlternatingPairsDealType = 53;

// The start rank that follows a base card of rank d in the deal type of the game.
int followingRank(int d, int group)
{
    const int dealType = gGameRules[Rule::DealType];
    const bool rising
        = dealType == kRisingPairsDealType || (dealType == kAlternatingPairsDealType && group % 2 != 0);
    if (rising)
        return fnNextRank(d);
    if (dealType == kAlternatingPairsDealType)
        return fnPrevRank(d);
    return 0;
}

} // namespace

void fnDealFoundationBaseCard(int foundation, TDealOrderList& order, int group)
{
    auto rankIsNew = [foundation](int card) {
        for (int f = 0; f < std::min(foundation, gDestPiles.count()); ++f) {
            const std::string& line = gDestPiles.line(f);
            if (!line.empty() && fnCardRank(fnPileSlotCode(line, 0)) == fnCardRank(card))
                return false;
        }
        return true;
    };
    const int card = fnPlaceFirstCard(order, rankIsNew, gDestPiles, foundation, "1");
    if (card <= 0)
        return;
    const int d = fnCardRank(card);
    const int e = followingRank(d, group);
    // Only the start ranks of foundations that exist: the neighbours of the record are other parameters.
    auto setStartRank = [](int f, int rank) {
        if (f >= 0 && f < kFoundationPileCount)
            gGameRules.Set(Rule::FoundationStartRank + f, rank);
    };
    setStartRank(foundation, d);
    setStartRank(foundation + 1, d);
    setStartRank(foundation - kFollowingPairOffset, e);
    setStartRank(foundation - kFollowingPairOffset + 1, e);
}

void fnDealFirstNonKingToTableau(int pile, TDealOrderList& order)
{
    fnPlaceFirstCard(
        order, [](int card) { return fnCardRank(card) != kKing; }, gFilaPiles, pile, "1");
}

void fnInsertGapInPile(int pile, int slot)
{
    const int n = std::clamp(slot, kFirstGapSlot, kLastGapSlot);
    std::string line = gFilaPiles.line(pile);
    const auto at = std::min(static_cast<std::size_t>((n - 1) * kCodeWidth), line.size());
    line.insert(at, "000");
    gFilaPiles.setLine(pile, line);
}
