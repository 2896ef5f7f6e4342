#pragma once

// Game 74: under each of the 13 columns of its four rows, the sum of the ranks of the column's cards (a
// gap makes it 100) in a white box. The table is not drawn yet, so the panel shows nothing for now.
void fnDrawColumnSumPanel();
