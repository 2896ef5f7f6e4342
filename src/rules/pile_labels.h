#pragma once

#include "model/pile_ref.h"

// Labels over the piles of a few games: pile numbers, card counts, suit marks and the chosen suit. Each is
// redrawn whole from the current piles; none keeps state.

// The number (1, 2 ...) over every tableau pile or every foundation.
void fnDrawPileNumberLabels(TPileKind pileKind);
// Game 56: the tableau numbers and "13" over the first reserve.
void fnDrawPileNumbersWithKingMark();
// Game 100: numbers 1 to 10 over the first ten tableau piles and a suit mark left of each of its four rows.
void fnDrawTenPileNumbers();
// Game 121: a suit mark under each of the first four tableau piles.
void fnDrawSuitNumberLabels();

// The card count over every tableau pile (game 42) or foundation (game 135): "Completed" at 13 cards, else
// "n card" or "n cards".
void fnDrawTableauCardCounts();
void fnDrawFoundationCardCounts();

// Game 68: over a foundation, the rank just below its first card and that card's suit (the rank the
// foundation ends with); nothing over an empty foundation. `foundation` -1 draws all.
void fnDrawFoundationSuitLabels(int foundation);

// Game 65: "Suit" and the picture of the chosen suit (0 hearts, 1 diamonds, 2 clubs, 3 spades) above the
// foundations.
void fnDrawSuitPanel(int suit);
