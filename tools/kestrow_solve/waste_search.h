#pragma once

#include "solve_search.h"

// A fast search for the games whose tableau takes single cards built down (in suit or in alternating
// colours, any card into an empty pile), whose stock is turned one card at a time onto a waste with no
// redeal, and whose foundations are built up in suit from the aces. It plays on a small copy of the table
// of its own, far faster than through the move routine; the order of the stock is learned by clicking it
// on the table and putting the table back. The line it finds is written in the headless driver's moves,
// to be replayed through fnApplyPlayMove.
//
// The search is a beam: every generation keeps the `BeamWidth` best tables (a default when 0), judged by
// the cards home, the cards buried under others that must leave first, in the tableau and in the waste,
// and the empty piles. The budget's positions expanded, seconds, positions kept and depth bound it as
// they bound the other searches. StopReason "unsupported" says the game on the table is not of this kind.
// The table is left as it was found.
TSolveResult fnSolveWasteDeal(const TSolveBudget& budget);
