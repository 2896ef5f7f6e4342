/*
 * Checks the decision whether a game is won, on tables written as text. A test puts a game id and
 * its parameters into the shared gGameRules, loads a table through the fixture and compares
 * fnIsGameWon with the expected answer; a few tests also ask a single helper condition directly.
 * The rules, the stored score and the won flag are global state, so the order is rules first, then
 * table, then question, with a reset before the next use.
 */
#include "rules/won_test.h"

#include "foundation/settings_store.h"
#include "platform/message_box.h"
#include "rules/rules_fixture.h"

#include <string>
#include <vector>

namespace {

// The score setting and the won flag outlive a test. TearDown puts both back before the base class
// tidies up, so a score stored or a win marked by one test cannot decide the answer of the next.
class WonTest : public RulesTest {
protected:
    void TearDown() override
    {
        fnSetSetting(TSettingsStore::Score, "");
        fnSetFlag(kFlagGameWon, false);
        RulesTest::TearDown();
    }

    // One row of thirteen slots: the cards of `suit` from the two to the king, then a gap.
    static std::string twoToKingRow(char suit)
    {
        std::string row;
        // The braces build a two-character string from rank and suit. The blank after each card
        // also parts the king from the closing gap: 'H' gives "2H 3H ... KH ..", twelve cards and
        // one gap.
        for (const char rank : std::string_view("23456789TJQK"))
            row += std::string {rank, suit} + " ";
        return row + "..";
    }
};

struct TWonCase {
    const char* Name;
    int GameId;
    // Pairs handed to setParameters after the game id is set and before the table is loaded; an
    // empty list adds nothing to the game id.
    std::vector<std::pair<int, int>> Parameters;
    std::string Table;
    bool Won;
};

TEST_F(WonTest, ConditionsByGame)
{
    // The same twelve hearts and closing gap that twoToKingRow('H') gives, with the two moved
    // behind the king. Cards and length agree, so the order alone must make this row fail.
    const std::string rowOfThree = "3H 4H 5H 6H 7H 8H 9H TH JH QH KH 2H ..";
    // Many conditions come as a pair, a winning table and a near miss that differs in one detail,
    // such as a king of hearts ending a run of spades. In the table text a line break starts the
    // next pile, ".." is a gap, and a lower-case suit, as in "5c", is a face-down card.
    const std::vector<TWonCase> cases {
        {"generic: third pile and foundations are not looked at", 0, {}, "Waste: 5C\nDest1: AH 2H", true},
        {"generic: a reserve card", 0, {}, "Appogg4: 5C", false},
        {"generic: a reserve beyond those in play", 0, {}, "Appogg5: 5C", true},
        {"generic: the stock", 0, {}, "Mazzo: 5C", false},
        {"generic: a row of gaps is not empty", 0, {}, "Fila1: .. ..", false},
        {"gap rows count empty", 67, {}, "Fila1: .. ..\nFila2: ..", true},
        {"one card left in a row", 67, {}, "Fila1: .. 5C", false},
        {"game 4 without one joker is generic", 4, {}, "Fila1: .. ..", true},
        {"game 2 outside variant 3 is generic", 2, {}, "Fila1: 5C", false},
        {"game 2 variant 3", 2, {{58, 3}}, "Fila1: 5C\nFila2: 6C", true},
        {"rows from the two", 32, {{387, 4}},
            "Fila1: " + twoToKingRow('H') + "\nFila2: " + twoToKingRow('D') + "\nFila3: " + twoToKingRow('C')
                + "\nFila4: " + twoToKingRow('S'),
            true},
        {"a row starting with a three", 32, {{387, 4}},
            "Fila1: " + rowOfThree + "\nFila2: " + twoToKingRow('D') + "\nFila3: " + twoToKingRow('C')
                + "\nFila4: " + twoToKingRow('S'),
            false},
        {"a complete countdown among other piles", 43, {{387, 4}},
            "Fila1: 5C\nFila2: KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS\nFila3: 7D", true},
        {"a countdown with a break", 43, {{387, 4}}, "Fila2: KS QS JS TS 9S 8S 7S 6S 5S 4S 3S AS 2S", false},
        {"exactly four piles hold cards", 45, {}, "Fila1: 5C\nFila3: 6C\nFila5: 7C\nFila9: 8C", true},
        {"one card left", 85, {}, "Fila7: 5C", true},
        {"two single cards", 85, {}, "Fila7: 5C\nFila8: 6C", false},
        {"upper foundations hold a card each", 123, {},
            "Dest9: AH\nDest10: AD\nDest11: AC\nDest12: AS\nDest13: AH\nDest14: AD\nDest15: AC\nDest16: AS\n"
            "Dest1: 2H 3H",
            true},
        {"an upper foundation with two cards", 123, {}, "Dest9: AH 2H", false},
        {"a face-down top card does not spoil the colours", 132, {{387, 32}},
            "Fila1: 5H\nFila3: 5c\nFila9: 6S", true},
        {"a black top card among the red ones", 132, {{387, 32}}, "Fila1: 5H\nFila3: 5C", false},
        {"kings in place and pile 13 empty", 120, {{387, 20}},
            "Fila8: KH\nFila12: KD\nFila14: KC\nFila18: KS", true},
        {"pile 13 holds a gap", 120, {{387, 20}}, "Fila8: KH\nFila12: KD\nFila14: KC\nFila18: KS\nFila13: ..",
            false},
        {"face cards in their rows", 113, {{387, 1}}, "Fila1: KH QD JH .. JS QC KS", true},
        {"a short face-card row", 113, {{387, 1}}, "Fila1: KH QD JH ..", false},
        {"colour pattern", 98, {{387, 2}}, "Fila1: AH 2S 3D 4C 5H\nFila2: .. 2C 3H 4S", true},
        {"colour pattern on a short pile", 98, {{387, 1}}, "Fila1: AH 2S 3D", false},
        {"ranks by slot", 96, {{387, 2}}, "Fila1: AH 2S 3D\nFila2: AC", true},
        {"a gap breaks the ranks by slot", 96, {{387, 1}}, "Fila1: AH .. 3D", false},
        {"bottom cards of one colour", 99, {}, "Fila2: 5H 5C\nFila4: 7D", true},
        {"bottom cards of both colours", 99, {}, "Fila2: 5H\nFila4: 7S", false},
        {"suits from the ace to the king", 134, {{386, 1}}, "Dest1: AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS",
            true},
        {"a foundation changing suit", 134, {{386, 1}}, "Dest1: AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KH",
            false},
        {"stock empty, first row short", 21, {}, "Fila1: 5C 6C 7C 8C\nMazzo_Vis: 2H", true},
        {"one joker: the third pile must hold 52 or 53 cards", 4, {{393, 1}}, "", false},
        {"every tableau pile holds a card", 77, {{387, 2}}, "Fila1: 5C\nFila2: 6C", true},
    };
    for (const TWonCase& c : cases) {
        gGameRules.Set(Rule::GameId, c.GameId);
        setParameters(c.Parameters);
        load(c.Table);
        EXPECT_EQ(fnIsGameWon(), c.Won) << c.Name;
        // The rows share one fixture object, and GoogleTest runs SetUp just once before the test
        // body. Clearing the rules and running SetUp again gives the next row a fresh start;
        // otherwise settings of one row could decide another.
        gGameRules.Clear();
        SetUp();
    }
}

TEST_F(WonTest, ColumnSumsOfGame74)
{
    gGameRules.Set(Rule::GameId, 74);
    // A column is the same slot taken through successive piles. The winning tables add up to 30,
    // as in 10 + 10 + 5 + 5, while the one ending in a four reaches 29. The third table holds
    // three tens as well, so the gap between them is what spoils it.
    const struct {
        const char* Table;
        bool Won;
    } cases[] = {
        {"Fila1: TH\nFila2: TD\nFila3: 5C\nFila4: 5S", true},
        {"Fila1: ..\nFila2: TH\nFila3: TD\nFila4: TC", true}, // gaps above the first card are ignored
        {"Fila1: TH\nFila2: ..\nFila3: TD\nFila4: TC", false}, // a gap below a card
        {"Fila1: TH\nFila2: TD\nFila3: 5C\nFila4: 4S", false},
        {"Fila1: .. TH\nFila2: .. TD\nFila3: .. 5C\nFila4: .. 5S", true},
    };
    // Each table names the same four piles, so the rules can stay set while the cards change.
    for (const auto& c : cases) {
        load(c.Table);
        EXPECT_EQ(fnIsGameWon(), c.Won) << c.Table;
    }
}

TEST_F(WonTest, SequenceOf91ShowsItsBoxOnceForTheWinningMove)
{
    gGameRules.Set(Rule::GameId, 44);
    // 13 + 12 + ... + 1 = 91 on the top cards of the thirteen piles in play.
    gGameRules.Set(Rule::TableauCount, 13);
    load("Fila1: KH\nFila2: QH\nFila3: JH\nFila4: TH\nFila5: 9H\nFila6: 8H\nFila7: 7H\nFila8: 6H\nFila9: 5H\n"
         "Fila10: 4H\nFila11: 3H\nFila12: 2H\nFila13: AH");
    // Collects the boxes while it is in scope. Both questions below are asked before the count,
    // and together they may show one box.
    TScopedMessageRecorder messages;
    EXPECT_TRUE(fnTopCardsSumIs91());
    EXPECT_TRUE(fnIsGameWon());
    // Ends the test on a wrong count, because the next lines index the first message.
    ASSERT_EQ(messages.Messages().size(), 1U);
    EXPECT_EQ(messages.Messages()[0].Caption, "Game won");
    EXPECT_EQ(messages.Messages()[0].Text, "Your sequence is equal to 91.\rThe game is won.");

    // With the flag set the table still counts as won but the box is held back: the flag tells the
    // winning move from later questions.
    fnSetFlag(kFlagGameWon, true);
    EXPECT_TRUE(fnIsGameWon());
    EXPECT_EQ(messages.Messages().size(), 1U) << "a later question shows nothing";

    // The ranks of piles behind an empty pile are not counted.
    load("Fila1: KH\nFila2: QH\nFila4: JH");
    EXPECT_FALSE(fnTopCardsSumIs91());
}

TEST_F(WonTest, ScoreGamesCompareTheStoredScore)
{
    for (const int game : {34, 47, 100}) {
        gGameRules.Set(Rule::GameId, game);
        gGameRules.Set(Rule::TargetScore, 120);
        // The score is stored as text. Against a target of 120, "115" is not enough, "120" is, and
        // "x" counts as 0.
        fnSetSetting(TSettingsStore::Score, "115");
        EXPECT_FALSE(fnIsGameWon()) << game;
        fnSetSetting(TSettingsStore::Score, "120");
        EXPECT_TRUE(fnIsGameWon()) << game;
        fnSetSetting(TSettingsStore::Score, "x");
        EXPECT_FALSE(fnIsGameWon()) << "a field without a number reads 0";
    }
}

TEST_F(WonTest, QuartetsOfDifferentBottoms)
{
    gGameRules.Set(Rule::GameId, 128);
    // Four groups of four piles, ace to four twice and five to eight twice. Within a group the
    // suits alternate, hearts with spades or diamonds with clubs, so neighbours never share one.
    load("Fila1: AH\nFila2: 2S\nFila3: 3H\nFila4: 4S\nFila5: AD\nFila6: 2C\nFila7: 3D\nFila8: 4C\n"
         "Fila9: 5H\nFila10: 6S\nFila11: 7H\nFila12: 8S\nFila13: 5D\nFila14: 6C\nFila15: 7D\nFila16: 8C");
    EXPECT_TRUE(fnIsGameWon());
    // Pile indices start at 0 here: 0 to 3 are Fila1 to Fila4.
    EXPECT_TRUE(fnQuartetBottomsDiffer(0, 1, 2, 3));
    // The ranks still run from ace to four, but two hearts lie side by side. Fila5 to Fila8 are
    // not named, so indices 4 to 7 below ask about empty piles.
    load("Fila1: AH\nFila2: 2H\nFila3: 3S\nFila4: 4D");
    EXPECT_FALSE(fnQuartetBottomsDiffer(0, 1, 2, 3)) << "same suit on neighbours";
    EXPECT_FALSE(fnQuartetBottomsDiffer(4, 5, 6, 7)) << "empty piles";
}

} // namespace
