/*
 * Each recipe takes the card size and frame from the run and writes pile positions back into it,
 * often placing a pile from one set earlier in the same call.
 */
#pragma once

#include "layouts/layout_run.h"

// The recipes of special layouts 051 to 065, listed in the table of their range.
void fnLayoutGridOfSixteen(TLayoutRun& r); // 051
void fnLayoutCross(TLayoutRun& r); // 052
void fnLayoutRowsInFourRowTops(TLayoutRun& r); // 053
// Steps the slant right by 3 pixels until the stock's X is at least 21.
void fnLayoutSlantedFan(TLayoutRun& r); // 054
void fnLayoutColumnsWithStockBeside(TLayoutRun& r); // 055
void fnLayoutFoundationRowOverTwelve(TLayoutRun& r); // 056
void fnLayoutTwoRowsUnderStock(TLayoutRun& r); // 057
void fnLayoutGridOfTwenty(TLayoutRun& r); // 058
void fnLayoutFoundationColumnsBetweenTableau(TLayoutRun& r); // 059
void fnLayoutReservesOverTableau(TLayoutRun& r); // 060
void fnLayoutFoundationRing(TLayoutRun& r); // 061
void fnLayoutFoundationDiamond(TLayoutRun& r); // 062
void fnLayoutTwoRowsOfFive(TLayoutRun& r); // 063
void fnLayoutReserveBlock(TLayoutRun& r); // 064
void fnLayoutRowWithFoundationColumn(TLayoutRun& r); // 065
