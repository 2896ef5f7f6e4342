#pragma once

// The number boxes of three adding games: the sum five selected cards must reach (game 58), the running
// sums of the four rows of four piles with plus signs between the piles (game 57), and under each of the 13
// columns of the four rows of game 74 a box with 30 when the column's ranks add up to exactly 30.

void fnDrawSumTargetPanel();
void fnDrawSignBetweenPiles(const char* text, int pileIndex);
void fnDrawSumPanels();
void fnDrawColumnSumPanel();
