#pragma once

// The automatic move of a card that was clicked or that automatic play sends off: the card (or, with the
// single-card switch off, the run from it) is offered to the foundations, the tableau piles, the reserves
// and the waste as the switches allow, each through the drop of engine/drag_drop.h with that pile as the
// forced target, and moves to the first that takes it. True when it moved. Only a face-up card moves
// (game 120: any card).
bool fnAutoMoveCard(int card, int left, int top, int right, int bottom, bool tutorCheck, bool singleCard,
    bool autoplay, bool toTableaus, bool toReserves, bool toFoundations);
