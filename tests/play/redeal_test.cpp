/*
 * Redeals small dumped tables under a chosen kind and checks where the cards end up and, in the
 * broader cases, that none was lost and one undo brings the table back. The interleaving of a list
 * is tried alone on plain strings. The other cases go through the fixture's redeal helper, which
 * pushes an undo step before the cards move. Loops over kinds share one fixture, so each round
 * loads its own table and clears the undo steps at its end.
 */
#include "play/deal/redeal.h"

#include "redeal_fixture.h"

#include "foundation/history_log.h"
#include "foundation/settings_store.h"
#include "model/cards_table.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/undo_snapshots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

StringList listOf(const std::vector<std::string>& entries)
{
    StringList list;
    for (const std::string& e : entries)
        list.append(e);
    return list;
}

std::vector<std::string> entriesOf(const StringList& list)
{
    std::vector<std::string> entries;
    for (int i = 0; i < list.count(); ++i)
        entries.push_back(list.at(i));
    return entries;
}

} // namespace

TEST(RedealInterleave, TakesTheMiddleEntryThenStepsTwoOrFiveAndWraps)
{
    struct Case {
        std::vector<std::string> Gather;
        std::vector<std::string> Deal;
    };
    // With seven entries the start is index 3, D. Two further on in the six left is G. A step past
    // the end starts again at the first entry, A, and two on from there among B, C, E, F is E.
    const Case cases[] = {
        {{"A", "B", "C", "D", "E", "F", "G"}, {"D", "G", "A", "E", "B", "C", "F"}},
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
            {"6", "9", "1", "4", "2", "7", "3", "10", "5", "8"}},
        {{}, {}},
        {{"X"}, {"X"}},
    };
    for (const Case& c : cases) {
        // A fresh copy per case, since the routine empties the list it gathers from.
        StringList gather = listOf(c.Gather);
        StringList deal;
        fnRedealInterleave(gather, deal);
        EXPECT_TRUE(gather.empty());
        EXPECT_EQ(entriesOf(deal), c.Deal);
    }
}

TEST_F(Redeal, DistributesByTheRouteOfItsKind)
{
    struct Case {
        int Kind;
        int DealCount;
        const char* Table;
        std::vector<int> Counts;
        int StockCount;
    };
    // The ten cards come from the piles alone: dealt in turn over four piles they make 3, 3, 2, 2,
    // while filling to three makes 3, 3, 3, 1. The king already on the stock stays there and is
    // its one card. In the last case 14 cards meet 4 x 3 places, which leaves two for the stock.
    const Case cases[] = {
        // One card per pile in turn, back to pile 1 after the last.
        {2, 1, kTenCards, {3, 3, 2, 2}, 1},
        {28, 1, kTenCards, {3, 3, 2, 2}, 1},
        // Each pile filled to the first pile's deal count before the next.
        {1, 3, kTenCards, {3, 3, 3, 1}, 1},
        // Round-robin until pile 1 holds its deal count again; the rest goes to the stock face down.
        {23, 3, "Fila1: ah 2h 3h 4h 5h\nFila2: 6h 7h 8h 9h\nFila3: th jh qh\nFila4: kh ac\n", {3, 3, 3, 3},
            2},
    };
    for (const Case& c : cases) {
        load(c.Table);
        gGameRules.Set(Rule::RedealKind, c.Kind);
        gGameRules.Set(Rule::TableauDealCount, c.DealCount);
        const std::vector<int> cards = cardsOnTable();
        redealAsTheStockCommandDoes();
        EXPECT_EQ(tableauCounts(), c.Counts) << c.Kind;
        EXPECT_EQ(fnPileSlotCount(gMazzoPiles.line(0)), c.StockCount) << c.Kind;
        EXPECT_EQ(cardsOnTable(), cards) << c.Kind;
        // Clears the steps but leaves the cards lying: the check after the loop reads the stock of
        // the last case, so kind 23 has to stay last.
        fnClearUndoRedo();
    }
    // The stock's new cards lie face down.
    EXPECT_TRUE(fnIsCardFaceDown(fnPileSlotCode(gMazzoPiles.line(0), 0)));
}

TEST_F(Redeal, BuiltKindsKeepTheDeckAndLeaveOneUndoStep)
{
    const std::string table = "Mazzo: kc\n"
                              "Dest1: AS\n"
                              "Fila1: ah 2h 3H\n"
                              "Fila2: 4h 5H\n"
                              "Fila3: 6H\n"
                              "Fila4: 7d 8d 9d TD\n"
                              "Appogg1: 2c 3C\n"
                              "Appogg2: 4C\n";
    gGameRules.Set(Rule::ReserveCount, 2);
    for (int kind : {0, 1, 2, 3, 17, 18, 22, 23, 28, 99}) {
        load(table);
        // The history must start empty, because its whole text is compared below.
        fnHistoryClear(1);
        gGameRules.Set(Rule::RedealKind, kind);
        gGameRules.Set(Rule::TableauDealCount, 2);
        const std::string before = fnDumpTable();
        const std::vector<int> cards = cardsOnTable();

        redealAsTheStockCommandDoes();
        EXPECT_EQ(cardsOnTable(), cards) << kind;
        // The table holds 15 cards and this check for a deck of 52 still has to pass, so it does
        // not report absent cards; the comparison of the sorted codes does.
        std::string problem;
        EXPECT_TRUE(fnCheckDeckInvariant(52, 0, &problem)) << kind << ": " << problem;
        EXPECT_EQ(fnSnapshotStepCount(1), 1) << kind;
        EXPECT_EQ(fnHistoryGet(1), "003,") << kind;
        EXPECT_NE(fnDumpTable(), before) << kind;

        // Asserted, since the comparison after it means nothing if no step could be taken back.
        ASSERT_TRUE(fnPopSnapshotStep(1)) << kind;
        EXPECT_EQ(fnDumpTable(), before) << "one undo restores the table, kind " << kind;
        fnClearUndoRedo();
    }
}

TEST_F(Redeal, TheReserveKindsPutEveryReserveFaceDownOnTheStock)
{
    gGameRules.Set(Rule::ReserveCount, 2);
    for (int kind : {18, 22}) {
        // Small letters stand for face-down cards, so the two face-up reserve cards must also be
        // turned on their way to the stock.
        load("Mazzo: kc\nFila1: AH\nAppogg1: 2c 3C\nAppogg2: 4C\n");
        gGameRules.Set(Rule::RedealKind, kind);
        redealAsTheStockCommandDoes();
        EXPECT_EQ(gAppoggPiles.line(0), "");
        EXPECT_EQ(gAppoggPiles.line(1), "");
        // Reserve 1 first, each from its top card down.
        EXPECT_EQ(fnDumpPile(gMazzoPiles.line(0)), "kc 3c 2c 4c") << kind;
        EXPECT_EQ(fnDumpPile(gFilaPiles.line(0)), "AH") << kind;
        fnClearUndoRedo();
    }
}

TEST_F(Redeal, WithOneFaceUpCardPerPileOnlyTheTopCardsEndFaceUp)
{
    load(kTenCards);
    gGameRules.Set(Rule::RedealKind, 2);
    gGameRules.Set(Rule::TableauDealCount, 3);
    gGameRules.Set(Rule::TableauFaceMode, 1);
    redealAsTheStockCommandDoes();
    // Slot 0 is the bottom card. In a pile of three, slots 0 and 1 must be face down and slot 2
    // face up.
    for (int i = 0; i < 4; ++i) {
        const std::string& line = gFilaPiles.line(i);
        const int slots = fnPileSlotCount(line);
        for (int s = 0; s < slots; ++s)
            EXPECT_EQ(fnIsCardFaceDown(fnPileSlotCode(line, s)), s != slots - 1)
                << "pile " << i + 1 << " slot " << s;
    }
}

TEST_F(Redeal, AnEmptyTableauDealsNothing)
{
    load("Mazzo: kh\n");
    gGameRules.Set(Rule::RedealKind, 1);
    redealAsTheStockCommandDoes();
    // Piles without cards have no line in the dump, so this one line also shows that the stock's
    // king was not dealt out.
    EXPECT_EQ(fnDumpTable(), "Mazzo: kh\n");
}
