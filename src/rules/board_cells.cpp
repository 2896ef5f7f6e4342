#include "rules/board_cells.h"

#include "engine/game_rules.h"
#include "engine/pile_model.h"
#include "engine/pile_reading.h"

bool fnOrthogonalNeighbours(int a, int b, int columns)
{
    if (columns <= 0 || a == b || a < 0 || b < 0)
        return false;
    if (a % columns != b % columns)
        return a / columns == b / columns && (b == a + 1 || a == b + 1);
    return b == a + columns || b == a - columns;
}

bool fnFindJumpedCellGrid(int sourceNumber, int target, int& jumped)
{
    jumped = -1;
    const int columns = gGameRules[Rule::BoardGridWidth];
    const int source = sourceNumber - 1;
    if (columns <= 0 || source < 0 || target < 0)
        return false;
    const int column = source % columns;
    int over = -1;
    if (target == source + 2 && column <= columns - 3)
        over = target - 1;
    else if (target == source - 2 && column >= 2)
        over = target + 1;
    else if (target == source - 2 * columns)
        over = target + columns;
    else if (target == source + 2 * columns)
        over = target - columns;
    if (over < 0 || fnPileCardCount(gFilaPiles.line(over)) == 0)
        return false;
    jumped = over;
    return true;
}
