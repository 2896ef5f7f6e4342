/*
 * Each function sets out the card table for one layout number, writing pile coordinates into the
 * run it is given and returning nothing. Recipes 288 to 305 first work out a top left corner from
 * the window and card sizes, then read placed piles back to position others, so the order of the
 * steps matters. Layout 292 instead copies fixed coordinates, the shared rings included, and
 * centres them once both its designs are placed.
 */
#pragma once

#include "layouts/special_layout_figures.h"

#include <array>

// The recipes of the special tableau layouts 288 to 305 and 323 to 340, which the tables of the ranges
// 270 to 305 and 306 to 340 list beside the recipes of their own files, and the design both ranges share.

void fnLayoutTwoTableauRowsAroundSixteenFoundations(TLayoutRun& run); // 288
void fnLayoutRingOfTwelveAroundFourFoundations(TLayoutRun& run); // 289
void fnLayoutRowOfThirteenAboveThirdPile(TLayoutRun& run); // 290
void fnLayoutTwoRowsOfThreeBesideStockGroup(TLayoutRun& run); // 291
void fnLayoutTwoTurnedRingsOfFoundations(TLayoutRun& run); // 292
void fnLayoutFiveByFiveBetweenStockAndThirdPile(TLayoutRun& run); // 293
// Foundation X comes first because the reserves and tableau borrow columns 2 to 5, so this needs
// at least six foundations; their Y comes last, from the tableau.
void fnLayoutReservesAndTableauOverFoundationRow(TLayoutRun& run); // 294
void fnLayoutFourByFourBesideWaste(TLayoutRun& run); // 295
void fnLayoutTwoGridsAroundReserveColumn(TLayoutRun& run); // 296
void fnLayoutRowOfTenAboveFour(TLayoutRun& run); // 297
// The foundations hang from the window's bottom unless that leaves under 12 fan steps below the
// tableau. With a bottom of 600 and cards 96 high they start at 362 and the stock at 484.
void fnLayoutRowOfSixOverFoundationsAtBottom(TLayoutRun& run); // 298
void fnLayoutColumnsAroundFoundationBlock(TLayoutRun& run); // 299
void fnLayoutFoundationsAboveTwelveInTwoParts(TLayoutRun& run); // 300
void fnLayoutWideFourByFourUnderOnePile(TLayoutRun& run); // 301
void fnLayoutTableauUnderTwoFoundationHalves(TLayoutRun& run); // 302
void fnLayoutColumnOfFourBetweenStockAndFoundation(TLayoutRun& run); // 303
// Halves are truncated: cards 97 high give steps of 48, so the second staircase starts at y + 194
// - 192, or y + 2.
void fnLayoutTwoStaircases(TLayoutRun& run); // 304
void fnLayoutTwoRowsOfFourUnderFoundations(TLayoutRun& run); // 305

void fnLayoutFiveFoundationsOverFiveTableau(TLayoutRun& run); // 323
void fnLayoutTurnedFoundationPairs(TLayoutRun& run); // 324
void fnLayoutFoundationsWithStaggeredTableau(TLayoutRun& run); // 325
void fnLayoutReservesStockFoundationsAboveEight(TLayoutRun& run); // 326
void fnLayoutSixteenFoundationsAboveFive(TLayoutRun& run); // 327
void fnLayoutSnakeOfTwentyEight(TLayoutRun& run); // 328
void fnLayoutFourAroundFoundationRow(TLayoutRun& run); // 329
void fnLayoutRowOfEightOverStockAndThirdPile(TLayoutRun& run); // 330
void fnLayoutTwoGridsAroundFoundationColumns(TLayoutRun& run); // 331
void fnLayoutPyramidOnItsBase(TLayoutRun& run); // 332
void fnLayoutTwoFoundationsOverTwoPiles(TLayoutRun& run); // 333
void fnLayoutReserveColumnBesideSevenColumns(TLayoutRun& run); // 334
void fnLayoutTableauAndFoundationColumns(TLayoutRun& run); // 335
void fnLayoutFourColumnsOverFoundationRow(TLayoutRun& run); // 336
void fnLayoutTwoRowsOfFourAroundOnePile(TLayoutRun& run); // 337
void fnLayoutColumnOfFiveSlotRows(TLayoutRun& run); // 338
void fnLayoutTwoColumnsUnderFoundations(TLayoutRun& run); // 339
// The 306 to 340 table has a fixed size of 35, 17 recipes of its own and the 18 from 323 to here,
// so adding one means raising it.
void fnLayoutSpreadRowUnderFoundations(TLayoutRun& run); // 340

// Sixteen foundations in two rings, each turned to face the middle: the design of layout 292, which
// layout 321 shares.
inline constexpr std::array<TDesignedPile, 16> kTwoTurnedFoundationRings {{
    {TPileGroup::Foundation, 0, 596, 249, 0},
    {TPileGroup::Foundation, 1, 683, 281, -45},
    {TPileGroup::Foundation, 2, 731, 400, -90},
    {TPileGroup::Foundation, 3, 682, 519, -135},
    {TPileGroup::Foundation, 4, 596, 577, 0},
    {TPileGroup::Foundation, 5, 455, 515, 135},
    {TPileGroup::Foundation, 6, 407, 400, 90},
    {TPileGroup::Foundation, 7, 450, 279, 45},
    {TPileGroup::Foundation, 8, 596, 144, 0},
    {TPileGroup::Foundation, 9, 758, 205, -45},
    {TPileGroup::Foundation, 10, 839, 399, -90},
    {TPileGroup::Foundation, 11, 759, 597, -135},
    {TPileGroup::Foundation, 12, 596, 684, 0},
    {TPileGroup::Foundation, 13, 378, 592, 135},
    {TPileGroup::Foundation, 14, 300, 400, 90},
    {TPileGroup::Foundation, 15, 372, 201, 45},
}};
