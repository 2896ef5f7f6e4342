/*
 * Works out the memory games' progress afresh from the pile lines on each call, keeping no state
 * of its own.
 */
#include "rules/memory_counts.h"

#include "foundation/card_codes.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"

int fnRisingRunLength(std::string_view line)
{
    const int count = fnPileSlotCount(line);
    if (count == 0)
        return 0;
    if (count == 1)
        return fnCardRank(fnPileSlotCode(line, 0)) == 1 ? 1 : 0;
    int following = 0;
    for (int k = 1; k < count; ++k) {
        if (fnCardRank(fnPileSlotCode(line, k)) != fnCardRank(fnPileSlotCode(line, k - 1)) + 1)
            break;
        ++following;
    }
    // `following` counts steps, not cards: ranks 4, 5, 6, 9 give two steps and a length of 3.
    return following == 0 ? 0 : following + 1;
}

bool fnTwinPilesFilled()
{
    for (int j = 0; j < kTwinPiles; ++j) {
        if (gFilaPiles.line(j).empty())
            return false;
    }
    return true;
}

bool fnIsTwinMatch(int pile)
{
    const int base = fnPileBottomCode(gDestPiles.line(pile));
    // A base code of 0 or less never counts as a match; a base of 5 needs 57 on the tableau pile.
    return base > 0 && fnPileBottomCode(gFilaPiles.line(pile)) == base + kTwinOffset;
}

int fnTwinCardMatches()
{
    if (!fnTwinPilesFilled())
        return 0;
    int matches = 0;
    for (int j = 0; j < kTwinPiles; ++j)
        matches += fnIsTwinMatch(j) ? 1 : 0;
    return matches;
}
