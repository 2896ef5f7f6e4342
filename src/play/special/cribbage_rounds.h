#pragma once

#include <array>
#include <functional>
#include <string>

// The rounds of cribbage against the table (game 76). Tableau piles 1 and 2 take two crib cards face down,
// piles 3 and 4 the two cards the player lays away from the hand, piles 5 to 10 the six hand cards and pile
// 11 the starter. Once both crib places hold a card the round is scored; a click on the stock then gathers
// the cards and deals the next round, until the stock runs out.

// The points of a scored round, by category (fifteens, pairs, runs, flush, his nobs) for the hand and the
// crib, and the score before and after it.
struct TCribbageRoundScores {
    std::array<int, 5> Hand {};
    std::array<int, 5> Crib {};
    int Previous = 0;
    int Round = 0;
    int Total = 0;
};

// The window's two cribbage panels: the scores of the round, and the instruction with the deals left.
// PlacePanels puts them beside the table after it was drawn (shown in game 76, hidden in any other game).
struct TCribbageHooks {
    std::function<void()> PlacePanels;
    std::function<void(const TCribbageRoundScores&)> ShowScores;
    std::function<void()> HideScores;
    std::function<void(const std::string&)> ShowInstruction;
    std::function<void(const std::string&)> ShowDealsLeft;
};
extern TCribbageHooks gCribbageHooks;

inline constexpr const char* kCribbageContinueText = "Click on the Stock to continue";
inline constexpr const char* kCribbageLayAwayText = "Lay away two cards from the Hand to the Crib";

// The instruction the player needs now: "Click on the Stock to continue" once the crib is laid away and
// cards are left, else "Lay away two cards from the Hand to the Crib" (nothing once the stock is empty).
std::string fnCribbageInstruction();

// The deals left, from the cards in the stock: "6" at 44 or more, one less for each eight fewer, "0" below 4.
std::string fnCribbageDealsLeft();

// Gathers the cards of the round (the starter under the stock, the others under the third stock pile) and
// deals the next: two crib cards face down and six hand cards, or only four hand cards when fewer than five
// cards are left.
void fnCribbageDealRound();

// Packs the hand into piles 5 to 8, turns the starter up from the stock and the crib face up, scores the
// crib (while the stock still holds cards) and the hand, shows the round's scores and adds them to the score.
void fnCribbageScoreRound();

// What an undo or redo step changes of the cribbage score: the points of the round shown on the table once
// it is scored (both crib places hold a card; 0 before), and the cards gathered from past rounds.
struct TCribbageStepMark {
    int RoundPoints = 0;
    int Gathered = 0;
};
TCribbageStepMark fnCribbageMarkStep();

// After an undo or redo step of game 76 that stayed within one round: the stored score gives back or takes
// again the points of the round the step unscored or scored (`before` was marked before the step). Steps
// across a deal leave the score alone, since the rounds before it stay counted; other games: nothing.
void fnCribbageCarryScore(const TCribbageStepMark& before);

// The stock click: the next round once the crib is laid away; the last round of four hand cards is scored at
// once and ends the game.
void fnCribbageNextRound();
