#pragma once

#include "play/deal/redeal_steps.h"

// The redeal kinds (rules parameter 17) that gather or deal in their own way. Each runs inside the frame
// of C_TRedeal::Redeal, which does the closing.

// Kinds 4, 5 and 29: the tableau onto the stock line (4 and 5 from the last pile, 29 from the first).
void fnRedealTableauOntoStockLine(TRedealRun& run);
// Kind 10: the whole table onto the stock, interleaved, face down.
void fnRedealWholeTableReordered(TRedealRun& run);
// Kinds 11, 12 and 25: the whole tableau pile by pile; 11 onto the stock face up, 12 and 25 dealt again.
void fnRedealWholeTableauByPiles(TRedealRun& run);
// Kind 14: the tableau by rows, from the top row down, onto the stock.
void fnRedealTableauByRows(TRedealRun& run);
// Kind 32: the tableau transposed onto the stock.
void fnRedealTableauTransposed(TRedealRun& run);
// Kind 16: the tableau and the waste onto the stock, the stock reordered, one stock deal.
void fnRedealTableauAndWasteOnce(TRedealRun& run);
// Kind 27: tableau piles 17 to 22 onto the stock, in gathering order.
void fnRedealLastSixPiles(TRedealRun& run);
// Kind 31: the foundations back onto the stock, then one stock card onto each tableau pile.
void fnRedealFoundationsToStock(TRedealRun& run);
// Kind 30: tableau piles 1-3 and the waste mixed; six cards dealt back 1, 2 and 3, the rest to the waste.
void fnRedealThreePilesAndWaste(TRedealRun& run);
// Kind 6: the tableau and the waste mixed, the aces to empty foundations, the tableau dealt again and the
// surplus onto the waste.
void fnRedealAcesAndSurplus(TRedealRun& run);
// Kind 8: each row keeps its run from a two, followed by a gap; the rest is dealt again.
void fnRedealRowTails(TRedealRun& run);
// Kind 9: the first cards of the inner cells of a grid of rows of seven, mixed and dealt again.
void fnRedealInnerCells(TRedealRun& run);
// Kind 15: the tableau and reserve 1 laid out again on thirteen positions.
void fnRedealThirteenPositions(TRedealRun& run);
