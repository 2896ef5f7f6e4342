#pragma once

#include "layouts/layout_run.h"

// The fixed arrangements 211 to 230, listed in the table of 194 to 230.
void fnLayoutSixFoundationPairsOverTableau(TLayoutRun& run); // 211
void fnLayoutStockBesideFourByFour(TLayoutRun& run); // 212
void fnLayoutTwelveFoundationsOverTableau(TLayoutRun& run); // 213
void fnLayoutStockAndTwoUnderARow(TLayoutRun& run); // 214
void fnLayoutFoundationsOverThreeRowsOfTwelve(TLayoutRun& run); // 215
void fnLayoutFoundationColumnsAroundTen(TLayoutRun& run); // 216
void fnLayoutOvalOfThirteen(TLayoutRun& run); // 217
void fnLayoutArchWithColumns(TLayoutRun& run); // 218
void fnLayoutThreeRowsAtThirds(TLayoutRun& run); // 219
void fnLayoutCrossInFoundationFrame(TLayoutRun& run); // 220
void fnLayoutEightOverBottomBand(TLayoutRun& run); // 221
void fnLayoutFoundationsOverFiveWithReserves(TLayoutRun& run); // 222
void fnLayoutFanGridOfFifteen(TLayoutRun& run); // 223
void fnLayoutFoundationsOverFourByEight(TLayoutRun& run); // 224
void fnLayoutFoundationsBetweenTwoGrids(TLayoutRun& run); // 225
void fnLayoutTableauCentredUnderFoundations(TLayoutRun& run); // 226
void fnLayoutFourColumnGrid(TLayoutRun& run); // 227
void fnLayoutStockWasteSixAndFifth(TLayoutRun& run); // 228
void fnLayoutStaircase(TLayoutRun& run); // 229
void fnLayoutFiveColumnGrid(TLayoutRun& run); // 230

// Stock and waste over two rows of `perRow` foundations that stand over the last tableau piles of the
// row below them (211 with six per row, 236 and 238 with eight).
void fnPlaceFoundationPairsOverTableau(TLayoutRun& run, int perRow);
