#pragma once

#include "platform/string_list.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The game catalogue "GAMES.DAT" of the program folder names the games ("[Sect1]", one row per game)
// and holds their parameter matrix ("[Sect2]", one line per rules parameter, one 10-character cell per
// game). A game's column of the matrix is the index of its row among the "[Sect1]" rows, which
// TMainGame.CatalogueRows keeps in file order. The section headers are plain text.
//
// A "[Sect1]" row is scrambled whole with fnScrambleShift; unscrambled, columns 1-3 hold the game type
// code, 5-7 the game id, 9 "1" when the game needs a screen at least 650 pixels wide, 10 "1" for a new
// game, and 11 to the end the name.
// A "[Sect2]" line holds its parameter number in columns 1-4 as plain digits, and the cell of column c
// at 17 + 11 * c: 10 characters scrambled with fnScrambleShift, a signed number once unscrambled and
// right-trimmed.

inline constexpr const char* kCatalogueFileName = "GAMES.DAT";
inline constexpr const char* kCustomGamesFileName = "GAM_CUST.DAT";
inline constexpr const char* kPileHintsFileName = "qelr.dat";

// The message of a catalogue that cannot be read.
inline constexpr const char* kCatalogueReadError
    = "Error in reading the file: games.dat\rPlease install again the program.";

// The value of an output of fnReadGameParameters that was not read.
inline constexpr int kParameterNotRead = -99;

// Customized games have ids from here on; their type code is kCustomGameType.
inline constexpr int kFirstCustomGameId = 8000;
inline constexpr int kCustomGameType = 800;

// ---------------------------------------------------------------------------------------------
// Saved deal arrays (written by the loading, read back before every new deal of the same game): the
// tableau start ranks (rules parameters 139..178) and the foundation start ranks (59..74), which the
// deal of some games changes.

inline constexpr int kSavedTableauRanksCount = 40;
inline constexpr int kSavedFoundationRanksCount = 16;

extern std::array<std::int16_t, kSavedTableauRanksCount> gSavedTableauStartRanks;
extern std::array<std::int16_t, kSavedFoundationRanksCount> gSavedFoundationStartRanks;

// ---------------------------------------------------------------------------------------------
// The catalogue (catalogue.cpp).

// Builds gMainGame->CatalogueRows from every "[Sect1]" row of the catalogue, unscrambled, in file
// order. A missing catalogue ends the program after "Cannot find file:", a damaged one (its closing
// check, foundation/catalogue_check.h, does not fit) after kCatalogueReadError; false when an
// installed end handler returns instead.
bool fnBuildCatalogueRows();

// The game id of a catalogue row (columns 5-7); -1 when it does not read as a number.
int fnCatalogueRowId(const std::string& row);

// Fills gGameRules for the game id of the settings store (a customized game: its base game's column,
// then its overrides), then saves the deal arrays. The record must have been cleared before. False,
// after the catalogue's read error message, when the catalogue is missing or damaged, or when the game
// (or a customized game's base game) has no catalogue row; the record is then left as it was read so
// far.
bool fnLoadGameParameters();

// restore = false copies the start ranks into the saved deal arrays; true copies them back.
void fnSaveDealArrays(bool restore);

// Reads up to nine rows of one game's column straight from the catalogue. A row below 0 is skipped;
// every output not read is kParameterNotRead. A line or cell that cannot be read shows the read error
// and stops.
void fnReadGameParameters(int gameId, const std::array<int, 9>& rows, std::array<int, 9>& values);

// Clears the list, then adds one line per offered game: its cells of rows A and B, each zero-padded to
// 10 characters. A cell that cannot be read shows the read error and ends the list there.
void fnReadParameterPairAllGames(int rowA, int rowB, StringList& list);

// Applies the override line of a customized game (GAM_CUST.DAT record line 2) to the loaded rules
// record: characters 1-3 the cards turned to the waste at a time (parameter 24), 4-6 the passes through
// the stock (16), 7 the tableau start ranks ("1" 91, "2" -1, "3" 0), 8-9 and 10-12 the tableau building
// direction and build-rule code, 13-14 and 15-17 the foundation building direction and build-rule
// code. A field that is not a number, and a direction or rule code of -1, keeps the catalogue's value
// (custom_games.cpp).
void fnApplyCustomGameOverrides(std::string_view overrides);

// Checked once at start: a customized-games file of the data folder that is larger than any genuine one,
// holds a record cut short, or a record that is not text or has no customized game's id and base id, is
// damaged. It is kept aside and the player told (foundation/damaged_files.h); the whole, readable records
// are carried over into a new file, so that the customized games that were not damaged stay offered.
void fnCheckCustomGamesFile();

// The number of cards the deal puts on the game's tableau piles together.
int fnDealtTableauCardTotal();

// True for game 133 in the given variant (rules parameter 58).
bool fnIsSpecialGameVariant(int value);

// A decimal integer, optionally signed, with optional leading blanks, within the 32-bit range; false
// for anything else (the value is then left unchanged).
bool fnTryStrToInt(std::string_view text, int& value);

// The text lower-cased in Latin-1, for the comparisons of game names that ignore case.
std::string fnLowerCaseLatin1(std::string_view text);

// The unscrambled, right-trimmed cell of column c in a "[Sect2]" line; false when the line is too
// short to hold the cell or the cell is not a number.
bool fnReadCatalogueCell(std::string_view line, int column, int& value);
