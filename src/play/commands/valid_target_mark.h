#pragma once

#include "model/pile_ref.h"

// The valid-target mark: while a card is dragged, the pile that would take it carries a coloured overlay
// (the preference HighLights_Valid_Tableau_Mark gives its style; 0 shows none). The overlay is drawn into
// the back buffer, so the frames of the drag show it under the card; the table saved under it is put back
// when the mark moves to another pile or goes.

// Moves the mark to pile (kind, index), whose top card covers (left, top, right, bottom) in window
// coordinates (the stock group's piles by their line); kind None takes it off. Nothing when marks are off
// or that pile carries the mark already.
void fnMarkValidTarget(TPileKind kind, int index, int card, int left, int top, int right, int bottom);

// Takes the mark off.
void fnTakeValidTargetMarkOff(int card);
