#pragma once

// The reserve mode of game 144: its grid of tableau places is two reserve groups, and the first fill of an
// empty place decides which group is the filled one (mode 1: the first sixteen places; mode 2: the rest) and
// which diminishes. The mode lives in the game object's GameValue1 (0 while not chosen) and is written into
// the undo log (event code 5 for mode 1, 6 for mode 2), so that undo, redo, saved games and bookmarks
// bring it back.

// Chooses the mode for a fill of tableau pile `pileIndex` (0-based) while none is chosen: 2 for the
// places 12 to 27, 1 for every other. True when this call chose it.
bool fnChooseReserveMode(int pileIndex);

// Marks the last undo step as the one that chose the mode.
void fnRecordReserveMode();

// Reads the mode back from the undo log: from its last step only (`lastOnly`, after a redo) or from any
// step (after opening a saved game or going to a bookmark); 0 when no step chose one.
void fnRestoreReserveModeFromHistory(bool lastOnly);
