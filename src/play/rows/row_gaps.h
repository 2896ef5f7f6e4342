#pragma once

// Filling and closing the gaps that open in rows of tableau piles as cards leave: the stock deal that
// fills every gap and tops up the shorter piles, the commands that move whole piles into the empty piles
// before them, and the slide of the one-pile grid after a card left it. Piles are the tableau piles in
// play; a pile line's "000" slot is a gap that keeps its place.

// Deals from the stock into every gap of the tableau piles (slots 10 to 1 of each pile) and lengthens
// every shorter pile to the length of the longest, pile by pile. One undo step and one move when a card
// was dealt; true then. False, and no undo step, when nothing was dealt.
bool fnDealRowToTableaus();

// Moves the last occupied piles, one at a time, into the empty piles before them, from the first empty
// pile on; the whole line of a pile travels. One undo step and one move when a pile moved; otherwise the
// player is told "No tableau space to fill.". Nothing at all when every pile is empty.
void fnFillTableauGapsFromEnd();

// Shifts the next occupied pile into each empty pile, from the left, so that the occupied piles stand
// together at the start in their order. No undo step and no move: the caller's action holds both.
void fnCloseTableauGaps();

// The slide of the one-pile grid (tableau fan style 8, the whole grid in the first tableau pile's line)
// after a card left it at 1-based character position `startPosition`: each card from there on is shown
// moving one place back. Animation only; the caller has changed the line and redraws the grid. Nothing
// for a position below 1.
void fnAnimateRowCloseUp(int startPosition);
