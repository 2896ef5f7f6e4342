/*
 * Decides whether a card may go into a gap of the row layouts. The two public entry points first
 * make sure there is a card and a real gap, then choose the neighbour rule by game id. The
 * neighbour rules read slot codes through codeAt and compare suit and rank with the card next to
 * the gap.
 */
#include "rules/gap_rules.h"

#include "foundation/card_codes.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "rules/piece_moves.h"

#include <cstdint>

namespace {

constexpr int kTwo = 2;

int rowCount()
{
    return fnTableauPilesInPlay();
}

int slotsInRow(int row)
{
    return fnPileSlotCount(gFilaPiles.line(row));
}

// The code at 1-based `slot` of `row`: 0 for a gap, -1 outside the rows.
int codeAt(int row, int slot)
{
    if (row < 0 || row >= rowCount() || slot < 1)
        return -1;
    return fnPileSlotCode(gFilaPiles.line(row), slot - 1);
}

// A place outside the rows reads as -1, so it is not a gap and is refused.
bool isGap(int row, int slot)
{
    return codeAt(row, slot) == 0;
}

int suitOf(int card)
{
    return fnCardSuit(static_cast<std::int16_t>(card));
}

// `neighbour` is a card (a gap or a place outside the rows is none) of the card's suit, `step` ranks
// away from it.
bool isSuitNeighbour(int neighbour, int card, int step)
{
    return neighbour > 0 && suitOf(neighbour) == suitOf(card)
        && fnCardRank(neighbour) == fnCardRank(card) + step;
}

// The left-neighbour rule of the plain rows: a 2 opens a row, any other card follows its predecessor.
bool followsLeftNeighbour(int card, int row, int slot)
{
    if (slot == 1)
        return fnCardRank(card) == kTwo;
    return isSuitNeighbour(codeAt(row, slot - 1), card, -1);
}

bool precedesRightNeighbour(int card, int row, int slot)
{
    // The left end is excluded, so only a 2 can open a row, and the last slot has no right
    // neighbour within its row.
    return slot > 1 && slot < slotsInRow(row) && isSuitNeighbour(codeAt(row, slot + 1), card, +1);
}

} // namespace

bool fnCanFillGap(int card, int row, int slot)
{
    if (!isGap(row, slot))
        return false;
    // The gap test has already shown that the row exists, so the count is at least 1 and the
    // remainders below are defined.
    const int rows = rowCount();
    int beforeRow = row;
    int beforeSlot = slot - 1;
    if (beforeSlot < 1) {
        // Adding the row count first keeps the value from going negative: with 4 rows, row 0 leads
        // back to row 3.
        beforeRow = (row + rows - 1) % rows;
        beforeSlot = slotsInRow(beforeRow);
    }
    int afterRow = row;
    int afterSlot = slot + 1;
    if (afterSlot > slotsInRow(row)) {
        afterRow = (row + 1) % rows;
        afterSlot = 1;
    }
    const int before = codeAt(beforeRow, beforeSlot);
    const int after = codeAt(afterRow, afterSlot);
    // A gap between the 5 of hearts and the 9 of clubs takes the 6 of hearts or the 8 of clubs.
    // The Queen test ignores suit.
    return isSuitNeighbour(before, card, -1) || isSuitNeighbour(after, card, +1)
        || (fnCardRank(card) == kAce && before > 0 && fnCardRank(before) == kQueen);
}

bool fnGapRuleAllows(int card, int row, int slot)
{
    if (card <= 0 || !isGap(row, slot))
        return false;
    switch (gGameRules[Rule::GameId]) {
    case GameId::Montana:
        return followsLeftNeighbour(card, row, slot);
    case GameId::TwoSidedMontana:
        return followsLeftNeighbour(card, row, slot) || precedesRightNeighbour(card, row, slot);
    case GameId::CircularMontana:
        return fnCanFillGap(card, row, slot);
    case GameId::ColumnsToThirty:
        return true;
    case GameId::FaceCardExchange:
        // The target is passed both as a board cell number, counted from 1 at the left of row 0,
        // and as row and slot.
        return fnIsPieceMoveAllowed(card, row * kBoardRowCells + slot, row, slot);
    default:
        return false;
    }
}

bool fnGapSearchAccepts(int card, int row, int slot)
{
    if (card <= 0 || !isGap(row, slot))
        return false;
    switch (gGameRules[Rule::GameId]) {
    case GameId::Montana:
    case GameId::TwoSidedMontana:
        return followsLeftNeighbour(card, row, slot);
    case GameId::CircularMontana:
        return fnCanFillGap(card, row, slot);
    // The face card exchange game ends here as well, although fnGapRuleAllows can accept its
    // moves.
    default:
        return false;
    }
}
