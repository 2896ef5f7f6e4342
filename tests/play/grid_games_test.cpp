#include "play/special/addition_triangle.h"
#include "play/rows/grid_refills.h"
#include "play/rows/grid_runs.h"

#include "foundation/card_codes.h"
#include "model/cards_table.h"
#include "model/game_ids.h"
#include "model/pile_reading.h"
#include "play/moves/move_executor.h"
#include "play_fixture.h"

#include <vector>

namespace {

using GridGames = PlayFixture;

std::string pile(const TPileList& list, int index)
{
    return fnDumpPile(list.line(index));
}

std::string tableau(int number)
{
    return pile(gFilaPiles, number - 1);
}

std::string discards()
{
    return pile(gMazzoPiles, kThirdStockLine);
}

// The 5 x 5 square of the runs-of-five game, its rows given top to bottom as dumps of five cards ("..." for
// an empty place), with whatever more the table holds.
std::string square(const std::vector<std::string>& rows, const std::string& more = {})
{
    std::string text;
    int place = 1;
    for (const std::string& row : rows) {
        for (std::size_t at = 0; at < row.size(); at += 3, ++place) {
            const std::string card = row.substr(at, 2);
            if (card != "..")
                text += "Fila" + std::to_string(place) + ": " + card + "\n";
        }
    }
    return text + more;
}
TEST(GridRuns, RanksClimbOrFallByOneWithTheKingNextToTheAce)
{
    struct Case {
        std::vector<int> Ranks;
        bool Run;
    };
    const Case cases[] = {
        {{3, 4, 5, 6}, true},
        {{6, 5, 4, 3}, true},
        {{13, 1, 2, 3}, true}, // climbing over the king
        {{11, 12, 13, 1}, true},
        {{2, 1, 13, 12}, true}, // falling over the ace
        {{4, 3, 2, 1, 13}, true},
        {{10, 11, 12, 13, 1}, true},
        {{3, 4, 6, 5}, false},
        {{3, 4, 5, 4}, false}, // up, then down
        {{7, 7, 7, 7}, false},
        {{1, 13, 1, 13}, false},
    };
    for (const Case& c : cases) {
        std::vector<int> codes;
        // Mixed suits: the run is by rank alone.
        for (std::size_t k = 0; k < c.Ranks.size(); ++k)
            codes.push_back(c.Ranks[k] + 13 * static_cast<int>(k % 4));
        EXPECT_EQ(fnIsRankRun(codes), c.Run) << ::testing::PrintToString(c.Ranks);
    }
    const std::vector<int> withGap {3, 4, 0, 6};
    EXPECT_FALSE(fnIsRankRun(withGap));
    const std::vector<int> withEmpty {3, -1, 5, 6};
    EXPECT_FALSE(fnIsRankRun(withEmpty));
}

// The rows are looked at before the columns and from the top; one run goes per call, and a place left
// empty inside a line keeps it from counting.
TEST_F(GridGames, TheFirstRunOfFiveInReadingOrderGoesAlone)
{
    deal(GameId::GridRunsOfFive);
    table(square({"2C 9D .. 4C KH", "3H 4S 5D 6C 7H", "8C 9C TC JC QC", "QD KD AD 2D 3D", "2H 5H .. 8H JH"}));
    EXPECT_TRUE(fnRemoveGridRunOf5());
    EXPECT_EQ(discards(), "3H 4S 5D 6C 7H");
    for (int place = 6; place <= 10; ++place)
        EXPECT_EQ(tableau(place), "") << place;
    EXPECT_EQ(tableau(11), "8C") << "the third row waits for the next call";
    EXPECT_EQ(pile(gDestPiles, 0), "") << "the selection is emptied again";

    EXPECT_TRUE(fnRemoveGridRunOf5());
    EXPECT_EQ(discards(), "3H 4S 5D 6C 7H 8C 9C TC JC QC");
    EXPECT_TRUE(fnRemoveGridRunOf5()) << "queen to three over the king and the ace";
    EXPECT_FALSE(fnRemoveGridRunOf5()) << "the first row has an empty place";
    EXPECT_EQ(tableau(1), "2C");

    // A column: the second one falls from the king to the nine.
    table(square({"AS KS .. .. ..", "2S QS .. .. ..", "4S JS .. .. ..", "5S TS .. .. ..", "6S 9S .. .. .."}));
    EXPECT_TRUE(fnRemoveGridRunOf5());
    EXPECT_EQ(discards(), "KS QS JS TS 9S");
    EXPECT_EQ(tableau(1), "AS");
}

// Two piles of one length whose ranks match place by place go, the lower-numbered first and top card
// first, and each is refilled from the waste, else from the stock; with neither, the pile stays empty.
TEST_F(GridGames, MatchingPilesAreDiscardedAndRefilled)
{
    deal(GameId::GridRunsOfFive);
    struct Case {
        const char* Table;
        const char* Discards;
        const char* First;
        const char* Third;
    };
    const Case cases[] = {
        {"Fila1: 3H 5S\nFila2: 7D\nFila3: 3C 5D\nMazzo_Vis: KH QH\nMazzo: 2C\n", "5S 3H 5D 3C", "QH", "KH"},
        {"Fila1: 3H 5S\nFila3: 3C 5D\nMazzo_Vis: QH\nMazzo: 2C 4C\n", "5S 3H 5D 3C", "QH", "4C"},
        {"Fila1: 3H 5S\nFila3: 3C 5D\n", "5S 3H 5D 3C", "", ""},
        {"Fila1: 3H 5S\nFila3: 3C 6D\nMazzo: 2C\n", "", "3H 5S", "3C 6D"}, // the second ranks differ
        {"Fila1: 3H\nFila3: 3C\nMazzo: 2C\n", "", "3H", "3C"}, // one card is not enough
        {"Fila1: 3H 5S 7S\nFila3: 3C 5D\nMazzo: 2C\n", "", "3H 5S 7S", "3C 5D"},
    };
    for (const Case& c : cases) {
        table(c.Table);
        fnDiscardMatchingTableauPiles();
        EXPECT_EQ(discards(), c.Discards) << c.Table;
        EXPECT_EQ(tableau(1), c.First) << c.Table;
        EXPECT_EQ(tableau(3), c.Third) << c.Table;
    }
}

// The 5 x 4 grid: an empty place pulls its column down by one and the top place takes the waste card.
TEST_F(GridGames, ColumnsCloseTheirGapsDownwardsAndTheTopIsRefilled)
{
    deal(GameId::GridRunsOfFive);
    table(square({"AH KS 3C 4C 5C", "2H .. 3D 4D 5D", "3H QS 3S 4S 5S", ".. JS 6H 7H 8H"},
        "Mazzo_Vis: 9C 8C\nMazzo: 7C\n"));
    fnCollapseGridColumns();
    EXPECT_EQ(tableau(16), "3H");
    EXPECT_EQ(tableau(11), "2H");
    EXPECT_EQ(tableau(6), "AH");
    EXPECT_EQ(tableau(1), "8C");
    EXPECT_EQ(tableau(7), "KS");
    EXPECT_EQ(tableau(2), "9C");
    EXPECT_EQ(pile(gMazzoPiles, kWasteLine), "");
    EXPECT_EQ(pile(gMazzoPiles, kStockLine), "7C");
}

// The triangle is cleared when its fifteen places are full even while the stock holds cards, and when a
// place is empty but nothing is left to fill it; the base row is dealt anew and the fifth base place takes
// the third reserve's bottom card when the fill left it empty.
TEST_F(GridGames, TheTriangleIsClearedWhenFullOrWhenNothingCanFillIt)
{
    deal(GameId::GridRunsOfFive);
    gGameRules.Set(Rule::GameId, GameId::AdditionTriangle);
    gGameRules.Set(Rule::FillRule, 31);
    gGameRules.Set(Rule::ReserveCount, 3);
    const std::string triangle = "Fila1: AH\nFila2: 2H\nFila3: 3H\nFila4: 4H\nFila5: 5H\nFila6: 3S\nFila7: 5S\n"
                                 "Fila8: 7S\nFila9: 9S\nFila10: 8D\nFila11: QD\nFila12: 3D\nFila13: 7C\n"
                                 "Fila14: 2C\nFila15: 9C\n";
    table(triangle + "Mazzo: 6D 5D 4D 3C 2D TS\n");
    fnClearFullTriangle();
    EXPECT_EQ(discards(), "9c 7c 2c 8d qd 3d 3s 5s 7s 9s ah 2h 3h 4h 5h") << "face down, from the apex";
    EXPECT_EQ(tableau(1), "TS");
    EXPECT_EQ(tableau(5), "5D");
    EXPECT_EQ(tableau(6), "");
    EXPECT_EQ(pile(gMazzoPiles, kStockLine), "6D");

    // One place empty: the waste or a reserve can still fill it.
    table("Fila1: AH\nFila2: 2H\nMazzo_Vis: 6D\n");
    fnClearFullTriangle();
    EXPECT_EQ(discards(), "");
    table("Fila1: AH\nFila2: 2H\nAppogg2: 6D\n");
    fnClearFullTriangle();
    EXPECT_EQ(discards(), "");

    // Nothing left to fill the places with: the triangle goes all the same.
    table("Fila1: AH\nFila2: 2H\nAppogg4: 6D\n");
    fnClearFullTriangle();
    EXPECT_EQ(discards(), "ah 2h");

    // The fill finds no card: the fifth base place takes the bottom card of the third reserve.
    table(triangle + "Appogg3: 6D 7D\n");
    fnClearFullTriangle();
    EXPECT_EQ(tableau(5), "6D");
    EXPECT_EQ(pile(gAppoggPiles, 2), "7D");
    EXPECT_EQ(tableau(1), "");
}

// The triangle is won only once the reserves are empty: every reserve card is dealt face up, so that the card
// a played one uncovers can be played in its turn.
TEST_F(GridGames, TheTriangleReservesAreDealtFaceUp)
{
    deal(GameId::AdditionTriangle);
    for (int r = 0; r < 3; ++r) {
        const std::string& line = gAppoggPiles.line(r);
        ASSERT_EQ(fnPileSlotCount(line), 4) << "reserve " << r + 1;
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_FALSE(fnIsCardFaceDown(fnPileSlotCode(line, slot))) << pile(gAppoggPiles, r);
    }
}

// A card placed from the waste completes a row: the run goes in the same action, which one undo takes
// back whole.
TEST_F(GridGames, OneUndoTakesBackThePlacedCardAndTheRunItMade)
{
    deal(GameId::GridRunsOfFive);
    table(square({"9H TS JD QC ..", "AS .. .. .. .."}, "Mazzo_Vis: KH\nMazzo: 2C\n"));
    const StringList before = snapshot();
    const int steps = fnSnapshotStepCount(1);
    TPlayMove move;
    move.Source = "Mazzo_Vis";
    move.Target = "Fila5";
    ASSERT_TRUE(fnApplyPlayMove(move));
    EXPECT_EQ(discards(), "9H TS JD QC KH");
    EXPECT_EQ(fnSnapshotStepCount(1), steps + 1);
    ASSERT_TRUE(fnPopSnapshotStep(1));
    EXPECT_EQ(snapshot(), before);
}

} // namespace
