#pragma once

#include "model/pile_ref.h"
#include "platform/string_list.h"

#include <functional>

// The interleave: moves the gather list into the deal list (index from the middle, then 2 or 5 on).
void fnRedealInterleave(StringList& gather, StringList& deal);

// The window steps of the redeal: input swallowed while it runs, and let through again.
struct TRedealHooks {
    std::function<void()> BlockInput;
    std::function<void()> RestoreInput;
};
extern TRedealHooks gRedealHooks;

// The redeal object: it gathers the cards of a game and deals them again. Owned by the rules object.
// A redeal is deterministic: the order of the cards dealt back follows from the order they were gathered
// in and fixed reorderings.
class C_TRedeal {
public:
    C_TRedeal();
    ~C_TRedeal();
    C_TRedeal(const C_TRedeal&) = delete;
    C_TRedeal& operator=(const C_TRedeal&) = delete;

    // Redeals the current game by its redeal kind (rules parameter 17); the caller has checked the
    // allowance, pushed the undo step and raised the stock pass.
    void Redeal();

    // The gather step: the card leaves its pile and flies to stock-group pile g.
    void AnimateCardToStockGroup(int card, int fromX, int fromY, int toX, int toY, int g);
    // The deal step: a card flies from stock-group pile s to its place; `next` is the card that remains
    // (0 or less when none does). No pile line changes.
    void AnimateCardFromStockGroup(
        int card, int toX, int toY, int next, int s, TPileKind pileKind, int pileIndex);

    // The stock reordering of kind 16: starting at the middle card, each card taken moves the pick five
    // cards on while an even number is left, else three, wrapping to the bottom card.
    void ShufflePileString();

    // The procedures that rearrange the table in place.
    // Kind 7: the bottom card of every tableau pile of two or more cards goes on top, face up.
    void RotateTableauPiles();
    // Kind 13: the next non-empty tableau pile from the stock pass on keeps its top card and spreads the
    // others one per pile from pile 1.
    void SpreadNextPile();
    // Kind 19: the top cards step under the next pile along the row of eight, alternately rightwards and
    // leftwards; a counted stock deal.
    void ShuffleAlternating();
    // Kind 20: the waste's bottom cards onto reserves 1-8, once per game.
    void DealWasteToReserves();
};

// Moves the bottom card of tableau pile i (0-based) to its top with a hop (game 122's rotation).
void fnHopCardToPileTop(int card, int i);
