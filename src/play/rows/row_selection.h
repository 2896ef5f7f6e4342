#pragma once

// The games whose whole tableau is one line, tableau pile 1, laid out as a long row or as a grid: every
// card is followed by an empty slot ("000"), and the player plays by selecting cards, whose codes the
// first foundation's line lists in the order they were chosen (in one game by dragging cards instead).
// These are the moves of the row games that take a card out of the row; the tests they make are the
// rules' (rules/row_queries.h).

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

// The number of cards on tableau pile `pile` (0-based): its slots that are not empty. 0 outside the table.
int fnCountCardsInTableauPile(int pile);
