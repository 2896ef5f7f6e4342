#pragma once

#include <span>

// The grid games that clear runs: after every action the rows and then the columns of the square grid
// of one-card places are looked at, and the first line whose cards, read left to right or top to bottom,
// climb or fall by one rank goes to the discard pile (the king and the ace follow each other both ways).
// Place k of the grid is tableau pile k, row by row from the top.

// True when the cards climb by one rank from each to the next, or fall by one, the king and the ace
// counting as neighbours. A code of 0 or below (an empty place) anywhere gives false, and so does a line
// of fewer than two cards. The runs of four and of five of the two grids.
bool fnIsRankRun(std::span<const int> codes);

// The 4 x 4 and the 5 x 5 grid: the first line that forms a run is written to the selection (the first
// foundation line) and discarded through the move executor. At most one line goes per call, and a call
// made by the discard's own follow-ups finds nothing, so a second run waits for the next action. True
// when a line went. The caller folds the discard's undo step into the player's.
bool fnRemoveGridRunOf4();
bool fnRemoveGridRunOf5();
