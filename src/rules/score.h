#pragma once

#include "model/score_caption.h"

// The score of the current position, computed from scratch by the game's own rule (chosen by rules
// parameter 57) or by the default rule of the foundation cards. The stored copy is the settings field
// Score; the score caption shows it.

// Computes the score, shows it and stores it in the settings field Score (the poker games 9 and 59 score
// and store their own), redraws the games' score panels and, in games 40 and 100, declares a hopeless game
// lost ("The game is lost.") and ends it, only while a game is in progress.
void fnUpdateScore();

// The score of the current position by the game's rule, without showing, storing or drawing anything;
// the poker games give the stored score.
int fnComputeScore();

// The default rule: 0 unless the scoring type is "01"; else the starting debit of the deck composition
// (rules parameter 51), plus the points per card (parameter 54: 5 or 20) for the cards counted from the
// start (parameter 50), the cards on the third stock pile and on the foundations, less those points for
// each joker.
int fnScoreFoundationCards();
// The starting score of the games that count every card: minus the card count (rules parameter 390).
int fnStartingScore();
// The points per card of those games.
int fnPointsPerCard();

// Game 46: runs from an ace up to the queen of one suit along the tableau rows read as one circular line.
int fnScoreRowRunsFromAce();
// Game 79: true when the stock and tableau piles 1 and 2 are empty and every other tableau pile is a run
// from the king down in alternating colours; the score (5 per card of such runs, from minus the card
// count) is written to `score`.
bool fnScoreKingDownRuns(int& score);
// Adds 20 to `score` for every tableau pile from `first` to `last` (0-based) whose top card is face up and
// of the colour group asked (true: hearts and diamonds).
void fnAddTopCardColourPoints(int first, int last, bool firstColour, int& score);

// Game 64: the points of the groups of one to three cards laid on the third stock pile, read back from the
// undo stack of the stock group and the current third pile.
int fnThirdPileGroupPoints();

// The message of the lost games 40 and 100.
inline constexpr const char* kGameLostMessage = "The game is lost.";
