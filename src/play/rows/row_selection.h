#pragma once

// The games whose whole tableau is one line, tableau pile 1, laid out as a long row or as a grid: every
// card is followed by an empty slot ("000"), and the player plays by selecting cards, whose codes the
// first foundation's line lists in the order they were chosen (in one game by dragging cards instead).
// These are the tests the selection handlers ask, and the moves of the row games that take a card out of
// the row. A test changes nothing; each answers false for a selection that does not fit.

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
// and the two share their rank or their suit. With `doIt`, a valid jump is made as one undo step: the
// later card takes the earlier card's place, the earlier card goes to the second foundation, and the
// selection is emptied. Answers whether the jump is valid; nothing changes when it is not.
bool fnJumpSelectedCardInRow(bool doIt);

// The drag form of the accordion game: whether the held card may cover `target`, the card one or two
// cards before it in the row (empty slots do not count), because the two share their rank or their suit.
// With `doIt`, a valid jump counts one move and is made as the accordion game's is, as one undo step. Nothing
// changes when it is not valid.
bool fnJumpHeldCardInRow(int card, int target, bool doIt);

// After a card went from the row to a foundation in the snake row game: takes the card out of the row
// with the empty slot before it and lets the cards behind it close up.
void fnRemoveCardFromRowAndCloseUp(int card);

// The serpentine grid of the grid marriage game: whether card b is one of the up to eight cards around
// card a (beside it in its row, and beside the cards above and below it in its column) and the two share
// their rank or their suit.
bool fnIsMatchingGridNeighbour(int a, int b);

// The number of cards on tableau pile `pile` (0-based): its slots that are not empty. 0 outside the table.
int fnCountCardsInTableauPile(int pile);
