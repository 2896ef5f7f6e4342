/*
 * Checks, code by code, which cards a tableau pile or a foundation takes. Most answers stand in
 * tables that the fixture's run() works through, each row giving the code, a description, a
 * layout, the top and moving cards, the pile number and kind, the answer and sometimes pairs of
 * rule number and value. Where the answer hangs on a card count or a deal counter, the test asks
 * foundationTakes, tableauTakes or a rule helper directly. Rules, piles and gMainGame are shared
 * globals, so each test sets its rules first and asks afterwards.
 */
#include "build_code_cases.h"

#include "foundation/text_routines.h"
#include "rules/build_code_tests.h"

#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Codes that build by rank steps; every tableau pile builds down unless a case says otherwise.
TEST_F(BuildCodesTest, RankStepCodes)
{
    // An empty pile can be given as "-" (-1) or "0", and some codes count on from that number.
    // Code 14 steps up by two: a Queen takes an Ace (12 + 2 - 13 = 1), a King a 2 (13 + 2 - 13 =
    // 2), an empty pile given as 0 a 2 (0 + 2) and one given as -1 an Ace (-1 + 2). Code 16 does
    // the same with four: a 9 takes a King (9 + 4 = 13) and a 10 an Ace (14 - 13 = 1).
    const std::vector<CodeCase> cases = {
        {4, "never on a card", "", "6H", "5H", 0, kTableau, false, {{139, -1}}},
        {4, "never on an empty pile", "", "-", "5H", 0, kTableau, false, {{139, -1}}},
        {11, "one down in the suit", "", "QH", "JH", 0, kTableau, true},
        {11, "no Queen on a King", "", "KH", "QH", 0, kTableau, false},
        {11, "no Queen on a Jack either way", "", "JH", "QH", 0, kTableau, false, {{179, 2}}},
        {11, "one up in the suit either way", "", "JH", "TH", 0, kTableau, true, {{179, 2}}},
        {11, "another suit", "", "QH", "JD", 0, kTableau, false},
        {12, "always", "", "2H", "KS", 0, kTableau, true},
        {14, "a Queen takes an Ace", "", "QH", "AS", 0, kTableau, true},
        {14, "a King takes a 2", "", "KH", "2C", 0, kTableau, true},
        {14, "one step is not two", "", "5H", "6D", 0, kTableau, false},
        {14, "empty given as 0 takes a 2", "", "0", "2D", 0, kTableau, true},
        {14, "empty given as -1 takes an Ace", "", "-", "AD", 0, kTableau, true},
        {14, "empty given as -1 refuses a 2", "", "-", "2D", 0, kTableau, false},
        {15, "steps of three", "", "5H", "8S", 0, kTableau, true},
        {16, "a 9 takes a King", "", "9H", "KS", 0, kTableau, true},
        {16, "a 10 takes an Ace", "", "TH", "AS", 0, kTableau, true},
        {16, "a Jack takes a 2", "", "JH", "2S", 0, kTableau, true},
        {16, "a 9 refuses an Ace", "", "9H", "AS", 0, kTableau, false},
        {20, "empty takes an Ace", "", "-", "AS", 0, kTableau, true},
        {20, "empty refuses a 2", "", "-", "2S", 0, kTableau, false},
        {20, "Ace on King", "", "KH", "AS", 0, kTableau, true},
        {20, "one up in any suit", "", "5H", "6S", 0, kTableau, true},
        {20, "not down", "", "5H", "4S", 0, kTableau, false},
        {21, "empty goes to the generic rule", "", "-", "5H", 0, kTableau, true, {{139, -1}}},
        {21, "the same suit is refused", "", "6H", "5H", 0, kTableau, false},
        {21, "another suit builds down", "", "6H", "5S", 0, kTableau, true},
        {23, "one up in the suit", "", "5H", "6H", 0, kTableau, true},
        {23, "not in another suit", "", "5H", "6S", 0, kTableau, false},
        {23, "not while the waste holds cards", "Mazzo_Vis: 9C", "5H", "6H", 0, kTableau, false},
        {23, "nothing on an empty pile", "", "-", "AH", 0, kTableau, false, {{139, -1}}},
        {24, "no Queen on a King", "", "KH", "QH", 0, kTableau, false},
        {24, "no King on a Queen", "", "QH", "KH", 0, kTableau, false, {{179, 2}}},
        {24, "the same suit goes to the generic rule", "", "6H", "5H", 0, kTableau, true},
        {24, "another suit is refused", "", "6H", "5S", 0, kTableau, false},
        {24, "an empty pile reads as hearts", "", "-", "5H", 0, kTableau, true, {{139, -1}}},
        {24, "an empty pile refuses other suits", "", "-", "5S", 0, kTableau, false, {{139, -1}}},
        {25, "two up in the suit", "", "5H", "7H", 0, kTableau, true, {{179, 1}}},
        {25, "two down in the suit", "", "5H", "3H", 0, kTableau, true},
        {25, "not in another suit", "", "5H", "7S", 0, kTableau, false, {{179, 1}}},
        {25, "not one up", "", "5H", "6H", 0, kTableau, false, {{179, 1}}},
        {26, "start King takes a King", "", "-", "KS", 0, kTableau, true, {{139, 13}}},
        {26, "start King refuses a Queen", "", "-", "QS", 0, kTableau, false, {{139, 13}}},
        {26, "start -1 takes any card", "", "-", "4S", 0, kTableau, true, {{139, -1}}},
        {26, "start 5 takes nothing", "", "-", "5S", 0, kTableau, false, {{139, 5}}},
        {26, "up or down on a short pile", "Fila1: 9C 5H", "5H", "6S", 0, kTableau, true},
        {26, "a pile of three takes nothing", "Fila1: 9C 8C 5H", "5H", "6S", 0, kTableau, false},
        {28, "empty takes any card", "", "-", "8S", 0, kTableau, true},
        {28, "a 2 on an Ace", "", "AH", "2S", 0, kTableau, true},
        {28, "no King on an Ace", "", "AH", "KS", 0, kTableau, false},
        {28, "a Queen on a King", "", "KH", "QS", 0, kTableau, true},
        {60, "up in the suit", "", "5H", "6H", 0, kTableau, true},
        {60, "not in another suit", "", "5H", "6S", 0, kTableau, false},
        {30, "falling pile: one down", "Fila1: 7H 6H", "6H", "5H", 0, kTableau, true},
        {30, "falling pile: not up", "Fila1: 7H 6H", "6H", "7H'", 0, kTableau, false},
        {30, "falling pile: the suit", "Fila1: 7H 6H", "6H", "5S", 0, kTableau, false},
        {30, "rising pile: one up", "Fila1: 5H 6H", "6H", "7H", 0, kTableau, true},
        {30, "one card: down", "Fila1: 6H", "6H", "5H", 0, kTableau, true},
        {30, "one card: up", "Fila1: 6H", "6H", "7H", 0, kTableau, true},
        {30, "no King on an Ace", "Fila1: AH", "AH", "KH", 0, kTableau, false},
        {30, "empty given as 0 takes an Ace", "", "0", "AS", 0, kTableau, true},
        {30, "empty given as -1 takes nothing", "", "-", "AS", 0, kTableau, false},
        {31, "nothing on an Ace", "", "AH", "KH", 0, kTableau, false, {{259, 1}}},
        {31, "one down in the suit", "", "5H", "4H", 0, kTableau, true},
        {31, "not up", "", "5H", "6H", 0, kTableau, false},
        {31, "nothing on an empty pile", "", "0", "AH", 0, kTableau, false},
        {32, "nothing on a King", "", "KH", "AH", 0, kTableau, false},
        {32, "one up in the suit", "", "5H", "6H", 0, kTableau, true},
        {32, "empty given as 0 takes the Ace of hearts", "", "0", "AH", 0, kTableau, true},
        {32, "and no other Ace", "", "0", "AS", 0, kTableau, false},
        {34, "empty goes to the generic rule", "", "-", "9C", 0, kTableau, true, {{139, -1}}},
        {34, "one down in any suit", "", "5H", "4S", 0, kTableau, true},
        {34, "not up", "", "5H", "6S", 0, kTableau, false, {{179, 1}}},
        {35, "King on Ace", "", "AH", "KS", 0, kTableau, true},
        {35, "Ace on King", "", "KH", "AS", 0, kTableau, true},
        {35, "one up", "", "5H", "6S", 0, kTableau, true},
        {35, "not from a foundation", "Dest1: AS 2S 3S 4S", "5H", "4S", 0, kTableau, false},
        {39, "empty given as -1 takes an Ace", "", "-", "AS", 0, kTableau, true},
        {39, "and nothing else", "", "-", "2S", 0, kTableau, false},
        {39, "one up", "", "TH", "JS", 0, kTableau, true},
        {39, "never a Queen", "", "JH", "QS", 0, kTableau, false},
        {44, "a Queen", "", "JH", "QS", 0, kTableau, true},
        {44, "never a King", "", "QH", "KS", 0, kTableau, false},
        {43, "two up in the suit", "", "5H", "7H", 0, kTableau, true},
        {43, "not in another suit", "", "5H", "7S", 0, kTableau, false},
        {43, "empty given as 0 takes the 2 of hearts", "", "0", "2H", 0, kTableau, true},
        {57, "Ace on King", "", "KH", "AS", 0, kTableau, true},
        {57, "King on Ace", "", "AH", "KS", 0, kTableau, true},
        {57, "one down", "", "5H", "4S", 0, kTableau, true},
        {57, "not while the stock holds cards", "Mazzo: 2C", "5H", "4S", 0, kTableau, false},
    };
    // Rule values given with one case must not reach the next: code 25 goes two up with {179, 1}
    // and right after that two down without it. The same holds for layouts. Code 30 finds its
    // direction in the layout, as the top card is 6H in all three situations: 7H 6H is falling and
    // takes 5H, 5H 6H is rising and takes 7H, and 6H alone takes either.
    run(cases);
}

// Codes 61 and 25 both step by two, but only 61 turns at the King. On the same twelve cards a
// Queen takes an Ace under 61 (12 + 2 - 13 = 1) and refuses it under 25.
TEST_F(BuildCodesTest, StepsOfTwoOnAFoundation)
{
    // Foundation 0 builds up by twos in one suit; code 61 turns at the ends while the foundation holds
    // fewer than 13 cards and leaves a full foundation to the generic rule (one up in any suit).
    gGameRules.Set(Rule::FoundationStartRank, 1);
    // 1 means building up. The case that leaves a full foundation to the generic rule rests on it,
    // since a King goes on a Queen only in that direction.
    gGameRules.Set(Rule::FoundationDirection, 1);
    // Seven odd ranks from Ace to King, then 2, 4, 6, 8 and Queen. The 10 is left out so that the
    // Queen is on top while one card is still wanting.
    constexpr std::string_view twelve = "Dest1: AH 3H 5H 7H 9H JH KH 2H 4H 6H 8H QH";
    // The same line with the 10 put in before the Queen, so the count changes and the top card
    // does not.
    constexpr std::string_view thirteen = "Dest1: AH 3H 5H 7H 9H JH KH 2H 4H 6H 8H TH QH";
    // Since both long lines end in QH, the number of cards alone turns the answers round: with
    // twelve, code 61 takes the Ace and refuses KS; with thirteen it refuses the Ace and takes KS.
    // The apostrophe in AH' names the second copy of a card whose first copy is already in the
    // layout. With seven cards up to the King the turn gives a 2 (13 + 2 - 13 = 2), still in
    // hearts only.
    const std::vector<CodeCase> cases = {
        {61, "two up", "Dest1: AH", "AH", "3H", 0, kFoundation, true},
        {61, "an Ace on a Queen", twelve, "QH", "AH'", 0, kFoundation, true},
        {61, "a 2 on a King", "Dest1: AH 3H 5H 7H 9H JH KH", "KH", "2H", 0, kFoundation, true},
        {61, "not in another suit", "Dest1: AH 3H 5H 7H 9H JH KH", "KH", "2S", 0, kFoundation, false},
        {61, "one up is refused on a short foundation", twelve, "QH", "KS", 0, kFoundation, false},
        {61, "a full foundation goes to the generic rule", thirteen, "QH", "KS", 0, kFoundation, true},
        {61, "where the wrap no longer holds", thirteen, "QH", "AH'", 0, kFoundation, false},
        {25, "code 25 never wraps", twelve, "QH", "AH'", 0, kFoundation, false},
    };
    run(cases);
}

// Code 37 doubles the rank; the King, which doubling never gives, waits for 48 cards on foundation 0.
TEST_F(BuildCodesTest, DoublingAndTheClosingKing)
{
    // foundationTakes is not given a code, so the code has to be stored in the rules before the
    // first question.
    gGameRules.Set(Rule::FoundationBuildCode, 37);
    gGameRules.Set(Rule::FoundationStartRank, 1);
    const auto takes
        = [](std::string_view top, std::string_view moving) { return foundationTakes(top, moving, 0); };
    // 7 doubled is 14, and 14 - 13 = 1, an Ace. The suits differ on purpose, as this code looks at
    // the rank alone.
    EXPECT_TRUE(takes("7H", "AS"));
    // 9 doubled is 18, less 13 is 5, so the 5 passes and the 6 below does not.
    EXPECT_TRUE(takes("9H", "5S"));
    EXPECT_FALSE(takes("9H", "6S"));
    // A Queen doubled gives a Jack (24 - 13 = 11). A King would come only from a King (26 - 13 =
    // 13), which is why it needs a rule of its own.
    EXPECT_FALSE(takes("QH", "KS"));
    std::string line;
    // A pile line is a row of three-digit card codes, "001002" and so on, so 47 cards make 141
    // characters. The zero padding must stay, or the cards could no longer be told apart by
    // position.
    for (int code = 1; code <= 47; ++code)
        line += fnZeroPad(code, 3);
    // 47 cards are one short of the limit, so the King must still be refused.
    gDestPiles.setLine(0, line);
    EXPECT_FALSE(takes("QH", "KS'"));
    // One more code makes 48. Nothing else changes between the two questions, which ties the
    // answer to the count.
    gDestPiles.setLine(0, line + "048");
    EXPECT_TRUE(takes("QH", "KS'"));
}

// Under code 40 the number of deals picks the rank, going round after 13: 14 deals ask for an Ace
// (14 - 13 = 1), 13 and 26 for a King, 3 for a 3.
TEST_F(BuildCodesTest, StockDealCountNamesTheRank)
{
    // tableauTakes is not given a code either and depends on this rule.
    gGameRules.Set(Rule::TableauBuildCode, 40);
    // Each row pairs a deal count with one card. 14 and 26 appear twice, once with the rank they
    // name and once with a neighbour that must fail.
    const struct {
        int deals;
        std::string_view moving;
        bool expected;
    } cases[] = {{14, "AS", true}, {14, "2S", false}, {13, "KS", true}, {26, "KD", true}, {26, "AD", false},
        {3, "3C", true}};
    for (const auto& c : cases) {
        // Value 0 is the deal counter that code 40 reads, so it has to be set before the question
        // in each round.
        fnSetIntValue(0, c.deals);
        // The top card stays 9H throughout; an Ace, a 3 and a King all pass on it, so its rank and
        // suit play no part.
        EXPECT_EQ(tableauTakes("9H", c.moving, 0), c.expected) << c.deals << " " << c.moving;
    }
    // While the stock and the waste hold one card between them, any card.
    fnSetIntValue(0, 14);
    // The counter still stands at 14 and names the Ace, so the 5 can pass only through the
    // exception for a single card left.
    load("Mazzo_Vis: 9C");
    EXPECT_TRUE(tableauTakes("9H", "5S", 0));
    // With a second waste card the exception ends and the counter decides again, which refuses the
    // 5.
    load("Mazzo_Vis: 9C 8C");
    EXPECT_FALSE(tableauTakes("9H", "5S", 0));
}

// Codes that judge the card by where it comes from.
TEST_F(BuildCodesTest, CardSourceCodes)
{
    // Runs are judged in one colour group, so that code 7 can tell a valid run from a broken one.
    gGameRules.Set(Rule::RunLinkRule, 11);
    // The row does not say where the moving card comes from; the code has to find it in the
    // layout, so moving 8S from "Mazzo_Vis: 8S" and from "Appogg1: 8S" can give different answers.
    // In code 7 the card leads a run: 8H 7D keeps to red and is valid, 8H 7S is broken. Code 56
    // compares pile numbers: for pile 2, Fila4 is pile 3 and may give, Fila1 is pile 0 and may
    // not. The key 139 + 2 is the start rank of pile 2.
    const std::vector<CodeCase> cases = {
        {7, "a valid run one down in the other colour", "Fila2: 9S\nFila3: 8H 7D", "9S", "8H", 1, kTableau,
            true},
        {7, "not in the same colour", "Fila2: 9H\nFila3: 8D 7D", "9H", "8D", 1, kTableau, false},
        {7, "a broken run", "Fila2: 9S\nFila3: 8H 7S", "9S", "8H", 1, kTableau, false},
        {7, "onto an empty pile", "Fila3: 8H 7D", "-", "8H", 1, kTableau, true},
        {7, "not while tableau pile 0 holds cards", "Fila1: 2C\nFila2: 9S\nFila3: 8H 7D", "9S", "8H", 1,
            kTableau, false},
        {7, "not while the stock holds cards", "Mazzo: 2C\nFila2: 9S\nFila3: 8H 7D", "9S", "8H", 1, kTableau,
            false},
        {7, "only tableau cards", "Mazzo_Vis: 8H\nFila2: 9S", "9S", "8H", 1, kTableau, false},
        {17, "a waste card on any pile", "Mazzo_Vis: 2S\nFila1: 9H", "9H", "2S", 0, kTableau, true},
        {17, "never a tableau card", "Fila1: 9H\nFila2: 8S", "9H", "8S", 0, kTableau, false},
        {17, "a reserve card", "Appogg1: 8S", "9H", "8S", 0, kTableau, true},
        {18, "a tableau card onto an empty tableau pile", "Fila2: 8S", "-", "8S", 0, kTableau, true},
        {18, "not onto a pile with cards", "Fila1: 9H\nFila2: 8S", "9H", "8S", 0, kTableau, false},
        {18, "a reserve card anywhere", "Fila1: 9H\nAppogg1: 8S", "9H", "8S", 0, kTableau, true},
        {177, "a tableau card onto an empty tableau pile", "Fila2: 8S", "-", "8S", 0, kTableau, true},
        {177, "never a reserve card", "Appogg1: 8S", "-", "8S", 0, kTableau, false},
        {19, "never a reserve card", "Appogg1: 8S", "9H", "8S", 0, kTableau, false},
        {19, "a waste card", "Mazzo_Vis: 8S", "9H", "8S", 0, kTableau, true},
        {33, "a waste card on a one-card pile", "Mazzo_Vis: 8S\nFila1: 9H", "9H", "8S", 0, kTableau, true},
        {33, "not on a pile of two", "Mazzo_Vis: 8S\nFila1: 2C 9H", "9H", "8S", 0, kTableau, false},
        {27, "alternate colours down", "Fila2: 4S", "5H", "4S", 0, kTableau, true},
        {27, "not the same colour", "Fila2: 4D", "5H", "4D", 0, kTableau, false},
        {27, "never from a foundation", "Dest1: AS 2S 3S 4S", "5H", "4S", 0, kTableau, false},
        {27, "never from a reserve", "Appogg2: 4S", "5H", "4S", 0, kTableau, false},
        {54, "empty: a waste card of the start rank", "Mazzo_Vis: 5S", "-", "5S", 0, kTableau, true,
            {{139, 5}}},
        {54, "empty: start -1 takes any rank", "Mazzo_Vis: 7S", "-", "7S", 0, kTableau, true, {{139, -1}}},
        {54, "empty: no tableau card", "Fila2: 5S", "-", "5S", 0, kTableau, false, {{139, 5}}},
        {54, "empty: no reserve card", "Appogg1: 5S", "-", "5S", 0, kTableau, false, {{139, 5}}},
        {54, "one down in any suit", "", "5H", "4S", 0, kTableau, true},
        {54, "King on Ace with wrap mode 1", "", "AH", "KS", 0, kTableau, true, {{259, 1}}},
        {54, "no King on Ace otherwise", "", "AH", "KS", 0, kTableau, false, {{259, 0}}},
        {55, "empty: the start rank", "", "-", "5S", 0, kTableau, true, {{139, 5}}},
        {55, "one up in the colour", "", "5H", "6D", 0, kTableau, true},
        {55, "not in the other colour", "", "5H", "6S", 0, kTableau, false},
        {55, "the last waste card", "Mazzo_Vis: 6D", "5H", "6D", 0, kTableau, true},
        {55, "nothing else while one waste card is left", "Mazzo_Vis: 2C\nAppogg1: 6D", "5H", "6D", 0,
            kTableau, false},
        {55, "nothing while the waste holds two", "Mazzo_Vis: 2C 6D", "5H", "6D", 0, kTableau, false},
        {258, "one up in the suit", "", "5H", "6H", 0, kTableau, true},
        {258, "not another suit of the colour", "", "5H", "6D", 0, kTableau, false},
        {56, "the same rank from this pile on", "Fila4: 5S", "5H", "5S", 2, kTableau, true},
        {56, "not from an earlier pile", "Fila1: 5S", "5H", "5S", 2, kTableau, false},
        {56, "not another rank", "Fila4: 6S", "5H", "6S", 2, kTableau, false},
        {56, "nothing on an empty pile", "Fila4: 5S", "-", "5S", 2, kTableau, false, {{139 + 2, -1}}},
        {63, "left piles stay left in the first pass", "Fila1: 4H", "5H", "4H", 5, kTableau, false},
        {63, "right piles stay right in the first pass", "Fila8: 4H", "5H", "4H", 2, kTableau, false},
        {63, "inside its half the generic rule", "Fila1: 4H", "5H", "4H", 2, kTableau, true},
        {63, "not another suit", "Fila2: 4S", "5H", "4S", 1, kTableau, false},
        {63, "an empty pile reads as hearts", "Mazzo_Vis: 9H", "-", "9H", 2, kTableau, true, {{139 + 2, -1}}},
        {63, "and refuses other suits", "Mazzo_Vis: 9S", "-", "9S", 2, kTableau, false, {{139 + 2, -1}}},
    };
    // The code 63 rows on the first pass need StockPass at its starting value, so the table has to
    // run before it is raised below.
    run(cases);
    // After the first pass the halves are open.
    gMainGame->StockPass = 2;
    // The table refuses this very move, 4H from pile 0 to pile 5. With only the pass changed it
    // must now be allowed, which also needs run() to leave StockPass alone.
    run(std::vector<CodeCase> {{63, "later passes", "Fila1: 4H", "5H", "4H", 5, kTableau, true}});
}

// Codes 38, 45 and 48: a row of eight piles fed from the waste.
TEST_F(BuildCodesTest, RowOfEightCodes)
{
    // While the waste holds cards, the filled part of the row decides. With only Fila1 filled,
    // pile 1 is the first empty one and takes the King, pile 2 does not, and another card goes on
    // pile 0 because pile 1 behind it is empty. The row with 2D on the waste keeps the waste
    // filled, so that 3S is refused for lying on the tableau. Once the waste is empty, the number
    // of cards on the pile counts instead: a lone King takes a 5, a pile of two nothing.
    const std::vector<CodeCase> cases = {
        {38, "a waste King opens the first empty pile", "Mazzo_Vis: KS\nFila1: 5C", "-", "KS", 1, kTableau,
            true},
        {38, "and no later one", "Mazzo_Vis: KS\nFila1: 5C", "-", "KS", 2, kTableau, false},
        {38, "another card ends the filled part", "Mazzo_Vis: 3S\nFila1: 5C", "5C", "3S", 0, kTableau, true},
        {38, "and not where the next pile holds cards", "Mazzo_Vis: 3S\nFila1: 5C\nFila2: 6C", "5C", "3S", 0,
            kTableau, false},
        {38, "pile 7 once pile 6 holds cards", "Mazzo_Vis: 3S\nFila7: 5C\nFila8: 6C", "6C", "3S", 7, kTableau,
            true},
        {38, "a middle pile after a filled one", "Mazzo_Vis: 3S\nFila3: 5C\nFila4: 6C", "6C", "3S", 3,
            kTableau, true},
        {38, "never onto an empty pile", "Mazzo_Vis: 3S", "-", "3S", 0, kTableau, false},
        {38, "never a tableau card", "Mazzo_Vis: 2D\nFila1: 5C\nFila3: 3S", "5C", "3S", 0, kTableau, false},
        {38, "waste empty: -1 takes a King", "", "-", "KS", 0, kTableau, true},
        {38, "waste empty: -1 refuses a Queen", "", "-", "QS", 0, kTableau, false},
        {38, "waste empty: 0 refuses a King", "", "0", "KS", 0, kTableau, false},
        {38, "a lone King takes any card", "Fila1: KH", "KH", "5S", 0, kTableau, true},
        {38, "but a Queen", "Fila1: KH", "KH", "QS", 0, kTableau, false},
        {38, "a pile of two takes nothing", "Fila1: KH 5C", "5C", "4S", 0, kTableau, false},
        {45, "a lone card takes any other card", "Fila1: 5H", "5H", "9S", 0, kTableau, true},
        {45, "a longer pile one down", "Fila1: 9H 5H", "5H", "4S", 0, kTableau, true},
        {45, "and not up", "Fila1: 9H 5H", "5H", "6S", 0, kTableau, false},
        {45, "never a King on a card", "Fila1: 5H", "5H", "KS", 0, kTableau, false},
        {45, "while the waste holds cards: the row", "Mazzo_Vis: KS", "-", "KS", 0, kTableau, true},
        {48, "a waste Queen opens the first empty pile", "Mazzo_Vis: QS", "-", "QS", 0, kTableau, true},
        {48, "waste empty: -1 takes a Queen", "", "-", "QS", 0, kTableau, true},
        {48, "a lone Queen takes a King", "Fila1: QH", "QH", "KS", 0, kTableau, true},
        {48, "but no Queen", "Fila1: QH", "QH", "QS", 0, kTableau, false},
    };
    // Code 45 shares the row rule but lets a lone card take any lower or higher card except a
    // King. In code 48 the Queen has the King's part: she opens the empty pile, and a lone Queen
    // takes a King but no second Queen.
    run(cases);
}

// Foundation codes whose sequences depend on other foundations or on partner tableau piles.
TEST_F(BuildCodesTest, FoundationSequenceCodes)
{
    // The start ranks are consecutive rules, one per foundation. All sixteen are set to the Ace,
    // so that cases on foundations 1, 2, 3, 5 and 9 open alike.
    for (int f = 0; f < 16; ++f)
        gGameRules.Set(Rule::FoundationStartRank + f, 1);
    // The count bounds the search for a partner in code 42. Foundation 0 looks at Dest7, which is
    // foundation 6, so foundation 10 would look at 16, one past the last.
    gGameRules.Set(Rule::FoundationCount, 16);
    // Partners are found by number. In codes 49 and 51 foundation 2 goes with Fila3, which is pile
    // 2. In codes 50 and 52 it is eight back: foundation 9 goes with Fila2, pile 1, while
    // foundation 3 would give -5, so it has no partner and its start rank alone decides. Code 41
    // compares suits within a row of foundations, so a second AH is refused on foundation 1 and
    // taken on foundation 5.
    const std::vector<CodeCase> cases = {
        {5, "empty: the start rank", "", "-", "AH", 0, kFoundation, true},
        {5, "empty: nothing else", "", "-", "2H", 0, kFoundation, false},
        {5, "the suit of the bottom card and a rank already on the foundation before",
            "Dest1: AH 2H 3H\nDest2: AS", "AS", "2S", 1, kFoundation, true},
        {5, "a rank not yet on the foundation before", "Dest1: AH 2H 3H\nDest2: AS", "AS", "4S", 1,
            kFoundation, false},
        {5, "another suit", "Dest1: AH 2H 3H\nDest2: AS", "AS", "2C", 1, kFoundation, false},
        {29, "empty: the start-rank code's rule", "Dest1: AH", "-", "AH'", 1, kFoundation, false,
            {{59, 81}, {60, 81}}},
        {29, "empty: a black Ace beside a red one", "Dest1: AH", "-", "AS", 1, kFoundation, true,
            {{59, 81}, {60, 81}}},
        {29, "up while it holds up to 12 cards", "Dest1: AH 2H 3H", "3H", "4H", 0, kFoundation, true},
        {29, "in one suit", "Dest1: AH 2H 3H", "3H", "4D", 0, kFoundation, false},
        {29, "a King on 13 cards", "Dest1: AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH", "KH", "KH'", 0,
            kFoundation, true},
        {29, "nothing else on 13 cards", "Dest1: AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH", "KH", "QH'", 0,
            kFoundation, false},
        {29, "down after that", "Dest1: AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH KH", "KH'", "QH'", 0,
            kFoundation, true},
        {36, "foundation 0 opens any time", "", "-", "AS", 0, kFoundation, true},
        {36, "a later one after the one before", "Dest1: AH", "-", "AS", 1, kFoundation, true},
        {36, "not before", "Dest1: AH", "-", "AS", 2, kFoundation, false},
        {36, "one down in any suit", "Dest1: AH", "5H", "4S", 0, kFoundation, true},
        {36, "King on Ace", "Dest1: AH", "AH", "KS", 0, kFoundation, true},
        {41, "empty: a new suit in the row", "Dest1: AH", "-", "AS", 1, kFoundation, true},
        {41, "empty: a suit twice in the row", "Dest1: AH", "-", "AH'", 1, kFoundation, false},
        {41, "empty: the second row is apart", "Dest1: AH", "-", "AH'", 5, kFoundation, true},
        {41, "two up in the suit", "Dest1: AH", "AH", "3H", 0, kFoundation, true},
        {41, "two up past the King", "Dest1: AH", "QH", "AH'", 0, kFoundation, true},
        {41, "not in another suit", "Dest1: AH", "AH", "3S", 0, kFoundation, false},
        {42, "one up in the suit", "", "5H", "6H", 0, kFoundation, true, {{75, 1}}},
        {42, "a King while the partner shows a King", "Dest7: KS", "QH", "KH", 0, kFoundation, true},
        {42, "no King otherwise", "Dest7: QS", "QH", "KH", 0, kFoundation, false},
        {42, "no partner past the last foundation", "", "QH", "KH", 10, kFoundation, false},
        {46, "empty: the start rank", "", "-", "AH", 2, kFoundation, true},
        {46, "one up in any suit", "", "5H", "6S", 2, kFoundation, true},
        {46, "never a Queen", "", "JH", "QS", 2, kFoundation, false},
        {49, "empty: the partner tableau pile holds cards", "Fila3: 9C", "-", "AH", 2, kFoundation, true},
        {49, "empty: an empty partner", "", "-", "AH", 2, kFoundation, false},
        {51, "empty: the suit of the partner's bottom card", "Fila3: 5S 9H", "-", "AS", 2, kFoundation, true},
        {51, "empty: another suit", "Fila3: 5S 9H", "-", "AH", 2, kFoundation, false},
        {47, "one down in any suit", "", "5H", "4S", 2, kFoundation, true},
        {47, "King on Ace", "", "AH", "KS", 2, kFoundation, true},
        {47, "never a Queen", "", "KH", "QS", 2, kFoundation, false},
        {50, "empty: the partner eight piles back", "Fila2: 9C", "-", "AH", 9, kFoundation, true},
        {50, "empty: an empty partner", "", "-", "AH", 9, kFoundation, false},
        {50, "empty: no partner, the start rank alone", "", "-", "AH", 3, kFoundation, true},
        {52, "empty: the partner's suit", "Fila2: 5S", "-", "AS", 9, kFoundation, true},
        {52, "empty: another suit", "Fila2: 5S", "-", "AH", 9, kFoundation, false},
        {53, "foundation 0 any time", "", "-", "AH", 0, kFoundation, true},
        {53, "another while foundation 0 holds 12 cards", "Dest1: AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH", "-",
            "AS", 1, kFoundation, false},
        {53, "another once it holds 13", "Dest1: AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH", "-", "AS", 1,
            kFoundation, true},
        {53, "Ace on King", "", "KH", "AS", 0, kFoundation, true},
    };
    // Code 29 is led by the number of cards: up in the suit until the thirteenth, then a second
    // King on the first, and from fourteen cards on down again, so QH' is refused on thirteen and
    // taken on fourteen. Code 53 turns on a count too, as twelve cards on foundation 0 keep
    // foundation 1 shut and thirteen open it.
    run(cases);
}

// Codes 58 and 64: aces up on foundations 0-1 and kings down on 2-3, the pairs in opposite colours.
TEST_F(BuildCodesTest, AceAndKingPairs)
{
    // Both rules are stored per foundation, so each of the four needs its own pair of values.
    for (int f = 0; f < 4; ++f) {
        // 1 is the Ace and 13 the King, the rank with which each foundation opens.
        gGameRules.Set(Rule::FoundationStartRank + f, f <= 1 ? 1 : 13);
        // The direction must fit the start rank: 1 builds up from the Ace, 0 down from the King.
        // The code 64 cases put 2H on AH and QS on KS by it.
        gGameRules.Set(Rule::FoundationDirection + f, f <= 1 ? 1 : 0);
    }
    // Limits the game to the two pairs set up above.
    gGameRules.Set(Rule::FoundationCount, 4);
    // The first card on any foundation settles the colours of both pairs. With AH on foundation 0
    // the Ace pair is red, so AD may open foundation 1 and AS may not, and the King pair is black,
    // so KS may open foundation 2 and KD may not. In the last rows Fila6 is pile 5: while the
    // stock holds a card, its AH may go to foundation 1 but not to foundation 0. From Fila3, or
    // with an empty stock, the same Ace goes to foundation 0.
    const std::vector<CodeCase> cases = {
        {58, "an Ace opens foundation 0", "", "-", "AH", 0, kFoundation, true},
        {58, "a King does not", "", "-", "KH", 0, kFoundation, false},
        {58, "a King opens foundation 2", "", "-", "KH", 2, kFoundation, true},
        {58, "the colour of its own pair", "Dest1: AH", "-", "AD", 1, kFoundation, true},
        {58, "not the other colour", "Dest1: AH", "-", "AS", 1, kFoundation, false},
        {58, "the other pair in the other colour", "Dest1: AH", "-", "KS", 2, kFoundation, true},
        {58, "not in the same colour", "Dest1: AH", "-", "KD", 2, kFoundation, false},
        {58, "no suit twice", "Dest1: AH\nDest3: KS", "-", "AH'", 1, kFoundation, false},
        {64, "up in the suit", "Dest1: AH", "AH", "2H", 0, kFoundation, true},
        {64, "down on the King pair", "Dest3: KS", "KS", "QS", 2, kFoundation, true},
        {64, "not another suit", "Dest3: KS", "KS", "QC", 2, kFoundation, false},
        {58, "while the stock holds cards pile 5 feeds foundation 1 only", "Mazzo: 9D\nFila6: AH", "-", "AH",
            0, kFoundation, false},
        {58, "and foundation 1 judges it", "Mazzo: 9D\nFila6: AH", "-", "AH", 1, kFoundation, true},
        {58, "other piles are free", "Mazzo: 9D\nFila3: AH", "-", "AH", 0, kFoundation, true},
        {58, "an empty stock frees pile 5", "Fila6: AH", "-", "AH", 0, kFoundation, true},
    };
    run(cases);
}

// Code 62 works only under game number 30. The last case sets the number to 31 and expects a move
// to fail that passes three rows earlier.
TEST_F(BuildCodesTest, Game30Foundations)
{
    gGameRules.Set(Rule::GameId, 30);
    // Foundation 0 starts with Jacks, foundation 1 with Kings; a King is therefore refused on 0
    // even with the same layout that lets it open 1.
    gGameRules.Set(Rule::FoundationStartRank, 11);
    gGameRules.Set(Rule::FoundationStartRank + 1, 13);
    // A start rank of 5 does not let a 5 open the foundation, because only Jacks and Kings can.
    // This foundation also serves the cases that build down on cards already there.
    gGameRules.Set(Rule::FoundationStartRank + 2, 5);
    // Opening depends on another card being in view. JH needs AH on top of a tableau pile or of
    // the waste: "9C AH" shows the Ace, "AH 9C" buries it. The King cases lay QH on top of a pile
    // in the same way. Aces and Queens never go up themselves, so the Ace fails even where the
    // start rank is set to 1, and QH fails on KH although it is one down in the suit.
    const std::vector<CodeCase> cases = {
        {62, "a Jack while the Ace of its suit tops a tableau pile", "Fila1: 9C AH", "-", "JH", 0,
            kFoundation, true},
        {62, "a Jack while it tops the waste", "Mazzo_Vis: AH", "-", "JH", 0, kFoundation, true},
        {62, "no Jack while the Ace lies under a card", "Fila1: AH 9C", "-", "JH", 0, kFoundation, false},
        {62, "no Jack of another suit", "Fila1: 9C AH", "-", "JS", 0, kFoundation, false},
        {62, "a King on its own start rank", "Fila1: QH", "-", "KH", 1, kFoundation, true},
        {62, "no King where Jacks start", "Fila1: QH", "-", "KH", 0, kFoundation, false},
        {62, "never an Ace", "", "-", "AH", 0, kFoundation, false, {{59, 1}}},
        {62, "one down in the suit", "Dest3: 9H", "9H", "8H", 2, kFoundation, true},
        {62, "never a Queen", "Dest3: KH", "KH", "QH", 2, kFoundation, false},
        {62, "no card on an empty foundation but a Jack or a King", "", "-", "5H", 2, kFoundation, false},
        {62, "nothing in another game", "Dest3: 9H", "9H", "8H", 2, kFoundation, false, {{57, 31}}},
    };
    run(cases);
}

// The helper of codes 5 and 122 for a foundation without a start-rank flag.
TEST_F(BuildCodesTest, SuitOrRankWithoutStartRank)
{
    // Only foundation 0 holds cards here; 1 and 2 are empty. The last argument is false in all the
    // questions, which selects the rule without a start rank.
    load("Dest1: AH 2H 5H");
    // On a foundation with cards the suit is enough: 9 neither follows the 5 nor lies on the
    // foundation, yet it passes.
    EXPECT_TRUE(fnFoundationSuitOrRankOk(card("9H"), 0, false));
    EXPECT_FALSE(fnFoundationSuitOrRankOk(card("9C"), 0, false));
    // An empty foundation looks at the one before it: there is a 5 on foundation 0, and spades are
    // of the other colour than its hearts. The refusals below each break one of these conditions.
    EXPECT_TRUE(fnFoundationSuitOrRankOk(card("5S"), 1, false));
    EXPECT_FALSE(fnFoundationSuitOrRankOk(card("5D"), 1, false)); // the colour of the foundation before
    EXPECT_FALSE(fnFoundationSuitOrRankOk(card("4S"), 1, false)); // no 4 on the foundation before
    EXPECT_FALSE(fnFoundationSuitOrRankOk(card("5S"), 2, false)); // the foundation before is empty
    // The first foundation stays as it was, so 5S on foundation 1, accepted above, can now fail
    // only because of the 3S on foundation 2.
    load("Dest1: AH 2H 5H\nDest3: 3S");
    EXPECT_FALSE(fnFoundationSuitOrRankOk(card("5S"), 1, false)); // spades already start a foundation
    // A foundation number below 0 must give a plain refusal.
    EXPECT_FALSE(fnFoundationSuitOrRankOk(card("5S"), -1, false));
}

} // namespace
