/*
 * Works out the state of the current round from the undo log and the waste on each call, keeping
 * no counter of its own.
 */
#include "rules/round_counter.h"

#include "foundation/history_log.h"
#include "model/pile_model.h"

#include <algorithm>

namespace {

constexpr int kRoundLength = 20;

} // namespace

int fnRoundCounterRemaining(bool& atStart)
{
    const int movesInRound = fnHistoryCountCode(1, kHistoryMove) % kRoundLength;
    const int wasteCards = fnPileSlotCount(gMazzoPiles.line(kWasteLine));
    atStart = movesInRound == 0 || wasteCards == 0;
    // After 47 logged moves, 47 % 20 = 7 leaves 13, unless the waste holds fewer cards.
    return std::min(wasteCards, kRoundLength - movesInRound);
}

bool fnIsRoundCounterAtStart()
{
    bool atStart = false;
    fnRoundCounterRemaining(atStart);
    return atStart;
}
