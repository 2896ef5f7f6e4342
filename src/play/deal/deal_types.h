#pragma once

#include "model/deal_order.h"

// The steps of the deal types (rules parameter 36) around the counted deal. Games with a fixed or partly
// fixed layout filter the deal order or place cards before the counted deal, and rearrange the dealt
// piles or hand out the cards the counted deal left after it. Type 0, and any type without steps, is the
// plain counted deal. A step that places a card takes it out of the order, so the counted deal never
// deals it again.

// The steps before the counted deal. False when the type is the whole deal (nothing more is dealt).
bool fnDealTypeStepsBefore(TDealOrderList& order);

// Deal type 21: the court cards leave the order, in their own place of the deal.
void fnDealTypeStripCourtCards(TDealOrderList& order);

// The steps after the counted deal, on the piles dealt and the cards left in the order.
void fnDealTypeStepsAfter(TDealOrderList& order);

// The last steps of the deal (types 27 and 29), after every other step.
void fnDealTypeLastSteps(TDealOrderList& order);

// Whether the deal type takes cards of the deck out of play: the puzzles that keep part of the deck (one
// card of each rank, chosen pairs, the low cards ...), the deals that strip ranks, and those that turn
// cards into gaps (the aces of types 8 and 22, the kings of type 15, the hole of the peg boards of type
// 27). The table of such a game holds fewer cards than the deck.
bool fnDealTypeTakesCardsOut(int dealType);

// Whether a game plays with fewer cards than its deck: a deal type that takes cards out, or the small
// chess board, whose plain deal lays sixteen cards and leaves the rest of the deck unused.
bool fnDealLeavesCardsOut(int dealType, int gameId);
