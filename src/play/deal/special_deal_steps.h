#pragma once

#include "model/deal_order.h"

// Deal steps of single deal types that the counted deal cannot express: foundation base cards in pairs
// with their start ranks, the first card of the order that is not a king, and empty slots put into a
// dealt pile.

// The first card of the order whose rank differs from the rank of the bottom card of every non-empty
// foundation below index `foundation` goes face up onto that foundation. Its rank d becomes the start
// rank of foundations `foundation` and `foundation` + 1; the rank e that follows it becomes the start
// rank of foundations `foundation` - 8 and `foundation` - 7. Deal type 47 follows with d + 1 (after the
// king the ace); deal type 53 with d + 1 for an odd `group` and d - 1 (before the ace the king) for an
// even one; any other deal type with 0. Nothing happens when no card fits.
void fnDealFoundationBaseCard(int foundation, TDealOrderList& order, int group);

// The first card of the order that is not a king goes face up onto tableau pile `pile` (0-based); an
// order of kings only changes nothing.
void fnDealFirstNonKingToTableau(int pile, TDealOrderList& order);

// Puts an empty slot into tableau pile `pile` (0-based) so that it becomes the pile's slot `slot`,
// counted from 1 and kept within 1..10; the slots from there on move up by one. A pile shorter than
// that gets the empty slot on top.
void fnInsertGapInPile(int pile, int slot);
