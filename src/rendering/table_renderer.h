#pragma once

#include "rendering/pile_drawing.h"

#include <string>
#include <string_view>
#include <vector>

// The full table redraw (fnRedrawTable, declared with the pile drawing) and its workers, and the deal
// animation's choice of where the cards fly from and in which order the piles are visited.

// Where the deal animation takes its cards from: the stock, the waste, the third stock pile, the first
// reserve, foundation or tableau pile, or none. `empties` is true when the origin pile ends up empty
// during the deal (its corners are re-cut against the background after each card).
struct TDealOrigin {
    TPileKind kind = TPileKind::None;
    int x = 0;
    int y = 0;
    bool empties = false;
    bool operator==(const TDealOrigin&) const = default;
};

// The deal origin of the current game and table: the stock, else the waste, the first reserve (when it holds
// at most one card), the third stock pile, the first foundation, the first tableau pile; a few games deal
// from below the window, horizontally centred. `windowWidth` and `windowHeight` are the client size.
TDealOrigin fnChooseDealOrigin(int windowWidth, int windowHeight);

// One call of fnDrawPileCard in a full redraw: a reserve or tableau pile, 0-based pile and slot.
struct TDealVisit {
    TPileKind kind = TPileKind::None;
    int pile = 0;
    int slot = 0;
    bool operator==(const TDealVisit&) const = default;
};

// The reserves pile by pile, then the tableau pile by pile (rules parameter 26) or layer by layer, each pile
// up to one slot past its top (the tableau up to the longest pile's length). Unplaced piles are left out;
// the first reserve when the deal comes from it, and the first tableau pile in the layered order when the
// deal comes from that.
std::vector<TDealVisit> fnDealVisitOrder(TPileKind originKind);

// The stock group (each a back, its top card face up or its empty marker, with its thickness edge) and every
// foundation, card by card, never animated themselves. With `animate` (the redraw deals with its animation)
// one and a half deal steps pass between the stock group and the foundations; a redraw without the
// animation shows the table at once.
void fnDrawStockGroupAndFoundations(
    DrawSurface surface, bool animate, int originX, int originY, TPileKind originKind, bool& cardOutside);

// Draws slot `slot` of a tableau pile ("Fila"), foundation ("Dest") or reserve ("Appogg") of that kind whose
// line is `cards`; the slot one past the top only finishes the pile (marker, corner re-cuts). With
// `animate` the card flies in from the origin.
void fnDrawPileCard(std::string_view pileName, std::string_view cards, TPileKind kind, int pileIndex,
    int slot, int originX, int originY, int pileX, int pileY, bool animate, DrawSurface surface,
    bool originEmpties, bool bottomFromBackBuffer, int angle, bool& cardOutside);

// Every card of a tableau pile or reserve, slot by slot at the pile's position and angle (nothing for an
// unplaced pile); a foundation's top card unless the foundations fan out; other names draw nothing.
void fnRedrawPileCards(std::string_view name, DrawSurface surface);
