/*
 * Checks that a selected chain of cards forms a connected path over a grid seven columns wide,
 * starting in the first column. Each card is located on the grid, compared in rank with the one
 * before it, and counted if it lies in an edge column. The check empties the first foundation
 * while it works and puts the list back before returning.
 */
#include "rules/grid_chain.h"

#include "foundation/card_codes.h"
#include "model/game_rules.h"
#include "model/pile_model.h"
#include "rules/rule_predicates.h"

#include <string>

namespace {

constexpr int kColumns = 7;

// The 0-based cell of the card (its tableau pile); -1 off the grid.
int cellOf(int card)
{
    const int location = fnLocateCard(card);
    // Locations count tableau piles from 1 and cells from 0.
    return location >= 1 && location <= gGameRules[Rule::TableauCount] ? location - 1 : -1;
}

bool inFirstColumn(int cell)
{
    return cell % kColumns == 0;
}

bool inLastColumn(int cell)
{
    return (cell + 1) % kColumns == 0;
}

bool ranksChain(int a, int b)
{
    const int ra = fnCardRank(a);
    const int rb = fnCardRank(b);
    return ra == rb || fnIsOneUpOrDownWithWrap(ra, rb);
}

} // namespace

bool fnAreGridNeighbours7(int a, int b)
{
    const int f = cellOf(a);
    const int g = cellOf(b);
    const int cells = gGameRules[Rule::TableauCount];
    if (f < 0 || g < 0)
        return false;
    const bool first = inFirstColumn(f);
    const bool last = inLastColumn(f);
    const int d = g - f;
    if (g > cells - 1)
        return false;
    // Differences 1, -6 and 8 lead one column right, and -1, 6 and -8 one column left. Without the
    // edge tests cells 6 and 7, on different rows, would count as neighbours.
    switch (d) {
    case 1:
    case -6:
    case 8:
        return !last;
    case -1:
    case 6:
    case -8:
        return !first;
    case kColumns:
    case -kColumns:
        return true;
    default:
        return false;
    }
}

// Adds to the caller's counters, which must start at zero for a new chain.
void fnCountGridEdgeTouch(int card, int& firstColumn, int& lastColumn)
{
    const int cell = cellOf(card);
    if (cell < 0)
        return;
    firstColumn += inFirstColumn(cell) ? 1 : 0;
    lastColumn += inLastColumn(cell) ? 1 : 0;
}

bool fnCheckChainAcrossGrid(bool& complete)
{
    complete = false;
    const std::string chain = gDestPiles.line(0);
    const int count = fnPileSlotCount(chain);
    if (count == 0)
        return true;
    // The selected cards are listed in the first foundation too; with it empty they are found on the grid.
    gDestPiles.setLine(0, "");
    int firstColumn = 0;
    int lastColumn = 0;
    int previous = fnPileSlotCode(chain, 0);
    fnCountGridEdgeTouch(previous, firstColumn, lastColumn);
    bool valid = firstColumn == 1;
    // A failure ends the loop instead of returning, so the foundation line is always restored
    // below.
    for (int k = 1; k < count && valid; ++k) {
        const int card = fnPileSlotCode(chain, k);
        fnCountGridEdgeTouch(card, firstColumn, lastColumn);
        valid = ranksChain(previous, card) && fnAreGridNeighbours7(previous, card);
        previous = card;
    }
    gDestPiles.setLine(0, chain);
    // The path may touch the first column only once. It is still valid without reaching the last
    // column, but then it is not complete.
    valid = valid && firstColumn == 1 && lastColumn <= 1;
    complete = valid && lastColumn == 1;
    return valid;
}
