#pragma once

#include "play/commands/play_moves.h"

#include <string>
#include <vector>

// A bounded search for a winning line of the game on the table: best-first by default, or a dive or a beam.
// The search sees every card, face down or not, and tries only the moves the headless driver's routine
// accepts, so a line it finds replays exactly through fnApplyPlayMove. Positions met before (under the
// key of solve_table.h) are not searched again. The game must have been dealt (fnDealGameHeadless).

struct TSolveBudget {
    // Positions taken from the queue and expanded before the search gives up.
    long MaxExpanded = 200000;
    // Positions kept (each holds its table until it is expanded) before the search gives up: a bound on
    // the memory it takes, about 400 bytes a position.
    long MaxPositions = 4000000;
    // Seconds of search before it gives up.
    double MaxSeconds = 60.0;
    // Dive: follow the best move of the newest position first and back up only when its line runs dry, in
    // place of expanding the best position of all. It goes deep fast where best-first would widen over a
    // plateau of equal tables.
    bool Dive = false;
    // More than 0: positions deeper than this many moves are not searched further.
    int MaxDepth = 0;
    // More than 0: a beam of this width, generation by generation, in place of best-first or the dive.
    int BeamWidth = 0;
};

struct TSolveResult {
    bool Won = false;
    // The winning line, first move first (empty unless Won).
    std::vector<TPlayMove> Line;
    long Expanded = 0;
    long Positions = 0;
    // The most cards on the foundations in any position reached: how near a search without a win came.
    int MostCardsHome = 0;
    // The line to the first position that had MostCardsHome cards home (the general search only): the
    // best a deal came to where no win was found.
    std::vector<TPlayMove> BestLine;
    // Why the search stopped without a win: "budget", "memory", "time" or "no moves left".
    std::string StopReason;
};

// Searches from the table as it stands. The table is left as it was found when the search ends.
TSolveResult fnSolveCurrentDeal(const TSolveBudget& budget);

// Deals the game again and applies the line move by move. True when every move is accepted and the game
// is won after the last; otherwise `problem` names the first move refused or says the game is not won.
bool fnReplayWinningLine(
    int id, const std::string& number, const std::vector<TPlayMove>& line, std::string& problem);
