#pragma once

#include "model/pile_model.h"
#include "platform/string_list.h"

#include <cstdint>
#include <string_view>

// Undo snapshots. Before every move the whole table is stored: one snapshot line per pile, four
// characters per slot (the three-digit code and the card's face flag, "0000" for an empty slot), 75
// lines in the order stock group, foundations, tableau, reserves. One step is those lines appended to
// the four undo (or redo) stacks of pile_model.h, 3, 16, 40 and 16 lines, newest last; the undo and redo
// logs (history_log.h) hold one group per step.

inline constexpr int kSnapshotLineCount = kTablePileCount;

// Empties `target` and fills it with the 75-line snapshot of the current table.
void fnSnapshotTable(StringList& target);

// The snapshot line of one pile line.
std::string fnSnapshotLine(std::string_view pileLine);

// Sets line `index` of the pile list to the cards of the snapshot line, restoring their face flags; an
// empty slot restores "000" and touches no face flag. Only whole 4-character groups are read.
void fnRestorePileFromSnapshot(TPileList& list, int index, std::string_view snapshotLine);

// Target 1 pushes a step onto the undo stacks, any other target onto the redo stacks; target 0 with
// clear-redo 1 pushes nothing and empties the redo stacks and the redo log.
void fnPushUndoState(std::uint8_t target, std::uint8_t clearRedo);

// Merges the newest n undo steps into the step before them: the newest step's lines are deleted and the
// log group before the last is removed, n times. Deleting from an emptied stack does nothing.
void fnDropLastUndoSteps(int n);
void fnDropPreviousUndoStep(int n);

// Forgets the newest undo step, its snapshot and its log group, as if it had never been pushed: for a
// command that turned out to change nothing. The table stays as it is.
void fnForgetLastUndoStep();

// The number of whole steps on the undo (target 1) or redo stacks: the stock-group lines divided by 3.
int fnSnapshotStepCount(std::uint8_t target);

// Restores the table from the newest step of the undo (target 1) or redo stacks and removes that step's
// lines, last pile first. The logs are the caller's. False, and nothing changed, when one of the four
// stacks holds less than a whole step.
bool fnPopSnapshotStep(std::uint8_t target);

// Empties the four undo and the four redo stacks and both logs (a new deal).
void fnClearUndoRedo();

// The wanted states of the main window's commands. The window binds its actions to this record; the
// engine only says whether undo and redo, autoplay and save are available. The image indexes of the
// controls follow from these states.
struct TCommandStates {
    bool UndoRedoEnabled = false;
    bool AutoplayEnabled = false;
    bool SaveEnabled = false;
    // Counts the changes made, so a reader can tell whether anything was touched.
    int Changes = 0;
};
extern TCommandStates gCommandStates;

// Each sets its state only when it differs from the wanted one; a repeated call touches nothing.
void fnEnableUndoRedoButtons(bool enabled);
void fnEnableAutoplayButtons(bool enabled);
void fnEnableSaveButton(bool enabled);
// Enables the undo and redo commands (start-up, after the options dialog).
void fnUpdateUndoRedoButtons();
