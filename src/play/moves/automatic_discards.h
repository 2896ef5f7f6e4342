#pragma once

// The discards that follow the player's move on their own: four cards of one rank on top of a tableau
// pile, and a finished ten-card sequence on the first ten tableau piles (with the last single cards near
// the end of the game). The cards go to the third stock pile; the discards leave no undo step of their
// own, so one undo takes back the move and what it set off.

// Four cards of one rank on top of tableau pile `index` go to the third stock pile, top card first: one
// move in all. Three matching cards stay, and so does a fifth below the four.
void fnDiscardTopFourOfAKind(int index);

// When the first tableau pile builds by rule 69 and each of the first ten tableau piles holds one card,
// and those cards run up by one rank from pile 1 to pile 10 (the king followed by the ace, a joker
// standing for the rank it must have), the ten cards go to the third stock pile. Then, when at most eight
// of tableau piles 11 to 25 still hold cards, the first card of each of those piles and of each reserve
// goes too.
void fnDiscardTenCardSequence();
