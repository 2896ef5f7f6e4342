#include "play/commands/stock_guards.h"

#include "foundation/settings_store.h"
#include "model/cards_table.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/undo_snapshots.h"
#include "platform/message_box.h"
#include "play/moves/covered_cards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class StockGuards : public ::testing::Test {
protected:
    void SetUp() override
    {
        gGameRules.Clear();
        gGameRules.Set(Rule::CardCount, 52);
        fnClearPileLists();
        fnClearUndoRedo();
        fnFillCardsTable(gCardsTable);
        gMainGame = std::make_unique<TMainGame>();
        setMessagePresenter([this](const TMessageRequest& request) {
            Messages.push_back(request.Text);
            return TMessageResult::Ok;
        });
    }

    void TearDown() override
    {
        setMessagePresenter({});
        gMainGame.reset();
        fnClearPileLists();
        fnClearUndoRedo();
        gGameRules.Clear();
    }

    static void load(const std::string& dump)
    {
        std::string error;
        ASSERT_TRUE(fnLoadTableDump(dump, &error)) << error;
    }

    // Game 60's table: the first row's thirteen piles (pile 1 only when `pileOne`), a second-row card on
    // pile 14 when `secondRow`, and a stock of `stock` cards.
    static std::string twoRows(bool pileOne, bool secondRow, int stock)
    {
        const char* ranks = "A23456789TJQK";
        const char* faceDownRanks = "a23456789tjqk";
        std::string dump = "Mazzo:";
        for (int n = 0; n < stock; ++n)
            dump += std::string(" ") + faceDownRanks[n % 13] + (n < 13 ? "d" : "c");
        dump += "\n";
        for (int pile = pileOne ? 1 : 2; pile <= 13; ++pile)
            dump += "Fila" + std::to_string(pile) + ": " + ranks[pile - 1] + "H\n";
        if (secondRow)
            dump += "Fila14: AS\n";
        return dump;
    }

    std::vector<std::string> Messages;
};

} // namespace

TEST_F(StockGuards, EveryPileButTheLastMustHoldCards)
{
    struct Case {
        int piles;
        std::string table;
        bool allowed;
    };
    const Case cases[] = {
        {4, "Fila1: AH\nFila2: 2H\nFila3: 3H\nFila4: 4H\n", true},
        {4, "Fila1: AH\nFila2: 2H\nFila3: 3H\n", true}, // the last pile may be empty
        {4, "Fila1: AH\nFila3: 3H\nFila4: 4H\n", false},
        {1, "", true},
    };
    for (const Case& c : cases) {
        Messages.clear();
        gGameRules.Set(Rule::TableauCount, c.piles);
        load(c.table);
        EXPECT_EQ(fnCheckNoEmptySpaces(), c.allowed) << c.table;
        const std::vector<std::string> expected = c.allowed
            ? std::vector<std::string> {}
            : std::vector<std::string> {
                "You must fill any space(s) on the foundations before dealing new cards to the reserve."};
        EXPECT_EQ(Messages, expected) << c.table;
    }
}

TEST_F(StockGuards, SecondRowMustFillAVacancyThatTheDealsDidNotMake)
{
    gGameRules.Set(Rule::TableauCount, 22);
    // A full first row, then a vacancy, then four deals of one card each with the vacancy still open.
    load(twoRows(true, true, 10));
    fnPushUndoState(1, 1);
    for (int stock = 10; stock >= 7; --stock) {
        load(twoRows(false, true, stock));
        fnPushUndoState(1, 1);
    }
    load(twoRows(false, true, 6));
    EXPECT_FALSE(fnCheckSecondRowFilled());
    EXPECT_EQ(Messages, std::vector<std::string> {"Fill all the vacancies in the 2nd row."});

    // Nothing on the waste or the second row can fill it: the deal goes on.
    Messages.clear();
    load(twoRows(false, false, 6));
    EXPECT_TRUE(fnCheckSecondRowFilled());
    // The vacancy filled: the deal goes on.
    load(twoRows(true, true, 6));
    EXPECT_TRUE(fnCheckSecondRowFilled());
    EXPECT_TRUE(Messages.empty());
}

TEST_F(StockGuards, SecondRowGuardNeedsARecentHistory)
{
    gGameRules.Set(Rule::TableauCount, 22);
    // Two undo steps are too few to judge.
    for (int stock = 8; stock >= 7; --stock) {
        load(twoRows(false, true, stock));
        fnPushUndoState(1, 1);
    }
    load(twoRows(false, true, 6));
    EXPECT_TRUE(fnCheckSecondRowFilled());
    // Three steps, but none with a full first row: the guard cannot tell when the vacancy came and lets
    // the deal go on.
    load(twoRows(false, true, 3));
    fnPushUndoState(1, 1);
    load(twoRows(false, true, 1));
    EXPECT_TRUE(fnCheckSecondRowFilled());
    EXPECT_TRUE(Messages.empty());
}

TEST_F(StockGuards, PilesFilledOverARange)
{
    StringList lines;
    for (const char* line : {"001", "", "002"})
        lines.append(line);
    EXPECT_TRUE(fnArePilesFilled(lines, 0, 0));
    EXPECT_FALSE(fnArePilesFilled(lines, 0, 2));
    EXPECT_TRUE(fnArePilesFilled(lines, 2, 1)); // an empty range
}

TEST_F(StockGuards, CoveredCardsTurnOverAndTheTopCardsStay)
{
    gGameRules.Set(Rule::TableauCount, 3);
    load("Fila1: AH 2H 3H\nFila2: 4h\nFila3: 5H 6h\n");
    fnSetCoveredTableauCardsFace(true);
    EXPECT_EQ(fnDumpTable(), "Fila1: ah 2h 3H\nFila2: 4h\nFila3: 5h 6h\n");
    fnSetCoveredTableauCardsFace(false);
    EXPECT_EQ(fnDumpTable(), "Fila1: AH 2H 3H\nFila2: 4h\nFila3: 5H 6h\n");
}
