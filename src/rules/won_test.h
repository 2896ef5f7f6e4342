#pragma once

#include <string_view>

// Is the current game won? The answer is read from the piles, the rules record and, for the games won by
// score, the stored score; it moves no card. Every place that finishes a move recomputes the score, stores
// this answer as the game-won flag and ends a won game.

// The test of the current game, chosen by its id (rules parameter 57); ids without a condition of their
// own use the generic test. Game 44 shows its "Game won" box when its condition first holds (while the
// game-won flag is still clear), so the box appears once, for the move that wins.
bool fnIsGameWon();

// The stock, the waste, every tableau pile and every reserve in play are empty (the third stock pile and
// the foundations are not looked at). In games 4, 67, 83, 87 and 104 a tableau pile of gaps counts as
// empty.
bool fnIsGameWonGeneric();

// The ranks of the top cards of tableau piles 1, 2, ... up to the first empty pile (or the last pile in
// play) add up to exactly 91.
bool fnTopCardsSumIs91();

// Tableau piles a, b, c and d (0-based) all hold a card, and the bottom cards of a and b, b and c, c and
// d differ both in rank and in suit.
bool fnQuartetBottomsDiffer(int a, int b, int c, int d);
// fnQuartetBottomsDiffer for the piles 0-3, 4-7, 8-11 and 12-15.
bool fnAllQuartetBottomsDiffer();

// No tableau pile from `first` to `last` (0-based) shows a face-up top card outside the colour group asked
// (true: hearts and diamonds). Empty piles and face-down top cards pass.
bool fnTopCardsColourIs(int first, int last, bool firstColour);

// Pattern tests shared with the scoring.

// Game 43: tableau pile `index` (0-based) holds exactly d cards reading d, d - 1, ... 1 from the bottom,
// d being 9 with 3 tableau piles and 13 with 4 (no pile qualifies with any other count).
bool fnIsCountdownPileComplete(int index);
// Games 32 and 109: the length of the run that starts with a two in slot 1 of the row and goes on in
// suit, one rank up per slot, up to the last-but-one slot; 0 when slot 1 is no two.
int fnRowRunFromTwo(std::string_view row);
// Game 98: slot k (0-3) of the pile holds a card of the colour group the pattern wants there (first,
// second, first, second). A gap counts as the first colour group; a missing slot never matches.
bool fnColourPatternSlotMatches(std::string_view pile, int slot);
// Game 113: slot k (0-6) of the row reads king, queen, jack of the first colour group, a gap, then jack,
// queen, king of the second colour group.
bool fnCourtRowSlotMatches(std::string_view row, int slot);
