/*
 * Deals the row game for its rules, replaces its table with a small dump, runs one gap command and
 * compares the piles in a new dump. The commands differ in what they move: stock cards into gaps,
 * whole piles into empty places, or gaps off the pile tops. Where a command must be undoable, a
 * snapshot taken before it is compared with the table after one undo.
 */
#include "play/rows/row_gaps.h"

#include "model/game_ids.h"
#include "play/moves/move_followups.h"
#include "play_fixture.h"

#include <sstream>

namespace {

using RowGaps = PlayFixture;

// The lines of the dump that start with `prefix`, as one text.
std::string pilesOf(const std::string& prefix)
{
    std::istringstream lines(fnDumpTable());
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        // Matches only at the start of the line. The colon in "Mazzo:" keeps the waste's
        // "Mazzo_Vis" line out, and a pile with no cards has no line, so an empty stock gives an
        // empty text.
        if (line.rfind(prefix, 0) == 0)
            kept += line + "\n";
    }
    return kept;
}

// The six fanned piles of the row game that deals into its gaps.
TEST_F(RowGaps, DealFillsGapsAndTopsUpShorterPiles)
{
    deal(GameId::GapFillingRows);
    struct Case {
        const char* Name;
        const char* Table;
        bool Dealt;
        const char* Tableau; // after the deal
        const char* Stock;
    };
    // The stock is dealt from its right end and the cards land face up. In the first case the
    // longest pile has five slots, so pile 2 takes jc, then qc, and kc stays. In the second, 3s
    // goes to the right gap of pile 1, 2s to its left gap and as to pile 3.
    const Case cases[] = {
        {"a short pile grows to the longest",
            "Mazzo: kc qc jc\nFila1: 2H 3H 4H 5H 6H\nFila2: 2D 3D 4D\n"
            "Fila3: 2C 3C 4C 5C 6C\nFila4: 2S 3S 4S 5S 6S\nFila5: 7H 8H 9H TH JH\nFila6: 7D 8D 9D TD JD\n",
            true,
            "Fila1: 2H 3H 4H 5H 6H\nFila2: 2D 3D 4D JC QC\nFila3: 2C 3C 4C 5C 6C\nFila4: 2S 3S 4S 5S 6S\n"
            "Fila5: 7H 8H 9H TH JH\nFila6: 7D 8D 9D TD JD\n",
            "Mazzo: kc\n"},
        {"gaps fill from the right end of each pile, pile by pile",
            "Mazzo: as 2s 3s\nFila1: 2H .. 4H .. 6H\nFila2: 2D 3D 4D 5D 6D\nFila3: 2C .. 4C 5C 6C\n"
            "Fila4: 7S 8S 9S TS JS\nFila5: 7H 8H 9H TH JH\nFila6: 7D 8D 9D TD JD\n",
            true,
            "Fila1: 2H 2S 4H 3S 6H\nFila2: 2D 3D 4D 5D 6D\nFila3: 2C AS 4C 5C 6C\nFila4: 7S 8S 9S TS JS\n"
            "Fila5: 7H 8H 9H TH JH\nFila6: 7D 8D 9D TD JD\n",
            ""},
        {"equal piles without gaps take nothing",
            "Mazzo: as\nFila1: 2H\nFila2: 2D\nFila3: 2C\nFila4: 2S\n"
            "Fila5: 3H\nFila6: 3D\n",
            false, "Fila1: 2H\nFila2: 2D\nFila3: 2C\nFila4: 2S\nFila5: 3H\nFila6: 3D\n", "Mazzo: as\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        table(c.Table);
        const StringList before = snapshot();
        // Read before the deal because only the difference counts: a whole deal is one move,
        // whether it lays two cards or three.
        const int moves = fnGetIntValue(kIntMoves);
        EXPECT_EQ(fnDealRowToTableaus(), c.Dealt);
        EXPECT_EQ(pilesOf("Fila"), c.Tableau);
        EXPECT_EQ(pilesOf("Mazzo:"), c.Stock);
        EXPECT_EQ(fnGetIntValue(kIntMoves), moves + (c.Dealt ? 1 : 0));
        EXPECT_EQ(fnSnapshotStepCount(1), c.Dealt ? 1 : 0);
        if (c.Dealt) {
            ASSERT_TRUE(fnPopSnapshotStep(1));
            EXPECT_EQ(snapshot(), before);
        }
    }
}

// Whole piles move into the empty piles before them: from the end in the one command, from the next
// pile on in the other.
TEST_F(RowGaps, PilesMoveIntoTheEmptyPilesBeforeThem)
{
    deal(GameId::GapFillingRows);
    struct Case {
        const char* Name;
        void (*Command)();
        const char* Table;
        const char* Tableau;
        bool Undoable;
    };
    // In the second case pile 1 takes pile 6 and pile 3 takes pile 5. The next gap is then pile 5
    // with no pile behind it, so pile 4 stays. Closing adds no undo step, even when piles have
    // moved.
    const Case cases[] = {
        {"from the end: the last pile into the first gap", fnFillTableauGapsFromEnd,
            "Fila2: 2D 3D\nFila3: 4C\n", "Fila1: 4C\nFila2: 2D 3D\n", true},
        {"from the end: each gap from the front takes the last pile left", fnFillTableauGapsFromEnd,
            "Fila2: 2D\nFila4: 4C\nFila5: 5S\nFila6: 6H 7H\n",
            "Fila1: 6H 7H\nFila2: 2D\nFila3: 5S\nFila4: 4C\n", true},
        {"closing: the occupied piles stand together in their order", fnCloseTableauGaps,
            "Fila1: 2H\nFila4: 4C 5C\nFila5: 5S\n", "Fila1: 2H\nFila2: 4C 5C\nFila3: 5S\n", false},
        {"closing: nothing to close", fnCloseTableauGaps, "Fila1: 2H\nFila2: 3H\n", "Fila1: 2H\nFila2: 3H\n",
            false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        table(c.Table);
        // Messages pile up over the rounds, so an earlier one would otherwise count against this
        // case.
        mMessages.Clear();
        const StringList before = snapshot();
        c.Command();
        EXPECT_EQ(pilesOf("Fila"), c.Tableau);
        EXPECT_TRUE(mMessages.Texts().empty());
        EXPECT_EQ(fnSnapshotStepCount(1), c.Undoable ? 1 : 0);
        if (c.Undoable) {
            ASSERT_TRUE(fnPopSnapshotStep(1));
            EXPECT_EQ(snapshot(), before);
        }
    }
}

TEST_F(RowGaps, FillingFromTheEndWithNoGapBeforeTheLastPileTellsThePlayer)
{
    deal(GameId::GapFillingRows);
    // Piles 3 to 6 are empty too, but they lie behind the last occupied pile and so are no gaps to
    // fill. The refusal must leave no undo step.
    table("Fila1: 2H\nFila2: 3D\n");
    fnFillTableauGapsFromEnd();
    EXPECT_EQ(mMessages.Texts(), std::vector<std::string> {"No tableau space to fill."});
    EXPECT_EQ(fnSnapshotStepCount(1), 0);

    // An empty tableau is no occasion for the message.
    table("Mazzo: 2H\n");
    // Without this the message from the first half would still be in the list.
    mMessages.Clear();
    fnFillTableauGapsFromEnd();
    EXPECT_TRUE(mMessages.Texts().empty());
}

// Once the stock is used up, the gaps at the top of the piles go; before that they keep their places.
TEST_F(RowGaps, TrailingGapsAreTrimmedOnlyOnceTheStockIsEmpty)
{
    deal(GameId::GapFillingRows);
    // Covers gaps above a card, a pile of nothing but gaps, and gaps below and between cards.
    const char* const rows = "Fila1: 2H .. ..\nFila2: .. ..\nFila3: .. 3C .. 4C ..\n";
    table(std::string("Mazzo: 5s\n") + rows);
    // A single card on the stock is enough to keep every gap.
    fnTrimTrailingGaps();
    EXPECT_EQ(pilesOf("Fila"), rows);
    // The same rows with no stock line, so the stock is now empty. Pile 2 loses all its slots and
    // drops out of the dump, while pile 3 loses only the gap above its last card, as the others
    // hold places in the row.
    table(rows);
    fnTrimTrailingGaps();
    EXPECT_EQ(pilesOf("Fila"), "Fila1: 2H\nFila3: .. 3C .. 4C\n");
}

} // namespace
