#include "play/commands/stock_guards.h"

#include "foundation/files.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/undo_snapshots.h"

#include <algorithm>
#include <vector>

namespace {

// Game 60's rows: the first row is tableau piles 1-13, the second piles 14-22.
constexpr int kFirstRowEnd = 12;
constexpr int kSecondRowStart = 13;
constexpr int kSecondRowEnd = 21;

constexpr int kStockLinesPerStep = 3;
constexpr int kTableauLinesPerStep = 40;
constexpr int kSnapshotSlotWidth = 4;
constexpr int kLiveSlotWidth = 3;
// The history the guard reads: three undo steps at least.
constexpr int kStepsNeeded = 3;
constexpr int kRecords = 4;

// Step k of the undo history, 1 the newest; step 0 stands for the table as it is now.
bool firstRowFull(int step)
{
    if (step == 0) {
        for (int pile = 0; pile <= kFirstRowEnd; ++pile) {
            if (gFilaPiles.line(pile).empty())
                return false;
        }
        return true;
    }
    const int steps = gUndoFilaPiles.count() / kTableauLinesPerStep;
    StringList lines;
    const int first = (steps - step) * kTableauLinesPerStep;
    for (int line = 0; line <= kFirstRowEnd; ++line)
        lines.append(gUndoFilaPiles.at(first + line));
    return fnArePilesFilled(lines, 0, kFirstRowEnd);
}

// The stock's length in snapshot characters at step k (0: now).
int stockLength(int step)
{
    if (step == 0)
        return static_cast<int>(gMazzoPiles.line(kStockLine).size()) / kLiveSlotWidth * kSnapshotSlotWidth;
    const int steps = gUndoMazzoPiles.count() / kStockLinesPerStep;
    return static_cast<int>(gUndoMazzoPiles.at((steps - step) * kStockLinesPerStep).size());
}

} // namespace

bool fnCheckNoEmptySpaces()
{
    const int piles = fnTableauPilesInPlay();
    if (piles < 2)
        return true;
    for (int pile = 0; pile < piles - 1; ++pile) {
        if (gFilaPiles.line(pile).empty()) {
            fnShowInfoMessage(
                "You must fill any space(s) on the foundations before dealing new cards to the reserve.");
            return false;
        }
    }
    return true;
}

bool fnStockClickGuardsAllow(bool speak)
{
    switch (gGameRules[Rule::GameId]) {
    case GameId::NoDealOverGap: {
        const bool cardsToDeal
            = !gMazzoPiles.line(kStockLine).empty() || !gMazzoPiles.line(kWasteLine).empty();
        if (!cardsToDeal || !fnAnyTableauEmpty())
            return true;
        if (speak)
            fnShowInfoMessage("You must fill any space on the tableau before dealing.");
        return false;
    }
    case GameId::GuardedPilesOfFour:
        return fnCheckNoEmptySpaces();
    default:
        return true;
    }
}

bool fnArePilesFilled(const StringList& piles, int first, int last)
{
    for (int line = first; line <= last; ++line) {
        if (piles.at(line).empty())
            return false;
    }
    return true;
}

bool fnCheckSecondRowFilled()
{
    const int steps = gUndoMazzoPiles.count() / kStockLinesPerStep;
    int vacancies = 0;
    for (int pile = 0; pile <= kFirstRowEnd; ++pile)
        vacancies += gFilaPiles.line(pile).empty() ? 1 : 0;
    if (steps < kStepsNeeded || vacancies == 0)
        return true;

    // The newest step whose first row was full; the steps after it are those with the vacancy.
    int full = 1;
    for (int step = 1; step <= steps; ++step) {
        if (firstRowFull(step)) {
            full = step;
            break;
        }
    }
    // From the first step with the vacancy towards now: the stock lengths as they changed, and the step
    // of each.
    std::vector<int> lengths;
    std::vector<int> recordSteps;
    for (int step = full - 1; step >= 0 && static_cast<int>(lengths.size()) < kRecords; --step) {
        const int length = stockLength(step);
        if (lengths.empty() || lengths.back() != length) {
            lengths.push_back(length);
            recordSteps.push_back(step);
        }
    }
    if (static_cast<int>(lengths.size()) < kRecords)
        return true;
    for (int r = 1; r < kRecords; ++r) {
        if (lengths[static_cast<std::size_t>(r - 1)] - lengths[static_cast<std::size_t>(r)]
            != kSnapshotSlotWidth)
            return true;
    }
    // One card dealt at each of the last deals: the deal may go on when the row was full at one of them.
    if (std::any_of(recordSteps.begin(), recordSteps.end(), firstRowFull))
        return true;
    int cards = fnPileCardCount(gMazzoPiles.line(kWasteLine));
    for (int pile = kSecondRowStart; pile <= kSecondRowEnd; ++pile)
        cards += fnPileCardCount(gFilaPiles.line(pile));
    if (cards < vacancies)
        return true;
    fnShowInfoMessage("Fill all the vacancies in the 2nd row.");
    return false;
}
