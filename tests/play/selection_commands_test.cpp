#include "play/commands/selection_commands.h"

#include "foundation/text_routines.h"
#include "model/cards_table.h"
#include "model/pile_reading.h"
#include "play/moves/move_executor.h"
#include "play_fixture.h"

namespace {

using SelectionCommands = PlayFixture;

void select(std::initializer_list<int> codes)
{
    std::string line;
    for (const int code : codes)
        line += fnZeroPad(code, 3);
    gDestPiles.setLine(0, line);
}

// Fan style 4 keeps the places of the cards that leave the tableau, but not of a card from the waste; the
// deck command turns the discarded cards face down. One undo step takes the discard back.
TEST_F(SelectionCommands, TheRowKeepsItsGapsAndTheDeckCommandTurnsTheCardsDown)
{
    deal(13);
    gGameRules.Set(Rule::SelectionGroupSum, 1);
    gGameRules.Set(Rule::TableauFanStyle, 4);
    for (const char* target : {"Selezionate_Dest", "Selezionate_Dest_Deck"}) {
        table("Fila1: AH\nFila2: QH\nMazzo_Vis: KH\n");
        const StringList before = snapshot();
        select({12, 13});
        EXPECT_TRUE(fnMoveToPile(1, target));
        EXPECT_EQ(gFilaPiles.line(1), "000");
        EXPECT_EQ(gMazzoPiles.line(kWasteLine), "");
        EXPECT_EQ(gMazzoPiles.line(kThirdStockLine), "012013");
        const bool down = std::string_view(target) == "Selezionate_Dest_Deck";
        EXPECT_EQ(fnIsCardFaceDown(12) && fnIsCardFaceDown(13), down) << target;
        EXPECT_EQ(gDestPiles.line(0), "");
        EXPECT_EQ(fnSnapshotStepCount(1), 1);
        ASSERT_TRUE(fnPopSnapshotStep(1));
        gDestPiles.setLine(0, "");
        EXPECT_EQ(snapshot(), before);
    }
}

// Fan style 8 holds the tableau as one row in the first pile, a gap between each two cards: the selected
// cards leave with the gap before each.
TEST_F(SelectionCommands, TheOneRowTableauLosesTheCardsWithTheirGaps)
{
    deal(13);
    gGameRules.Set(Rule::SelectionGroupSum, 1);
    gGameRules.Set(Rule::TableauFanStyle, 8);
    table("Fila1: AH .. 2H .. 3H .. 4H\n");
    select({3, 2});
    EXPECT_TRUE(fnMoveToPile(1, "Selezionate_Reserve"));
    EXPECT_EQ(fnDumpPile(gFilaPiles.line(0)), "AH .. 4H");
    EXPECT_EQ(fnDumpPile(gAppoggPiles.line(0)), "3H 2H");
}

TEST_F(SelectionCommands, GroupGapsCloseWithinTheirGroup)
{
    deal(13);
    table("Fila1: AH\nFila3: 2H 3H\nFila8: 4H\n");
    EXPECT_FALSE(fnIsOnlyPileInGroup(0));
    EXPECT_TRUE(fnIsOnlyPileInGroup(9));
    EXPECT_FALSE(fnIsOnlyPileInGroup(21));
    fnCloseGroupGaps(3);
    EXPECT_EQ(fnDumpPile(gFilaPiles.line(1)), "2H 3H");
    EXPECT_EQ(gFilaPiles.line(2), "");
    EXPECT_EQ(fnDumpPile(gFilaPiles.line(7)), "4H");
}

} // namespace
