/*
 * Checks the functions that answer questions about board positions: which cell a jump passes over,
 * which cells touch or share a line, and whether a card is free to be played. Each test walks a
 * table of cases and compares the function's answer with the expected one. The pair tests pass
 * nothing but numbers, whereas the jump and free-card tests first lay out the global piles, so a
 * case depends on its table being set up right before the call. Numbering differs between the
 * functions: some count cells from 0, some from 1, and some take card codes.
 */
#include "rules_fixture.h"

#include "rules/board_cells.h"
#include "rules/board_tests.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

class BoardCellsTest : public RulesTest {
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        // Set after the base set-up so that this value stands, whatever the base does to the
        // parameters. Forty piles are enough for the forty-cell board, the largest one asked about
        // here.
        gGameRules.Set(Rule::TableauCount, 40);
    }

    // Puts a card on every one of the first `cells` tableau piles except those listed.
    static void fillBoard(int cells, const std::vector<int>& emptyCells = {})
    {
        // Boards of 25, 13 and 33 cells are laid by these tests, so the fill starts from cleared
        // lists instead of on top of an earlier board.
        fnClearPileLists();
        for (int cell = 0; cell < cells; ++cell)
            gFilaPiles.setLine(cell, "001");
        // Runs after the fill, since a cell emptied first would be given its card back by the loop
        // above.
        for (const int cell : emptyCells)
            gFilaPiles.setLine(cell, "");
    }
};

// Jumps, by board: (source pile number, target cell), the empty cells of an otherwise full board, and
// the cell jumped over (-1: no jump).
struct JumpCase {
    std::string_view why;
    // One more than the cell the card leaves: a source of 3 stands for cell 2, while target, empty
    // and jumped count from 0.
    int source;
    int target;
    std::vector<int> empty;
    int jumped;
};

TEST_F(BoardCellsTest, JumpsOnTheGrid)
{
    // With five columns a cell lies in row cell / 5 and column cell % 5. Cells 3 and 5 differ by 2
    // yet lie in rows 0 and 1, so that is no jump. Cells 12 and 2 share column 2, and the cell
    // between them is 7.
    gGameRules.Set(Rule::BoardGridWidth, 5);
    const std::vector<JumpCase> cases = {
        {"cell 3 to cell 5 would wrap into the next row", 4, 5, {}, -1},
        {"cell 2 to cell 0 over cell 1", 3, 0, {}, 1},
        {"cell 0 to cell 2 over cell 1", 1, 2, {}, 1},
        {"cell 12 up to cell 2 over cell 7", 13, 2, {}, 7},
        {"cell 2 down to cell 12 over cell 7", 3, 12, {}, 7},
        {"cell 5 to cell 3 would wrap back", 6, 3, {}, -1},
        {"a jump over an empty cell", 3, 0, {1}, -1},
        {"no jump of one cell", 3, 1, {}, -1},
        {"no diagonal jump", 1, 12, {}, -1},
    };
    for (const JumpCase& c : cases) {
        // The target holds a card as well in these cases, so an accepted jump shows that the
        // function judges the shape and the jumped cell, not whether the target is free.
        fillBoard(25, c.empty);
        // No case expects 99, so the second check fails unless the function writes its result,
        // even when it refuses the jump and has to report -1.
        int jumped = 99;
        EXPECT_EQ(fnFindJumpedCellGrid(c.source, c.target, jumped), c.jumped >= 0) << c.why;
        EXPECT_EQ(jumped, c.jumped) << c.why;
    }
    // The jump from cell 2 to cell 0 was accepted with five columns, and the board is still the
    // full one of the last case, so the width of 0 alone accounts for the refusal.
    gGameRules.Set(Rule::BoardGridWidth, 0);
    int jumped = 0;
    EXPECT_FALSE(fnFindJumpedCellGrid(3, 0, jumped)) << "a board without width has no jumps";
}

TEST_F(BoardCellsTest, JumpsOnTheDiamondAndTheCross)
{
    // The jumped cell cannot be worked out here as the midpoint of the two numbers: 0 to 5 passes
    // over 2, and 12 to 7 over 10. Source 14 means cell 13, one past the last of the 13 cells.
    const std::vector<JumpCase> diamond = {
        {"cell 0 to cell 5 over cell 2", 1, 5, {}, 2},
        {"cell 0 to cell 12 is no jump", 1, 12, {}, -1},
        {"cell 1 to cell 3 over cell 2 in one row", 2, 3, {}, 2},
        {"cell 12 to cell 7 over cell 10", 13, 7, {}, 10},
        {"cell 5 to cell 7 over cell 6", 6, 7, {}, 6},
        {"rows one apart", 1, 2, {}, -1},
        {"cell 1 to cell 8 has no table row", 2, 8, {}, -1},
        {"onto itself", 3, 2, {}, -1},
        {"the jumped cell is empty", 1, 5, {2}, -1},
        {"off the board", 14, 12, {}, -1},
    };
    for (const JumpCase& c : diamond) {
        fillBoard(13, c.empty);
        int jumped = 99;
        EXPECT_EQ(fnFindJumpedCellDiamond(c.source, c.target, jumped), c.jumped >= 0) << c.why;
        EXPECT_EQ(jumped, c.jumped) << c.why;
    }
    // The expected jumps fit rows of 3, 3, 7, 7, 7, 3 and 3 cells, the short rows lying over
    // columns 2 to 4. Cells 4, 9 and 16 are then column 3 of rows 1, 2 and 3. The distance of a
    // vertical jump varies with the rows it crosses: 12 from cell 4 to 16, but 8 from cell 0 to 8.
    const std::vector<JumpCase> cross = {
        {"cell 4 down to cell 16 over cell 9", 5, 16, {}, 9},
        {"cell 15 down to cell 27 over cell 22", 16, 27, {}, 22},
        {"cell 27 up to cell 15 over cell 22", 28, 15, {}, 22},
        {"cell 6 to cell 8 over cell 7", 7, 8, {}, 7},
        {"cell 0 to cell 2 over cell 1", 1, 2, {}, 1},
        {"cell 0 down to cell 8 over cell 3", 1, 8, {}, 3},
        {"cell 13 to cell 27 is no jump", 14, 27, {}, -1},
        {"cell 12 to cell 14 would wrap", 13, 14, {}, -1},
        {"cell 2 to cell 4 lies in two rows", 3, 4, {}, -1},
        {"the jumped cell is empty", 5, 16, {9}, -1},
    };
    for (const JumpCase& c : cross) {
        fillBoard(33, c.empty);
        int jumped = 99;
        EXPECT_EQ(fnFindJumpedCellCross(c.source, c.target, jumped), c.jumped >= 0) << c.why;
        EXPECT_EQ(jumped, c.jumped) << c.why;
    }
}

// Two cells and whether the test holds for them.
struct PairCase {
    // Key into the map of functions in the test. A name the map lacks makes at() throw, so a
    // misspelt one fails the test instead of being skipped.
    std::string_view test;
    // In the foundation and tableau test this is the foundation and b the tableau cell, so the two
    // count different piles. The twelve-cell diamond is also asked with negative numbers here.
    int a;
    int b;
    bool expected;
};

TEST_F(BoardCellsTest, CellsThatTouchOrShareALine)
{
    // The lambdas fix the column count for functions that take it as a third argument, so that
    // every entry fits one signature.
    const std::map<std::string_view, std::function<bool(int, int)>> tests = {
        {"five-column neighbours", fnNeighboursInFiveColumnGrid},
        {"orthogonal on five columns", [](int a, int b) { return fnOrthogonalNeighbours(a, b, 5); }},
        {"row or column of five", [](int a, int b) { return fnSameRowOrColumn(a, b, 5); }},
        {"row or column of no width", [](int a, int b) { return fnSameRowOrColumn(a, b, 0); }},
        {"21-cell board", fnSameLineOnCrossBoard},
        {"foundation and tableau cell", fnSameRowOrColumnOnBoard},
        {"tableau cells of the 28", fnSameLineOnBoard28},
        {"foundations", fnFoundationsInOneLine},
        {"twelve-cell diamond", fnAreNeighbourCells12},
    };
    // On five columns, cells 4 and 8 touch diagonally, while 4 and 5 are merely next in number.
    // The 21-cell pairs fit rows of 3, 5, 5, 5 and 3, where cells 3 and 13 both start a row of
    // five. A cell paired with itself gives false for five-column neighbours, the row or column of
    // five and the 21 cells, but true for the 28 cells and the foundations.
    const std::vector<PairCase> cases = {
        {"five-column neighbours", 4, 5, false},
        {"five-column neighbours", 4, 8, true},
        {"five-column neighbours", 0, 6, true},
        {"five-column neighbours", 3, 3, false},
        {"orthogonal on five columns", 4, 5, false},
        {"orthogonal on five columns", 3, 4, true},
        {"orthogonal on five columns", 3, 8, true},
        {"orthogonal on five columns", 3, 9, false},
        {"row or column of five", 0, 4, true},
        {"row or column of five", 0, 20, true},
        {"row or column of five", 0, 6, false},
        {"row or column of five", 2, 2, false},
        {"row or column of no width", 0, 1, false},
        {"21-cell board", 3, 13, true},
        {"21-cell board", 0, 18, true},
        {"21-cell board", 3, 7, true},
        {"21-cell board", 2, 20, true},
        {"21-cell board", 0, 3, false},
        {"21-cell board", 5, 5, false},
        {"foundation and tableau cell", 0, 3, true},
        {"foundation and tableau cell", 0, 4, false},
        {"foundation and tableau cell", 0, 19, true},
        {"foundation and tableau cell", 7, 2, true},
        {"foundation and tableau cell", 7, 13, true},
        {"foundation and tableau cell", 7, 12, false},
        {"tableau cells of the 28", 2, 13, true},
        {"tableau cells of the 28", 19, 20, true},
        {"tableau cells of the 28", 2, 12, false},
        {"tableau cells of the 28", 27, 27, true},
        {"tableau cells of the 28", 28, 0, false},
        {"foundations", 0, 7, true},
        {"foundations", 0, 3, true},
        {"foundations", 0, 4, false},
        {"foundations", 1, 6, true},
        {"foundations", 2, 2, true},
        {"twelve-cell diamond", 5, 6, false},
        {"twelve-cell diamond", 0, 1, true},
        {"twelve-cell diamond", 11, 8, true},
        {"twelve-cell diamond", 4, 1, true},
        {"twelve-cell diamond", 4, 2, false},
        {"twelve-cell diamond", 7, 10, true},
        {"twelve-cell diamond", -3, 2, true},
        {"twelve-cell diamond", -3, 0, false},
        {"twelve-cell diamond", -20, 9, true},
        {"twelve-cell diamond", -21, 9, false},
        {"twelve-cell diamond", 12, 0, false},
    };
    for (const PairCase& c : cases)
        EXPECT_EQ(tests.at(c.test)(c.a, c.b), c.expected) << c.test << " " << c.a << ", " << c.b;

    // Touching and sharing a line do not depend on the order of the two cells.
    for (const std::string_view name : {"five-column neighbours", "21-cell board", "tableau cells of the 28",
             "foundations", "twelve-cell diamond"}) {
        // Thirty goes past the end of the 12, 21 and 28-cell boards, so the answer must also be
        // symmetric when one number or both are off the board.
        for (int a = 0; a < 30; ++a) {
            for (int b = 0; b < 30; ++b)
                EXPECT_EQ(tests.at(name)(a, b), tests.at(name)(b, a)) << name << " " << a << ", " << b;
        }
    }
}

// A board test asked of a card or cell on a table.
struct FreeCase {
    std::string_view why;
    std::string_view table;
    // Its meaning depends on the function: a card code on the row boards, a negated pile number
    // where -1 asks about pile 1, or a cell number on the block and the forty-cell board.
    int argument;
    bool expected;
};

void runFreeCases(const std::function<bool(int)>& test, const std::vector<FreeCase>& cases)
{
    for (const FreeCase& c : cases) {
        std::string error;
        // A table that does not load ends this function and drops its remaining cases, but the
        // calling test goes on to its next list. The cases count on each load replacing the table
        // before it.
        ASSERT_TRUE(fnLoadTableDump(c.table, &error)) << error;
        EXPECT_EQ(test(c.argument), c.expected) << c.why;
    }
}

// With rows of twelve, pile 1 has piles 13 and 25 below it, and pile 13 has just 25. With rows of
// eight, the pile below pile 1 is pile 9.
TEST_F(BoardCellsTest, FreeCardsOnTheRowBoards)
{
    // Three rows of twelve: the first card of "AH" is code 1.
    runFreeCases(fnIsCardFreeInThreeRows,
        {
            {"row 1 with both piles below empty", "Fila1: AH", 1, true},
            {"row 1 with row 3 below holding a card", "Fila1: AH\nFila25: 2H", 1, false},
            {"row 1 with row 2 below holding a card", "Fila1: AH\nFila13: 2H", 1, false},
            {"row 2 with row 3 below empty", "Fila13: AH\nFila1: 2H", 1, true},
            {"row 2 with row 3 below holding a card", "Fila13: AH\nFila25: 2H", 1, false},
            {"row 3", "Fila25: AH", 1, true},
            {"a pile beyond the rows", "Fila37: AH", 1, true},
            {"a card on no tableau pile", "Dest1: AH\nFila13: 2H", 1, true},
            {"pile 1 asked by number", "Fila25: 2H", -1, false},
            {"pile 2 asked by number", "Fila25: 2H", -2, true},
        });
    // Rows of eight.
    runFreeCases(fnIsNextRowPileEmpty,
        {
            {"the pile below is empty", "Fila1: AH", 1, true},
            {"the pile below holds a card", "Fila1: AH\nFila9: 2H", 1, false},
            {"the last row", "Fila25: AH", 1, true},
            {"off the tableau", "Mazzo_Vis: AH", 1, true},
        });
    // The double block, by cell number.
    runFreeCases(fnBuildRule175Ok,
        {
            {"a left outer end", "Fila1: AH", 1, true},
            {"cell 3 with cell 1 empty but cell 2 not", "Fila2: AH", 3, false},
            {"cell 3 with cells 1 and 2 empty", "Fila4: AH", 3, true},
            {"a right outer end", "Fila19: AH", 20, true},
            {"cell 18 with 19 and 20 empty", "Fila17: AH", 18, true},
            {"cell 18 with 20 holding a card", "Fila20: AH", 18, false},
            {"cell 0 is off the block", "", 0, false},
            {"cell 33 is off the block", "", 33, false},
        });
    // The same block opened from the inner ends, 4 on the left and 17 on the right. Cell 1, free
    // under the test before, now waits for cells 2, 3 and 4. Pile 24 does not hold cell 28, whose
    // row is 25 to 28.
    runFreeCases(fnBuildRule160Ok,
        {
            {"a left inner end", "Fila3: AH", 4, true},
            {"cell 1 with 2, 3 and 4 empty", "", 1, true},
            {"cell 1 with 4 holding a card", "Fila4: AH", 1, false},
            {"a right inner end", "Fila18: AH", 17, true},
            {"cell 20 with 17 holding a card", "Fila17: AH", 20, false},
            {"cell 28 in the next right row", "Fila24: AH", 28, true},
        });
    // The forty-cell board and its end rows.
    runFreeCases(fnIsEdgeCellFree,
        {
            {"cell 10 is a row end", "Fila10: AH\nFila12: 2H", 10, true},
            {"cell 11 between two cards", "Fila11: AH\nFila12: 2H\nFila13: 3H", 11, false},
            {"cell 11 with the cell before it empty", "Fila12: 2H\nFila13: 3H", 11, true},
            {"cell 11 with the cell after it empty", "Fila11: AH\nFila12: 2H", 11, true},
            {"a cell off the board", "", -99, true},
        });
    // Cells count from 0 here, so cell 1 is pile 2, between piles 1 and 3. Cell 11 with both
    // neighbours filled was refused by the test before but is free here, because its row is
    // neither the first nor the last.
    runFreeCases(fnIsEdgeCellFreeTopRows,
        {
            {"cell 1 between two cards", "Fila1: AH\nFila2: 2H\nFila3: 3H", 1, false},
            {"cell 31 with cell 32 empty", "Fila31: AH\nFila32: 2H", 31, true},
            {"a middle row is never hemmed in", "Fila11: AH\nFila12: 2H\nFila13: 3H", 11, true},
        });
}

TEST_F(BoardCellsTest, GapRuleOfTheSevenColumns)
{
    // The rule looks at the whole table, so the lambda drops the argument and the zeros below mean
    // nothing. An empty pile counts as a gap when the pile seven further on is filled: pile 2 over
    // pile 9, pile 8 over pile 15. Pile 1 alone passes, yet fails as soon as stock or waste holds
    // a card.
    runFreeCases([](int) { return fnBuildRule203Ok(); },
        {
            {"stock in play and a gap", "Mazzo: AS\nFila1: AH", 0, false},
            {"waste in play and a gap", "Mazzo_Vis: AS\nFila1: AH", 0, false},
            {"an empty first-row pile over a filled second row", "Fila9: AH", 0, false},
            {"gaps only below the filled rows", "Fila1: AH", 0, true},
            {"an empty second-row pile over a filled third row", "Fila1: AH\nFila15: 2H", 0, false},
            {"an empty third-row pile over a filled last row",
                "Fila1: AH\nFila2: 2H\nFila3: 3H\nFila4: 4H\nFila5: "
                "5H\nFila6: 6H\nFila7: 7H\nFila22: 8H",
                0, false},
        });
}

TEST_F(BoardCellsTest, ColumnsOfTheEightColumnBoard)
{
    // Target pile 16 (third row, column 0), the card above it on pile 8.
    struct Case {
        std::string_view why;
        std::string_view table;
        std::string_view moving;
        bool continues;
    };
    // The two cards above the target set the direction: 4 then 5 rises, so 6 continues and 4 does
    // not. Two equal ranks count as falling, so 5 and 5 are followed by 4. After 2 and ace the
    // column falls, and it does not wrap round to the king.
    const std::vector<Case> cases = {
        {"a rising column goes up", "Fila1: 4H\nFila9: 5H", "6S", true},
        {"a rising column does not fall", "Fila1: 4H\nFila9: 5H", "4S", false},
        {"a falling column goes down", "Fila1: 6H\nFila9: 5H", "4S", true},
        {"equal ranks only fall", "Fila1: 5C\nFila9: 5H", "4S", true},
        {"equal ranks never rise", "Fila1: 5C\nFila9: 5H", "6S", false},
        {"no King after an Ace", "Fila1: 2C\nFila9: AH", "KS", false},
    };
    for (const Case& c : cases) {
        load(c.table);
        // Starts as the opposite of the expected answer, so the check fails if the function leaves
        // it untouched. The return value is true in all these cases, even where the card does not
        // continue the column.
        bool continues = !c.continues;
        EXPECT_TRUE(fnBuildRule209Ok(16, card(c.moving), continues)) << c.why;
        EXPECT_EQ(continues, c.continues) << c.why;
    }
    // Starts as true so that the false checked below must come from the function. Pile 7 is the
    // last of the first row and has no cards above it to give a direction.
    bool continues = true;
    EXPECT_FALSE(fnBuildRule209Ok(7, card("6S"), continues));
    EXPECT_FALSE(continues) << "the first row continues no column";
}

TEST_F(BoardCellsTest, SnakeRowColumns)
{
    // Sixteen cards, the hearts and the first three diamonds, then a gap and the 4 of diamonds.
    load("Fila1: AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH AD 2D 3D .. 4D");
    // Columns run 1 to 8 and then back 8 to 1, so the ninth card is in column 8 again and the
    // sixteenth in column 1. The 4 of diamonds gives column 1 as the seventeenth card, the gap not
    // being counted. A card missing from the pile gives -1.
    const std::vector<std::pair<std::string_view, int>> cases
        = {{"AH", 1}, {"8H", 8}, {"9H", 8}, {"TH", 7}, {"3D", 1}, {"4D", 1}, {"5D", -1}};
    for (const auto& [token, column] : cases)
        EXPECT_EQ(fnBuildRule182Ok(card(token)), column) << token;
}

} // namespace
