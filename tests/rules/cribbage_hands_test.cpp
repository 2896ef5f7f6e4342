#include "rules/cribbage_hands.h"

#include "rules/rules_fixture.h"

#include <sstream>
#include <string>

namespace {

class CribbageHandTest : public RulesTest {
protected:
    // "5H 5D 5C JS | 5S": four cards and the starter; "-" is a missing card.
    static TCribbageCards cards(std::string_view text)
    {
        TCribbageCards result;
        std::istringstream in {std::string(text)};
        std::string token;
        for (int& c : result.Cards) {
            in >> token;
            c = card(token);
        }
        in >> token >> token;
        result.Starter = card(token);
        return result;
    }
};

TEST_F(CribbageHandTest, ScoresWellKnownHands)
{
    struct Case {
        const char* Cards;
        bool HandRules;
        TCribbageScore Score;
    } const cases[] = {
        // The best hand: three fives and the Jack of the starter's suit.
        {"5H 5D 5C JS | 5S", true, {16, 12, 0, 0, 1}},
        {"5H 5D 5C JH | 5S", true, {16, 12, 0, 0, 0}},
        {"AH 2D 3C 4S | 5H", true, {2, 0, 5, 0, 0}},
        // Double, double double and triple runs.
        {"3H 4D 4C 5S | KH", true, {2, 2, 6, 0, 0}},
        {"3H 4D 5C 5S | 6H", true, {4, 2, 8, 0, 0}},
        {"3H 3D 4C 4S | 5H", true, {4, 4, 12, 0, 0}},
        {"3H 3D 3C 4S | 5H", true, {6, 6, 9, 0, 0}},
        // Flushes: four in the hand, five with the starter; the crib needs all five.
        {"2H 4H 6H 8H | KS", true, {0, 0, 0, 4, 0}},
        {"2H 4H 6H 8H | KS", false, {0, 0, 0, 0, 0}},
        {"2H 4H 6H 8H | KH", true, {0, 0, 0, 5, 0}},
        {"2H 4H 6H 8H | KH", false, {0, 0, 0, 5, 0}},
        // A Jack turned up: his heels in the hand only; nobs needs the Jack of its suit in the cards.
        {"2H 4D 7C 9S | JH", true, {2, 0, 0, 0, 2}},
        {"2H 4D 7C 9S | JH", false, {2, 0, 0, 0, 0}},
        {"JH 4D 6C 9S | JH'", true, {2, 2, 0, 0, 3}},
        // Missing cards join nothing.
        {"7H 8D - - | -", true, {2, 0, 0, 0, 0}},
        {"7H 8H 9H TH | -", true, {2, 0, 4, 4, 0}},
        {"- - - - | 5H", false, {0, 0, 0, 0, 0}},
        {"2S 4D 6C TH | QD", true, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const TCribbageScore s = fnScoreCribbageHand(c.HandRules, cards(c.Cards));
        EXPECT_EQ(s.Fifteens, c.Score.Fifteens) << c.Cards;
        EXPECT_EQ(s.Pairs, c.Score.Pairs) << c.Cards;
        EXPECT_EQ(s.Runs, c.Score.Runs) << c.Cards;
        EXPECT_EQ(s.Flush, c.Score.Flush) << c.Cards;
        EXPECT_EQ(s.Nobs, c.Score.Nobs) << c.Cards;
    }
    EXPECT_EQ(fnScoreCribbageHand(true, cards("5H 5D 5C JS | 5S")).total(), 29);
}

} // namespace
