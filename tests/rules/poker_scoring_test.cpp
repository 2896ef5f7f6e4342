#include "rules/poker_scoring.h"

#include "foundation/settings_store.h"
#include "model/score_caption.h"
#include "rules/poker_hands.h"
#include "rules/rules_fixture.h"

#include <sstream>
#include <string>
#include <vector>

namespace {

class PokerHandTest : public RulesTest {
protected:
    static std::array<int, 5> hand(std::string_view text)
    {
        std::array<int, 5> cards {};
        std::istringstream in {std::string(text)};
        std::string token;
        for (int& c : cards) {
            in >> token;
            c = card(token);
        }
        return cards;
    }
};

TEST_F(PokerHandTest, ClassifiesEveryHandRank)
{
    struct Case {
        const char* Cards;
        const char* Name;
        int Points;
    } const cases[] = {
        {"AH TH JH QH KH", "Royal Flush", 100},
        {"KH QH JH TH AH", "Royal Flush", 100}, // order does not matter
        {"AH TD JH QH KH", "Straight", 15},
        {"2S 3S 4S 5S 6S", "Straight Flush", 75},
        // Runs round the corner count in one suit only.
        {"JC QC KC AC 2C", "Straight Flush", 75},
        {"QC KC AC 2C 3C", "Straight Flush", 75},
        {"KC AC 2C 3C 4C", "Straight Flush", 75},
        {"JC QD KC AC 2C", "", 0},
        {"AH 2D 3C 4S 5H", "Straight", 15}, // ace low
        {"9H TD JC QS KH", "Straight", 15},
        {"5D 5C 5S 5H 9D", "Four of a Kind", 50},
        {"5D 5C 5S 9H 9D", "Full House", 25},
        {"2D 7D 9D JD KD", "Flush", 20},
        {"5D 5C 5S 9H KD", "Three of a Kind", 10},
        {"5D 5C 9S 9H KD", "Two Pair", 5},
        {"5D 5C 9S TH KD", "One Pair", 2},
        {"2D 5C 9S TH KD", "", 0},
        {"AD 2C 3S 4H 6D", "", 0},
    };
    for (const Case& c : cases) {
        std::string name = "stale";
        EXPECT_EQ(fnScorePokerHand(hand(c.Cards), name), c.Points) << c.Cards;
        EXPECT_EQ(name, c.Name) << c.Cards;
    }
}

// The 5 x 5 grid: Fila1 to Fila25, rows first.
class PokerGridTest : public RulesTest {
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        gGameRules.Set(Rule::TableauCount, 25);
        gGameRules.Set(Rule::GameId, 9);
        gMainGame->PokerPanelX = -1; // no panel drawn: no pause, no drawing
        fnSetSetting(TSettingsStore::Score, "");
    }

    void TearDown() override
    {
        fnSetSetting(TSettingsStore::Score, "");
        fnSetFlag(kFlagGameWon, false);
        RulesTest::TearDown();
    }

    // Lays cards in cells (0-based) from a list of "cell card" pairs.
    static void lay(const std::vector<std::pair<int, const char*>>& cells)
    {
        std::string dump;
        for (const auto& [cell, token] : cells)
            dump += "Fila" + std::to_string(cell + 1) + ": " + token + "\n";
        load(dump);
    }
};

TEST_F(PokerGridTest, ScoresCompleteRowsAndColumnsOnly)
{
    // Row 0 holds a pair; column 0 (cells 0, 5, 10, 15, 20) a flush of hearts; the incomplete row 1 has
    // no score of its own.
    lay({{0, "2H"}, {1, "2D"}, {2, "7C"}, {3, "9S"}, {4, "KD"}, {5, "5H"}, {10, "8H"}, {15, "JH"},
        {20, "QH"}, {6, "QS"}, {7, "QC"}});
    fnScorePokerHands(-1);
    EXPECT_EQ(fnGetSetting(TSettingsStore::Score), "22");
    EXPECT_FALSE(gFlags[kFlagGameWon]);
}

TEST_F(PokerGridTest, EmptyGridScoresNothingAndFullGridIsWon)
{
    fnScorePokerHands(-1);
    EXPECT_EQ(fnGetSetting(TSettingsStore::Score), "0");
    EXPECT_FALSE(gFlags[kFlagGameWon]);

    std::vector<std::pair<int, const char*>> all;
    const char* deck[] = {"AH", "2H", "3H", "4H", "5H", "6H", "7H", "8H", "9H", "TH", "JH", "QH", "KH", "AD",
        "2D", "3D", "4D", "5D", "6D", "7D", "8D", "9D", "TD", "JD", "QD"};
    for (int i = 0; i < 25; ++i)
        all.emplace_back(i, deck[i]);
    lay(all);
    fnScorePokerHands(-1);
    // Rows: A-5 hearts straight flush 75, 6-T hearts 75, J Q K hearts + A 2 diamonds 0, 3-7 diamonds 75,
    // 8-Q diamonds 75. Columns: A 6 J 3 8 nothing; 2 7 Q 4 9 nothing; 3 8 K 5 T nothing; 4 9 A 6 J nothing;
    // 5 T 2 7 Q nothing.
    EXPECT_EQ(fnGetSetting(TSettingsStore::Score), "300");
    EXPECT_TRUE(gFlags[kFlagGameWon]);
}

} // namespace
