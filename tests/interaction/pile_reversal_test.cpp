/*
 * Checks that a pile's card order and its direction digit change together. The digits of the eight
 * reversible piles are kept in two four-digit numbers, where 1 means building down and 2 building
 * up. The tests first toggle digits directly, then reverse whole piles, try the cases that must
 * change nothing, and finally step back and forth through the undo history.
 */
#include "interaction/pile_reversal.h"

#include "interaction/undo_redo.h"
#include "model/game_ids.h"
#include "play/game_flow_fixture.h"
#include "rules/direction_digits.h"

namespace {

// Game 79: ten tableau piles, piles 3 to 10 reversible, every one building down at the start.
class PileReversal : public GameFlowFixture {
protected:
    void SetUp() override
    {
        GameFlowFixture::SetUp();
        gGameRules.Set(Rule::GameId, GameId::ReversibleColumns);
        gGameRules.Set(Rule::TableauCount, 10);
        // Indexes count from 0, so 2 to 9 are piles 3 to 10.
        for (int i = 2; i < 10; ++i)
            gGameRules.Set(Rule::TableauBuildCode + i, 149);
        gMainGame->GameValue1 = 1111;
        gMainGame->GameValue2 = 1111;
    }

    const std::vector<std::string> messages() const { return mMessages.Texts(); }
};

TEST_F(PileReversal, DigitsOfPilesThreeAndSevenLeadTheirNumbers)
{
    // Digit indexes start at pile 3: 0 to 3 are in GameValue1 and 4 to 7 in GameValue2, from the
    // left. Index 7 thus changes the last digit, 2111 to 2112, and index 8 has no digit and
    // changes nothing.
    fnTogglePileDirectionDigit(0);
    EXPECT_EQ(gMainGame->GameValue1, 2111);
    fnTogglePileDirectionDigit(4);
    EXPECT_EQ(gMainGame->GameValue2, 2111);
    fnTogglePileDirectionDigit(7);
    EXPECT_EQ(gMainGame->GameValue2, 2112);
    fnTogglePileDirectionDigit(0);
    EXPECT_EQ(gMainGame->GameValue1, 1111);
    fnTogglePileDirectionDigit(8);
    EXPECT_EQ(gMainGame->GameValue2, 2112);
}

TEST_F(PileReversal, TwoReversalsRestoreOrderAndDirection)
{
    load("Fila5: KS QH JC");
    ASSERT_TRUE(fnReverseBuildDirection("Fila5"));
    EXPECT_EQ(fnDumpPile(gFilaPiles.line(4)), "JC QH KS");
    EXPECT_EQ(fnGetPileDirectionDigit(2), 2);
    ASSERT_TRUE(fnReverseBuildDirection("Fila5"));
    EXPECT_EQ(fnDumpPile(gFilaPiles.line(4)), "KS QH JC");
    EXPECT_EQ(fnGetPileDirectionDigit(2), 1);
}

TEST_F(PileReversal, RefusedWhileTheStockHoldsCardsAndIgnoredOffTheReversiblePiles)
{
    load("Mazzo: 2D\nFila5: KS QH\nFila1: 5C 6C");
    // True does not mean that the pile turned: here the request is answered with a message and the
    // order stays.
    EXPECT_TRUE(fnReverseBuildDirection("Fila5"));
    EXPECT_EQ(fnDumpPile(gFilaPiles.line(4)), "KS QH");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].find("\"descending\" to \"ascending\""), std::string::npos);
    EXPECT_FALSE(fnReverseBuildDirection("Fila1"));
    EXPECT_EQ(gMainGame->GameValue1, 1111);
}

// The digits are no part of a snapshot: an undo must turn the pile back with its digit, also when it
// steps back past the reversal to an earlier move.
TEST_F(PileReversal, UndoAndRedoTurnThePileAndItsDigitTogether)
{
    load("Fila5: KS QH JC\nFila6: TD");
    fnPushUndoState(1, 1);
    // Stands in for a move of TD onto Fila5, so the history holds a step older than the reversal.
    load("Fila5: KS QH JC TD");
    ASSERT_TRUE(fnReverseBuildDirection("Fila5"));
    const std::string reversed = fnDumpTable();
    EXPECT_EQ(fnDumpPile(gFilaPiles.line(4)), "TD JC QH KS");

    fnUndoRedo(true);
    EXPECT_EQ(fnDumpPile(gFilaPiles.line(4)), "KS QH JC TD");
    EXPECT_EQ(fnGetPileDirectionDigit(2), 1);
    fnUndoRedo(false);
    EXPECT_EQ(fnDumpTable(), reversed);
    EXPECT_EQ(fnGetPileDirectionDigit(2), 2);

    fnUndoRedo(true);
    // This undo goes back past the reversal to the table before TD moved; the digit must stay at 1
    // and not flip again.
    fnUndoRedo(true);
    EXPECT_EQ(fnDumpPile(gFilaPiles.line(4)), "KS QH JC");
    EXPECT_EQ(fnGetPileDirectionDigit(2), 1);
    EXPECT_EQ(gMainGame->GameValue1, 1111);
}

} // namespace
