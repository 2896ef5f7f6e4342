#pragma once

#include "rules/group_selection.h"

#include <vector>

// The selection games whose tableau is one row of cards (tableau pile 1 drawn as a row or a grid, the
// cards parted by empty slots) and the two grid games that pair cards on one line of their board. The
// row tests read the row and the selection (the first foundation's line) of the table as they stand, so
// the click code asks them after the clicked card has joined the selection.

// True for the games these rules answer.
bool fnIsRowSelectionGame(int gameId);

// What the selection `chosen` (in click order) is worth in the row or grid game `gameId`.
TGroupVerdict fnJudgeRowSelection(int gameId, const std::vector<TGroupCard>& chosen);
