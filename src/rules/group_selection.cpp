#include "rules/group_selection.h"

#include "foundation/card_codes.h"
#include "model/game_ids.h"
#include "rules/board_cells.h"
#include "rules/row_group_selection.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <set>

namespace {

using Cards = std::vector<TGroupCard>;

constexpr int kJack = 11;
constexpr int kQueen = 12;
constexpr int kKing = 13;
constexpr int kTen = 10;
constexpr int kAce = 1;
// The game of four blocks of piles and aces that never pair reads its tableau as a grid this wide.
constexpr int kFourColumns = 4;
// The game of three blocks of seven piles pairs cards two piles apart within one block.
constexpr int kBlockSize = 7;
constexpr int kBlockDistance = 2;
// The variant of the capacity-pile game that pairs like the neighbour game while its waste is empty.
constexpr int kNeighbourPairsVariant = 4;

bool isCourtRank(int rank)
{
    return rank >= kJack && rank <= kKing;
}

bool isHighCard(int rank)
{
    return rank >= kTen && rank <= kKing;
}

int countIf(const Cards& cards, bool (*test)(int rank))
{
    return static_cast<int>(
        std::count_if(cards.begin(), cards.end(), [test](const TGroupCard& c) { return test(fnGroupCardRank(c)); }));
}

// The ranks of the cards that fail `test`, added up.
int sumUnless(const Cards& cards, bool (*test)(int rank))
{
    int sum = 0;
    for (const TGroupCard& card : cards)
        sum += test(fnGroupCardRank(card)) ? 0 : fnGroupCardRank(card);
    return sum;
}

bool allSameRank(const Cards& cards)
{
    return std::all_of(
        cards.begin(), cards.end(), [&](const TGroupCard& c) { return fnGroupCardRank(c) == fnGroupCardRank(cards[0]); });
}

bool noRankTwice(const Cards& cards)
{
    std::set<int> ranks;
    for (const TGroupCard& card : cards) {
        if (!ranks.insert(fnGroupCardRank(card)).second)
            return false;
    }
    return true;
}

// At most `limit` cards, and the rule `valid` holds for the selection: open or complete as `complete`
// says; refused otherwise.
TGroupVerdict judge(const Cards& cards, std::size_t limit, bool valid, bool complete)
{
    return fnGroupVerdict(cards.size() <= limit && valid, complete);
}

// Pairs of equal ranks. A pair whose cells do not `adjoin` stays open in the neighbour games and is
// refused where the cells are part of what may be chosen (`placeRefuses`).
TGroupVerdict sameRankPair(const Cards& cards, bool (*adjoin)(int a, int b), bool placeRefuses)
{
    const bool two = cards.size() == 2;
    const bool placed = !two || !adjoin || adjoin(cards[0].Cell, cards[1].Cell);
    return judge(cards, 2, allSameRank(cards) && (placed || !placeRefuses), two && placed);
}

bool touchingInFiveColumns(int a, int b)
{
    return fnNeighboursInFiveColumnGrid(a, b);
}

bool twoApartInOneBlock(int a, int b)
{
    return a >= 0 && b >= 0 && a / kBlockSize == b / kBlockSize && std::abs(a - b) == kBlockDistance;
}

// Runs of cards one rank apart either way (king and ace adjoin), each on a cell touching the one before.
TGroupVerdict neighbourRun(const Cards& cards, std::size_t length)
{
    bool valid = true;
    for (std::size_t i = 1; i < cards.size(); ++i) {
        const int previous = fnGroupCardRank(cards[i - 1]);
        const int rank = fnGroupCardRank(cards[i]);
        const bool adjoins = rank == fnNextRank(previous) || rank == fnPrevRank(previous);
        valid = valid && adjoins && fnNeighboursInFiveColumnGrid(cards[i - 1].Cell, cards[i].Cell);
    }
    return judge(cards, length, valid, cards.size() == length);
}

// Kings alone or pairs adding up to thirteen on touching cells.
TGroupVerdict thirteensOnNeighbours(const Cards& cards)
{
    const bool two = cards.size() == 2;
    if (cards.size() == 1 && fnGroupCardRank(cards[0]) == kKing)
        return TGroupVerdict::Complete;
    const bool valid = !two || fnGroupRankSum(cards) == kKing;
    return judge(cards, 2, valid, two && fnNeighboursInFiveColumnGrid(cards[0].Cell, cards[1].Cell));
}

// The three-card run upwards in the order of the clicks, the king followed by the ace.
TGroupVerdict upwardTriple(const Cards& cards)
{
    bool valid = true;
    for (std::size_t i = 1; i < cards.size(); ++i)
        valid = valid && fnGroupCardRank(cards[i]) == fnNextRank(fnGroupCardRank(cards[i - 1]));
    return judge(cards, 3, valid, cards.size() == 3);
}

// Quartets of one rank among ten to king, or low cards adding up to the group sum (two at most when the
// sum is ten).
TGroupVerdict quartetsOrSum(const Cards& cards, int groupSum)
{
    const int high = countIf(cards, isHighCard);
    const int low = static_cast<int>(cards.size()) - high;
    const bool pairsOnly = groupSum == kTen;
    const bool valid = (high == 0 || (low == 0 && allSameRank(cards))) && (!pairsOnly || low <= 2);
    const bool quartet = high == 4;
    const bool sum = low > 0 && fnGroupRankSum(cards) == groupSum && (!pairsOnly || low == 2);
    // Any number of low cards may make up the sum; the quartets limit themselves by their rank.
    return judge(cards, cards.size(), valid, quartet || sum);
}

// Two pip cards adding up to eleven, or one jack, one queen and one king.
TGroupVerdict elevensOrCourts(const Cards& cards)
{
    const int courts = countIf(cards, isCourtRank);
    const int pips = static_cast<int>(cards.size()) - courts;
    const bool valid = (courts == 0 || (pips == 0 && noRankTwice(cards))) && pips <= 2;
    const bool complete = (pips == 2 && fnGroupRankSum(cards) == 11) || courts == 3;
    return judge(cards, 3, valid, complete);
}

// An ace alone, or one court card with three different cards of two to ten adding up to eighteen.
TGroupVerdict eighteens(const Cards& cards)
{
    const int courts = countIf(cards, isCourtRank);
    const int others = static_cast<int>(cards.size()) - courts;
    const bool hasAce
        = std::any_of(cards.begin(), cards.end(), [](const TGroupCard& c) { return fnGroupCardRank(c) == kAce; });
    const bool valid = noRankTwice(cards) && courts <= 1 && others <= 3 && (!hasAce || cards.size() == 1);
    const bool complete = (hasAce && cards.size() == 1)
        || (courts == 1 && others == 3 && sumUnless(cards, isCourtRank) == 18);
    return judge(cards, 4, valid, complete);
}

// Low cards (ace to nine) adding up to nine, one or two of them, or one each of ten, jack, queen, king.
TGroupVerdict nines(const Cards& cards)
{
    const int high = countIf(cards, isHighCard);
    const int low = static_cast<int>(cards.size()) - high;
    const bool valid = (high == 0 || (low == 0 && noRankTwice(cards))) && low <= 2;
    const bool complete = (high == 0 && low > 0 && fnGroupRankSum(cards) == 9) || high == 4;
    return judge(cards, 4, valid, complete);
}

// Two cards of one suit on one row or column of a four-column grid; aces never.
TGroupVerdict suitedInLine(const Cards& cards)
{
    const bool noAce
        = std::none_of(cards.begin(), cards.end(), [](const TGroupCard& c) { return fnGroupCardRank(c) == kAce; });
    const bool two = cards.size() == 2;
    const bool valid = noAce
        && (!two
            || (fnCardSuit(static_cast<std::int16_t>(cards[0].Code))
                    == fnCardSuit(static_cast<std::int16_t>(cards[1].Code))
                && fnSameRowOrColumn(cards[0].Cell, cards[1].Cell, kFourColumns)));
    return judge(cards, 2, valid, two);
}

bool allOneSuit(const Cards& cards)
{
    return std::all_of(cards.begin(), cards.end(), [&](const TGroupCard& c) {
        return fnCardSuit(static_cast<std::int16_t>(c.Code))
            == fnCardSuit(static_cast<std::int16_t>(cards[0].Code));
    });
}

// Two cards adding up to 13, 15 or 17 with no ace among them, two aces, or an ace with a three or a queen.
TGroupVerdict oddPairs(const Cards& cards)
{
    if (cards.size() != 2)
        return judge(cards, 2, true, false);
    const int a = fnGroupCardRank(cards[0]);
    const int b = fnGroupCardRank(cards[1]);
    const int sum = a + b;
    const bool withoutAce = a != kAce && b != kAce && (sum == 13 || sum == 15 || sum == 17);
    const int other = a == kAce ? b : a;
    const bool withAce = (a == kAce || b == kAce) && (other == kAce || other == 3 || other == kQueen);
    return judge(cards, 2, true, withoutAce || withAce);
}

} // namespace

int fnGroupCardRank(const TGroupCard& card)
{
    return fnCardRank(card.Code);
}

int fnGroupRankSum(const std::vector<TGroupCard>& cards)
{
    int sum = 0;
    for (const TGroupCard& card : cards)
        sum += fnGroupCardRank(card);
    return sum;
}

TGroupVerdict fnGroupVerdict(bool valid, bool complete)
{
    if (!valid)
        return TGroupVerdict::Refused;
    return complete ? TGroupVerdict::Complete : TGroupVerdict::Open;
}


TGroupVerdict fnJudgeGroupSelection(int gameId, int groupSum, const std::vector<TGroupCard>& chosen)
{
    if (fnIsRowSelectionGame(gameId))
        return fnJudgeRowSelection(gameId, chosen);
    if (chosen.empty())
        return TGroupVerdict::Open;
    switch (gameId) {
    case GameId::MonteCarlo:
    case GameId::CapacityPiles:
        return sameRankPair(chosen, touchingInFiveColumns, false);
    case GameId::MonteCarloThirteens:
        return thirteensOnNeighbours(chosen);
    case GameId::FiveColumnRunsOfFour:
        return neighbourRun(chosen, 4);
    case GameId::StockGuardedRunsOfFive:
        return neighbourRun(chosen, 5);
    case GameId::FaceDownRankPairs:
    case GameId::FaceDownPairs:
    case GameId::StockAndWastePairs:
        return sameRankPair(chosen, nullptr, false);
    case GameId::ThreeBlocksOfSeven:
        return sameRankPair(chosen, twoApartInOneBlock, true);
    case GameId::FaceDownElevens:
    case GameId::Elevens:
        return elevensOrCourts(chosen);
    case GameId::Triplets:
        return upwardTriple(chosen);
    case GameId::Fifteens:
        return quartetsOrSum(chosen, groupSum);
    case GameId::Eighteens:
        return eighteens(chosen);
    case GameId::Nines:
        return nines(chosen);
    case GameId::AcesSquare:
        return suitedInLine(chosen);
    case GameId::SuitSelection:
        return allOneSuit(chosen) ? TGroupVerdict::Open : TGroupVerdict::Refused;
    case GameId::RunDiscard:
        // Its button judges the run once the player presses it.
        return TGroupVerdict::Open;
    case GameId::FourSums:
    case GameId::MagicSquare:
    case GameId::SwapCollection:
        return judge(chosen, 2, true, chosen.size() == 2);
    case GameId::OddPairs:
        return oddPairs(chosen);
    case GameId::Thirteens:
        return judge(chosen, 2, true, fnGroupRankSum(chosen) == groupSum);
    default:
        return judge(chosen, chosen.size(), true, fnGroupRankSum(chosen) == groupSum);
    }
}

bool fnIsGroupSelectionGame(int gameId, int variant)
{
    if (fnIsRowSelectionGame(gameId))
        return true;
    switch (gameId) {
    case GameId::Fifteens:
    case GameId::Thirteens:
    case GameId::MonteCarlo:
    case GameId::FaceDownPairs:
    case GameId::StockAndWastePairs:
    case GameId::Elevens:
    case GameId::Eighteens:
    case GameId::Nines:
    case GameId::FaceDownRankPairs:
    case GameId::FaceDownElevens:
    case GameId::AcesSquare:
    case GameId::ThreeBlocksOfSeven:
    case GameId::SuitSelection:
    case GameId::FourSums:
    case GameId::MagicSquare:
    case GameId::MonteCarloThirteens:
    case GameId::Triplets:
    case GameId::SwapCollection:
    case GameId::FiveColumnRunsOfFour:
    case GameId::OddPairs:
    case GameId::StockGuardedRunsOfFive:
    case GameId::RunDiscard:
        return true;
    case GameId::CapacityPiles:
        return variant == kNeighbourPairsVariant;
    default:
        return false;
    }
}

TGroupClickRules fnGroupClickRules(int gameId)
{
    TGroupClickRules rules;
    switch (gameId) {
    case GameId::Thirteens:
    case GameId::FaceDownPairs:
    case GameId::Triplets:
    case GameId::OddPairs:
    case GameId::RunDiscard:
    case GameId::SuitSelection:
        rules.TopCardsOnly = true;
        break;
    case GameId::StockAndWastePairs:
        rules.TopCardsOnly = true;
        rules.WasteCards = true;
        break;
    case GameId::FaceDownRankPairs:
    case GameId::FaceDownElevens:
        rules.FaceDownTurnsUp = true;
        break;
    case GameId::ThreeBlocksOfSeven:
        rules.FaceUpOnly = true;
        rules.KeepsGaps = true;
        break;
    case GameId::MonteCarlo:
    case GameId::MonteCarloThirteens:
    case GameId::CapacityPiles:
        rules.KeepsGaps = true;
        break;
    case GameId::FiveColumnRunsOfFour:
    case GameId::StockGuardedRunsOfFive:
        rules.ReclickClears = true;
        rules.KeepsGaps = true;
        break;
    case GameId::FourSums:
    case GameId::MagicSquare:
        rules.SwapsPair = true;
        break;
    case GameId::SwapCollection:
        rules.SwapsPair = true;
        rules.WasteCards = true;
        break;
    default:
        break;
    }
    return rules;
}
