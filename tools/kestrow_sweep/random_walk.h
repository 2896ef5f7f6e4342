#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>

// A random walk through one dealt game: legal moves (whatever fnListPlayMoves offers and the rules
// accept), undo and redo, in random order. After every action the deck must be whole (every card once on
// the table), an undo must give back the table before the step it takes back, and a redo the table after
// it. The walk keeps its own history of tables to compare against; games without undo are walked with
// moves only.

struct TWalkTally {
    long Deals = 0;
    long Moves = 0;
    long Undos = 0;
    long Redos = 0;
    // Deals that ended won, deals that ended unwon (a game played to its end for points), and deals where
    // no move was accepted any more (the walk then stops).
    long Won = 0;
    long Ended = 0;
    long Stuck = 0;
    // Undo steps the game recorded for an action that changed no card.
    long EmptySteps = 0;
};

struct TWalkFault {
    int GameId = -1;
    std::string Number;
    // 1-based index of the action that broke a rule; 0 for the deal itself.
    int Action = 0;
    std::string What;
};

// A 13-digit game number drawn from `random`.
std::string fnRandomGameNumber(std::mt19937_64& random);

// Deals game `id` with `number` headlessly (the session must be open) and walks up to `actions` actions.
// The first fault ends the walk and is returned.
std::optional<TWalkFault> fnWalkDeal(
    int id, const std::string& number, int actions, std::mt19937_64& random, TWalkTally& tally);
