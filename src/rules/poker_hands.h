#pragma once

#include <array>
#include <string>

// The value of a five-card poker hand in the grid games: "Royal Flush" 100, "Straight Flush" 75, "Four of
// a Kind" 50, "Full House" 25, "Flush" 20, "Straight" 15, "Three of a Kind" 10, "Two Pair" 5, "One Pair" 2,
// nothing 0. A run that turns the corner from King to Ace (J Q K A 2 and the like) counts only in one suit,
// as a straight flush. Ranks 1 to 13 only: the grid hands over nothing but complete hands of real cards.

// The points of the five cards; `handName` receives the hand's name, empty for 0 points.
int fnScorePokerHand(const std::array<int, 5>& cards, std::string& handName);
