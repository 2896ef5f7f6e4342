#pragma once

// The grid games whose places are refilled from the waste, else the stock: two tableau piles that match
// rank by rank are discarded and dealt anew, and the 5 x 4 grid whose cards fall down their column into
// the places emptied below them. The cards that move here change their pile lines directly, inside the
// player's action; the refills go through the move executor and leave no undo step of their own.

// Finds the first pair of tableau piles i < j of one length of two cards or more whose ranks match place
// by place, and discards and refills pile i, then pile j. Nothing when no pair matches.
void fnDiscardMatchingTableauPiles();

// Every card of tableau pile n goes, top card first, onto the third stock pile; then the pile is
// refilled.
void fnDiscardTableauPileAndRefill(int n);

// Tableau pile n takes the top card of the waste, or of the stock when the waste is empty; nothing when
// both are empty.
void fnRefillTableauPileFromStock(int n);

// The card of grid place s moves down into place t (both 0-based tableau piles); place s is left empty.
void fnMoveGridCardDown(int t, int s);

// The 5 columns x 4 rows grid closes its gaps: bottom row first, each empty place takes the card above
// it and the cards above follow one place down; the top places left empty are refilled. A call made by
// the refills' own follow-ups does nothing; what is still empty waits for the next action.
void fnCollapseGridColumns();
