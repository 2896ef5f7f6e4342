/*
 * Declares one placement function for each arrangement from 251 to 269. They share one signature,
 * taking the layout run by non-const reference and returning nothing, so a caller finds the result
 * in the run it passed in.
 */
#pragma once

#include "layouts/layout_run.h"

// The fixed arrangements 251 to 269, listed in the table of 231 to 269.
void fnLayoutFoundationsOverThreeRowsOfThirteen(TLayoutRun& run); // 251
// The trailing numbers are plain comments that the compiler cannot check. Because the signatures
// match, pairing a number with the wrong function still compiles.
void fnLayoutRowOfThirteenOverFifth(TLayoutRun& run); // 252
void fnLayoutTenBetweenFoundationColumns(TLayoutRun& run); // 253
void fnLayoutFourBySixBetweenFoundationColumns(TLayoutRun& run); // 254
void fnLayoutDiamondOfThirteen(TLayoutRun& run); // 255
void fnLayoutThreeSmallPyramids(TLayoutRun& run); // 256
void fnLayoutMirroredHooks(TLayoutRun& run); // 257
void fnLayoutTwoDiagonals(TLayoutRun& run); // 258
void fnLayoutReserveSquareBesideFoundations(TLayoutRun& run); // 259
void fnLayoutNestedSquares(TLayoutRun& run); // 260
void fnLayoutFortyInFiveRows(TLayoutRun& run); // 261
void fnLayoutSquareAroundFoundation(TLayoutRun& run); // 262
void fnLayoutStockBesideRowOfSeven(TLayoutRun& run); // 263
void fnLayoutReservesOverTwoRows(TLayoutRun& run); // 264
void fnLayoutThreeColumnsOfFour(TLayoutRun& run); // 265
void fnLayoutFanGridOfFourteen(TLayoutRun& run); // 266
void fnLayoutHexagonAroundFoundation(TLayoutRun& run); // 267
void fnLayoutStockOverOnePile(TLayoutRun& run); // 268
void fnLayoutRingOfSixteen(TLayoutRun& run); // 269
