#pragma once

#include <vector>

// The groups of the selection games: the player clicks cards one by one, and the cards clicked so far
// (the selection) either may still grow, are refused, or form a group the game takes off the table at
// once: a pair adding up to a number, a set of equal ranks, a run, a set of court cards. These are pure
// questions about the selected cards' codes and the tableau cells they lie on; what may be clicked at
// all (top cards, face-up cards) and what a complete group does are the click code's.

// A selected card: its code and its cell, the 0-based tableau pile it lies on (-1 off the tableau).
struct TGroupCard {
    int Code = 0;
    int Cell = -1;
};

enum class TGroupVerdict {
    Refused, // the selection breaks the game's rule: the last click is taken back
    Open, // allowed, not complete yet
    Complete // the group is complete (for the swapping games: the two cards change places)
};

// What the group rules share: a selected card's rank, the ranks of a selection added up, and the
// verdict of a rule that holds (`valid`) for a group that may be `complete`.
int fnGroupCardRank(const TGroupCard& card);
int fnGroupRankSum(const std::vector<TGroupCard>& cards);
TGroupVerdict fnGroupVerdict(bool valid, bool complete);

// What the selection `chosen` (in click order) is worth in game `gameId`; `groupSum` is the game's
// selection group sum (the target of the games that add ranks up). An empty selection is open.
TGroupVerdict fnJudgeGroupSelection(int gameId, int groupSum, const std::vector<TGroupCard>& chosen);

// How a game's clicks behave beyond its group rule.
struct TGroupClickRules {
    bool TopCardsOnly = false; // only the top card of a tableau pile may be selected
    bool FaceDownTurnsUp = false; // a click on a face-down top card turns it face up instead
    bool FaceUpOnly = false; // face-down cards are never selected
    bool WasteCards = false; // the waste's top card may be selected too
    bool ReclickClears = false; // a click on a selected card clears the whole selection
    bool SwapsPair = false; // two selected cards change places instead of leaving the table
    bool KeepsGaps = false; // the emptied piles are not refilled after a group leaves
};

// True for the games whose clicks these rules and the group test above answer.
bool fnIsGroupSelectionGame(int gameId, int variant);
TGroupClickRules fnGroupClickRules(int gameId);
