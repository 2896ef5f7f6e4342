#pragma once

// The poker grid games (ids 9 and 59): a 5 x 5 grid of one-card tableau piles whose complete rows and
// columns each score as a poker hand (rules/poker_hands.h). The score is the sum over all complete hands.

// Rescores the whole grid. The hands that hold `placedCard` (-1: none) are announced one after the other,
// rows first, on the panel with their name, their points and the total so far, their cards shown inverted
// for half a second with the "Pairing" sound. Then the panel shows the total, which becomes the score, and
// the won flag says whether every cell is filled.
void fnScorePokerHands(int placedCard);
