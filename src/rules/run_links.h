#pragma once

#include <vector>

// Runs on the tableau: the cards from one card to the top of its pile, and whether they hold together by
// the game's run-link rule (rules parameter 2).

// The codes of the run from the card to the top of its tableau or reserve pile (gaps read as 0).
std::vector<int> fnRunCodesFrom(int card);

// The card and the cards above it form a run acceptable on tableau pile `tableauIndex` (0-based), by the
// run-link rule of rules parameter 2.
bool fnIsValidRun(int card, int tableauIndex);

// The number of cards from the card to the top of its tableau or reserve pile, the card included; 0 when
// it lies on neither.
int fnRunLength(int card);
