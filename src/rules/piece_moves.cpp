/*
 * Judges moves on boards where a card exchanges places with another cell, reading the piles and
 * changing nothing. For the chess boards, cellOf finds the card's cell number, and the difference
 * to the wanted cell is tested against the steps of the piece its rank stands for. The snake-row
 * functions look at tableau pile 0 alone and compare cards by slot or by the suits on two
 * foundations. No position is kept between calls, so each answer follows the current piles.
 */
#include "rules/piece_moves.h"

#include "foundation/card_codes.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "rules/board_cells.h"

#include <cstdlib>
#include <initializer_list>

namespace {

constexpr int kRowCells = kBoardRowCells;
// The foundation of board column k (from 1) is foundation k + 7 (0-based).
constexpr int kColumnFoundationOffset = 7;

bool oneOf(int value, std::initializer_list<int> values)
{
    for (const int v : values) {
        if (value == v)
            return true;
    }
    return false;
}

// Cells count from 1, so 1 comes off before dividing: cell 13 gives row 0 and cell 14 gives row 1.
int rowOfCell(int cell)
{
    return (cell - 1) / kRowCells;
}

// The code in a cell of the board; -1 outside it.
int cellCode(int cell)
{
    const int row = rowOfCell(cell);
    const int slot = (cell - 1) % kRowCells;
    // Integer division rounds toward zero, so cell 0 would pass as row 0 with slot -1; testing the
    // cell itself stops that.
    if (cell < 1 || row >= fnTableauPilesInPlay())
        return -1;
    const std::string& line = gFilaPiles.line(row);
    return slot < fnPileSlotCount(line) ? fnPileSlotCode(line, slot) : -1;
}

// The card's cell, or 0 when it is not on the board.
int cellOf(int card)
{
    for (int row = 0; row < fnTableauPilesInPlay(); ++row) {
        const std::string& line = gFilaPiles.line(row);
        // Row 2 with slot index 4 becomes 2 * 13 + 4 + 1 = cell 31, which rowOfCell and cellCode
        // turn back into the same place.
        for (int slot = 0; slot < fnPileSlotCount(line) && slot < kRowCells; ++slot) {
            if (fnPileSlotCode(line, slot) == card)
                return row * kRowCells + slot + 1;
        }
    }
    return 0;
}

bool sameRow(int a, int b)
{
    return rowOfCell(a) == rowOfCell(b);
}

bool rook(int from, int to)
{
    // The differences 13, 26 and 39 are one to three rows in the same column. The cells between
    // are not read, so cards there do not block.
    return oneOf(std::abs(to - from), {13, 26, 39}) || sameRow(from, to);
}

bool bishop(int from, int to)
{
    return oneOf(std::abs(to - from), {12, 14, 24, 28, 36, 42});
}

// The face-card game's queen: one step in any direction, or two or three along a line whose cells
// between are gaps.
bool blockedQueen(int from, int to)
{
    const int d = to - from;
    if (oneOf(std::abs(d), {1, 12, 13, 14}))
        return true;
    for (const int step : {1, 12, 13, 14}) {
        for (const int steps : {2, 3}) {
            // The eight products (2, 3, 24, 36, 26, 39, 28, 42) all differ, so the first fit is
            // the only one and can be returned at once. Step 1 also needs one row, or a longer
            // move would run on into the next.
            if (std::abs(d) != step * steps || (step == 1 && !sameRow(from, to)))
                continue;
            const int direction = d > 0 ? step : -step;
            bool clear = true;
            // From cell 5 to cell 44 the difference is 39, three steps of 13, so cells 18 and 31
            // must both hold 0.
            for (int k = 1; k < steps; ++k)
                clear = clear && cellCode(from + k * direction) == 0;
            return clear;
        }
    }
    return false;
}

} // namespace

bool fnIsPieceMoveAllowed(int card, int cell, int, int)
{
    const int from = cellOf(card);
    // Code 0 would match the first gap in cellOf, so the card is tested as well as the cell found.
    if (card <= 0 || from == 0 || cell == from)
        return false;
    const int id = gGameRules[Rule::GameId];
    const bool jackIsKnight = id == GameId::SmallChessExchange || id == GameId::FaceCardExchange;
    const int rank = fnCardRank(card);
    const int d = std::abs(cell - from);
    switch (rank) {
    case kKing:
        return oneOf(d, {1, 12, 13, 14});
    case kQueen:
        return id == GameId::FaceCardExchange ? blockedQueen(from, cell)
                                              : rook(from, cell) || bishop(from, cell);
    case kJack:
        return jackIsKnight ? oneOf(d, {11, 15, 25, 27}) : bishop(from, cell);
    default:
        break;
    }
    if (rank < 1 || rank > 10)
        return false;
    // Knight steps are one row and two slots (13 - 2, 13 + 2) or two rows and one slot (26 - 1, 26
    // + 1).
    return rank % 2 == 1 ? oneOf(d, {11, 15, 25, 27}) : rook(from, cell);
}

int fnNthRowCard(int n, int& slot)
{
    const std::string& row = gFilaPiles.line(0);
    int counted = 0;
    for (slot = 0; slot < fnPileSlotCount(row); ++slot) {
        const int code = fnPileSlotCode(row, slot);
        // With slots 0, 5, 0, 9 and n = 2, the count reaches 2 at slot 3 and 9 is returned; the
        // reference parameter keeps that slot.
        if (code != 0 && ++counted == n)
            return code;
    }
    slot = -1;
    return 0;
}

bool fnIsGapNeighbourFree(int card, int n)
{
    int slot = 0;
    const int other = fnNthRowCard(n, slot);
    const int ownColumn = fnBuildRule182Ok(card);
    const int otherColumn = fnBuildRule182Ok(other);
    if (other <= 0 || ownColumn < 1 || otherColumn < 1)
        return false;
    // For a card of column 2 and another of column 5, foundation 12 must show the card's suit and
    // foundation 9 the other's.
    const int underOther = fnPileTopCode(gDestPiles.line(otherColumn + kColumnFoundationOffset));
    const int underOwn = fnPileTopCode(gDestPiles.line(ownColumn + kColumnFoundationOffset));
    return underOther > 0 && underOwn > 0
        && fnCardSuit(static_cast<std::int16_t>(underOther)) == fnCardSuit(static_cast<std::int16_t>(card))
        && fnCardSuit(static_cast<std::int16_t>(underOwn)) == fnCardSuit(static_cast<std::int16_t>(other));
}

bool fnIsCardBeforeInRow(int x, int y)
{
    const std::string& row = gFilaPiles.line(0);
    int xAt = -1;
    int yAt = -1;
    for (int slot = 0; slot < fnPileSlotCount(row); ++slot) {
        const int code = fnPileSlotCode(row, slot);
        if (code == x && xAt < 0)
            xAt = slot;
        if (code == y && yAt < 0)
            yAt = slot;
    }
    // The first occurrence of each card counts. The result is false when x is missing, even if y
    // is missing too.
    return yAt < xAt;
}
