#pragma once

// The poker games (ids 9 and 59) score the hands formed on their table grid. `canvas` 0 writes the panel
// on the main window; `placedCard` -1 announces no hand. The scoring shows and stores its own total in
// place of the common score.
//
// The hand scoring and its panel are not part of the program yet: for now the call scores nothing and
// leaves the stored score as it is.
void fnScorePokerHands(int canvas, int placedCard);
