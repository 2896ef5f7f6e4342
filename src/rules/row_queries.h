#pragma once

// The tests of the games whose whole tableau is one line, tableau pile 1, laid out as a long row or as a
// grid: every card is followed by an empty slot ("000"), and the player plays by selecting cards, whose
// codes the first foundation's line lists in the order they were chosen. A test changes nothing; each
// answers false for a selection that does not fit.

// Whether the selected cards stand together in the row: once the first selected card is met, every
// further card up to the last selected one is selected as well (empty slots do not count). A selection
// that the row does not hold counts as together.
bool fnIsSelectionContiguousInRow();

// Whether the selection (one card, or cards that stand together) may go because the cards on either side
// of it share their rank or their suit: only in the games that remove cards between matching neighbours.
// False with an empty selection, and when the selection starts at the first card or ends at the last.
bool fnRowJumpMatches();

// The jump of the accordion game: with exactly two cards selected, the later of the two in the row may
// move onto the earlier one when it is the next card or the third card along (empty slots do not count)
// and the two share their rank or their suit. Answers whether the jump is valid, and then names the two
// cards.
bool fnFindSelectedRowJump(int& earlier, int& later);

// The drag form of the accordion game: whether the held card may cover `target`, the card one or two
// cards before it in the row (empty slots do not count), because the two share their rank or their suit.
bool fnIsHeldCardRowJump(int card, int target);

// The slot of the card in the row; -1 when the row does not hold it.
int fnRowSlotOfCard(int card);

// The serpentine grid of the grid marriage game: whether card b is one of the up to eight cards around
// card a (beside it in its row, and beside the cards above and below it in its column) and the two share
// their rank or their suit.
bool fnIsMatchingGridNeighbour(int a, int b);
