#pragma once

// The jump of the peg-jump puzzles: after a card has jumped from its cell (the 1-based pile number of
// where it lay) into the empty cell `target`, the card it jumped over leaves the board for the third
// stock pile within the player's move. The board is game 102's diamond (variant 0) or cross (variant
// 1), and the rectangular grid of the board width in every other game. True when the move was a jump.
bool fnJumpMove(int sourceNumber, int target);
