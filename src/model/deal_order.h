#pragma once

#include <string>
#include <vector>

// The deal order: the order in which the initial deal hands out the cards, computed from the 13-digit
// game number alone. No random generator is involved, so the same number always gives the same order.
//
// A deal order list holds three-digit code texts, one per place: a card code ("001".."212") or "000"
// for a place that no card fills. The order depends on the game number (settings field GameNumber) and
// on four rules parameters of the current game: 390 (card count), 47 (joker switch), 393 (joker count)
// and 51 (stripped-deck mode).

// Whether the stripped-deck mode `stripMode` (rules parameter 51) leaves the cards of `rank` out of the
// deck: mode 1 the twos to sixes, mode 2 also the kings; other modes keep every rank.
bool fnRankIsStripped(int rank, int stripMode);

// The cards of `cardCount` decks' cards that the stripped-deck mode `stripMode` keeps (jokers aside).
int fnStrippedDeckSize(int cardCount, int stripMode);

// A list of three-digit code texts, front first.
using TDealOrderList = std::vector<std::string>;

// Clears `order` and fills it with the deal order of the current game. A card count other than 104,
// 156 or 208 above 52 shows "Error 01 - fnGameNumberCardsArray" and places no card (the list then holds
// "000" entries and jokers only).
void fnGameNumberCardsArray(TDealOrderList& order);

// The working form of the order while it is computed: one card code per place, 0 for a free place.
using TDealPlaces = std::vector<int>;

// Places the jokers of the current game into `places`: for joker j the position advances by column j of
// row `stepRow` of the step table, wrapping at the number of places, and the joker goes to the first
// free place from there. Only the four joker codes 209..212 exist; further jokers advance the position
// without placing a card. Does nothing when rules parameter 47 is 0.
void fnInsertJokers(TDealPlaces& places, int stepRow, int start);

// The index of a free place: forward, the first at or after `position`; backward, the first at or
// before it going down. When that finds none, the first free place from the start; -1 when there is
// none.
int fnFindFreeSlot(const TDealPlaces& places, int position, bool forward);

// The number written by `count` characters of the game number from the 1-based `position` on (a
// character that is not a digit counts as 0; characters beyond the number are left out).
int fnGameNumberValue(int position, int count);

// Four pile indexes 0..15 chosen by the digits of the game number, no two of them in the same row or
// column of a 4 x 4 arrangement.
void fnPickPilesFromGameNumber(int& p, int& q, int& r, int& s);

// Deletes from `candidates` every index in the row or the column of pile `c` of the 4 x 4 arrangement
// (row: 4 * (c div 4) .. + 3; column: c mod 4 + 0, 4, 8, 12), `c` included.
void fnRemovePickRowAndColumn(int c, std::vector<int>& candidates);
