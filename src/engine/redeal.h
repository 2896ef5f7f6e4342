#pragma once

#include "platform/string_list.h"

#include <functional>

// The routes a redeal kind (rules parameter 17) takes through the shared steps of the redeal.
enum class TRedealRoute {
    // Standard tableau gathering, interleave, one card per pile in turn, deal-back.
    RoundRobin,
    // As RoundRobin, but each pile is filled to the first pile's deal count before the next.
    FillToDealCount,
    // As RoundRobin without sounds.
    RoundRobinSilent,
    // Round-robin until pile 1 holds its deal count again; the rest goes to the stock face down.
    RoundRobinRestToStock,
    // The reserves gathered onto the stock face down (with or without the interleave steps).
    ReservesToStock,
    ReservesToStockInterleaved,
    // A kind with gathering or dealing of its own that the program does not make yet.
    NotBuilt
};

// The route of a redeal kind; a kind without a row of its own takes the round-robin route.
TRedealRoute fnRedealRoute(int kind);

// The interleave: moves the gather list into the deal list (index from the middle, then 2 or 5 on).
void fnRedealInterleave(StringList& gather, StringList& deal);

// The window steps of the redeal: input swallowed while it runs, and let through again.
struct TRedealHooks {
    std::function<void()> BlockInput;
    std::function<void()> RestoreInput;
};
extern TRedealHooks gRedealHooks;

// The redeal object: it gathers the cards of a game and deals them again. Owned by the rules object.
class C_TRedeal {
public:
    C_TRedeal();
    ~C_TRedeal();
    C_TRedeal(const C_TRedeal&) = delete;
    C_TRedeal& operator=(const C_TRedeal&) = delete;

    // True when the current game's redeal kind can be made. The caller asks before it pushes the undo
    // step, so a kind that cannot be made leaves no empty step behind.
    bool CanRedeal() const;

    // Redeals the current game by its redeal kind; the caller has checked the allowance, pushed the undo
    // step and raised the stock pass. False, with nothing changed, for a kind that cannot be made.
    bool Redeal();

    // The gather step: the card leaves its pile and flies to stock-group pile g.
    void AnimateCardToStockGroup(int card, int fromX, int fromY, int toX, int toY, int g);
    // The deal step: a card flies from stock-group pile s to its place; `next` is the card that remains
    // (0 or less when none does). No pile line changes.
    void AnimateCardFromStockGroup(int card, int toX, int toY, int next, int s, int pileKind, int pileIndex);
};
