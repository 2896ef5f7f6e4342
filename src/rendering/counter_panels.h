#pragma once

// Counters and captions that a few games keep on the table: the round counter of game 23, the group
// counter of game 127, the capacity counters of game 133, the "Ascending" labels of game 79 and the row
// captions of game 76.

// Game 23: moves made in the round of twenty, "n/20", under the waste.
void fnDrawRoundCounterPanel();

// Game 127: the cards of the third stock pile in groups of five, under that pile.
void fnDrawStockGroupCounter();

// Game 133: over every tableau pile the number of cards it still takes. `show` true shows them (only while
// the waste holds cards; the waste is brought back onto the table); false hides them and the waste.
void fnDrawPileCapacityCounters(bool show);

// Game 79: "Ascending" (or "Asc." for narrow cards) over each reversible pile (tableau 3 to 10) that builds
// up; nothing over one that builds down.
void fnDrawAscendingLabels();

// Game 76: "Crib", "Hand" and "Starter" left of their rows.
void fnDrawCribbageCaptions();
