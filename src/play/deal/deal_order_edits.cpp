/*
 * Filters the deal order and moves single cards from it onto piles; both filters end in one erase,
 * and both placings check the target line before they touch the order.
 */
#include "play/deal/deal_order_edits.h"

#include "play/deal/initial_deal.h"

#include <algorithm>

int fnOrderEntryCode(const std::string& entry)
{
    return std::max(fnPileSlotCode(entry, 0), 0);
}

void fnKeepInOrder(TDealOrderList& order, const std::function<bool(int)>& keep)
{
    fnDropFromOrder(order, [&keep](int card) { return !keep(card); });
}

void fnDropFromOrder(TDealOrderList& order, const std::function<bool(int)>& drop)
{
    std::erase_if(order, [&drop](const std::string& entry) {
        const int card = fnOrderEntryCode(entry);
        // The code is tested before the predicate runs, so the negated test from fnKeepInOrder
        // cannot remove empty places.
        return card > 0 && drop(card);
    });
}

bool fnPlaceNamedCard(TDealOrderList& order, int card, TPileList& piles, int line, const char* face)
{
    // The claim stands last, so a line out of range returns before it runs.
    if (line < 0 || line >= piles.count() || !fnClaimCardForDeal(order, card))
        return false;
    return fnAppendCardToPile(piles, line, card, face);
}

int fnPlaceFirstCard(TDealOrderList& order, const std::function<bool(int)>& accept, TPileList& piles,
    int line, const char* face)
{
    const int card = fnFirstCardInOrder(order, accept);
    if (card <= 0 || line < 0 || line >= piles.count())
        return 0;
    fnRemoveFromOrderList(order, card);
    fnAppendCardToPile(piles, line, card, face);
    return card;
}
