#pragma once

// Moves the kings of every tableau pile of the current game (piles 1 .. rules parameter 387) to the
// bottom of their pile. The cards are walked from the second one upwards; each king found is taken out
// and put at the bottom, so the kings found last lie lowest, and the other cards keep their order. Empty
// slots and jokers are not kings. The deal calls it for the games whose rules parameter 33 is 1.
void fnMoveKingsToPileBottom();
