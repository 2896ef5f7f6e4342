/*
 * Answers questions about pile lines and location codes without changing them, turning unreadable
 * slots and out-of-range counts into values callers can use directly.
 */
#include "model/pile_reading.h"

#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/pile_model.h"

#include <algorithm>

int fnFoundationPilesInPlay()
{
    return std::clamp(gGameRules[Rule::FoundationCount], 0, kFoundationPileCount);
}

int fnTableauPilesInPlay()
{
    return std::clamp(gGameRules[Rule::TableauCount], 0, kTableauPileCount);
}

int fnReservePilesInPlay()
{
    return std::clamp(gGameRules[Rule::ReserveCount], 0, kReservePileCount);
}

int fnPileBottomCode(std::string_view line)
{
    // max turns the -1 of an unreadable slot into 0, so callers see it as a gap.
    return line.size() < 3 ? 0 : std::max(fnPileSlotCode(line, 0), 0);
}

int fnPileTopCode(std::string_view line)
{
    const int slot = fnPileTopSlot(line);
    return slot < 0 ? 0 : std::max(fnPileSlotCode(line, slot), 0);
}

int fnPileTopSlot(std::string_view line)
{
    int slot = fnPileSlotCount(line) - 1;
    if (gGameRules[Rule::GameId] == GameId::GapKeepingFans) {
        // Unreadable slots are passed over along with gaps. "012000000" gives slot 0 here and slot
        // 2 in other games.
        while (slot >= 0 && fnPileSlotCode(line, slot) <= 0)
            --slot;
    }
    return slot;
}

int fnPileCardCount(std::string_view line)
{
    int cards = 0;
    for (int k = 0; k < fnPileSlotCount(line); ++k) {
        if (fnPileSlotCode(line, k) > 0)
            ++cards;
    }
    return cards;
}

bool fnIsTableauLocation(int location)
{
    return location >= 1 && location <= kTableauPileCount;
}

bool fnIsReserveLocation(int location)
{
    // With 16 reserves the lower bound is -36.
    return location <= -21 && location >= -20 - kReservePileCount;
}
