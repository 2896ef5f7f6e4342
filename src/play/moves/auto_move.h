#pragma once

#include "foundation/files.h"

// The automatic move of a card that was clicked or that automatic play sends off: the card (or, with the
// single-card switch off, the run from it) is offered to the foundations, the tableau piles, the reserves
// and the waste as the switches allow, each through the drop of engine/drag_drop.h with that pile as the
// forced target, and moves to the first that takes it. True when it moved. Only a face-up card moves
// (game 120: any card).
struct TAutoMoveOptions {
    // The player's own move, as the tutor sees it.
    bool TutorCheck = false;
    // The card alone; off, the run from it (which goes to the tableau piles only).
    bool SingleCard = true;
    // Sent off by automatic play.
    bool Autoplay = false;
    // The piles offered the card; the waste is offered with the tableau piles.
    bool ToTableaus = false;
    bool ToReserves = false;
    bool ToFoundations = false;
};
// `rect` is the card's rectangle on the table.
bool fnAutoMoveCard(int card, const TRect& rect, const TAutoMoveOptions& options);
