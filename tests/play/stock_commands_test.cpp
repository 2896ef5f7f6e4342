#include "play/commands/stock_commands.h"

#include "model/cards_table.h"
#include "model/game_ids.h"
#include "play/moves/move_executor.h"
#include "play_fixture.h"
#include "rendering/pile_drawing.h"

#include <algorithm>

namespace {

using StockCommands = PlayFixture;

// A press and, when the press only showed the pressed stock, the release, as the table mouse code makes
// them. True when either call moved something.
bool click()
{
    const bool pressed = fnMoveToPile(1, "Mazzo_Vis");
    if (gMainGame->StockPressed != 1)
        return pressed;
    const bool released = fnMoveToPile(1, "Mazzo_Vis");
    gMainGame->StockPressed = 0;
    return released;
}

TEST_F(StockCommands, DealsTheCardsOfOneClickAndStopsWhenTheStockIsEmpty)
{
    deal(0);
    struct Case {
        int PerClick;
        const char* Stock;
        const char* Waste;
        const char* StockAfter;
    };
    const Case cases[] = {
        {1, "as 2s 3s", "3S", "as 2s"},
        {3, "as 2s 3s 4s", "4S 3S 2S", "as"},
        {3, "as 2s", "2S AS", ""},
        {0, "as 2s", "", "as 2s"},
    };
    for (const Case& c : cases) {
        table(std::string("Mazzo: ") + c.Stock + "\n");
        gGameRules.Set(Rule::CardsPerStockClick, c.PerClick);
        EXPECT_TRUE(fnMoveToPile(1, "Mazzo_Vis")) << c.PerClick;
        EXPECT_EQ(fnDumpPile(gMazzoPiles.line(kWasteLine)), c.Waste) << c.PerClick;
        EXPECT_EQ(fnDumpPile(gMazzoPiles.line(kStockLine)), c.StockAfter) << c.PerClick;
        EXPECT_EQ(fnSnapshotStepCount(1), 1) << c.PerClick;
    }
}

TEST_F(StockCommands, TurnsTheWasteOverWhilePassesAreLeft)
{
    deal(0);
    gGameRules.Set(Rule::CardsPerStockClick, 1);
    struct Case {
        int Passes;
        int Pass;
        const char* Waste;
        bool TurnsOver;
    };
    const Case cases[] = {
        {-1, 1, "AS 2S 3S", true},
        {-1, 9, "AS 2S", true},
        {-1, 1, "AS", false}, // a single waste card is never turned over
        {1, 1, "AS 2S 3S", false}, // one pass: no turn-over at all
        {2, 1, "AS 2S 3S", true},
        {2, 2, "AS 2S 3S", false}, // the one turn-over of two passes is used
        {0, 1, "AS 2S 3S", false},
    };
    for (const Case& c : cases) {
        table(std::string("Mazzo_Vis: ") + c.Waste + "\nFila1: KH\n");
        gGameRules.Set(Rule::StockPasses, c.Passes);
        gMainGame->StockPass = static_cast<std::int16_t>(c.Pass);
        const std::string before = fnDumpTable();
        const bool moved = click();
        const std::string what = std::to_string(c.Passes) + "/" + std::to_string(c.Pass) + " " + c.Waste;
        EXPECT_EQ(moved, c.TurnsOver) << what;
        if (c.TurnsOver) {
            // The waste's bottom card is the new top of the stock, and is dealt at once in the same step.
            EXPECT_EQ(fnDumpPile(gMazzoPiles.line(kWasteLine)), "AS") << what;
            EXPECT_EQ(gMainGame->StockPass, c.Pass + 1) << what;
            EXPECT_EQ(fnSnapshotStepCount(1), 1) << what;
            ASSERT_TRUE(fnPopSnapshotStep(1));
        } else {
            EXPECT_EQ(gMainGame->StockPass, c.Pass) << what;
            EXPECT_EQ(fnSnapshotStepCount(1), 0) << what;
        }
        EXPECT_EQ(fnDumpTable(), before) << what;
    }
}

TEST_F(StockCommands, ThePressOnlyShowsThePressedStockAndTheReleaseTurnsOver)
{
    deal(0);
    table("Mazzo_Vis: AS 2S 3S\n");
    gGameRules.Set(Rule::StockPasses, -1);
    gGameRules.Set(Rule::CardsPerStockClick, 0);
    EXPECT_TRUE(fnMoveToPile(1, "Mazzo_Vis"));
    EXPECT_EQ(gMainGame->StockPressed, 1);
    EXPECT_EQ(fnDumpPile(gMazzoPiles.line(kWasteLine)), "AS 2S 3S");
    EXPECT_EQ(fnSnapshotStepCount(1), 0);

    // With the redeal animation the cards travel one by one, the stock drawn again as each arrives; the
    // table ends the same either way.
    StringList trace;
    for (int animated : {0, 1}) {
        for (int face : {1, 0}) {
            table("Mazzo_Vis: AS 2S 3S\n");
            gGameRules.Set(Rule::StockFaceDown, face);
            gMainGame->Redeal_Animation = static_cast<std::uint8_t>(animated);
            gMainGame->StockPressed = 1;
            trace.clear();
            fnSetDrawingTrace(&trace);
            ASSERT_TRUE(fnMoveToPile(1, "Mazzo_Vis"));
            fnSetDrawingTrace(nullptr);
            EXPECT_EQ(fnDumpPile(gMazzoPiles.line(kStockLine)), face == 1 ? "3s 2s as" : "3S 2S AS");
            EXPECT_TRUE(gMazzoPiles.line(kWasteLine).empty());
            EXPECT_EQ(fnSnapshotStepCount(1), 1);
            EXPECT_EQ(std::ranges::count(trace.lines(), std::string("fnDrawPileByName Mazzo 1 0 back")),
                animated == 1 ? 3 : 1)
                << animated << " " << face;
        }
    }
}

TEST_F(StockCommands, AnEmptyStockWithNothingToTurnOverDoesNothing)
{
    deal(0);
    table("Mazzo_Vis: AS\nFila1: KH\n");
    gGameRules.Set(Rule::StockPasses, -1);
    const StringList before = snapshot();
    EXPECT_FALSE(click());
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(fnGetIntValue(kIntMoves), 0);
}

// The capacity game's third and fourth variants give nothing from the stock, and leave no step, while the
// waste holds cards; the second variant and an empty waste leave the stock to its usual deal.
TEST_F(StockCommands, TheCapacityGameRefusesTheStockWhileItsWasteHoldsCards)
{
    deal(0);
    gGameRules.Set(Rule::GameId, GameId::CapacityPiles);
    gGameRules.Set(Rule::CardsPerStockClick, 1);
    struct Case {
        int Variant;
        const char* Waste;
        bool Deals;
    } const cases[] = {
        {3, "KH", false},
        {4, "KH", false},
        {2, "KH", true},
        {3, "", true},
    };
    for (const Case& c : cases) {
        table(std::string("Mazzo: as 2s\n") + (*c.Waste ? std::string("Mazzo_Vis: ") + c.Waste + "\n" : ""));
        gGameRules.Set(Rule::Variant, c.Variant);
        const std::string what = std::to_string(c.Variant) + " [" + c.Waste + "]";
        EXPECT_EQ(fnMoveToPile(1, "Mazzo_Vis"), c.Deals) << what;
        EXPECT_EQ(fnDumpPile(gMazzoPiles.line(kStockLine)), c.Deals ? "as" : "as 2s") << what;
        EXPECT_EQ(fnSnapshotStepCount(1), c.Deals ? 1 : 0) << what;
    }
}

TEST_F(StockCommands, ARedealCountsOnlyWhenItChangesTheTable)
{
    deal(0);
    gGameRules.Set(Rule::RedealKind, 25);
    gGameRules.Set(Rule::StockPasses, -1);
    gGameRules.Set(Rule::TableauCount, 3);
    gGameRules.Set(Rule::TableauDealCount, 2);
    gGameRules.Set(Rule::TableauFaceMode, 2);
    struct Case {
        const char* Table;
        bool Changes;
    };
    const Case cases[] = {
        {"Fila1: AS\nFila2: 2S 3S 4S\n", true},
        // The piles already lie in twos from the first: dealt again, they come out the same.
        {"Fila1: AS 2S\nFila2: 3S 4S\n", false},
    };
    for (const Case& c : cases) {
        table(c.Table);
        gMainGame->StockPass = 1;
        const std::string before = fnDumpTable();
        EXPECT_EQ(click(), c.Changes) << c.Table;
        if (c.Changes) {
            EXPECT_NE(fnDumpTable(), before) << c.Table;
            EXPECT_EQ(gMainGame->StockPass, 2) << c.Table;
            EXPECT_EQ(fnSnapshotStepCount(1), 1) << c.Table;
            ASSERT_TRUE(fnPopSnapshotStep(1));
        } else {
            EXPECT_EQ(gMainGame->StockPass, 1) << c.Table;
            EXPECT_EQ(fnSnapshotStepCount(1), 0) << c.Table;
        }
        EXPECT_EQ(fnDumpTable(), before) << c.Table;
    }
}

} // namespace
