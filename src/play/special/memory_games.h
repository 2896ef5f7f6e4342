#pragma once

#include "model/pile_model.h"

#include <string_view>

// The memory games: the cards lie face down on the tableau (in rows of slots, "000" where a pair has
// gone), and the player turns them up to find pairs or a rising sequence; a wrong guess turns the cards
// face down again and counts as an attempt (TMainGame.FaceDownTurns). The sequence found so far is kept
// on reserve 1 as a record of the cards, which stay where they lie. In the twin-card game ten foundation
// cards lie face down, the player lays one card on each of ten tableau piles, and the game counts the
// piles whose card is the twin of its foundation's card (the same card of the second deck).

// Appends the picked codes (three-digit codes; may be empty) to reserve 1 and gives the length of the
// rank run rising by one from its first card: 0 for an empty reserve, 1 for a single ace, 0 for a single
// other card or when the second card already breaks the run. A pick that breaks the run empties reserve 1
// and turns the tableau face down again. With an empty text nothing changes.
int fnCheckMemorySequence(std::string_view picked);

// True when reserve 1 holds the record of the sequence game: the codes of the cards found so far, which
// stay face up where they lie on the tableau.
bool fnReserveOneIsRecord();
// The line of reserve 1 in a table snapshot (and in a saved game's table).
inline constexpr int kSequenceRecordLine = kStockPileCount + kFoundationPileCount + kTableauPileCount;

// Turns every face-up tableau card face down again, one after the other with a short pause before each so
// the player sees them, and counts one attempt. The table's highlights are off meanwhile.
void fnTurnTableauCardsFaceDown();

// Turns the face-down `card` lying at (x, y) on tableau pile `pileIndex` face up as one undo step, and
// shows its face at its place.
void fnTurnMemoryCardUp(int card, int x, int y, int pileIndex);

// A click on `card` lying at (x, y) on tableau pile `pileIndex` in a pair-memory game. A face-down card
// turns up while fewer than two are up; once two are up the try counts one move, and a pair (equal ranks;
// in the two-deck pairs game the same card of the other deck) goes to the third stock pile, each card
// leaving a gap in its row, within the undo step of the click; two cards that differ turn face down again.
// A face-up card changes nothing.
void fnMemoryPairClick(int card, int x, int y, int pileIndex);

// The twin-card game after every move: once tableau piles 1-10 all hold a card, the foundation cards turn
// up, the matches are marked and scored, and the game ends; when the end does not go back to the chooser
// the table is cleared.
void fnCheckTwinCardsComplete();

// 0 unless tableau piles 1-10 all hold a card; else the number of piles n (1-10) whose bottom card is the
// twin (code + 52) of foundation n's bottom card. With `mark` the matching tableau cards are shown
// inverted on the table.
int fnCountTwinCardMatches(bool mark);

// Turns the face-down foundation cards face up and shows them.
void fnTurnFoundationCards();

// The counts the result of a memory game shows: the matches (pairs found, the length of the sequence, or
// the twins) and the misses (times the cards turned back; in the twin-card game the piles without their
// twin).
struct TMemoryResult {
    int Matches = 0;
    int Misses = 0;
};
TMemoryResult fnMemoryGameResult();
