#include "rules/row_group_selection.h"

#include "model/game_ids.h"
#include "rules/board_cells.h"
#include "rules/row_queries.h"

#include <algorithm>
#include <cstddef>

namespace {

using Cards = std::vector<TGroupCard>;

constexpr int kTen = 10;
constexpr int kKing = 13;
// The queen and king of hearts of the first deck frame the marriage rows and never leave them.
constexpr int kQueenOfHearts = 12;
constexpr int kKingOfHearts = 13;
constexpr int kFiveColumns = 5;
constexpr int kFourteen = 14;
constexpr int kThirteen = 13;
constexpr int kSevens = 7;

bool isCourt(const TGroupCard& card)
{
    return fnGroupCardRank(card) > kTen && fnGroupCardRank(card) <= kKing;
}

// The decade count: court cards are worth ten.
int decadeSum(const Cards& cards)
{
    int sum = 0;
    for (const TGroupCard& card : cards)
        sum += std::min(fnGroupCardRank(card), kTen);
    return sum;
}

bool holdsFrameCard(const Cards& cards)
{
    return std::any_of(cards.begin(), cards.end(),
        [](const TGroupCard& c) { return c.Code == kQueenOfHearts || c.Code == kKingOfHearts; });
}

// Cards standing together in the row whose total is ten, twenty or thirty. A selection that does not
// stand together stays chosen, so the player may fill the run in from either end.
TGroupVerdict decade(const Cards& cards)
{
    const int sum = decadeSum(cards);
    const bool complete = cards.size() > 1 && fnIsSelectionContiguousInRow()
        && (sum == kTen || sum == 2 * kTen || sum == 3 * kTen);
    return fnGroupVerdict(true, complete);
}

// One card, or two together, whose two outer neighbours share their rank or their suit.
TGroupVerdict betweenMatches(const Cards& cards, std::size_t limit, bool frameFixed)
{
    const bool valid
        = cards.size() <= limit && fnIsSelectionContiguousInRow() && !(frameFixed && holdsFrameCard(cards));
    return fnGroupVerdict(valid, valid && fnRowJumpMatches());
}

// Cards together in the row whose ranks add up to a multiple of seven.
TGroupVerdict sevens(const Cards& cards)
{
    const bool valid = fnIsSelectionContiguousInRow();
    return fnGroupVerdict(valid, valid && fnGroupRankSum(cards) % kSevens == 0);
}

// One court card (from its foundation) and the run of pip cards in the row that adds up to its rank.
TGroupVerdict courtCardRun(const Cards& cards)
{
    int courtRanks = 0;
    int pips = 0;
    for (const TGroupCard& card : cards) {
        if (isCourt(card))
            courtRanks += fnGroupCardRank(card);
        else
            pips += fnGroupCardRank(card);
    }
    const bool valid = courtRanks <= kKing;
    return fnGroupVerdict(valid, courtRanks > 0 && pips == courtRanks && fnIsSelectionContiguousInRow());
}

// The later of two cards jumps onto the earlier one, one or three cards along.
TGroupVerdict accordion(const Cards& cards)
{
    if (cards.size() < 2)
        return TGroupVerdict::Open;
    int earlier = 0;
    int later = 0;
    return fnGroupVerdict(cards.size() == 2 && fnFindSelectedRowJump(earlier, later), true);
}

TGroupVerdict gridMarriage(const Cards& cards)
{
    const bool two = cards.size() == 2;
    const bool valid = cards.size() <= 2 && !holdsFrameCard(cards)
        && (!two || fnIsMatchingGridNeighbour(cards[0].Code, cards[1].Code));
    return fnGroupVerdict(valid, two);
}

// Two cards on one line of the board adding up to `sum`; with `kingsAlone` a king leaves by itself.
TGroupVerdict pairOnLine(const Cards& cards, int sum, bool (*sameLine)(int a, int b), bool kingsAlone)
{
    if (kingsAlone && cards.size() == 1 && fnGroupCardRank(cards[0]) == kKing)
        return TGroupVerdict::Complete;
    const bool two = cards.size() == 2;
    const bool valid = cards.size() <= 2
        && (!two || (fnGroupRankSum(cards) == sum && sameLine(cards[0].Cell, cards[1].Cell)));
    return fnGroupVerdict(valid, two);
}

bool sameLineOfFive(int a, int b)
{
    return fnSameRowOrColumn(a, b, kFiveColumns);
}

} // namespace

bool fnIsRowSelectionGame(int gameId)
{
    switch (gameId) {
    case GameId::Decade:
    case GameId::OpenRoyalMarriage:
    case GameId::RoyalMarriage:
    case GameId::SevensRow:
    case GameId::CourtCardRuns:
    case GameId::Accordion:
    case GameId::BetweenNeighbours:
    case GameId::GridRoyalMarriage:
    case GameId::FourteensOnAGrid:
    case GameId::CrossThirteens:
        return true;
    default:
        return false;
    }
}

TGroupVerdict fnJudgeRowSelection(int gameId, const std::vector<TGroupCard>& chosen)
{
    if (chosen.empty())
        return TGroupVerdict::Open;
    switch (gameId) {
    case GameId::Decade:
        return decade(chosen);
    case GameId::OpenRoyalMarriage:
        return betweenMatches(chosen, 2, false);
    case GameId::RoyalMarriage:
        return betweenMatches(chosen, 2, true);
    case GameId::BetweenNeighbours:
        return betweenMatches(chosen, 1, false);
    case GameId::SevensRow:
        return sevens(chosen);
    case GameId::CourtCardRuns:
        return courtCardRun(chosen);
    case GameId::Accordion:
        return accordion(chosen);
    case GameId::GridRoyalMarriage:
        return gridMarriage(chosen);
    case GameId::FourteensOnAGrid:
        return pairOnLine(chosen, kFourteen, sameLineOfFive, false);
    case GameId::CrossThirteens:
        return pairOnLine(chosen, kThirteen, fnSameLineOnCrossBoard, true);
    default:
        return TGroupVerdict::Open;
    }
}
