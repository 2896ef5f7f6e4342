#include "play/moves/card_bounce.h"

#include "model/cards_table.h"
#include "play_fixture.h"

namespace {

using CardBounce = PlayFixture;

TEST_F(CardBounce, APileTravelsBottomCardFirstKeepingItsFaces)
{
    deal(13);
    table("Fila1: AH 2h 3H\nFila2: KS\n");
    fnMoveTableauPileCards(0, 1);
    EXPECT_EQ(gFilaPiles.line(0), "");
    EXPECT_EQ(fnDumpPile(gFilaPiles.line(1)), "KS AH 2h 3H");
    fnMoveTableauPileCards(1, 1);
    fnMoveTableauPileCards(1, 40);
    EXPECT_EQ(fnDumpPile(gFilaPiles.line(1)), "KS AH 2h 3H");
}

TEST_F(CardBounce, ASwapOfTwoCardsIsOneUndoStep)
{
    deal(13);
    table("Fila1: AH\nFila2: KS\n");
    const StringList before = snapshot();
    fnSwapTableauCards(0, 1);
    EXPECT_EQ(fnDumpPile(gFilaPiles.line(0)) + "|" + fnDumpPile(gFilaPiles.line(1)), "KS|AH");
    EXPECT_EQ(fnSnapshotStepCount(1), 1);
    ASSERT_TRUE(fnPopSnapshotStep(1));
    EXPECT_EQ(snapshot(), before);
    fnSwapTableauCards(0, 5);
    EXPECT_EQ(snapshot(), before);
}

TEST_F(CardBounce, ASwapNeedsASingleCardOnEachPile)
{
    // A fan or an empty pile is no cell: swapping its bottom card alone, or writing the other card over
    // its whole line, would change or lose the cards above it.
    for (const char* dump : {"Fila1: AH 2H\nFila2: KS\n", "Fila1: AH\nFila2: KS QS\n", "Fila1: AH\n"}) {
        deal(13);
        table(dump);
        const StringList before = snapshot();
        fnSwapTableauCards(0, 1);
        EXPECT_EQ(snapshot(), before) << dump;
        EXPECT_EQ(fnSnapshotStepCount(1), 0) << dump;
    }
}

} // namespace
