/*
 * Answers yes-or-no questions about a board of piles by turning a card into its location and then
 * checking whether the piles that hem it in are empty. Tableau locations are 1-based while pile
 * lists are 0-based, so tests that start from a location subtract 1 before they index. Row
 * arithmetic picks the first and last pile to look at, and the range helpers do the looking. The
 * build rules of the board games call many of these tests before they compare ranks and suits. The
 * tests share only the global pile lists, which they read and never change.
 */
#include "rules/board_tests.h"

#include "foundation/card_codes.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "rules/board_cells.h"
#include "rules/rule_predicates.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

bool tableauEmpty(int index)
{
    return gFilaPiles.line(index).empty();
}

// Every tableau pile from `first` to `last` (0-based, inclusive) is empty.
bool tableauRangeEmpty(int first, int last)
{
    // A range whose last index lies below its first runs no turn and counts as empty. This is what
    // frees a card at the very edge of its row, with no special case in the callers.
    for (int i = first; i <= last; ++i) {
        if (!tableauEmpty(i))
            return false;
    }
    return true;
}

bool reserveRangeEmpty(int first, int last)
{
    for (int i = first; i <= last; ++i) {
        if (!gAppoggPiles.line(i).empty())
            return false;
    }
    return true;
}

constexpr int kRowOfTen = 10;
constexpr int kRowOfEight = 8;
constexpr int kRowOfTwelve = 12;
constexpr int kRowOfSeven = 7;

} // namespace

bool fnIsCardFreeToMove(int card)
{
    const int location = fnLocateCard(card);
    if (location >= 1 && location <= kTableauPileCount)
        return fnIsPileFreeInRowOfTen(location - 1);
    if (location <= -21 && location >= -20 - kReservePileCount) {
        // Location -21 is reserve 0. Location -24 gives index 3, so reserves 0 to 2 must be empty;
        // location -28 gives index 7, so reserves 8 and 9 must be.
        const int index = -location - 21;
        if (index < 5)
            return reserveRangeEmpty(0, index - 1);
        return reserveRangeEmpty(index + 1, 9);
    }
    return true;
}

bool fnIsPileFreeInRowOfTen(int pile)
{
    // Integer division drops the place within the row: pile 23 gives row start 20 and needs 20 to
    // 22 empty, while pile 27 needs 28 and 29 empty.
    const int rowStart = pile / kRowOfTen * kRowOfTen;
    if (pile - rowStart < kRowOfTen / 2)
        return tableauRangeEmpty(rowStart, pile - 1);
    return tableauRangeEmpty(pile + 1, rowStart + kRowOfTen - 1);
}

bool fnAreLaterReservesEmpty(int reserve)
{
    return reserveRangeEmpty(reserve + 1, reserve <= 4 ? 4 : 9);
}

bool fnTableauGapsRuleOk()
{
    if (!gMazzoPiles.line(kStockLine).empty() || !gMazzoPiles.line(kWasteLine).empty())
        return !fnAnyTableauEmpty();
    for (int i = 0; i < 3 * kRowOfEight; ++i) {
        if (!tableauEmpty(i))
            continue;
        // An empty pile 10 gives 16, so piles 16 to 23 must be empty too. The loop stops at pile
        // 23 because the fourth row has no row after it.
        const int nextRow = (i / kRowOfEight + 1) * kRowOfEight;
        if (!tableauRangeEmpty(nextRow, nextRow + kRowOfEight - 1))
            return false;
    }
    return true;
}

bool fnIsCardFreeInThreeRows(int cardOrPile)
{
    // Both forms end as a 1-based number: -5 names pile 5, index 4, whose piles below are 16 and
    // 28.
    const int number = cardOrPile < 0 ? -cardOrPile : fnLocateCard(cardOrPile);
    const int index = number - 1;
    if (index >= 0 && index < kRowOfTwelve)
        return tableauEmpty(index + kRowOfTwelve) && tableauEmpty(index + 2 * kRowOfTwelve);
    if (index >= kRowOfTwelve && index < 2 * kRowOfTwelve)
        return tableauEmpty(index + kRowOfTwelve);
    return true;
}

bool fnIsNextRowPileEmpty(int card)
{
    // The board has 32 cells: a card of its last row, on a pile beyond it or off the tableau is free.
    const int location = fnLocateCard(card);
    if (location <= 0 || location > 3 * kRowOfEight)
        return true;
    return tableauEmpty(location - 1 + kRowOfEight);
}

namespace {

// The double block: which end of a row a cell's freedom is measured from.
bool freeTowardEdge(int cell, bool outer)
{
    constexpr int kCells = 32;
    constexpr int kRowLength = 4;
    if (cell < 1 || cell > kCells)
        return false;
    const int index = cell - 1;
    const int rowStart = index - index % kRowLength;
    // Cell 7 has index 6 in the left block: outward it needs indexes 4 and 5 empty, inward index
    // 7. Cell 19, index 18 in the right block, is the mirror case: outward 19, inward 16 and 17.
    const bool leftBlock = index < kCells / 2;
    // The left block's outer edge is the start of its rows, the right block's the end.
    if (leftBlock == outer)
        return tableauRangeEmpty(rowStart, index - 1);
    return tableauRangeEmpty(index + 1, rowStart + kRowLength - 1);
}

bool beside(int cell)
{
    // Both callers settle cell 0 beforehand, so the index before the cell never drops below 0.
    return tableauEmpty(cell - 1) || tableauEmpty(cell + 1);
}

int rankOf(int card)
{
    return fnCardRank(card);
}

} // namespace

bool fnBuildRule150Ok(int movingCard, int targetCard)
{
    if (movingCard <= 0 || targetCard <= 0)
        return false;
    return fnLocateCard(movingCard) == fnLocateCard(targetCard) + kRowOfTwelve;
}

bool fnBuildRule209Ok(int target, int card, bool& continues)
{
    continues = false;
    if (target <= 7)
        return false;
    const int above = target - kRowOfEight;
    const int first = target % kRowOfEight;
    const int second = kRowOfEight + first;
    bool rising = true;
    bool falling = true;
    // Until both top cells of the column are filled, either direction is open. A target in the
    // second row is itself the second cell, so its card sets the direction. With 5 above 6 the
    // column rises, and an 8 further down takes only a 9.
    if (!tableauEmpty(first) && !tableauEmpty(second)) {
        rising = rankOf(fnTableauBottomCard(first)) < rankOf(fnTableauBottomCard(second));
        falling = !rising;
    }
    // The pile above must hold a card; rule209 checks that before it calls.
    const int aboveRank = rankOf(fnTableauBottomCard(above));
    const int m = rankOf(card);
    continues = (rising && m == aboveRank + 1) || (falling && m == aboveRank - 1);
    return true;
}

bool fnBuildRule203Ok()
{
    if (!gMazzoPiles.line(kStockLine).empty() || !gMazzoPiles.line(kWasteLine).empty())
        return !fnAnyTableauEmpty();
    for (int i = 0; i < fnTableauPilesInPlay() && i < 3 * kRowOfSeven; ++i) {
        if (!tableauEmpty(i))
            continue;
        const int nextRow = (i / kRowOfSeven + 1) * kRowOfSeven;
        if (!tableauRangeEmpty(nextRow, nextRow + kRowOfSeven - 1))
            return false;
    }
    return true;
}

bool fnBuildRule175Ok(int cell)
{
    return freeTowardEdge(cell, true);
}

bool fnBuildRule160Ok(int cell)
{
    return freeTowardEdge(cell, false);
}

bool fnBuildRule169Ok(int cell)
{
    return (cell >= 0 && cell <= 2) || (cell >= 9 && cell <= 11);
}

bool fnIsEdgeCellFree(int cell)
{
    // First and last cell of each row. Without this list, cell 10 would be judged by cell 9, which
    // belongs to the row before.
    constexpr std::array kRowEnds {0, 9, 10, 15, 16, 23, 24, 29, 30, 39};
    if (cell < 0 || cell >= kTableauPileCount)
        return true;
    return std::find(kRowEnds.begin(), kRowEnds.end(), cell) != kRowEnds.end() || beside(cell);
}

bool fnIsEdgeCellFreeTopRows(int cell)
{
    if ((cell >= 1 && cell <= 7) || (cell >= 30 && cell <= 36))
        return beside(cell);
    return true;
}

bool fnBuildRule257Ok(int card)
{
    const std::string& foundation = gDestPiles.line(0);
    const int m = rankOf(card);
    if (foundation.empty()) {
        if (m != kAce)
            return false;
    } else {
        const int top = fnPileSlotCode(foundation, fnPileSlotCount(foundation) - 1);
        if (top < 0)
            return false;
        const int t = rankOf(top);
        // No rank is higher than a King, so the neighbour search below could never let one
        // through; it is accepted here.
        if (m == kKing && t == kQueen)
            return true;
        if (!fnIsUpOrAceOnKing(t, m))
            return false;
    }
    const int cell = fnLocateCard(card) - 1;
    if (cell < 0 || cell >= 25)
        return false;
    for (int neighbour = 0; neighbour < 25; ++neighbour) {
        if (!fnNeighboursInFiveColumnGrid(cell, neighbour) || tableauEmpty(neighbour))
            continue;
        const int bottom = fnTableauBottomCard(neighbour);
        if (rankOf(bottom) > m && fnSameColourGroup(bottom, card))
            return true;
    }
    return false;
}
