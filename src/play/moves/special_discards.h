#pragma once

#include "model/pile_ref.h"
#include "play/moves/move_followups.h"

#include <string_view>

// Automatic discards and orderings of particular games, set off by the player's move: pairs and four of
// a kind leave the table, a completed run of thirteen goes to a foundation, a foundation is kept sorted,
// an emptied foundation takes a card from the row behind it. Every card moves through the move executor;
// the undo step each of those moves pushes is folded into the player's step, so undoing the move takes
// back all it set off. The discards named "moves off the counter" are not counted as moves.
// fnMoveCompletedRunToFoundation is declared with the executor's follow-ups (engine/move_followups.h).

// The foundation that a completed run on top of tableau pile `index` would go to, and the run's length
// in cards (13), or -1 when the pile carries no completed run or no empty foundation receives one. Asks
// only; nothing changes.
int fnFindCompletedRun(int index);

// The first tableau pile of exactly four cards of one rank goes, top card first, to the third stock pile.
void fnDiscardFourOfAKind();
// Tableau pile n holding exactly two cards loses its bottom card to the third stock pile; not counted.
void fnDiscardBottomOfPair(int n);
// The top two cards of tableau pile n, and then of reserve n, when of one suit with ranks adding up to
// 13, go to the first foundation; not counted. True when a pair went.
bool fnDiscardSuitPairsSumming13(int n);
// Repeats fnDiscardSuitPairsSumming13 while it finds a pair.
void fnDiscardAllSuitPairsSumming13(int n);
// Forwards to fnDiscardMatchingTopPair.
void fnCheckMatchingTopPair(int n);
// The top two cards of tableau pile n, when of equal rank or both above 10, go to the third stock pile.
void fnDiscardMatchingTopPair(int n);
// The top two cards of foundation n, when of equal rank, go to the third stock pile.
void fnDiscardFoundationPair(int n);
// The top two cards of the waste, when of equal rank, go to the third stock pile.
void fnDiscardWastePair();
// Foundations 1 to 8: an empty one takes the bottom card of the foundation eight places behind it.
void fnRefillFoundationsFromSecondRow();
// Sorts the codes of foundation n in ascending order and redraws the table.
void fnSortFoundationPile(int n);
// When tableau pile t holds two cards or more, the card under its top card goes onto tableau pile s.
void fnMoveCardUnderTop(int s, int t);

// The single discards the procedures above are made of. The card is lifted from the named pile
// (pile `index` of the kind) and moved through the executor; its undo step is folded into the step
// before it.
void fnDiscardCardToFoundation(int card, int index, TPileKind kind);
void fnDiscardCardToWaste(int card, int index, TPileKind kind, std::string_view target, int x, int y);
void fnDiscardCardFromPileToWaste(int card, int x, int y);
void fnDiscardPileCardToWaste(int card, int index, TPileKind kind);
// As fnDiscardPileCardToWaste, and the card stays face down on the third stock pile.
void fnDiscardPileCardFaceDown(int card, int index, TPileKind kind);
