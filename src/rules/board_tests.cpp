#include "rules/board_tests.h"

#include "engine/pile_model.h"

namespace {

bool tableauEmpty(int index)
{
    return gFilaPiles.line(index).empty();
}

// Every tableau pile from `first` to `last` (0-based, inclusive) is empty.
bool tableauRangeEmpty(int first, int last)
{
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

} // namespace

bool fnIsCardFreeToMove(int card)
{
    const int location = fnLocateCard(card);
    if (location >= 1 && location <= kTableauPileCount)
        return fnIsPileFreeInRowOfTen(location - 1);
    if (location <= -21 && location >= -20 - kReservePileCount) {
        const int index = -location - 21;
        if (index < 5)
            return reserveRangeEmpty(0, index - 1);
        return reserveRangeEmpty(index + 1, 9);
    }
    return true;
}

bool fnIsPileFreeInRowOfTen(int pile)
{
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
        const int nextRow = (i / kRowOfEight + 1) * kRowOfEight;
        if (!tableauRangeEmpty(nextRow, nextRow + kRowOfEight - 1))
            return false;
    }
    return true;
}

bool fnIsCardFreeInThreeRows(int cardOrPile)
{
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
