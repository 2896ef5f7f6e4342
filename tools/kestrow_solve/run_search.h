#pragma once

#include "solve_search.h"

// A fast search for the games where the tableau builds down regardless of suit, only runs in suit move
// together, a complete run from king to ace leaves the tableau by itself, and a stock click deals one card
// onto every tableau pile. It plays on a small copy of the table of its own, thousands of times faster
// than through the move routine, and seeing every card, it knows what each stock click will deal. The
// line it finds is written in the headless driver's moves, to be replayed through fnApplyPlayMove.
//
// The search is a beam: every generation keeps the `BeamWidth` best tables (a wide default when 0), judged
// by runs home, face-down cards, empty piles and cards lying on their own suit. The budget's positions
// expanded, seconds, positions kept and depth bound it as they bound the other searches. StopReason
// "unsupported" says the game on the table is not of this kind. The table is left as it was found.
TSolveResult fnSolveRunBuildingDeal(const TSolveBudget& budget);
