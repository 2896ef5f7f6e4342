#pragma once

// Information boxes that a few games draw after every score update: the rank each foundation needs next
// (games 10 and 50, one label per foundation; game 93, one box), and under each of the 13 columns of the
// four rows of game 74 the sum of the ranks of the column's cards (a gap makes it 100) in a white box.
// The table is not drawn yet and the engine runs headless, so the panels show nothing for now.
void fnDrawFoundationNextRankLabels();
void fnDrawFoundationNextRankBox();
void fnDrawColumnSumPanel();
