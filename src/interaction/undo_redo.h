#pragma once

#include "model/pile_model.h"
#include "platform/string_list.h"

// Undo and redo: whole table pictures exchanged between the table and the undo and redo stacks, with the
// step's event codes moved between the two logs so the counters that depend on them follow.

// True takes one step back, false replays one step taken back. Beeps when there is none or no game runs.
void fnUndoRedo(bool undo);

// Removes the last line of the stack and rebuilds pile `index` of the list from it.
void fnPopUndoStepIntoPile(TPileList& piles, StringList& stack, int index);
