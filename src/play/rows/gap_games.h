#pragma once

#include "foundation/files.h"

// Moves into the gaps of the gap games (rows of fixed slots, one tableau pile per row; see
// rules/gap_rules.h for the rules themselves). A move into a gap is one undo step and one move; the card's
// old slot becomes a gap in its place. Rows and slots: rows from 0, slots from 1.

// Whether the game plays its tableau as gap rows: the drops go into single slots (the gap games, and any
// game whose tableau fan style lays the piles out as rows of slots).
bool fnIsGapRowGame();

// The index a drop candidate of a gap row carries: 100 × (row + 1) + the 0-based slot.
int fnRowSlotCandidateIndex(int row, int slot0);

// The row and the 0-based slot a drop candidate of a row names; a candidate of a whole pile (an index
// below 100) names its pile as the row, from slot 0.
void fnRowSlotOfCandidate(int candidateIndex, int& row, int& slot0);

// Moves the card into the gap at `slot` of `row` when the game's gap rule allows it: an undo step, the
// card flies there (from its own slot after a click, from the drag rectangle after a drop), one move is
// counted, the won flag and the score are brought up to date. False, and nothing changed, when the slot is
// no gap, the rule refuses the card or the card lies in no row.
bool fnMoveCardIntoGap(int card, int row, int slot, bool fromClick);

// The right click on a card: the first gap, rows in order and each from the left, whose search rule
// takes the card gets it. False when no gap takes it (game 74 never does).
bool fnPlayCardIntoGap(int card);

// A drop on the gap rows, on the candidate slot that `candidateIndex` names: from that slot rightwards
// along its row, each slot the drag rectangle overlaps is offered the card until one takes it. Outside
// the gap games nothing is taken.
bool fnDropIntoRowSlots(int card, const TRect& drag, int candidateIndex);
