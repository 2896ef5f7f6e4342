/*
 * Checks build-rule codes whose answer depends on where a pile lies on a board as well as on the
 * cards. Most tests hand a list of cases to run(), which restores the parameters, loads the table,
 * puts the code on the target pile and asks for the drop. The five by five board is tested by its
 * own loop, because its rule also reads the undo history, which a case table cannot describe.
 * Piles, parameters and undo lists are global, so each case has to lay out all that it relies on.
 */
#include "build_code_cases.h"

#include "model/undo_snapshots.h"
#include "rules/cell_rule_tests.h"

#include <vector>

namespace {

// Boards and grids: a table of 26 tableau piles in play. Pile n of a dump is "Fila" n + 1.
class CellCodesTest : public BuildCodesTest {
protected:
    void SetUp() override
    {
        BuildCodesTest::SetUp();
        // Piles 0 to 25 are what the framed grid needs, the largest board here. Since run() copies
        // the parameters before its first case, this count belongs to the baseline that every case
        // starts from.
        gGameRules.Set(Rule::TableauCount, 26);
    }
};

TEST_F(CellCodesTest, CellsTakenOnceAndMovesBetweenNeighbours)
{
    // Parameter 30 gives the number of columns for codes 70 and 71, and with 0 columns code 70
    // refuses the drop. On four columns pile 4 starts the second row, so its neighbours are 0, 5
    // and 8, and pile 3 is merely next in number. Code 71 needs a card on the cell in between: 2
    // to 0 passes over 1, and 12 to 2 over 7. The cases of code 116 set no width, and there a
    // filled cell still takes a card one rank away, king and ace included.
    const std::vector<CodeCase> cases = {
        {67, "an empty cell takes the waste card", "Mazzo_Vis: 5C", "-", "5C", 0, kTableau, true},
        {67, "but no tableau card", "Fila2: 5C", "-", "5C", 0, kTableau, false},
        {67, "a filled cell takes nothing", "Fila1: 9H\nMazzo_Vis: 5C", "9H", "5C", 0, kTableau, false},
        {69, "an empty cell takes a tableau card", "Fila2: 5C", "-", "5C", 0, kTableau, true},
        {69, "a filled cell takes nothing", "Fila1: 6D\nFila2: 5C", "6D", "5C", 0, kTableau, false},
        // A grid of four columns; pile 4 starts the second row, pile 7 ends it.
        {70, "from the right in the first column", "Fila6: 5C", "-", "5C", 4, kTableau, true, {{30, 4}}},
        {70, "not from the end of the row above", "Fila4: 5C", "-", "5C", 4, kTableau, false, {{30, 4}}},
        {70, "from above", "Fila1: 5C", "-", "5C", 4, kTableau, true, {{30, 4}}},
        {70, "from below", "Fila9: 5C", "-", "5C", 4, kTableau, true, {{30, 4}}},
        {70, "not diagonally", "Fila2: 5C", "-", "5C", 4, kTableau, false, {{30, 4}}},
        {70, "from the left in the last column", "Fila7: 5C", "-", "5C", 7, kTableau, true, {{30, 4}}},
        {70, "not from the start of the next row", "Fila9: 5C", "-", "5C", 7, kTableau, false, {{30, 4}}},
        {70, "the cell must be empty", "Fila5: 9H\nFila6: 5C", "9H", "5C", 4, kTableau, false, {{30, 4}}},
        {70, "the waste card is no neighbour", "Mazzo_Vis: 5C", "-", "5C", 4, kTableau, false, {{30, 4}}},
        {70, "a grid without columns", "Fila6: 5C", "-", "5C", 4, kTableau, false, {{30, 0}}},
        // A grid of five columns.
        {71, "cell 2 to cell 0 over cell 1", "Fila3: 5C\nFila2: 9H", "-", "5C", 0, kTableau, true, {{30, 5}}},
        {71, "not over an empty cell", "Fila3: 5C", "-", "5C", 0, kTableau, false, {{30, 5}}},
        {71, "not across the end of a row", "Fila4: 5C\nFila5: 9H", "-", "5C", 5, kTableau, false, {{30, 5}}},
        {71, "cell 12 to cell 2 over cell 7", "Fila13: 5C\nFila8: 9H", "-", "5C", 2, kTableau, true,
            {{30, 5}}},
        {71, "two rows down", "Fila3: 5C\nFila8: 9H", "-", "5C", 12, kTableau, true, {{30, 5}}},
        {71, "three cells is no jump", "Fila4: 5C\nFila2: 9H\nFila3: 9D", "-", "5C", 0, kTableau, false,
            {{30, 5}}},
        {71, "the target must be empty", "Fila3: 5C\nFila2: 9H\nFila1: 4D", "4D", "5C", 0, kTableau, false,
            {{30, 5}}},
        // Three neighbouring cells of a grid of three columns.
        {116, "an empty cell beside it", "Fila2: 5C", "-", "5C", 0, kTableau, true},
        {116, "an empty cell below it", "Fila4: 5C", "-", "5C", 0, kTableau, true},
        {116, "not from the end of the row above", "Fila3: 5C", "-", "5C", 3, kTableau, false},
        {116, "a rank either way in any suit", "Fila1: 6H\nFila2: 5C", "6H", "5C", 0, kTableau, true},
        {116, "a king on an ace", "Fila1: AH\nFila2: KC", "AH", "KC", 0, kTableau, true},
        {116, "not two ranks", "Fila1: 7H\nFila2: 5C", "7H", "5C", 0, kTableau, false},
        {116, "not from off the board", "Mazzo_Vis: 5C", "-", "5C", 0, kTableau, false},
    };
    run(cases);
}

// The 5 x 5 board filled next to the card placed last. `before` is the table of the newest undo step
// (none when empty), `now` the table as it stands.
TEST_F(CellCodesTest, FiveByFiveBoardGrowsFromTheLastCell)
{
    // Builds the newest undo step out of a real table: the earlier table is loaded, copied pile by
    // pile into the undo list, and then replaced by the current one. The order matters, because
    // the copy reads the live piles. With an empty earlier table the undo list stays empty.
    const auto setBoard = [](std::string_view before, std::string_view now) {
        gUndoFilaPiles.clear();
        if (!before.empty()) {
            load(before);
            // Adds one entry for each pile, empty ones included, so that the position in the undo
            // list matches the pile number.
            for (int pile = 0; pile < kTableauPileCount; ++pile)
                gUndoFilaPiles.append(fnSnapshotLine(gFilaPiles.line(pile)));
        }
        load(now);
    };
    struct Case {
        std::string_view why;
        std::string_view before;
        std::string_view now;
        std::vector<int> open;
        // A sample of the refused cells, not all of them; it mixes filled cells, empty cells out
        // of reach and a number off the board.
        std::vector<int> closed;
    };
    // The cell placed last is the one filled now but empty in the undo step. After cell 12 that
    // leaves 7, 11, 13 and 17, while the diagonals 6 and 8 stay closed. Cell 9 ends its row, so 10
    // is no neighbour although it is the next number. Cell 0 with 1 and 5 filled has no empty
    // neighbour, so any empty cell opens up. Pile 25 is in play but lies outside the 25 cells.
    const std::vector<Case> cases = {
        {"an empty board takes any cell", "", "", {0, 12, 24}, {25}},
        {"after cell 12, only its empty neighbours", "Fila1: AC", "Fila1: AC\nFila13: 5H", {7, 11, 13, 17},
            {0, 6, 8, 12, 22}},
        {"a filled neighbour is left out", "Fila1: AC\nFila12: 2C", "Fila1: AC\nFila12: 2C\nFila13: 5H",
            {7, 13, 17}, {11, 3}},
        {"a cell at the right edge does not reach the next row", "Fila1: AC", "Fila1: AC\nFila10: 5H",
            {4, 8, 14}, {10, 5}},
        {"a hemmed-in cell lets any empty cell be taken", "Fila2: AC\nFila6: 2C",
            "Fila1: 5H\nFila2: AC\nFila6: 2C", {24, 12}, {0, 1}},
        {"a board without undo history takes any empty cell", "", "Fila13: 5H", {0, 24}, {12}},
    };
    for (const Case& c : cases) {
        setBoard(c.before, c.now);
        // Set anew for each case, so that the check at the end of the loop body covers just the
        // questions asked in between.
        gMainGame->GameValue1 = 7;
        for (const int cell : c.open) {
            EXPECT_TRUE(fnBuildRule113Ok(cell)) << c.why << ": cell " << cell;
            // Asks the same cell again through the drop test, which has to find the rule by the
            // code on that pile. The 9 of spades is on none of the tables, so the answer rests on
            // the cell alone.
            gGameRules.Set(Rule::TableauBuildCode + cell, 113);
            EXPECT_TRUE(tableauTakes("-", "9S", cell)) << c.why << ": cell " << cell;
        }
        for (const int cell : c.closed)
            EXPECT_FALSE(fnBuildRule113Ok(cell)) << c.why << ": cell " << cell;
        // Asking changes nothing of the game object.
        EXPECT_EQ(gMainGame->GameValue1, 7) << c.why;
    }
    // The undo list is global and outlives the test, so it is emptied whichever case came last.
    gUndoFilaPiles.clear();
}

// The 3 x 4 grid (piles 14-25) framed by border piles 0-13. Grid position 0 is pile 14 ("Fila15"),
// faced by border piles 0 and 10 (its column) and 4 and 13 (its row).
TEST_F(CellCodesTest, FramedGridFoundationsAndBorders)
{
    // All four border piles facing grid position 0 hold a card, so the ace there cannot leave.
    constexpr std::string_view hemmed = "Fila1: 9C\nFila11: 9D\nFila5: 9S\nFila14: 9H\nFila15: AH";
    // The same table without border pile 10. One open end, here of the column, is enough to free
    // the ace.
    constexpr std::string_view columnOpen = "Fila1: 9C\nFila5: 9S\nFila14: 9H\nFila15: AH";
    // Grid rows are four piles long, so border pile 0 faces piles 14, 18 and 22, and border pile 4
    // faces 14 to 17. That is why pile 18 may go to border 0 and pile 15 may not. Under code 138 a
    // foundation climbs to the king, takes the second king and then descends. Under code 139 the
    // first two cards of a border pile fix its direction: king then ace counts as rising and goes
    // on with 2, ace then king as falling and goes on with the queen.
    const std::vector<CodeCase> cases = {
        {138, "a border card at any time", "Fila1: AH", "-", "AH", 0, kFoundation, true},
        {138, "a hemmed-in grid card", hemmed, "-", "AH", 0, kFoundation, false},
        {138, "a grid card whose column is open", columnOpen, "-", "AH", 0, kFoundation, true},
        {138, "not the waste card", "Mazzo_Vis: AH", "-", "AH", 0, kFoundation, false},
        {138, "an ace of a suit the row has", "Dest1: AH\nFila1: AH", "-", "AH'", 1, kFoundation, false},
        {138, "up in the suit", "Dest1: AH 2H\nFila1: 3H", "2H", "3H", 0, kFoundation, true},
        {138, "not in another suit", "Dest1: AH 2H\nFila1: 3S", "2H", "3S", 0, kFoundation, false},
        {138, "a king on the full sequence", "Dest1: AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH\nFila1: KH", "KH",
            "KH'", 0, kFoundation, true},
        {138, "then down", "Dest1: AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH KH\nFila1: QH", "KH'", "QH'", 0,
            kFoundation, true},
        {138, "not up past the king", "Dest1: AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH KH\nFila1: AH", "KH'",
            "AH'", 0, kFoundation, false},
        {139, "an empty border takes a grid card of its column", "Fila19: 5C", "-", "5C", 0, kTableau, true},
        {139, "not one of another column", "Fila16: 5C", "-", "5C", 0, kTableau, false},
        {139, "a row border takes a card of its row", "Fila18: 5C", "-", "5C", 4, kTableau, true},
        {139, "an empty border takes no border card", "Fila2: 5C", "-", "5C", 0, kTableau, false},
        {139, "grid piles take nothing", "Fila19: 5C", "-", "5C", 14, kTableau, false},
        {139, "one card: up in the suit", "Fila1: 5H\nFila2: 6H", "5H", "6H", 0, kTableau, true},
        {139, "one card: down in the suit", "Fila1: 5H\nFila2: 4H", "5H", "4H", 0, kTableau, true},
        {139, "not in another suit", "Fila1: 5H\nFila2: 4S", "5H", "4S", 0, kTableau, false},
        {139, "a rising pile goes on up", "Fila1: 5H 6H\nFila2: 7H", "6H", "7H", 0, kTableau, true},
        {139, "and not down", "Fila1: 5H 6H\nFila2: 5H", "6H", "5H'", 0, kTableau, false},
        {139, "king then ace rises", "Fila1: KH AH\nFila2: 2H", "AH", "2H", 0, kTableau, true},
        {139, "ace then king falls", "Fila1: AH KH\nFila2: QH", "KH", "QH", 0, kTableau, true},
        {139, "no wrap", "Fila1: 3H 2H AH\nFila2: KH", "AH", "KH", 0, kTableau, false},
        {139, "a hemmed-in grid card", "Fila1: 9C\nFila2: 5H\nFila11: 9D\nFila5: 9S\nFila14: 9H\nFila15: 6H",
            "5H", "6H", 1, kTableau, false},
        {139, "not the waste card", "Fila1: 5H\nMazzo_Vis: 6H", "5H", "6H", 0, kTableau, false},
    };
    run(cases);
}

// The addition pyramid (piles 0-14) and the columns of four.
TEST_F(CellCodesTest, PyramidSumsAndColumnsOfFour)
{
    // Code 274 adds the ranks of the two parents and takes 13 off a larger sum: 8 + 9 = 17 asks
    // for a 4, and 7 + 7 = 14 for an ace. Pile 5 has parents 0 and 1, pile 14 has 12 and 13. For
    // code 275, pile 6 takes its suit from pile 2, four back, where the 9 of hearts lies; the
    // refused ace of hearts differs only in pile 5 being empty. The parameter set in these cases
    // is 139 plus the pile number, so 145 belongs to pile 6.
    const std::vector<CodeCase> cases = {
        {274, "4 + 6 is 10", "Fila1: 4C\nFila2: 6D\nMazzo_Vis: TH", "-", "TH", 5, kTableau, true},
        {274, "8 + 9 is 17, less 13", "Fila1: 8C\nFila2: 9D\nMazzo_Vis: 4H", "-", "4H", 5, kTableau, true},
        {274, "7 + 7 is 14: an ace", "Fila1: 7C\nFila2: 7D\nMazzo_Vis: AH", "-", "AH", 5, kTableau, true},
        {274, "7 + 7 is no king", "Fila1: 7C\nFila2: 7D\nMazzo_Vis: KH", "-", "KH", 5, kTableau, false},
        {274, "a tableau card never fits", "Fila1: 4C\nFila2: 6D\nFila16: TH", "-", "TH", 5, kTableau, false},
        {274, "both parents must hold cards", "Fila1: 4C\nMazzo_Vis: 4H", "-", "4H", 5, kTableau, false},
        {274, "the top pile's parents", "Fila13: 2C\nFila14: 3D\nMazzo_Vis: 5H", "-", "5H", 14, kTableau,
            true},
        {274, "the top row has no parents", "Mazzo_Vis: 5H", "-", "5H", 4, kTableau, false},
        {274, "a filled pile takes nothing", "Fila1: 4C\nFila2: 6D\nFila6: TS\nMazzo_Vis: TH", "TS", "TH", 5,
            kTableau, false},
        {275, "the ace of the suit above", "Fila1: 2C\nFila2: 3C\nFila3: 9H\nFila4: 4C\nFila5: 5C\nFila6: 6C",
            "-", "AH", 6, kTableau, true, {{145, 1}}},
        {275, "not another suit", "Fila1: 2C\nFila2: 3C\nFila3: 9H\nFila4: 4C\nFila5: 5C\nFila6: 6C", "-",
            "AS", 6, kTableau, false, {{145, 1}}},
        {275, "only once the previous row is filled", "Fila1: 2C\nFila2: 3C\nFila3: 9H\nFila4: 4C\nFila5: 5C",
            "-", "AH", 6, kTableau, false, {{145, 1}}},
        {275, "the first row needs no suit", "", "-", "AS", 0, kTableau, true, {{139, 1}}},
        {275, "the next rank of the single card", "Fila1: 5H", "5H", "6H", 0, kTableau, true},
        {275, "not two ranks on", "Fila1: 5H", "5H", "7H", 0, kTableau, false},
        {275, "not in another suit", "Fila1: 5H", "5H", "6S", 0, kTableau, false},
        {275, "a pile of two takes nothing", "Fila1: 5H 6H", "6H", "7H", 0, kTableau, false},
    };
    run(cases);
}

} // namespace
