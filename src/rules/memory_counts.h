#pragma once

#include <string_view>

// What the memory games have found so far, read from the table without changing it: the rising sequence
// kept on reserve 1, and the twins laid on the tableau.

// The ten tableau piles of the twin-card game, each facing the foundation of its number, and the step
// from a card's code to its twin's, the same card of the second deck.
inline constexpr int kTwinPiles = 10;
inline constexpr int kTwinOffset = 52;

// The length of the rank run rising by one from the first card of the line: 0 for an empty line, 1 for a
// single ace, 0 for a single other card or when the second card already breaks the run.
int fnRisingRunLength(std::string_view line);

// Whether tableau piles 1-10 all hold a card.
bool fnTwinPilesFilled();

// Whether the bottom card of tableau pile `pile` (0-based) is the twin of its foundation's bottom card.
bool fnIsTwinMatch(int pile);

// The number of tableau piles 1-10 that hold their twin; 0 until all ten hold a card.
int fnTwinCardMatches();
