#pragma once

// The boards on which a card changes places with another cell's content instead of building piles.
// On the boards of four tableau rows a card moves like a chess piece chosen by its rank; a cell is
// numbered row x 13 + slot (slot from 1), and only the difference of two cell numbers is looked at, so
// the last slot of a row and the first of the next count as neighbours. On the snake row of one tableau
// pile two cards change places when the foundations of their board columns hold each other's suit.

// The cells of a board row in the cell numbers.
inline constexpr int kBoardRowCells = 13;

// Whether the card's piece may go from its own cell to cell `cell` (row `row`, slot `slot` from 1). The
// king steps one cell; the queen moves any distance along a row, three cells up or down a column, or
// three cells along a diagonal (in the face-card game only one cell, or two or three over gaps); the
// jack is a bishop (a knight in the games 98 and 113); other odd ranks are knights, even ranks rooks.
// False for a card not on the board and for its own cell.
bool fnIsPieceMoveAllowed(int card, int cell, int row, int slot);

// Game 97: whether the card may change places with the n-th card (from 1, gaps not counted) of the
// snake row: the foundation of that card's column must show the card's suit on top, and the foundation
// of the card's own column the other card's suit.
bool fnIsGapNeighbourFree(int card, int n);

// Whether card y stands before card x in the snake row; a card not in the row stands before every card.
bool fnIsCardBeforeInRow(int x, int y);

// The n-th card (from 1, gaps not counted) of the snake row and its slot (from 0); 0 and -1 when the row
// holds fewer cards.
int fnNthRowCard(int n, int& slot);
