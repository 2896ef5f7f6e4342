#pragma once

#include <string_view>

// The selection commands of the pairing and adding games. The cards the player selected are listed in
// the first foundation's line; the command sends them off the table together: "Selezionate_Dest" face
// up to the third stock pile, "Selezionate_Dest_Deck" face down to it, "Selezionate_Reserve" face up to
// reserve 1. One undo step.

// Runs one of the three commands with the selection; `card` is worked on when the selection is empty.
// `lastCard` receives the last card handled; `sourceWasTableau` is set for the games whose uncovered
// tableau cards turn up afterwards. True for the three names, false (nothing done) for any other.
bool fnDiscardSelection(std::string_view target, int card, int& lastCard, bool& sourceWasTableau);

// The three groups of seven tableau piles (indexes 0-6, 7-13, 14-20) of the game that discards whole
// piles: true when exactly one pile of the index's group holds cards. False outside 0..20.
bool fnIsOnlyPileInGroup(int index);

// Closes the gaps of the index's group: an empty pile takes, card by card, the first pile after it in
// the group that holds cards, until no empty pile lies before a pile with cards. Nothing outside 0..20.
void fnCloseGroupGaps(int index);
