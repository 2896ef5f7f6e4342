#pragma once

#include "play/commands/play_moves.h"

#include <vector>

// How the solver judges a table and which moves it tries, for any game of the catalogue. The judgement
// reads the current table; the move filters read it too and never change it.

// How promising the table looks: cards home count most, then face-down cards turned up, cards dealt out of
// a stock that deals onto the tableau, empty piles, and face-up cards lying in order on the card below
// them (more when they keep to the suit the faces show; where only completed runs go home, the run in suit
// on top of each pile counts by the square of its length). On a board of places, the cards' steps from
// the places the game wants them on and the cards left with no neighbour count against it.
int fnSolveTableScore();

// The moves worth trying from the current table, the most promising first. Left out: cards taken back
// from a foundation, a whole pile moved into an empty pile, a run moved off a card onto a card just like
// it, and the same move into a second empty pile or free cell with the same rules. When a move home can
// never be regretted it is the only move given.
std::vector<TPlayMove> fnSolveMoves();
