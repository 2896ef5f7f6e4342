#pragma once

#include "model/deal_order.h"
#include "model/pile_model.h"

// The named arrangements of the deal types whose table is built by a rule rather than by counts. Piles
// are numbered from 1 in the comments (tableau pile 1 is line 0).

// Rank-unique tableau: every card of tableau piles 1 .. (387) is collected, pile by pile, and the piles
// keep their slots, emptied; then each slot in turn takes the first collected card whose rank its pile
// does not hold yet. A slot that no card fits stays empty, and a card that fits no slot goes under the
// stock face down.
void fnArrangeRankUniquePiles();

// Clock: a counter c runs from 1 to 13 and round again. Each card of the order, front first, goes face
// down onto the stock when its rank is c (c stays); otherwise face up onto tableau pile c (reserve 1 for
// c = 13) and c moves on.
void fnArrangeClock(TDealOrderList& order);

// One card of the clock (also the redeal of the same games): the pile list and line that took it.
struct TClockPlace {
    TPileList* Piles;
    int Line;
};
TClockPlace fnPlaceOnClock(int card, int& hour);

// Sums: the court cards of the first 21 entries leave the order; the rank sums of entries 1-4, 5-8,
// 9-12 and 13-16 become the game values 1-4; those 16 cards, re-ordered, become tableau piles 1-16.
void fnArrangeSums(TDealOrderList& order);

// Digits: ten tableau piles of one card of rank 10 or less each, drawn from the front of the order so
// that every digit of the game number's digit set gets a pile (10 stands for the digit 0).
void fnArrangeDigits(TDealOrderList& order);

// Colour-balanced row: tableau piles 1 .. (387) each take one card of rank 11 or less, at most twelve
// red and twelve black ones and one jack; then the first pile holding a jack changes places with tableau
// pile 13.
void fnArrangeColourBalancedRow(TDealOrderList& order);

// Row of gaps: tableau pile 1 becomes the queen of hearts, a gap, every card left in the order each
// followed by a gap, and the king of hearts, all face up; the order is emptied.
void fnArrangeRowOfGaps(TDealOrderList& order);
