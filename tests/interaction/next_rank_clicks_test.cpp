/*
 * Plays clicks on small laid-out tables and compares text dumps of the whole table around them.
 * The fixture switches the global pauses off for each test and on again afterwards. A list of
 * cases covers right and wrong guesses and undoes each one; the other two tests set the stock pass
 * by hand, to tell an empty stock on an early pass from an empty stock on the last one.
 */
#include "click_game_fixture.h"

#include "interaction/undo_redo.h"
#include "play/moves/tableau_fill.h"

#include <cstdint>

// The guess-the-next-rank game: a click on a face-down card guesses that it follows the foundation's top
// card; a wrong guess turns the rows face down again and deals two cards to the waste. Each guess is one
// undo step.

namespace {

class NextRankClicks : public ClickGameTest {
protected:
    void SetUp() override
    {
        ClickGameTest::SetUp();
        gAutomaticPauses = false;
    }
    void TearDown() override
    {
        // The switch is global, so it goes back on for the tests that run later.
        gAutomaticPauses = true;
        ClickGameTest::TearDown();
    }
};

TEST_F(NextRankClicks, EachGuessIsOneStepThatAnUndoTakesBack)
{
    struct TCase {
        const char* What;
        const char* Table;
        const char* Click;
        const char* After;
    };
    // In a dump, lower case is face down, upper case is face up and the last card is on top. After
    // a miss the stock 9c 8c 2h therefore gives 2H first, then 8C, and keeps 9c.
    const TCase cases[] = {
        {"a right guess goes to the foundation", "Mazzo: 9c 8c\nDest1: 4H\nFila1: 5d\nFila2: 7s\n",
            "click Fila1", "Mazzo: 9c 8c\nDest1: 4H 5D\nFila2: 7s\n"},
        {"a king is followed by an ace", "Mazzo: 9c 8c\nDest1: KH\nFila1: 5d\nFila2: as\n", "click Fila2",
            "Mazzo: 9c 8c\nDest1: KH AS\nFila1: 5d\n"},
        {"a wrong guess turns back and deals two", "Mazzo: 9c 8c 2h\nDest1: 4H\nFila1: 5d\nFila2: 7s\n",
            "click Fila2", "Mazzo: 9c\nMazzo_Vis: 2H 8C\nDest1: 4H\nFila1: 5d\nFila2: 7s\n"},
        {"a wrong guess with one card left in the stock", "Mazzo: 9c\nMazzo_Vis: 2H\nDest1: 4H\nFila1: 5d\nFila2: 7s\n",
            "click Fila2", "Mazzo_Vis: 2H 9C\nDest1: 4H\nFila1: 5d\nFila2: 7s\n"},
        {"the waste card that follows", "Mazzo: 9c\nMazzo_Vis: 2H 5C\nDest1: 4H\nFila1: 7s\n",
            "click Mazzo_Vis", "Mazzo: 9c\nMazzo_Vis: 2H\nDest1: 4H 5C\nFila1: 7s\n"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        deal(GameId::GuessTheNextRank, c.Table);
        const std::string before = fnDumpTable();
        ASSERT_TRUE(click(c.Click));
        EXPECT_EQ(fnDumpTable(), c.After);
        fnUndoRedo(true);
        EXPECT_EQ(fnDumpTable(), before);
    }
}

TEST_F(NextRankClicks, AMissWithTheStockUsedUpBeforeTheLastPassLeavesNothingToUndo)
{
    deal(GameId::GuessTheNextRank, "Mazzo_Vis: 2H 9C\nDest1: 4H\nFila1: 5d\nFila2: 7s\n");
    // Pass 1 is not the last, so the click is refused and the game goes on.
    gMainGame->StockPass = 1;
    expectMove("click Fila2", false);
    EXPECT_FALSE(fnGetFlag(kFlagGameEnded));
}

TEST_F(NextRankClicks, AWrongGuessOnTheLastPassEndsTheGame)
{
    deal(GameId::GuessTheNextRank, "Mazzo_Vis: 2H 9C\nDest1: 4H\nFila1: 5d\nFila2: 7s\n");
    // The pass limit comes from the game's rules, not from a number written here.
    gMainGame->StockPass = static_cast<std::int16_t>(gGameRules[Rule::StockPasses]);
    click("click Fila2");
    EXPECT_TRUE(fnGetFlag(kFlagGameEnded));
    EXPECT_FALSE(fnGetFlag(kFlagGameWon));
}

} // namespace
