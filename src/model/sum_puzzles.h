#pragma once

#include <string>
#include <string_view>

// The arithmetic puzzles won by sums of card ranks, and the point count of small piles where tens and
// court cards count nothing. The tests read the piles and change nothing; the score they hand back is the
// puzzle's whole score.

// Five different digits taken from the game number (settings field GameNumber): the characters at
// positions 3, 5, 8, 10 and 12, each moved up (9 wrapping to 0) past the digits already taken.
std::string fnGameNumberDigitSet();
// Appends to `digits` the first digit from `digit` upward (wrapping from 9 to 0) that it does not hold.
void fnAppendUnusedDigit(int digit, std::string& digits);
// The target of the five-card sum: the digits of the digit set added, "0" counting 10.
int fnSumTargetFromGameNumber();

// Foundations 1-5 all hold a card and their ranks (each whole line read as one card code) add up to the
// target: score 23. Otherwise false and score -52.
bool fnFiveCardSumReached(int& score);
// Tableau piles 1-4, 5-8, 9-12 and 13-16 (each whole line read as one card code) add up to the targets
// the deal stored in TMainGame.GameValue1..4: score 48. Otherwise false and score -52.
bool fnFourGroupSumsReached(int& score);
// The bottom cards of tableau piles 1-9, read row by row as a 3 x 3 square, add up to 15 in every row,
// every column and the diagonal of piles 1, 5 and 9: score rules parameter 55. Otherwise false and -52.
bool fnMagicSquareComplete(int& score);
// -104 and 5 points for each card on tableau piles 1-8.
void fnScoreByTableauCards(int& score);

// The point value of a rank: 0 for 10, jack, queen and king, else the rank itself.
int fnCardPointValue(int rank);
// The points of up to three cards of a line, read at characters 1, step + 1 and 2 x step + 1: the first
// two cards' values, less 10 when above 9; a third card's value is added, and a sum above 9 then gives 0.
int fnThreeCardPoints(std::string_view line, int step);

// The sum of the ranks of the cards at slot `slot` (0-based) of the four rows of game 74 (tableau piles 1 to
// 4); a gap counts 100, so such a column never reaches 30.
int fnColumnRankSum(int slot);
