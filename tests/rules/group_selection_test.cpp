#include "model/game_ids.h"
#include "model/pile_model.h"
#include "rules/group_selection.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

// The group rule of each selection game, on selections written as cards and the cells they lie on.

namespace {

int codeOf(const std::string& text)
{
    for (int code = 1; code <= 52; ++code) {
        if (fnDumpCard(code) == text)
            return code;
    }
    ADD_FAILURE() << "no card " << text;
    return 0;
}

// "5H@3 6S@4": cards with their cells; a card without "@" lies on no cell.
std::vector<TGroupCard> cards(const std::string& text)
{
    std::vector<TGroupCard> out;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        const std::size_t at = word.find('@');
        TGroupCard card;
        card.Code = codeOf(word.substr(0, at));
        if (at != std::string::npos)
            card.Cell = std::stoi(word.substr(at + 1));
        out.push_back(card);
    }
    return out;
}

struct TGroupCase {
    int Game;
    int Sum;
    const char* Cards;
    TGroupVerdict Verdict;
};

constexpr TGroupVerdict kRefused = TGroupVerdict::Refused;
constexpr TGroupVerdict kOpen = TGroupVerdict::Open;
constexpr TGroupVerdict kComplete = TGroupVerdict::Complete;

TEST(GroupSelection, EachGameJudgesItsGroups)
{
    const TGroupCase cases[] = {
        // Equal ranks on touching cells of the five-column square; apart they wait, unequal they are refused.
        {GameId::MonteCarlo, 1, "3H@0 3S@6", kComplete},
        {GameId::MonteCarlo, 1, "3H@4 3S@5", kOpen},
        {GameId::MonteCarlo, 1, "3H@0 4S@1", kRefused},
        {GameId::MonteCarlo, 1, "3H@0 3S@1 3C@2", kRefused},
        // Thirteens on touching cells, and a king alone.
        {GameId::MonteCarloThirteens, 1, "KH@12", kComplete},
        {GameId::MonteCarloThirteens, 1, "6H@0 7S@6", kComplete},
        {GameId::MonteCarloThirteens, 1, "6H@0 7S@2", kOpen},
        {GameId::MonteCarloThirteens, 1, "6H@0 8S@1", kRefused},
        // Runs of four on the square, a rank up or down each step, king and ace adjoining.
        {GameId::FiveColumnRunsOfFour, 1, "5H@0 6S@1 5C@6 4D@7", kComplete},
        {GameId::FiveColumnRunsOfFour, 1, "KH@0 AS@1", kOpen},
        {GameId::FiveColumnRunsOfFour, 1, "5H@0 7S@1", kRefused},
        {GameId::FiveColumnRunsOfFour, 1, "5H@0 6S@3", kRefused},
        {GameId::StockGuardedRunsOfFive, 1, "5H@0 6S@1 5C@6 4D@7", kOpen},
        // Equal ranks anywhere.
        {GameId::FaceDownPairs, 1, "9H@0 9S@11", kComplete},
        {GameId::FaceDownRankPairs, 1, "9H@0 8S@1", kRefused},
        // Two apart within one block of seven piles; across blocks refused.
        {GameId::ThreeBlocksOfSeven, 1, "5H@0 5S@2", kComplete},
        {GameId::ThreeBlocksOfSeven, 1, "5H@6 5S@8", kRefused},
        {GameId::ThreeBlocksOfSeven, 1, "5H@0 5S@1", kRefused},
        // Elevens: two pips to eleven, or one jack, queen and king.
        {GameId::Elevens, 11, "5H 6S", kComplete},
        {GameId::Elevens, 11, "JH QS KC", kComplete},
        {GameId::FaceDownElevens, 11, "JH QS", kOpen},
        {GameId::Elevens, 11, "JH 5S", kRefused},
        {GameId::Elevens, 11, "JH JS", kRefused},
        {GameId::Elevens, 11, "2H 3S 4C", kRefused},
        // Eighteens: an ace alone; a court card and three different cards adding up to 18.
        {GameId::Eighteens, 18, "AH", kComplete},
        {GameId::Eighteens, 18, "AH 5S", kRefused},
        {GameId::Eighteens, 18, "KH 9S 5C 4D", kComplete},
        {GameId::Eighteens, 18, "KH 9S 5C 3D", kOpen},
        {GameId::Eighteens, 18, "JH QS", kRefused},
        {GameId::Eighteens, 18, "5S 5C", kRefused},
        // Nines: low cards to nine, or ten to king one each.
        {GameId::Nines, 9, "9H", kComplete},
        {GameId::Nines, 9, "4H 5S", kComplete},
        {GameId::Nines, 9, "TH JS QC KD", kComplete},
        {GameId::Nines, 9, "TH TS", kRefused},
        {GameId::Nines, 9, "4H TS", kRefused},
        {GameId::Nines, 9, "2H 3S 4C", kRefused},
        // Fifteens and tens: quartets of a high rank, or low cards to the sum (two at most for ten).
        {GameId::Fifteens, 15, "7H 8S", kComplete},
        {GameId::Fifteens, 15, "AH 2S 3C 4D 5H", kComplete},
        {GameId::Fifteens, 15, "TH TS TC TD", kComplete},
        {GameId::Fifteens, 15, "TH 5S", kRefused},
        {GameId::Fifteens, 10, "4H 6S", kComplete},
        {GameId::Fifteens, 10, "2H 3S 5C", kRefused},
        // Three cards up by one in the order clicked, over the king.
        {GameId::Triplets, 1, "5H 6S 7C", kComplete},
        {GameId::Triplets, 1, "QH KS AC", kComplete},
        {GameId::Triplets, 1, "7H 6S", kRefused},
        // Pairs to 13, 15 or 17 without an ace; two aces; an ace with a three or a queen.
        {GameId::OddPairs, 1, "7H 8S", kComplete},
        {GameId::OddPairs, 1, "AH AS", kComplete},
        {GameId::OddPairs, 1, "AH QS", kComplete},
        {GameId::OddPairs, 1, "AH 5S", kOpen},
        {GameId::OddPairs, 1, "4H 9S 2C", kRefused},
        // One suit and two cards in one row or column of four.
        {GameId::AcesSquare, 1, "5H@0 8H@3", kComplete},
        {GameId::AcesSquare, 1, "5H@0 8H@12", kComplete},
        {GameId::AcesSquare, 1, "5H@0 8H@5", kRefused},
        {GameId::AcesSquare, 1, "5H@0 8S@1", kRefused},
        {GameId::AcesSquare, 1, "AH@0", kRefused},
        // Top-card pairs to the game's sum.
        {GameId::Thirteens, 13, "KH", kComplete},
        {GameId::Thirteens, 13, "6H 7S", kComplete},
        {GameId::Thirteens, 13, "6H 6S", kOpen},
        {GameId::Thirteens, 13, "6H 6S 2C", kRefused},
        // One suit only, never complete.
        {GameId::SuitSelection, 1, "5H 7H 9H", kOpen},
        {GameId::SuitSelection, 1, "5H 7S", kRefused},
        // Any cards, complete only when the button sends them off.
        {GameId::RunDiscard, 1, "5H 6S 7C", kOpen},
        {GameId::RunDiscard, 1, "2H AS", kOpen},
        // The swapping puzzles: two cards change places.
        {GameId::MagicSquare, 1, "5H", kOpen},
        {GameId::MagicSquare, 1, "5H 7S", kComplete},
        {GameId::FourSums, 1, "5H 7S 9C", kRefused},
    };
    for (const TGroupCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Game) + ": " + c.Cards);
        EXPECT_EQ(fnJudgeGroupSelection(c.Game, c.Sum, cards(c.Cards)), c.Verdict);
    }
}

} // namespace
