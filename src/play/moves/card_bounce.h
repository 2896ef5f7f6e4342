#pragma once

// Small card movements of particular games and commands: a card bounces to show that it cannot go
// anywhere, two cards change places, a whole tableau pile travels card by card onto another. Each is
// animated and drawn on the window and the back buffer.

// The card jumps 30 pixels up and to the left and back, then is drawn in place at (x, y) (window
// coordinates) with the angle of tableau pile `index`.
void fnBounceCard(int card, int index, int x, int y);

// The single cards of tableau piles a and b (0-based) change places, as one undo step: pile a then holds
// b's card alone and pile b a's. Nothing for an index outside the tableau, or for a pile that does not
// hold exactly one card (a gap or a fan is no cell, and its other cards would be lost).
void fnSwapTableauCards(int a, int b);

// Cards a and b fly to each other's place, as one undo step. The pile lists are the caller's.
void fnSwapCardsAnimated(int a, int b);

// Every card of tableau pile `source` goes onto tableau pile `target` (0-based), bottom card first, each
// keeping its face; a face-down card travels as a card back. Nothing when the two are the same pile or
// one lies outside the tableau.
void fnMoveTableauPileCards(int source, int target);
