#pragma once

#include "engine/play_moves.h"

#include <string>
#include <vector>

// A bounded best-first search for a winning line of the game on the table. The search sees every card,
// face down or not, and tries only the moves the headless driver's routine accepts, so a line it finds
// replays exactly through fnApplyPlayMove. The game must have been dealt (fnDealGameHeadless).

struct TSolveBudget {
    // Positions taken from the queue and expanded before the search gives up.
    long MaxExpanded = 200000;
    // Seconds of search before it gives up.
    double MaxSeconds = 60.0;
};

struct TSolveResult {
    bool Won = false;
    // The winning line, first move first (empty unless Won).
    std::vector<TPlayMove> Line;
    long Expanded = 0;
    long Positions = 0;
    // Why the search stopped without a win: "budget", "time" or "no moves left".
    std::string StopReason;
};

// Searches from the table as it stands. The table is left as it was found when the search ends.
TSolveResult fnSolveCurrentDeal(const TSolveBudget& budget);

// Deals the game again and applies the line move by move. True when every move is accepted and the game
// is won after the last; otherwise `problem` names the first move refused or says the game is not won.
bool fnReplayWinningLine(
    int id, const std::string& number, const std::vector<TPlayMove>& line, std::string& problem);
