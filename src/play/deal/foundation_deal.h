#pragma once

#include "model/deal_order.h"

// The foundation steps of the initial deal (initial_deal.h runs them in their place in the deal): base
// cards, start ranks and the sweeps that send dealt aces and tableau cards to the foundations. A card
// placed face up on a foundation leaves the order; a start rank is rules parameter 59 + foundation index.

// The base card of each foundation by its base code (rules parameter 107 + index): the card goes face up
// onto the foundation, whose start rank becomes the rank of its bottom card.
void fnDealFoundationBaseCards(TDealOrderList& order);

// Base code 97 on foundation 1: foundations 1..8 get the first card of rank 2..9 in turn.
void fnDealRankLadderBaseCards(TDealOrderList& order);

// Game 50: the start ranks of the second half of the foundations are twice those of the first half
// (less 13 above 13, and 13 for 0).
void fnDoubleSecondHalfStartRanks();

// Foundation deal mode 5, made before the counted deal: the first card goes onto foundation 1 and every
// card of its rank in the order onto the next foundations, one each.
void fnDealSameRankFoundations(TDealOrderList& order);

// Foundation deal modes 1-4 and 6-8 (rules parameter 1), made after the counted deal.
void fnApplyFoundationDealMode(TDealOrderList& order);

// Base code 96 on foundation 1: the aces of the tableau go to the foundations, each replaced by the top
// card of the stock (of the waste when the stock is empty).
void fnDealTableauAcesToFoundations();

// Base code 98 on foundation 1: the same for the aces of the reserves.
void fnDealReserveAcesToFoundations();
