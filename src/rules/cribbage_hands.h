#pragma once

#include <array>

// Cribbage hand scoring: four cards (the crib's or the hand's, in pile order) and the starter. A negative
// code is a missing card: it joins no fifteen, pair, run or flush and never makes nobs.

struct TCribbageCards {
    std::array<int, 4> Cards {};
    int Starter = -1;
};

// The parts of one hand's score, in points.
struct TCribbageScore {
    int Fifteens = 0;
    int Pairs = 0;
    int Runs = 0;
    int Flush = 0;
    int Nobs = 0;
    int total() const { return Fifteens + Pairs + Runs + Flush + Nobs; }
};

// Scores the hand (`handRules` true) or the crib (false): two points a fifteen and a pair, the runs, the
// flush, and nobs; under hand rules a Jack turned as the starter (his heels) adds 2 to the nobs part.
TCribbageScore fnScoreCribbageHand(bool handRules, const TCribbageCards& cards);

// The combinations of two to five cards whose values (Jack, Queen and King count 10) add up to 15.
int fnCribbageFifteens(const TCribbageCards& cards);
// The pairs of cards of equal rank (three of a kind makes 3, four of a kind 6).
int fnCribbagePairs(const TCribbageCards& cards);
// Run points: 5 for a five-card run, else 4 for each four-card run and 3 for each three-card run that is no
// part of a counted four-card run (so a duplicated rank doubles a run).
int fnCribbageRuns(const TCribbageCards& cards);
// Hand rules: 4 when the four cards share a suit, 5 with the starter too. Crib rules: 5 when all five do.
int fnCribbageFlush(bool handRules, const TCribbageCards& cards);
// 1 when one of the four cards is the Jack of the starter's suit.
int fnCribbageNobs(const TCribbageCards& cards);
// 2 when the starter is a Jack.
int fnCribbageHisHeels(int starter);
