/*
 * Answers questions of board geometry for games whose cells lie in a pattern: which card a jump
 * passes over, and whether two cells touch or share a line. Cell numbers are first turned into a
 * row and column, through row tables, a cell-by-cell table or plain division, and the tests then
 * compare those places. A cell that is not on the board has no place, which makes the answer
 * false. The jump finders and the column lookup at the end also read the tableau piles, so their
 * answers change as cards move.
 */
#include "rules/board_cells.h"

#include "model/game_rules.h"
#include "model/pile_model.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <span>

namespace {

// The place of a cell on its board (0-based rows and columns).
struct TCellPlace {
    int Row = 0;
    int Column = 0;
};

// A board whose rows are runs of consecutive cells: each row starts at a cell, holds a number of cells
// and begins at a column.
struct TBoardRow {
    int FirstCell = 0;
    int Cells = 0;
    int FirstColumn = 0;
};

// On the cross board cell 4 lies in the row {3, 3, 2}, so its place is row 1, column 2 + 4 - 3 =
// 3.
std::optional<TCellPlace> placeInRows(std::span<const TBoardRow> rows, int cell)
{
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const TBoardRow& row = rows[r];
        if (cell >= row.FirstCell && cell < row.FirstCell + row.Cells)
            return TCellPlace {static_cast<int>(r), row.FirstColumn + cell - row.FirstCell};
    }
    return std::nullopt;
}

// The inverse of placeInRows. A column outside the row's run, such as a cut-off corner of the
// cross, gives no cell.
std::optional<int> cellInRows(std::span<const TBoardRow> rows, TCellPlace place)
{
    if (place.Row < 0 || place.Row >= static_cast<int>(rows.size()))
        return std::nullopt;
    const TBoardRow& row = rows[static_cast<std::size_t>(place.Row)];
    const int offset = place.Column - row.FirstColumn;
    if (offset < 0 || offset >= row.Cells)
        return std::nullopt;
    return row.FirstCell + offset;
}

// Rows of 3, 3, 7, 7, 7, 3 and 3 cells, the short rows in the middle three of seven columns.
constexpr std::array<TBoardRow, 7> kCrossRows {
    {{0, 3, 2}, {3, 3, 2}, {6, 7, 0}, {13, 7, 0}, {20, 7, 0}, {27, 3, 2}, {30, 3, 2}}};

// Rows of 3, 5, 5, 5 and 3 cells, the short rows in the middle three of five columns.
constexpr std::array<TBoardRow, 5> kFiveRowBoard {{{0, 3, 1}, {3, 5, 0}, {8, 5, 0}, {13, 5, 0}, {18, 3, 1}}};

// The thirteen-cell diamond: rows of 1, 4, 3, 4 and 1 cells.
constexpr std::array<TBoardRow, 5> kDiamond13Rows {{{0, 1, 0}, {1, 4, 0}, {5, 3, 0}, {8, 4, 0}, {12, 1, 0}}};

// The jumps of the thirteen-cell diamond between rows two apart.
struct TJump {
    int From = 0;
    int To = 0;
    int Over = 0;
};
// Each jump is listed from both ends, such as {0, 5, 2} and {5, 0, 2}, because the lookup matches
// From and To exactly. The list is needed because kDiamond13Rows starts all its rows at column 0,
// so columns of different rows do not line up.
constexpr std::array<TJump, 20> kDiamond13Jumps {{{0, 5, 2}, {0, 7, 3}, {1, 9, 5}, {2, 8, 5}, {2, 10, 6},
    {3, 9, 6}, {3, 11, 7}, {4, 10, 7}, {5, 0, 2}, {5, 12, 9}, {7, 0, 3}, {7, 12, 10}, {8, 2, 5}, {9, 1, 5},
    {9, 3, 6}, {10, 2, 6}, {10, 4, 7}, {11, 3, 7}, {12, 5, 9}, {12, 7, 10}}};

// The twelve-cell diamond around an empty centre, cell by cell.
constexpr std::array<TCellPlace, 12> kDiamond12 {
    {{0, 3}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 2}, {2, 4}, {2, 5}, {3, 2}, {3, 3}, {3, 4}, {4, 3}}};

// The six-by-six board: a positive number n is tableau cell n (1-based), a negative one -n foundation
// cell n (1-based).
constexpr std::array<std::array<int, 6>, 6> kSixBySix {{
    {1, 2, 3, 4, 5, 6},
    {20, 28, -8, -1, 21, 7},
    {19, 27, -7, -2, 22, 8},
    {18, 26, -6, -3, 23, 9},
    {17, 25, -5, -4, 24, 10},
    {16, 15, 14, 13, 12, 11},
}};

bool occupied(int cell)
{
    return !gFilaPiles.line(cell).empty();
}

// A jump shape matched: the answer is whether the jumped cell holds a card.
bool jumpOver(int cell, int& jumped)
{
    // An empty cell leaves jumped alone, so it keeps the -1 the callers put there first.
    if (!occupied(cell))
        return false;
    jumped = cell;
    return true;
}

bool touching(TCellPlace a, TCellPlace b)
{
    const int rows = std::abs(a.Row - b.Row);
    const int columns = std::abs(a.Column - b.Column);
    // Diagonal contact counts, but a cell does not touch itself.
    return rows <= 1 && columns <= 1 && rows + columns > 0;
}

bool sharesLine(TCellPlace a, TCellPlace b)
{
    // A cell shares a line with itself; callers that must not accept this compare the cells
    // beforehand.
    return a.Row == b.Row || a.Column == b.Column;
}

// Numbers absent from the table, such as 0 or 29, have no place.
std::optional<TCellPlace> placeOnSixBySix(int number)
{
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c) {
            if (kSixBySix[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == number)
                return TCellPlace {r, c};
        }
    }
    return std::nullopt;
}

bool sameLineOnSixBySix(int numberA, int numberB)
{
    const auto a = placeOnSixBySix(numberA);
    const auto b = placeOnSixBySix(numberB);
    return a && b && sharesLine(*a, *b);
}

// There is no upper limit: the grid has as many rows as the cell number needs.
std::optional<TCellPlace> placeOnGrid(int cell, int columns)
{
    if (cell < 0 || columns <= 0)
        return std::nullopt;
    return TCellPlace {cell / columns, cell % columns};
}

} // namespace

// The source is 1-based while target and jumped are 0-based. Success means the cell in between
// holds a card; whether the target itself is free is not looked at. On failure jumped is -1.
bool fnFindJumpedCellGrid(int sourceNumber, int target, int& jumped)
{
    jumped = -1;
    const int columns = gGameRules[Rule::BoardGridWidth];
    const int source = sourceNumber - 1;
    if (columns <= 0 || source < 0)
        return false;
    const int column = source % columns;
    // The column test stops a jump from wrapping into the next row: with 5 columns, cell 3 to cell
    // 5 differs by 2 but crosses the row's end. From cell 7, in column 2, a jump to 9 passes over
    // 8.
    if (target == source + 2 && column <= columns - 3 && jumpOver(target - 1, jumped))
        return true;
    if (target == source - 2 && column >= 2 && jumpOver(target + 1, jumped))
        return true;
    // Vertical jumps need no column test, since a whole number of rows keeps the column.
    if (target == source - 2 * columns)
        return jumpOver(target + columns, jumped);
    if (target == source + 2 * columns)
        return jumpOver(target - columns, jumped);
    return false;
}

bool fnFindJumpedCellDiamond(int sourceNumber, int target, int& jumped)
{
    jumped = -1;
    const int source = sourceNumber - 1;
    const auto from = placeInRows(kDiamond13Rows, source);
    const auto to = placeInRows(kDiamond13Rows, target);
    if (!from || !to || source == target)
        return false;
    // Cells in a row are numbered consecutively, so the middle one is the average: 1 to 3 passes
    // over 2.
    if (from->Row == to->Row)
        return std::abs(target - source) == 2 && jumpOver((source + target) / 2, jumped);
    if (std::abs(from->Row - to->Row) != 2)
        return false;
    for (const TJump& jump : kDiamond13Jumps) {
        if (jump.From == source && jump.To == target)
            return jumpOver(jump.Over, jumped);
    }
    return false;
}

bool fnFindJumpedCellCross(int sourceNumber, int target, int& jumped)
{
    jumped = -1;
    const int source = sourceNumber - 1;
    const auto from = placeInRows(kCrossRows, source);
    const auto to = placeInRows(kCrossRows, target);
    if (!from || !to || source == target)
        return false;
    // Two columns apart in one row also means two cell numbers apart, so the average is the cell
    // between.
    if (from->Row == to->Row && std::abs(from->Column - to->Column) == 2)
        return jumpOver((source + target) / 2, jumped);
    if (from->Column == to->Column && std::abs(from->Row - to->Row) == 2) {
        // Averaging the numbers fails vertically because rows differ in length. Cells 3 and 15 are
        // both in column 2, and the cell between them is 8, not 9, so it is looked up by its
        // place.
        const auto between = cellInRows(kCrossRows, {(from->Row + to->Row) / 2, from->Column});
        return between && jumpOver(*between, jumped);
    }
    return false;
}

// Comparing places rather than numbers keeps row ends apart: 4 and 5 are not neighbours, while 4
// and 8 touch diagonally.
bool fnNeighboursInFiveColumnGrid(int a, int b)
{
    const auto placeA = placeOnGrid(a, 5);
    const auto placeB = placeOnGrid(b, 5);
    return placeA && placeB && touching(*placeA, *placeB);
}

bool fnOrthogonalNeighbours(int a, int b, int columns)
{
    const auto placeA = placeOnGrid(a, columns);
    const auto placeB = placeOnGrid(b, columns);
    if (!placeA || !placeB)
        return false;
    const int rows = std::abs(placeA->Row - placeB->Row);
    const int cols = std::abs(placeA->Column - placeB->Column);
    // A sum of exactly 1 leaves out both diagonals and the cell itself.
    return rows + cols == 1;
}

bool fnSameRowOrColumn(int a, int b, int columns)
{
    const auto placeA = placeOnGrid(a, columns);
    const auto placeB = placeOnGrid(b, columns);
    return a != b && placeA && placeB && sharesLine(*placeA, *placeB);
}

bool fnSameLineOnCrossBoard(int a, int b)
{
    const auto placeA = placeInRows(kFiveRowBoard, a);
    const auto placeB = placeInRows(kFiveRowBoard, b);
    // Cells between the two do not matter: 0 and 18, at the top and bottom of column 1, share a
    // line.
    return a != b && placeA && placeB && sharesLine(*placeA, *placeB);
}

bool fnSameRowOrColumnOnBoard(int foundation, int cell)
{
    // Foundations are looked up as negative numbers, and adding 1 first keeps index 0 distinct
    // from a tableau cell. Foundation 0 becomes -1 in column 3, the column of cell 3. Negative
    // arguments are refused because they could change sign and name a cell of the other kind.
    return foundation >= 0 && cell >= 0 && sameLineOnSixBySix(-(foundation + 1), cell + 1);
}

bool fnSameLineOnBoard28(int a, int b)
{
    // Two equal cells answer true here, unlike in fnSameRowOrColumn.
    return a >= 0 && b >= 0 && sameLineOnSixBySix(a + 1, b + 1);
}

bool fnFoundationsInOneLine(int a, int b)
{
    return a >= 0 && b >= 0 && sameLineOnSixBySix(-(a + 1), -(b + 1));
}

bool fnAreNeighbourCells12(int a, int b)
{
    const auto placeB
        = b >= 0 && b < 12 ? std::optional(kDiamond12[static_cast<std::size_t>(b)]) : std::nullopt;
    if (!placeB)
        return false;
    // Any value of a from -20 to -1 stands for the empty centre at row 2, column 3, whereas b must
    // be a real cell. Cells 0, 4, 7 and 11, the tips of the diamond, do not touch the centre.
    if (a >= -20 && a <= -1) {
        // The inner cells are those that touch the empty centre.
        return touching(*placeB, {2, 3});
    }
    if (a < 0 || a >= 12)
        return false;
    return touching(kDiamond12[static_cast<std::size_t>(a)], *placeB);
}

// Finds the card's column, 1 to 8, when the cards of the first tableau pile are laid out eight to
// a row with every second row running backwards. The first match counts; a card not found gives
// -1.
int fnBuildRule182Ok(int card)
{
    if (card <= 0)
        return -1;
    const std::string& row = gFilaPiles.line(0);
    int counted = 0;
    for (int slot = 0; slot < fnPileSlotCount(row); ++slot) {
        const int code = fnPileSlotCode(row, slot);
        // Empty slots take no place in the layout, so later cards close up over them.
        if (code == 0)
            continue;
        ++counted;
        if (code != card)
            continue;
        int column = counted % 8 == 0 ? 8 : counted % 8;
        // The 9th card starts the second row: its column 1 becomes 9 - 1 = 8, and the 16th ends up
        // in column 1. The 17th is in column 1 again, as the third row runs forwards.
        if ((counted - 1) / 8 % 2 == 1)
            column = 9 - column;
        return column;
    }
    return -1;
}
