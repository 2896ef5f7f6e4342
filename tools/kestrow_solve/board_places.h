#pragma once

// The board games judged by where their cards stand. Where the tableau piles are places of a board
// (fnTableauPilesArePlaces), the places' positions on the laid-out table give the board's shape, whatever
// it is: a square, a diamond, a cross. Distances count steps between neighbouring places.

// How far the cards stand from the places the game wants them on: for each card that has such places,
// the steps to the nearest of them, summed. 0 for a game that wants no card on a place of its own.
int fnBoardGoalDistance();

// The cards with no card beside them (left, right, above or below): on a board where cards are taken by
// jumping over them, such a card is left over unless another comes beside it.
int fnLoneBoardCards();

// True for the jump boards won by the number of cards left, where any card is as good as another: which
// card stands on a place does not matter there, only whether one does.
bool fnBoardCardsAreAlike();
