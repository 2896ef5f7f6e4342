#pragma once

#include "model/deal_order.h"
#include "model/pile_model.h"

#include <functional>

// Edits of the deal order and placings from it, shared by the steps of the deal types. An entry of the
// order is a card or an empty place ("000"); the edits below touch cards only.

// The card code of an order entry; 0 for an empty place.
int fnOrderEntryCode(const std::string& entry);

// Takes out of the order every card that `keep` refuses; empty places stay.
void fnKeepInOrder(TDealOrderList& order, const std::function<bool(int)>& keep);

// Takes out of the order every card that `drop` names.
void fnDropFromOrder(TDealOrderList& order, const std::function<bool(int)>& drop);

// Places the card named by its code onto line `line` of `piles` with the face flag ("1" up, "0" down),
// taking it out of the order. A card that lies on a pile already, or a code that names no card, is not
// placed (false), so no card is ever dealt twice.
bool fnPlaceNamedCard(TDealOrderList& order, int card, TPileList& piles, int line, const char* face);

// Takes the first card of the order that `accept` takes onto line `line` of `piles` with the face flag;
// its code, or 0 (nothing changed) when no card of the order is accepted.
int fnPlaceFirstCard(TDealOrderList& order, const std::function<bool(int)>& accept, TPileList& piles,
    int line, const char* face);
