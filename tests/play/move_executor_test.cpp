/*
 * Checks how a target name is parsed and what fnMoveToPile then does to the piles, the undo and
 * redo histories and the move count. The move tests deal a game, lay out a small table as text,
 * call the executor with a card number and a target name, and read the piles back. In that text
 * lower case is a face-down card and upper case a face-up one. History 1 holds the undo steps and
 * history 0 the redo steps.
 */
#include "play/moves/move_executor.h"

#include "model/drag_state.h"
#include "play_fixture.h"
#include "rendering/pile_drawing.h"
#include "rendering/status_bar.h"

namespace {

// Cards are numbered by suit in runs of thirteen, hearts from 1 and spades from 40, so the two of
// spades is 39 + 2 = 41 and the queen of spades 51.
constexpr int kAceHearts = 1;
constexpr int kTwoSpades = 41;
constexpr int kQueenHearts = 12;

TEST(MoveTargetNames, ReadAsTheExecutorDispatchesThem)
{
    struct Case {
        const char* Name;
        TMoveTargetKind Kind;
        int Index;
        bool Autoplay;
    };
    // Numbers in names count from 1 and may have a leading zero, while Index counts from 0, so
    // Dest16 gives 15. Two names mislead: "Waste" means the third stock pile, and "Stock02" means
    // the waste.
    const Case cases[] = {
        {"Dest1", TMoveTargetKind::Foundation, 0, false},
        {"Dest01", TMoveTargetKind::Foundation, 0, false},
        {"Dest16", TMoveTargetKind::Foundation, 15, false},
        {"Dest_Autoplay05", TMoveTargetKind::Foundation, 4, true},
        {"Fila3", TMoveTargetKind::Tableau, 2, false},
        {"Fila40", TMoveTargetKind::Tableau, 39, false},
        {"Appogg12", TMoveTargetKind::Reserve, 11, false},
        {"Waste", TMoveTargetKind::ThirdStock, 0, false},
        {"Stock02", TMoveTargetKind::Waste, 0, false},
        {"Mazzo_Vis", TMoveTargetKind::StockCommand, 0, false},
        {"Mazzo_Redeal", TMoveTargetKind::StockCommand, 0, false},
        {"Add_Tableau_07", TMoveTargetKind::DealCommand, 0, false},
        {"Add_Reserves", TMoveTargetKind::DealCommand, 0, false},
        {"Fill_Tableaus", TMoveTargetKind::DealCommand, 0, false},
        {"Selezionate_Dest_Deck", TMoveTargetKind::SelectionDiscard, 0, false},
        {"Selezionate_Fila", TMoveTargetKind::SelectionFill, 0, false},
        {"Stock_To_Pile_Monte_Carlo", TMoveTargetKind::MonteCarlo, 0, false},
        // Numbers outside the pile lists and names of nothing.
        {"Dest0", TMoveTargetKind::None, 0, false},
        {"Dest17", TMoveTargetKind::None, 0, false},
        {"Fila41", TMoveTargetKind::None, 0, false},
        {"Appogg", TMoveTargetKind::None, 0, false},
        {"Wastes", TMoveTargetKind::None, 0, false},
        {"", TMoveTargetKind::None, 0, false},
    };
    for (const Case& c : cases) {
        const TMoveTarget target = fnParseMoveTarget(c.Name);
        EXPECT_EQ(target.Kind, c.Kind) << c.Name;
        // For a name that matches nothing only the kind is checked; callers should not rely on the
        // other two fields.
        if (c.Kind != TMoveTargetKind::None) {
            EXPECT_EQ(target.Index, c.Index) << c.Name;
            EXPECT_EQ(target.Autoplay, c.Autoplay) << c.Name;
        }
    }
}

using MoveExecutor = PlayFixture;

TEST_F(MoveExecutor, OneMoveIsOneUndoStepOneCountedMoveAndEndsTheRedoHistory)
{
    deal(0);
    table("Mazzo: as\nFila1: qh\nFila2: AH\n");
    const StringList before = snapshot();
    // Something to redo, which the move must end.
    fnPushUndoState(0, 0);
    // Without a redo step in place here, the later check for zero would pass even if the move left
    // the redo history alone.
    ASSERT_EQ(fnSnapshotStepCount(0), 1);

    ASSERT_TRUE(fnMoveToPile(kAceHearts, "Dest01"));
    EXPECT_EQ(fnDumpPile(gDestPiles.line(0)), "AH");
    EXPECT_EQ(fnSnapshotStepCount(1), 1);
    EXPECT_EQ(fnSnapshotStepCount(0), 0);
    EXPECT_EQ(fnGetIntValue(kIntMoves), 1);

    ASSERT_TRUE(fnPopSnapshotStep(1));
    EXPECT_EQ(snapshot(), before) << "one undo restores the table before the move";
}

TEST_F(MoveExecutor, ARunMovesWithTheCardsOnItAllFaceUpInOrder)
{
    deal(0);
    table("Fila1: kh QS JH\nFila2: KS\nFila3: qh\n");
    // With a drag height above one card, naming the queen takes the jack along; it is set back
    // before the single-card move below.
    gDragHeight = gCardHeight + 20;
    // Queen of spades with the jack on it onto the king of spades.
    ASSERT_TRUE(fnMoveToPile(51, "Fila2"));
    gDragHeight = gCardHeight;
    EXPECT_EQ(fnDumpPile(gFilaPiles.line(1)), "KS QS JH");
    // The uncovered king turns face up by itself in this game.
    EXPECT_EQ(fnDumpPile(gFilaPiles.line(0)), "KH");
    // Moving two cards and turning the king up make one undo step together.
    EXPECT_EQ(fnSnapshotStepCount(1), 1);

    // A single card leaves the cards under it alone.
    ASSERT_TRUE(fnMoveToPile(kQueenHearts, "Fila1"));
    // The queen lay face down as qh and arrives face up. The king under her is the one the first
    // move uncovered, so the two moves must stay in this order.
    EXPECT_EQ(fnDumpPile(gFilaPiles.line(0)), "KH QH");
}

TEST_F(MoveExecutor, RefusedCallsChangeNothingButTheFirstMoveCount)
{
    deal(0);
    table("Mazzo: as\nFila1: AH\n");
    const StringList before = snapshot();
    const std::string dump = fnDumpTable();

    EXPECT_FALSE(fnMoveToPile(kAceHearts, "Nowhere"));
    EXPECT_FALSE(fnMoveToPile(kAceHearts, "Fila41"));
    // A card that lies on no pile is never put on the table.
    EXPECT_FALSE(fnMoveToPile(kTwoSpades, "Dest1"));
    EXPECT_EQ(fnDumpTable(), dump);
    EXPECT_EQ(snapshot(), before);
    // A refused call must leave no undo step, or the player would get an undo that changes
    // nothing.
    EXPECT_EQ(fnSnapshotStepCount(1), 0);
    EXPECT_EQ(fnGetIntValue(kIntMoves), 0);
    EXPECT_EQ(gMainGame->FillTableausCount, 2) << "the closing steps still ran, three times";
}

TEST_F(MoveExecutor, TheFirstMoveRestrictionRefusesWithoutAnyTrace)
{
    deal(0);
    table("Mazzo: as\nMazzo_Vis: 2S\nFila1: AH\n");
    gGameRules.Set(Rule::FirstMoveRestricted, 1);
    EXPECT_FALSE(fnMoveToPile(kTwoSpades, "Fila1"));
    // Zero shows that this refusal comes before the closing steps, unlike the refusals for a bad
    // target or a card on no pile.
    EXPECT_EQ(gMainGame->FillTableausCount, 0);
    EXPECT_EQ(fnSnapshotStepCount(1), 0);
    EXPECT_EQ(fnDumpPile(gMazzoPiles.line(kWasteLine)), "2S");
}

TEST_F(MoveExecutor, CardsGoToTheWasteTheThirdPileAndReserves)
{
    deal(6);
    table("Fila1: AH 2S\nFila2: QH\n");
    // The two goes first because it lies on the ace, which is then free to move alone.
    ASSERT_TRUE(fnMoveToPile(kTwoSpades, "Appogg2"));
    EXPECT_EQ(fnDumpPile(gAppoggPiles.line(1)), "2S");
    ASSERT_TRUE(fnMoveToPile(kAceHearts, "Waste"));
    EXPECT_EQ(fnDumpPile(gMazzoPiles.line(kThirdStockLine)), "AH");
    ASSERT_TRUE(fnMoveToPile(kQueenHearts, "Stock02"));
    // The card sent to "Stock02" lands on the waste line, as the parser test expects.
    EXPECT_EQ(fnDumpPile(gMazzoPiles.line(kWasteLine)), "QH");
    EXPECT_EQ(fnSnapshotStepCount(1), 3);
    EXPECT_EQ(fnGetIntValue(kIntMoves), 3);
}

} // namespace
