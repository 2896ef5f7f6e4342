#pragma once

#include "platform/string_list.h"

#include <string>

class C_TRedeal;

// The working state and the shared steps of one redeal (redeal.h), used by the frame and by the kinds
// that gather or deal in their own way. Piles are 0-based here.

struct TRedealRun {
    C_TRedeal* Redeal = nullptr;
    int Kind = 0;
    // The stock-group pile the cards fly to and are dealt back from: 0 the stock, 1 the waste.
    int GatherPile = 0;
    // Whether the closing draws a card back at the gather pile.
    bool BackAtEnd = false;
    // The longest tableau pile and the longest reserve, in slots, when the redeal began.
    int LongestTableau = 0;
    int LongestReserve = 0;
    StringList Gather;
    StringList Deal;
};

// The card code of a gather or deal list entry.
int fnRedealEntryCode(const StringList& list, int index);

// The position of slot `slot` (0 the bottom) of tableau pile `pile`, and of its top card.
int fnRedealSlotX(int pile, int slot);
int fnRedealSlotY(int pile, int slot);

// The gather step from (x, y) to the run's gather pile: the card leaves its pile.
void fnRedealGather(TRedealRun& run, int card, int x, int y);

// Shows `card` arrived on the gather pile: its depth edge, then the card, face up in the waste-only
// arrangement, else as a back.
void fnRedealShowOnGatherPile(const TRedealRun& run, int card);

// Invalidates stock-group pile `s` widened by the usual margin.
void fnRedealInvalidateStockGroupPile(int s);

// The stock drawn again: its depth edge, then its marker or a card back.
void fnRedealRedrawStock();

// Standard tableau gathering: every pile from its top card down, each card to the gather pile and into
// the gather list (kind 10 also onto the gather pile's line, face down).
void fnRedealGatherTableau(TRedealRun& run);

// Standard reserve gathering: every reserve from its top card down onto the gather pile, face down.
void fnRedealGatherReserves(TRedealRun& run);

// The distribution of the deal list onto the tableau; `place` is false for the kinds that place no card.
void fnRedealDistribute(TRedealRun& run, bool place);

// The deal-back animation in row order or pile order.
void fnRedealDealBack(TRedealRun& run);
