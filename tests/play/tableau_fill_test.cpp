/*
 * Exercises the refilling of empty tableau piles, first on small tables written as text, then on
 * shuffled full decks. A test sets the fill rule, lays out a table, calls fnFillEmptyTableaus once
 * or more and compares the resulting piles. The rule decides which source is used first, which
 * piles may be filled and how many cards each gets. The random test adds a player's move before
 * the fill, because the two must form a single undo step.
 */
#include "play/moves/tableau_fill.h"

#include "game_flow_fixture.h"
#include "model/pile_reading.h"
#include "play/moves/move_executor.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace {

class TableauFillTest : public GameFlowFixture { };

// In the Before and After dumps the last card of a line is the pile's top, the one that leaves
// first. An empty pile has no line at all.
struct FillCase {
    const char* Name;
    int Rule;
    int Rows; // rules parameters 27 and 28 (the grid whose piles some rules never refill)
    int Columns;
    const char* Before;
    const char* After;
};

// Each case fills once from a table of its own; the expected table is the whole dump afterwards.
const FillCase kFillCases[] = {
    {"grid piles stay empty, waste before stock", 2, 2, 2,
        "Mazzo: 4H 5H\nMazzo_Vis: 3H\nFila1: AS\nFila3: 2S\nFila4: 3S\nFila7: 4S\nFila8: 5S\n",
        "Mazzo: 4H\nFila1: AS\nFila3: 2S\nFila4: 3S\nFila5: 3H\nFila6: 5H\nFila7: 4S\nFila8: 5S\n"},
    {"stock before waste", 3, 0, 0,
        "Mazzo: 4H 5H\nMazzo_Vis: 3H\nFila2: AS\nFila3: 2S\nFila4: 3S\nFila5: 4S\nFila6: 6S\nFila7: "
        "7S\nFila8: 8S\n",
        "Mazzo: 4H\nMazzo_Vis: 3H\nFila1: 5H\nFila2: AS\nFila3: 2S\nFila4: 3S\nFila5: 4S\nFila6: 6S\nFila7: "
        "7S\n"
        "Fila8: 8S\n"},
    {"one card from reserve 1", 1, 0, 0,
        "Fila1: AS\nFila2: 2S\nFila3: 3S\nFila5: 4S\nFila6: 5S\nFila7: 6S\nFila8: 7S\nAppogg1: 9D KD\n",
        "Fila1: AS\nFila2: 2S\nFila3: 3S\nFila4: KD\nFila5: 4S\nFila6: 5S\nFila7: 6S\nFila8: 7S\nAppogg1: "
        "9D\n"},
    {"pile 6 occupied: the first empty pile stays empty", 17, 0, 0,
        "Mazzo: 4H 5H 6H\nFila1: AS\nFila3: 3S\nFila5: 5S\nFila6: 6S\nFila7: 7S\nFila8: 8S\n",
        "Mazzo: 4H 5H\nFila1: AS\nFila3: 3S\nFila4: 6H\nFila5: 5S\nFila6: 6S\nFila7: 7S\nFila8: 8S\n"},
    {"pile 6 empty: every other empty pile filled", 17, 0, 0,
        "Mazzo: 4H 5H 6H\nFila1: AS\nFila3: 3S\nFila5: 5S\nFila7: 7S\nFila8: 8S\n",
        "Mazzo: 4H\nFila1: AS\nFila2: 6H\nFila3: 3S\nFila4: 5H\nFila5: 5S\nFila7: 7S\nFila8: 8S\n"},
    {"a full foundation keeps its pile empty", 21, 0, 0,
        "Mazzo: 4H 5H\nDest3: AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC\nFila1: AS\nFila2: 2S\nFila4: 4S\n"
        "Fila5: 5S\nFila6: 6S\nFila7: 7S\nFila8: 8S\n",
        "Mazzo: 4H 5H\nDest3: AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC\nFila1: AS\nFila2: 2S\nFila4: 4S\n"
        "Fila5: 5S\nFila6: 6S\nFila7: 7S\nFila8: 8S\n"},
    {"five cards on piles 1-5, three later, what is left last", 24, 0, 0,
        "Mazzo: 2H 3H 4H 5H 6H 7H 8H 9H TH\nFila1: AS\nFila2: 2S\nFila3: 3S\nFila4: 4S\nFila7: 7S\nFila8: "
        "8S\n",
        "Mazzo: 2H\nFila1: AS\nFila2: 2S\nFila3: 3S\nFila4: 4S\nFila5: TH 9H 8H 7H 6H\nFila6: 5H 4H 3H\n"
        "Fila7: 7S\nFila8: 8S\n"},
    {"three face down, the fourth face up", 18, 0, 0,
        "Mazzo: 2H 3H 4H 5H 6H\nFila1: AS\nFila2: 2S\nFila3: 3S\nFila4: 4S\nFila5: 5S\nFila6: 6S\nFila7: "
        "7S\n",
        "Mazzo: 2H\nFila1: AS\nFila2: 2S\nFila3: 3S\nFila4: 4S\nFila5: 5S\nFila6: 6S\nFila7: 7S\n"
        "Fila8: 6h 5h 4h 3H\n"},
    {"reserves from the stock only, the tableau untouched", 13, 0, 0,
        "Mazzo: 2H 3H\nMazzo_Vis: 9C\nFila1: AS\nAppogg1: KS\nAppogg3: QS\n",
        "Mazzo_Vis: 9C\nFila1: AS\nAppogg1: KS\nAppogg2: 3H\nAppogg3: QS\nAppogg4: 2H\n"},
    {"no stock and no waste: nothing to fill", 3, 0, 0, "Fila1: AS\n", "Fila1: AS\n"},
};

TEST_F(TableauFillTest, FillRulesOnSmallTables)
{
    // In the first case piles 1 to 4 form the 2 by 2 grid, so empty pile 2 stays empty; pile 5
    // takes 3H from the waste and pile 6 takes 5H from the stock. Under rule 24 cards leave the
    // stock top one by one, so their order turns round: TH to 6H go on pile 5, 5H to 3H on pile 6,
    // and 2H stays for want of another empty pile.
    for (const FillCase& fill : kFillCases) {
        SCOPED_TRACE(fill.Name);
        gGameRules.Set(Rule::FillRule, fill.Rule);
        // Both grid parameters are set even when they are 0, so that a case never inherits the
        // grid of the one before.
        gGameRules.Set(Rule::GridRows, fill.Rows);
        gGameRules.Set(Rule::GridColumns, fill.Columns);
        load(fill.Before);
        fnFillEmptyTableaus();
        EXPECT_EQ(fnDumpTable(), fill.After);
        // The marker for a fill under way must be down again afterwards, also when nothing could
        // be filled.
        EXPECT_EQ(gMainGame->FillingTableaus, 0);
    }
}

TEST_F(TableauFillTest, MiddleRowRefillsTheOuterRows)
{
    gGameRules.Set(Rule::FillRule, 14);
    gGameRules.Set(Rule::TableauCount, 24);
    // Pile 1's partner (pile 9) is empty, so the nearest middle pile below it is gone too: the highest
    // non-empty middle pile (pile 15) gives its top card.
    std::string dump;
    // Pile i holds just card i, so the card found on pile 1 afterwards tells which pile gave it.
    // Pile 16 is left out too, which makes the search pass over an empty pile at the end of the
    // middle row before it reaches 15.
    for (int i = 2; i <= 24; ++i) {
        if (i != 9 && i != 16)
            dump += "Fila" + std::to_string(i) + ": " + fnDumpCard(i) + "\n";
    }
    load(dump);
    fnFillEmptyTableaus();
    EXPECT_EQ(fnDumpPile(gFilaPiles.line(0)), fnDumpCard(15));
    EXPECT_TRUE(gFilaPiles.line(14).empty());
    EXPECT_TRUE(gFilaPiles.line(8).empty());
}

TEST_F(TableauFillTest, FirstMoveGateAndSlotFill)
{
    gGameRules.Set(Rule::FillRule, 16);
    gGameRules.Set(Rule::TableauCount, 2);
    load("Mazzo: 2h 3H\nFila1: AS\nFila2: 5S\n");
    // The loaded tableau is overwritten with raw lines of three digits a card, where 000 is a free
    // slot. The first pile thus has a hole between cards 1 and 40, and the second is nothing but a
    // hole.
    gFilaPiles.setLine(0, "001000040");
    gFilaPiles.setLine(1, "000");
    gGameRules.Set(Rule::FirstMoveRestricted, 1);
    gMainGame->FillTableausCount = 0;
    fnFillEmptyTableaus();
    EXPECT_EQ(gFilaPiles.line(0), "001000040") << "no filling before the first move";
    // With the count above 0 the gate opens. The stock's top card, 3, goes into the first hole and
    // card 2 into the next, which empties the stock; card 2 was face down there and must be turned
    // up.
    gMainGame->FillTableausCount = 1;
    fnFillEmptyTableaus();
    EXPECT_EQ(gFilaPiles.line(0), "001003040");
    EXPECT_EQ(gFilaPiles.line(1), "002");
    EXPECT_TRUE(gMazzoPiles.line(kStockLine).empty());
    EXPECT_FALSE(fnIsCardFaceDown(2));
}

// After a player's move and the fill it causes, the deck is whole and one undo restores the table as it
// was before the move; the fills count no move.
TEST_F(TableauFillTest, RandomFillsConserveCardsAndUndoAsOneStep)
{
    // The fixed seed lets a failing round, named by the trace, be run again with the same random
    // draws.
    std::mt19937 random(20240611);
    const int rules[] = {1, 2, 3, 5, 7, 8, 9, 12, 13, 17, 18, 19, 21, 24, 29, 31};
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE(round);
        std::vector<int> deck(52);
        std::iota(deck.begin(), deck.end(), 1);
        std::shuffle(deck.begin(), deck.end(), random);
        // SetUp runs once for the whole test, so each round has to clear the piles, the undo
        // history and the card table itself.
        fnClearPileLists();
        fnClearUndoRedo();
        fnFillCardsTable(gCardsTable);
        std::size_t next = 0;
        for (int pile = 0; pile < 8; ++pile) {
            // With one to three cards on each pile, none is empty before the move, so the source
            // pile chosen below has a top card. At most 8 * 3 + 4 = 28 cards are used before the
            // stock and waste are dealt.
            const int count = 1 + static_cast<int>(random() % 3);
            for (int k = 0; k < count; ++k)
                fnAppendCardToPile(gFilaPiles, pile, deck[next++], "1");
        }
        for (int reserve = 0; reserve < 4; ++reserve) {
            if (random() % 2 == 0)
                fnAppendCardToPile(gAppoggPiles, reserve, deck[next++], "1");
        }
        // This is the index where the waste ends, not a count. The waste gets 0 to 7 cards and the
        // stock the rest, at least 17.
        const std::size_t waste = next + random() % 8;
        for (; next < 52; ++next)
            fnAppendCardToPile(gMazzoPiles, next < waste ? kWasteLine : kStockLine, deck[next], "1");
        gGameRules.Set(Rule::FillRule, rules[random() % std::size(rules)]);

        const std::string before = picture();
        const int moves = fnGetIntValue(kIntMoves);
        // The player moves a whole pile's top card onto another pile, often emptying a pile.
        const int from = static_cast<int>(random() % 8);
        // The offset of 1 to 7 never leads back to the source pile: from 7 with a draw of 6 it
        // gives 14 % 8 = 6.
        const int to = (from + 1 + static_cast<int>(random() % 7)) % 8;
        const int card = fnPileTopCode(gFilaPiles.line(from));
        ASSERT_TRUE(fnMoveToPile(card, "Fila" + std::to_string(to + 1)));
        ASSERT_EQ(fnSnapshotStepCount(1), 1);
        fnFillEmptyTableaus();

        std::string problem;
        EXPECT_TRUE(fnCheckDeckInvariant(52, 0, &problem)) << problem;
        int onTable = 0;
        // Counting the cards in the four lists finds one that was lost or put down twice,
        // independently of the invariant check.
        for (const TPileList* list : {&gMazzoPiles, &gDestPiles, &gFilaPiles, &gAppoggPiles}) {
            for (const std::string& line : list->lines())
                onTable += fnPileCardCount(line);
        }
        EXPECT_EQ(onTable, 52);
        EXPECT_LE(fnGetIntValue(kIntMoves), moves + 1);
        // Still one step after the fill: its card moves must join the player's step, or the undo
        // below would take back only part of the change.
        ASSERT_EQ(fnSnapshotStepCount(1), 1);
        ASSERT_TRUE(fnPopSnapshotStep(1));
        EXPECT_EQ(picture(), before);
    }
}

} // namespace
