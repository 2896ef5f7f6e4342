#pragma once

#include "model/pile_ref.h"
#include "platform/string_list.h"

#include <string>
#include <string_view>
#include <vector>

// The card and pile model. The whole table is kept as text: every pile is one line of three-digit card
// codes written back to back, bottom card first, and "000" is an empty slot kept in place (rows, grids
// and boards keep their shape). The face flag of a card lives in the cards table (cards_table.h), not in
// the pile. Every other unit reads and changes the table through the lists and routines below.

// A list of pile lines whose number of lines is fixed when it is made. Reading a line outside the list
// gives the empty line and writing one changes nothing, so an out-of-range pile reads as an empty pile.
class TPileList {
public:
    explicit TPileList(int lineCount);

    int count() const { return static_cast<int>(mLines.size()); }
    const std::string& line(int index) const;
    // Replaces a line; false (and no change) for an index outside the list.
    bool setLine(int index, std::string text);
    // Empties every line; the number of lines stays.
    void clear();
    // Copies the lines of `other` over this list's lines, line by line, as far as both lists reach.
    void assign(const TPileList& other);

    const std::vector<std::string>& lines() const { return mLines; }

    bool operator==(const TPileList&) const = default;

private:
    std::vector<std::string> mLines;
};

// Number of lines of each pile list.
inline constexpr int kStockPileCount = 3;
inline constexpr int kFoundationPileCount = 16;
inline constexpr int kTableauPileCount = 40;
inline constexpr int kReservePileCount = 16;
inline constexpr int kTablePileCount
    = kStockPileCount + kFoundationPileCount + kTableauPileCount + kReservePileCount;

// Lines of the stock group.
inline constexpr int kStockLine = 0; // "Mazzo", the stock
inline constexpr int kWasteLine = 1; // "Mazzo_Vis", the waste
inline constexpr int kThirdStockLine = 2; // the third stock pile ("Waste" as a move target)

// The four pile lists of the current game. The deal fills them; the move executor, the redeal, undo and
// the special games change them; every drawing and rules routine reads them.
extern TPileList gMazzoPiles;
extern TPileList gDestPiles;
extern TPileList gFilaPiles;
extern TPileList gAppoggPiles;

// Whole copies of the four lists made by fnSavePileLists: the picture before a card left its pile.
extern TPileList gSavedMazzoPiles;
extern TPileList gSavedDestPiles;
extern TPileList gSavedFilaPiles;
extern TPileList gSavedAppoggPiles;

// The undo and redo stacks: one step is 3, 16, 40 and 16 snapshot lines appended to these four lists.
// Written by the undo snapshots (undo_snapshots.h), the undo and redo commands and the saved-game reader.
extern StringList gUndoMazzoPiles;
extern StringList gUndoDestPiles;
extern StringList gUndoFilaPiles;
extern StringList gUndoAppoggPiles;
extern StringList gRedoMazzoPiles;
extern StringList gRedoDestPiles;
extern StringList gRedoFilaPiles;
extern StringList gRedoAppoggPiles;

// Location codes of fnLocateCard.
inline constexpr int kLocationStock = -99;
inline constexpr int kLocationWaste = -98;
inline constexpr int kLocationThirdStock = -97;
inline constexpr int kLocationNone = 0;
// Foundation n (1..16) is -n, tableau pile n (1..40) is n, reserve n (1..16) is -20 - n.

// Operations of fnPileFindCard, applied at the first occurrence of the code.
enum PileFindOperation : int {
    kFindOnly = 0,
    kFindRemove = 1, // delete the card's three characters
    kFindBlank = 2, // replace the card by "000"
    kFindRemoveWithGap = 3, // delete the card, then a gap that now lies below it (or first)
    kFindFiveGaps = 4 // replace the card by five empty slots
};

// Pile lines.
// The number of slots of a line (its length divided by 3; empty slots count).
int fnPileSlotCount(std::string_view line);
// The code of slot k (0-based) of a line; 0 for an empty slot; -1 for a slot outside the line or one
// that is not a number.
int fnPileSlotCode(std::string_view line, int slot);
// The number after the word of a pile name ("Fila12" with a word length of 4 gives 12): the two
// characters after the word read as a number; 0 when they are not one.
int fnPileNumberInName(std::string_view name, int wordLength);

// Face flags of the cards of a pile line (modes: n >= 1 the top n cards get the flag; -1 odd positions
// up; -2 odd positions down; -4 as -2 with the top card up; -3 only the bottom card up).
void fnSetPileFaces(std::string_view line, int mode, std::string_view flag);

// Adding cards. A code outside 0..212 is refused (nothing is appended; false).
bool fnAppendCardToPile(TPileList& list, int index, int code, std::string_view flag);
void fnAddCardToNamedPile(std::string_view name, int code, std::string_view flag);

// Finding, removing and blanking cards.
bool fnPileFindCard(TPileList& list, int index, int code, int operation);
// The kind of the first pile holding the code (None when no pile does).
TPileKind fnFindCardPileKind(int code, int operation);
void fnRemoveCardFromPiles(int code);
void fnBlankCardInPiles(int code);
int fnLocateCard(int code);
// The tableau pile, reserve or the waste holding the code (None for anywhere else) and its 0-based
// index (0 for the waste and for None).
void fnLocateCardPile(int code, TPileKind& kind, int& index);

// Runs: the card and every card above it on its pile. The out lists hold three-digit code texts.
bool fnPileLineRun(TPileList& list, int index, int code, bool cut, StringList& out);
bool fnFindCardRun(StringList& out, int code, bool cut);
void fnCollectCardRun(StringList& out, int code);
void fnCutCardRun(int code);

// Backups of the four lists.
void fnSavePileLists();
void fnRestorePileLists();

// Taking a card off its pile with the redraw of that pile (take_card.cpp).
void fnTakeCardFromPile(int code, bool single);
void fnLiftCardFromPile(int code, bool single);

// Whole-table queries and clean-ups over the piles the game uses.
void fnStripTrailingGaps();
int fnLongestTableauLength();
int fnLongestReserveLength();
bool fnAllTableauCardsFaceUp();
bool fnAnyTableauEmpty();

// True when foundation 1 holds the selection of a select-to-play game (rules parameter 41 non-zero or
// the pyramid and pairing games, the grid chain, the grid runs, the run selection and the point game's
// hand): its codes are references to cards that lie on other piles.
bool fnFoundationOneIsSelection();
// The cards foundation i (0-based) shows on the table: its line, but nothing for foundation 1 while it
// holds a selection, whose cards are shown where they lie.
const std::string& fnFoundationLineShown(int i);

// Empties every pile line (the stacks are left alone).
void fnClearPileLists();

// Text dumps (pile_dump.cpp). A card prints as rank and suit ("TH", "AS"; ranks A 2-9 T J Q K, suits
// H D C S), a joker as "JK", lower case when face down, an empty slot as "..", any other code as "??".
std::string fnDumpCard(int code);
// The cards of a pile line, bottom first, separated by blanks.
std::string fnDumpPile(std::string_view line);
// One line per non-empty pile, "Name: cards", in the order stock group, foundations, tableau, reserves,
// each line ended by "\n". The piles are named "Mazzo", "Mazzo_Vis", "Waste" (the third stock pile),
// "Dest" + n, "Fila" + n and "Appogg" + n.
std::string fnDumpTable();
// The inverse of fnDumpTable for tests and the headless driver: empties every pile, then fills the piles
// named by the lines and sets the face flags. Repeated cards take the same card of the next deck; a
// second use of the same joker token takes the next joker. False (with `error` saying why, and the
// piles left empty) for a line it cannot read.
bool fnLoadTableDump(std::string_view text, std::string* error = nullptr);

// The deck invariant: every pile line is whole three-digit codes; every code other than an empty slot is
// a card of the deck (1..card count, and the first `jokers` joker codes) and lies on at most one pile.
// Foundation 1 is not counted while it holds a selection. False with `problem` naming the first fault.
bool fnCheckDeckInvariant(int cardCount, int jokers, std::string* problem = nullptr);
// The same check for the current game's deck (rules parameters 390, 47 and 393), asserted in debug builds
// after the model's own changes; nothing is checked while no game is loaded (parameter 390 is 0).
void fnAssertDeckInvariant();
