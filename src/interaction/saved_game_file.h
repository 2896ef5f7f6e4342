#pragma once

#include "model/pile_model.h"
#include "platform/string_list.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The saved-game file: one text format for the games the player saves, the game saved at exit, the
// bookmarks and the demo games. Line 0 is a fixed-width header ("[S-1301]", the game id, the appearance,
// the elapsed time, score and counters), line 1 the player, the game number and the sixteen foundation
// start ranks, lines 2-11 are empty, lines 12-86 hold the 75 piles in snapshot form (four characters per
// slot: the card code and its face flag), and five sections follow with the undo stacks and the undo
// log. Files of older versions are brought up to date line by line when they are read.
//
// This unit turns the running game into such a file and a file into a checked record; it shows no box
// and ends no game. The commands that ask, end and start games are in saved_games.h and bookmarks.h.

// The version the program writes, and the header tag that carries it.
inline constexpr const char* kSavedGameVersion = "1301";
inline constexpr const char* kSavedGameTag = "[S-1301]";
// Width of the header line and of the player line as written.
inline constexpr int kSavedGameHeaderWidth = 115;
inline constexpr int kSavedGamePlayerLineWidth = 98;
// Line numbers (from 0) of the pile block and the number of lines a file holds before its sections.
inline constexpr int kSavedGameFirstPileLine = 12;
inline constexpr int kSavedGamePileBlockEnd = kSavedGameFirstPileLine + kTablePileCount;

// Lines of one undo step per stack (and piles per list), in the order stock group, foundations, tableau,
// reserves.
inline constexpr std::array<int, 4> kSavedGameStepLines {
    kStockPileCount, kFoundationPileCount, kTableauPileCount, kReservePileCount};

// The section headers, in the order they are written.
inline constexpr const char* kUndoStockSection = "[UNDO - Stock]";
inline constexpr const char* kUndoFoundationsSection = "[UNDO - Foundations]";
inline constexpr const char* kUndoPilesSection = "[UNDO - Piles]";
inline constexpr const char* kUndoReservesSection = "[UNDO - Reserves]";
inline constexpr const char* kUndoLogSection = "[UNDO - Log]";

// A saved game as read from a file (or captured from the running game before writing). Fields whose
// column did not read as a number stay unset, so that applying the record leaves the running value, or
// hold the fallback the format gives them.
struct TSavedGame {
    // Columns 4-7 of the header as they stood in the file, before any upgrade.
    std::string Version = kSavedGameVersion;
    int GameId = 0;

    // Appearance in use when the game was written (read back by nobody; kept for the round trip).
    std::string BackgroundImage;
    std::int64_t BackgroundColor = 0;
    std::string BackgroundDefault;
    std::string CardSizeLetter;
    std::string CardSet;
    int CardBack = 0;

    int ElapsedSeconds = 0;
    // The two characters of the scoring type, unchanged.
    std::string ScoringType;
    std::optional<int> Score;
    std::optional<int> StockPass;
    int GameValue1 = 0;
    int GameValue2 = 0;
    int Moves = 0;
    int Undos = 0;
    // 1 when the game's number was drawn for this deal.
    int NewDealMark = 0;

    std::string Player;
    std::string GameNumber;
    // Rules parameters 59..74; an entry that did not read as a number stays unset.
    std::array<std::optional<int>, kFoundationPileCount> FoundationStartRanks {};

    // The 75 snapshot lines in table order, each cut to whole four-character groups.
    std::array<std::string, kTablePileCount> PileLines {};

    // The undo stacks (3, 16, 40 and 16 lines per step, oldest step first) and the undo log.
    StringList UndoStock;
    StringList UndoFoundations;
    StringList UndoTableau;
    StringList UndoReserves;
    std::string UndoLog;

    bool operator==(const TSavedGame&) const = default;
};

// Which steps of the upgrade chain a reader applies.
enum class TSavedGameUpgrades {
    All, // the full reader: every step newer than the file
    BookmarkSteps // the bookmark reader: only the steps of versions 0520 and 0530
};

// ---------------------------------------------------------------------------------------------
// Writing

// The running game as a record: the settings store (game id, appearance, score, player, number), the
// game object's counters, the rules record's foundation start ranks, the piles with their face flags
// and the undo stacks and log. The elapsed time is given by the caller.
TSavedGame fnCaptureSavedGame(int elapsedSeconds);

// The lines of the file for the record, in the order the file holds them.
StringList fnSavedGameLines(const TSavedGame& game);

// Writes the running game to the file in one operation, replacing the file whole (temporary file and
// rename, so a failed write leaves an old file as it was). False with the reason in `error`.
bool fnWriteSavedGameFile(const std::string& path, int elapsedSeconds, std::string* error = nullptr);

// ---------------------------------------------------------------------------------------------
// Reading

// Applies the line insertions of the upgrade chain to the lines of a file of that version (columns
// 4-7 of its header), and the undo regrouping to a read record. Versions compare as text.
void fnUpgradeSavedGameLines(StringList& lines, std::string_view version, TSavedGameUpgrades steps);
void fnRegroupOldUndoStacks(TSavedGame& game, TSavedGameUpgrades steps);

// Reads the lines of a file into the record: upgrade, header fields with their fallbacks, player line,
// piles, undo sections. False, with `problem` saying what is wrong, when the file cannot hold a game:
// too few lines, no header tag, a game id that is not a number, or a pile block cut short.
bool fnParseSavedGame(StringList lines, TSavedGame& game, TSavedGameUpgrades steps, std::string& problem);

// Checks the record as a whole before anything of the running game is touched: card codes 0..212, face
// flags "0" or "1", no card twice on the table or in one undo step (the selection line of the
// select-to-play games aside), whole undo steps on all four stacks, one log group of event codes per
// undo step, and a game id the program offers (`knownGame` true for the catalogue's and the customized
// games' ids). False with the first fault in `problem`.
bool fnValidateSavedGame(
    const TSavedGame& game, bool selectionInFirstFoundation, bool knownGame, std::string& problem);

// The deck of a game's rules: cards 1..CardCount (rules parameter 390) and the first Jokers joker codes
// (parameters 47 and 393). Whole when the deal hands out every card of it: a full deck (parameter 51
// is 0) whose jokers, if any, take places of their own (parameter 47 is 1), dealt by a deal type that
// keeps every card (parameter 36).
struct TSavedGameDeck {
    int CardCount = 0;
    int Jokers = 0;
    bool Whole = false;
};

// The deck of the game's rules as the catalogue holds them; a CardCount of 0 when they cannot be read.
TSavedGameDeck fnSavedGameDeck(int rulesId);

// Checks the record's cards against the deck of its game (after fnValidateSavedGame): every card on
// the table and in the undo steps is a card of the deck, every undo step holds the same cards as the
// table (a move neither makes nor loses a card), and with a whole deck the table holds every card of
// it. The selection line of the select-to-play games is not counted. A deck of no cards checks
// nothing. False with the first fault in `problem`.
bool fnCheckSavedGameDeck(const TSavedGame& game, const TSavedGameDeck& deck, bool selectionInFirstFoundation,
    std::string& problem);

// The piles of a game's table as its rules count them (parameters 385..389): stock-group piles,
// foundations, tableau piles and reserves, and whether the fifth group's pile (stock-group pile 3) is
// there. Known is false when the catalogue cannot give the counts.
struct TSavedGameTable {
    bool Known = false;
    int StockGroup = 0;
    bool FifthGroup = false;
    int Foundations = 0;
    int Tableau = 0;
    int Reserves = 0;
};

// The stock-group pile (from 0) that is the fifth group's pile.
inline constexpr int kFifthGroupPile = 2;

// The piles of the game's rules as the catalogue holds them.
TSavedGameTable fnSavedGameTable(int rulesId);

// Checks that the record's cards lie on piles the game has, on the table and in every undo step: a
// table saved by another game (its cards on piles this game does not lay out) would open with cards
// nobody sees. The selection line of the select-to-play games is not counted. Nothing is checked when
// the counts are not known. False with the first fault in `problem`.
bool fnCheckSavedGamePiles(const TSavedGame& game, const TSavedGameTable& table,
    bool selectionInFirstFoundation, std::string& problem);

// Reads, upgrades and parses the file (fnParseSavedGame) and checks it (fnValidateSavedGame) against
// the catalogue of the running program, with the cards of its game's deck (fnCheckSavedGameDeck) on the
// piles of its game (fnCheckSavedGamePiles). False with `problem` when the file is missing, cannot be
// read, or fails a check.
bool fnReadSavedGameFile(
    const std::string& path, TSavedGame& game, TSavedGameUpgrades steps, std::string& problem);

// ---------------------------------------------------------------------------------------------
// Applying

// Restores the record's piles (with their face flags), undo stacks and undo log into the running game.
// The redo stacks and log are left alone.
void fnApplySavedTable(const TSavedGame& game);

// Writes the record's foundation start ranks into rules parameters 59..74 (an unset entry keeps its
// parameter) and gives every tableau pile whose start-rank parameter holds code 91 the rank below the
// first foundation's.
void fnApplySavedStartRanks(const TSavedGame& game);

// Recomputes what follows from the undo history after the history was replaced: whether undo is
// available (the first-move mark), the count of deals from the stock, and for the games that keep it in
// the log the one-time exchange (ids 66, 71, 73) or the reserve mode (id 144) in the first per-game value.
void fnApplyHistoryDerivedState(int gameId);

// The start of the game clock for a game that has run that many seconds, as a time of day: the current
// time of day less the duration, or the current time of day when the duration reaches a whole day.
double fnClockStartForElapsed(int elapsedSeconds);
