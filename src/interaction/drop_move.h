#pragma once

// Letting go of a held card: the drop onto the piles under it, or the way back to its own pile, and the
// work that follows every move (empty tableau piles filled, automatic play, the pile hint).

// Drops the held card (TMainGame.HeldCard) on the rectangle. True when it moved to a new pile. When the
// card was put back, `returnedCard` is set to its code; otherwise it is left alone. With `noPutBack` a
// refused card stays where the caller handles it.
bool fnTryDropHeldCard(int& returnedCard, int left, int top, int right, int bottom, bool noPutBack);

// The work after a release at (x, y): the peeked card hidden, empty tableau piles filled, automatic play
// while the Autoplay command is down and enabled, the pile hint under the point.
void fnFinishMove(int x, int y);
