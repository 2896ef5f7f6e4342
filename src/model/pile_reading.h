#pragma once

#include <string_view>

// Small readers of pile lines and of the pile counts in play, shared by the rule tests, the won test and
// the scoring. The counts come from the catalogue (rules parameters 386-388) and are kept within the pile
// lists, so no loop over the piles in play can leave a list.

int fnFoundationPilesInPlay();
int fnTableauPilesInPlay();
int fnReservePilesInPlay();

// The code of the bottom or top slot of a pile line; 0 when the line is empty or that slot is a gap.
int fnPileBottomCode(std::string_view line);
int fnPileTopCode(std::string_view line);

// The 0-based slot of a pile line's top: its last slot, or -1 for an empty line. In the game whose piles
// keep the gaps a taken card leaves, gaps on top are passed over, so the last card counts as the top
// and a line of nothing but gaps has none (-1).
int fnPileTopSlot(std::string_view line);

// The number of slots of a pile line that hold a card (gaps left out).
int fnPileCardCount(std::string_view line);

// Location codes of fnLocateCard: 1..40 a tableau pile, -21..-36 a reserve.
bool fnIsTableauLocation(int location);
bool fnIsReserveLocation(int location);
