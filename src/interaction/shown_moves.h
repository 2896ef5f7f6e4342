#pragma once

#include "model/pile_ref.h"

#include <string>
#include <string_view>

// The legal-move display's log of shown moves and the stop of the move demonstration. Records are 13
// characters: card code (3), source kind (2), source index (3), target kind (2), target index (3); the log
// keeps the last 30.

extern std::string gShownMoves;

inline constexpr int kShownMoveRecordLength = 13;
inline constexpr int kShownMovesLimit = 30;

// All: empties the log. Otherwise, outside the automatic state, keeps only its last record.
void fnClearShownMoves(bool all);
// Appends the record of a move of the card (its source from where it lies now).
void fnLogShownMove(int card, TPileKind targetKind, int targetIndex);
bool fnIsRecordInShownMoves(std::string_view record);
// False for a move to the waste; otherwise whether the move or its reverse is in the log.
bool fnWasMoveShown(int card, TPileKind targetKind, int targetIndex);

// Ends the move demonstration: with `always` false only in the show and demo states. The held card is
// forgotten, the suggested-move marks or the window are put back and the tutor state becomes 0.
void fnStopDemo(bool always);

// What fnStopDemo asks of the window: the clock timer paused while the table is put back.
struct TDemoHooks {
    void (*PauseClock)(bool paused) = nullptr;
};
extern TDemoHooks gDemoHooks;
