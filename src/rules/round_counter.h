#pragma once

// The round counter of the game whose tableau moves are counted in rounds of twenty (game 23): every move
// onto a tableau pile writes event code 1 into the undo log.

// The cards left in the current round: the smaller of the waste's card count and 20 less the moves of
// the round. `atStart` is true at the start of a round or while the waste is empty.
int fnRoundCounterRemaining(bool& atStart);

// True at the start of a round or while the waste is empty: only then may a tableau card go to a
// foundation.
bool fnIsRoundCounterAtStart();
