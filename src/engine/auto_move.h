#pragma once

// The automatic move of a card that was clicked or that automatic play sends off: the card (or, with the
// single-card switch off, the run from it) is tried on the foundations, the tableau piles, the reserves
// and the waste as the switches allow, and moved to the first that takes it. True when it moved.
//
// The drag-and-drop machinery this move runs through (drop candidates, animation, the move executor's
// drawing) is not part of the program yet; until it is, no card moves and the answer is false.
bool fnAutoMoveCard(int card, int left, int top, int right, int bottom, bool tutorCheck, bool singleCard,
    bool autoplay, bool toTableaus, bool toReserves, bool toFoundations);
