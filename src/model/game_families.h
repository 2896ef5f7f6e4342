#pragma once

#include "model/game_ids.h"

// Sets of games that share one behaviour, each named by what its games have in common. One table holds
// the members of every family, so a game that joins a family is added in one place.
enum class TGameFamily {
    PyramidPairs, // pairs taken off a pyramid of rows, with a stock and a waste
    FoundationSelection, // games whose selected cards lie on the first foundation: Fourteen Out and the
                         // pyramids
    GolfDiscards, // a taken card goes straight to the discard pile; no point-and-click moves
    GolfStock, // the stock takes any button, and a stock press may end a won game
    Memory, // the four memory games
    PokerHands, // a score of poker hands in the rows and columns
    CountedHands, // the poker hands and the cribbage games, which keep a score of their own
    PilesOfFour, // the tableau is won with four cards on each pile
    RightButtonGaps, // gap games where a right press on a card plays it into the first gap that takes it
};

// True when game `id` belongs to `family`.
bool fnIsGameInFamily(TGameFamily family, int id);
