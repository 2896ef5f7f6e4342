#include "rules/poker_scoring.h"

void fnScorePokerHands(int, int) { }
