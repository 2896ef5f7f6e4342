#pragma once

#include <string_view>

// The point game's press on the third stock-group pile: the hand dealt to the first three tableau piles
// goes face down onto that pile, where it counts its points (only the last digit of the total, tens and
// court cards counting nothing), and the partial-score box is drawn afresh. One undo step.

// True when the press was the point game's transfer of a hand (made or, with no hand dealt, refused).
bool fnPointGameThirdPilePress(std::string_view pileName);
