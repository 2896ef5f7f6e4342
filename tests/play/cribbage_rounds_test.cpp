#include "play/special/cribbage_rounds.h"

#include "foundation/text_routines.h"
#include "game_flow_fixture.h"
#include "model/game_ids.h"
#include "model/score_caption.h"

#include <vector>

namespace {

// Game 76 with eleven one-card tableau places, a stock and the third stock pile; the window's panels are
// recorded.
class CribbageRounds : public GameFlowFixture {
protected:
    void SetUp() override
    {
        GameFlowFixture::SetUp();
        gGameRules.Set(Rule::GameId, GameId::Cribbage);
        gGameRules.Set(Rule::TableauCount, 11);
        gGameRules.Set(Rule::FoundationCount, 0);
        fnSetSetting(TSettingsStore::Score, "0");
        gCribbageHooks = {};
        gCribbageHooks.ShowScores = [this](const TCribbageRoundScores& s) { mScores.push_back(s); };
        gCribbageHooks.ShowInstruction = [this](const std::string& text) { mInstruction = text; };
        gCribbageHooks.ShowDealsLeft = [this](const std::string& text) { mDealsLeft = text; };
    }

    void TearDown() override
    {
        gCribbageHooks = {};
        GameFlowFixture::TearDown();
    }

    static int stockCards() { return fnPileSlotCount(gMazzoPiles.line(kStockLine)); }

    std::vector<TCribbageRoundScores> mScores;
    std::string mInstruction;
    std::string mDealsLeft;
};

TEST_F(CribbageRounds, DealsLeftFollowTheStock)
{
    struct Case {
        int Cards;
        const char* Left;
    } const cases[] = {{44, "6"}, {36, "5"}, {35, "4"}, {12, "2"}, {11, "1"}, {4, "1"}, {3, "0"}, {0, "0"}};
    for (const Case& c : cases) {
        std::string line;
        for (int i = 1; i <= c.Cards; ++i)
            line += fnZeroPad(i, 3);
        gMazzoPiles.setLine(kStockLine, line);
        EXPECT_EQ(fnCribbageDealsLeft(), c.Left) << c.Cards;
    }
}

TEST_F(CribbageRounds, ARoundIsScoredAndTheStockClickDealsTheNext)
{
    // The crib: 2C 3C down, 4C 9D laid away; the hand 5H 5D 5C JS, with two cards left to pack; the
    // starter 5S on top of the stock.
    load("Mazzo: 8D 7D 6D AD 2D 3D 4D 6H 7H 8H 5S\n"
         "Fila1: 2C\nFila2: 3C\nFila3: 4C\nFila4: 9D\nFila5: 5H\nFila7: 5D\nFila8: 5C\nFila10: JS");
    fnCribbageScoreRound();

    EXPECT_EQ(fnDumpPile(gFilaPiles.line(10)), "5S");
    for (int i = 4; i < 8; ++i)
        EXPECT_FALSE(gFilaPiles.line(i).empty()) << i;
    EXPECT_TRUE(gFilaPiles.line(8).empty());
    EXPECT_TRUE(gFilaPiles.line(9).empty());
    EXPECT_FALSE(fnIsCardFaceDown(fnPileSlotCode(gFilaPiles.line(0), 0)));
    ASSERT_EQ(mScores.size(), 1u);
    // The hand 5 5 5 J with the 5 starter of the Jack's suit: 29. The crib 2 3 4 9 with 5: fifteens
    // 2+4+9, 3+4+... (2+3+4+... none else) and the run 2-3-4-5.
    const TCribbageRoundScores& s = mScores[0];
    EXPECT_EQ(s.Hand, (std::array<int, 5> {16, 12, 0, 0, 1}));
    EXPECT_EQ(s.Crib[2], 4);
    EXPECT_EQ(s.Previous, 0);
    EXPECT_EQ(s.Total, s.Round);
    EXPECT_EQ(fnGetSetting(TSettingsStore::Score).substr(0, std::to_string(s.Total).size()), std::to_string(s.Total));
    EXPECT_EQ(mInstruction, kCribbageContinueText);

    // The stock click gathers the cards (the starter under the stock) and deals eight of the ten.
    fnCribbageNextRound();
    EXPECT_EQ(fnPileSlotCount(gMazzoPiles.line(kThirdStockLine)), 8);
    EXPECT_EQ(stockCards(), 3);
    EXPECT_EQ(fnDumpCard(fnPileSlotCode(gMazzoPiles.line(kStockLine), 0)), "5s"); // face down
    EXPECT_TRUE(fnIsCardFaceDown(fnPileSlotCode(gFilaPiles.line(0), 0)));
    EXPECT_FALSE(fnIsCardFaceDown(fnPileSlotCode(gFilaPiles.line(4), 0)));
    EXPECT_TRUE(gFilaPiles.line(2).empty());
    EXPECT_EQ(mDealsLeft, "0");
    EXPECT_EQ(mInstruction, kCribbageLayAwayText);
}

TEST_F(CribbageRounds, AClickBeforeLayingAwayOnlyHidesTheScores)
{
    load("Mazzo: 5S 6S\nFila5: 5H");
    int hidden = 0;
    gCribbageHooks.HideScores = [&hidden] { ++hidden; };
    const std::string before = fnDumpTable();
    fnCribbageNextRound();
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(fnDumpTable(), before);
}

TEST_F(CribbageRounds, TheLastDealOfFourIsScoredWithoutStarterOrCribAndEndsTheGame)
{
    // Three cards and the starter make four: the last deal, of four hand cards.
    load("Mazzo: 5H 5D 5C\nFila1: 2C\nFila2: 3C\nFila3: 4C\nFila4: 9D\nFila11: JS");
    fnCribbageNextRound();
    ASSERT_EQ(mScores.size(), 1u);
    EXPECT_EQ(mScores[0].Crib, (std::array<int, 5> {}));
    // 5 5 5 J without a starter: fifteens 5+5+5 and 5+J three times, three pairs.
    EXPECT_EQ(mScores[0].Hand, (std::array<int, 5> {8, 6, 0, 0, 0}));
    EXPECT_TRUE(gFilaPiles.line(10).empty());
    EXPECT_EQ(mInstruction, "");
    EXPECT_TRUE(fnGetFlag(kFlagGameEnded) || !fnGetFlag(kFlagGameInProgress));
}

} // namespace
