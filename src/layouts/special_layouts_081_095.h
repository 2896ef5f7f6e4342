/*
 * Each recipe computes pile positions from the run's measurements and writes them into its `Pos`;
 * the table for 081 to 110 pairs it with its number.
 */
#pragma once

#include "layouts/layout_run.h"

// The recipes of special layouts 081 to 095, listed in the table of their range.
void fnLayoutGridWithOnePile(TLayoutRun& r); // 081
// Places the foundations twice: the first spacing only fixes the second tableau row's height.
void fnLayoutTwoRowsBetweenStockAndFoundations(TLayoutRun& r); // 082
void fnLayoutFoundationRowBetween(TLayoutRun& r); // 083
void fnLayoutTableauRing(TLayoutRun& r); // 084
void fnLayoutStockAndReservesAtBottom(TLayoutRun& r); // 085
void fnLayoutReservesOnBottomBand(TLayoutRun& r); // 086
void fnLayoutFiveUnderEightFoundations(TLayoutRun& r); // 087
void fnLayoutWideRows(TLayoutRun& r); // 088
// Below form height 500, the gap 48 leaves 24 before the grid and 80 after it.
void fnLayoutGridOfSixteenWithFoundationColumn(TLayoutRun& r); // 089
void fnLayoutTwoFoundationColumnsBetweenTableau(TLayoutRun& r); // 090
void fnLayoutGridBesideSixteenFoundations(TLayoutRun& r); // 091
void fnLayoutGridOfTwentyWithFoundationColumns(TLayoutRun& r); // 092
void fnLayoutRowsOfFiveFiveThree(TLayoutRun& r); // 093
void fnLayoutGridOfNineOffFoundations(TLayoutRun& r); // 094
void fnLayoutGridOfTwelveOffFoundations(TLayoutRun& r); // 095
