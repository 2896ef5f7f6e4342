#pragma once

#include "model/deal_order.h"
#include "model/pile_model.h"

#include <functional>

// The initial deal lays out a new game: it takes the deal order of the game number (deal_order.h) and
// hands the cards out onto the stock group, the foundations, the tableau and the reserves with their face
// flags, as the current game's rules record says. It also writes the foundation start ranks (rules
// parameters 59..74), the tableau start ranks that follow foundation 1 (139..178) and a few per-game
// values. The caller has emptied every pile before; nothing is drawn here.
//
// Every card is dealt at most once: a card that a step names by its code is placed only when it is not on
// a pile yet, and each card placed leaves the order.

// Deals the current game, with the steps of its deal type (rules parameter 36, deal_types.h) in their
// places around the counted deal.
void fnDealCards();

// Deals onto line `line` of `piles` by a deal count, taking every card dealt out of `order`:
//   1..1000    that many entries from the front of the order, face down (empty places as "000");
//   1001..1099 the first card of rank count - 1000, face down;
//   1101..1499 the card with code count - 1100 when the order holds it, face down;
//   1501..1504 the joker 209..212, face up, unless it lies on a pile already.
// Any other count names no card and deals nothing. A count larger than the order deals what is left.
void fnDealFromOrderList(int count, TDealOrderList& order, TPileList& piles, int line);

// Offers `card` to foundation `foundation`, or with -1 to every foundation of the game in turn. The first
// foundation whose building rules accept it gets it: the card leaves its pile, goes face up onto the
// foundation and the score counts one card moved. True when placed.
bool fnDealCardToFoundation(int card, int foundation);

// Offers `card` to the foundations of group `group`: 1-4 for the groups 0..3, 5-8 for 6..9, and 1-8
// for every other group, until one takes it. True when placed.
bool fnDealCardToFoundationGroup(int card, int group);

// Puts `card` into the first empty slot of line `line` of `piles`, unless the line has no empty slot
// or already holds a card of the same rank. True when placed.
bool fnPlaceRankUniqueInPile(TPileList& piles, int line, int card);

// For every line of `piles` whose bottom card is a king: the king goes under the stock, the stock's top
// card is turned face down, and the first card of the stock that is not a king (counted from the bottom)
// takes the king's place face up. The cards above the king stay on the line.
void fnSwapBottomKingsWithStock(TPileList& piles);

// Offers the tableau cards to the foundations, for the base codes 93, 94 and 95 of foundation 1: 93 to
// every foundation, 94 to the foundation of the pile's own number, 95 to a group. With rules parameter 26
// not 0 the piles are swept one by one, bottom to top; else depth by depth across the piles. When a card
// goes, the card that moves into its place is offered next.
void fnSweepTableauToFoundations();

// Deletes the first entry of `order` that names `card`, if any; true when one was deleted.
bool fnRemoveFromOrderList(TDealOrderList& order, int card);

// Helpers shared by the steps of the deal.

// The code of the first card of the order (empty places skipped) that `accept` takes; 0 when none does.
int fnFirstCardInOrder(const TDealOrderList& order, const std::function<bool(int)>& accept);
// The code of the first card of the order; 0 when the order holds no card.
int fnFirstCardInOrder(const TDealOrderList& order);

// True when `card` lies on any line of the four pile lists.
bool fnIsCardOnAnyPile(int card);

// Makes `card` ready to be placed by a step that names it: false for a code outside 1..212 or a card that
// lies on a pile already; else the card leaves the order (when it is there) and the answer is true.
bool fnClaimCardForDeal(TDealOrderList& order, int card);

// Appends `card` face up to line `line` of `piles`.
void fnPlaceCardFaceUp(TPileList& piles, int line, int card);

// Takes the order's first card face up onto line `line` of `piles`; its code, or 0 when the order holds
// no card.
int fnDealFirstCardFaceUp(TDealOrderList& order, TPileList& piles, int line);
