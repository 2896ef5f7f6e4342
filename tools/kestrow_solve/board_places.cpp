/*
 * Measures a position on a board game from the coordinates of its tableau piles, for the solver's
 * use. Each measuring function first makes sure that the piles are places, reads the board's shape
 * afresh from the layout, and then looks at the bottom card of each pile. The table must therefore
 * be laid out before they are called.
 */
#include "board_places.h"

#include "solve_table.h"

#include "foundation/card_codes.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <initializer_list>
#include <vector>

namespace {

struct TPlace {
    int X = 0;
    int Y = 0;
};

// The board's places and the distance between neighbours across and down, read from the layout.
struct TBoard {
    std::vector<TPlace> Places;
    int StepX = 1;
    int StepY = 1;
};

// The step each way is the smallest gap between two places in the same row or column, so holes in
// a board do not widen it as long as some pair are true neighbours.
TBoard readBoard()
{
    TBoard board;
    const int piles = fnTableauPilesInPlay();
    for (int i = 0; i < piles; ++i)
        board.Places.push_back({fnTableauX(i), fnTableauY(i)});
    int stepX = INT_MAX;
    int stepY = INT_MAX;
    for (const TPlace& a : board.Places) {
        for (const TPlace& b : board.Places) {
            if (a.Y == b.Y && b.X > a.X)
                stepX = std::min(stepX, b.X - a.X);
            if (a.X == b.X && b.Y > a.Y)
                stepY = std::min(stepY, b.Y - a.Y);
        }
    }
    // With no two places in one row or column there is no gap to measure; 1 keeps the divisions in
    // steps() valid.
    board.StepX = stepX == INT_MAX ? 1 : stepX;
    board.StepY = stepY == INT_MAX ? 1 : stepY;
    return board;
}

int steps(const TBoard& board, int a, int b)
{
    const TPlace& p = board.Places[static_cast<std::size_t>(a)];
    const TPlace& q = board.Places[static_cast<std::size_t>(b)];
    // Adding half a step rounds to the nearest whole step: with a step of 80, an offset of 100
    // counts as 1 and one of 120 as 2. Across and down are summed, so a diagonal neighbour is 2
    // steps away.
    return (std::abs(p.X - q.X) + board.StepX / 2) / board.StepX
        + (std::abs(p.Y - q.Y) + board.StepY / 2) / board.StepY;
}

bool beside(const TBoard& board, int a, int b)
{
    const TPlace& p = board.Places[static_cast<std::size_t>(a)];
    const TPlace& q = board.Places[static_cast<std::size_t>(b)];
    return (p.Y == q.Y && std::abs(p.X - q.X) == board.StepX) || (p.X == q.X && std::abs(p.Y - q.Y) == board.StepY);
}

// The places (0-based) the game wants the card on; empty when any place will do. They are the places
// its won test reads: the tiles in order from the first place, where a place takes a card of its number or
// thirteen more; the Kings beside the middle of the five-by-five board.
std::vector<int> goalPlaces(int code, int piles)
{
    switch (gGameRules[Rule::GameId]) {
    case GameId::PutThemInOrder: {
        std::vector<int> places;
        // Code 15 on a board of 16 places gives places 15 and 2, returned as 14 and 1; code 3
        // gives only 2, since 3 - 13 is out of range.
        for (const int place : {code, code - 13}) {
            if (place >= 1 && place <= piles)
                places.push_back(place - 1);
        }
        return places;
    }
    case GameId::MoveForTheGoal:
        // Counted row by row from 0, the middle is 12, so these are the places above, left, right
        // and below it.
        if (fnCardRank(code) == 13)
            return {7, 11, 13, 17};
        return {};
    default:
        return {};
    }
}

int bottomCode(int pile)
{
    const std::string& line = gFilaPiles.line(pile);
    return fnPileSlotCount(line) == 0 ? 0 : fnPileSlotCode(line, 0);
}

} // namespace

// Each card is measured by itself, so two cards may count towards the same place.
int fnBoardGoalDistance()
{
    if (!fnTableauPilesArePlaces())
        return 0;
    const TBoard board = readBoard();
    const int piles = static_cast<int>(board.Places.size());
    int distance = 0;
    for (int pile = 0; pile < piles; ++pile) {
        const int code = bottomCode(pile);
        if (code <= 0)
            continue;
        int nearest = INT_MAX;
        for (const int place : goalPlaces(code, piles))
            nearest = std::min(nearest, steps(board, pile, place));
        // INT_MAX is left when the card has no goal place, and such a card adds nothing.
        distance += nearest == INT_MAX ? 0 : nearest;
    }
    return distance;
}

int fnLoneBoardCards()
{
    if (!fnTableauPilesArePlaces())
        return 0;
    const TBoard board = readBoard();
    const int piles = static_cast<int>(board.Places.size());
    int lone = 0;
    for (int pile = 0; pile < piles; ++pile) {
        if (bottomCode(pile) <= 0)
            continue;
        bool companion = false;
        // The search stops at the first companion found. A single card on the board has none and
        // counts as lone.
        for (int other = 0; other < piles && !companion; ++other)
            companion = other != pile && bottomCode(other) > 0 && beside(board, pile, other);
        lone += companion ? 0 : 1;
    }
    return lone;
}

bool fnBoardCardsAreAlike()
{
    const int id = gGameRules[Rule::GameId];
    return fnTableauPilesArePlaces() && (id == GameId::OnlyOneLeft || id == GameId::PegSolitaire);
}
