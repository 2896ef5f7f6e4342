#pragma once

#include "solve_search.h"

// A fast search for the games whose tableau builds down (in suit, in alternating colours or in any suit
// but the card's own, any card or run into an empty pile), whose stock is turned one card at a time onto a
// waste (turned over as it is when passes remain), and whose foundations are built up in suit from the
// aces. Single cards move, or any run the tableau's rule builds where the game allows it; face-down
// tableau cards are fine where an uncovered card turns up by itself. It plays on a small copy of the
// table of its own, far faster than through the move routine; the order of the stock is learned by
// clicking it on the table and putting the table back. The line it finds is written in the headless
// driver's moves, to be replayed through fnApplyPlayMove.
//
// The search is the compact beam (compact_beam.h), judged by the cards home, the cards buried under
// others that must leave first, in the tableau and in the waste, and the empty piles. Tables that differ
// only in which pile holds what count as one. The budget's positions expanded, seconds, positions kept
// and depth bound it as they bound the other searches. StopReason "unsupported" says the game on the
// table is not of this kind. The table is left as it was found.
TSolveResult fnSolveWasteDeal(const TSolveBudget& budget);
