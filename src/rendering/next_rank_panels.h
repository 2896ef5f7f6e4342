#pragma once

#include <string>

// The boxes that tell the player which rank a foundation needs next. Game 10 labels foundations 1 to 4
// with the rank after its top card by the foundation's step (its number); game 50 labels its upper
// foundations with the sum of their top and the top of the base foundation below them; game 93 shows one
// box over its single foundation with the rank it needs and how many more of that rank it takes.

// The next-rank text of foundation i (0-based); empty when the foundation needs nothing more.
std::string fnFoundationNextRankText(int i);

// The labels of games 10 and 50, each over its foundation.
void fnDrawFoundationNextRankLabels();

// Game 93's text: the rank label followed by " (" + cards of that rank still to come + ")".
std::string fnFoundationNextRankBoxText();
void fnDrawFoundationNextRankBox();
