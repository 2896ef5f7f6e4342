/*
 * Rewrites each tableau pile's line of three-character card codes so that its kings end up lowest.
 */
#include "play/deal/kings_to_bottom.h"

#include "foundation/card_codes.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"

#include <string>

namespace {

constexpr int kCodeWidth = 3;

// The line with its kings above the bottom card moved to the bottom, walking upwards.
std::string kingsToBottom(const std::string& line)
{
    std::string result = line;
    const int slotCount = fnPileSlotCount(result);
    // Erasing and inserting keep the length and move only slots up to this one, so the walk stays
    // valid: 5 Ka 7 Kb becomes Ka 5 7 Kb, then Kb Ka 5 7.
    for (int slot = 1; slot < slotCount; ++slot) {
        if (fnCardRank(fnPileSlotCode(result, slot)) != kKing)
            continue;
        const auto start = static_cast<std::size_t>(slot * kCodeWidth);
        const std::string king = result.substr(start, kCodeWidth);
        result.erase(start, kCodeWidth);
        result.insert(0, king);
    }
    return result;
}

} // namespace

void fnMoveKingsToPileBottom()
{
    const int piles = fnTableauPilesInPlay();
    for (int pile = 0; pile < piles; ++pile)
        gFilaPiles.setLine(pile, kingsToBottom(gFilaPiles.line(pile)));
}
