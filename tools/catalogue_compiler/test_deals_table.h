#pragma once

#include "catalogue_compiler/catalogue_model.h"
#include "platform/string_list.h"

#include <string>
#include <vector>

// The chance of winning the game chooser shows (its word, and the deals won and played in test runs) comes
// from one table for the whole catalogue, made by one solver run over every game: a line "name | won |
// played" per game, "#" comments and blank lines ignored. Entries never set these rows themselves, so every
// game's word and figures come from the same trial.

// The chance row of a game that has no test result: outside the chooser's words, so it shows none.
inline constexpr int kNoChanceOfWinning = -1;

// Fills the chance row and the two test-deal rows of every game from the table. The word is the share of
// deals won in fifths: four fifths or more "Very high" (0), three "High", two "Medium", one "Low", less
// "Very low" (4). A game the table does not name, or names with no deal played, keeps 0 and 0 deals and
// kNoChanceOfWinning, which the chooser shows as no word and no test result. A line that cannot be read,
// names no game of the catalogue or names a game a second time adds an error naming the file and the line.
void fnApplyTestDealsTable(const std::string& fileName, const StringList& lines,
    std::vector<TCatalogueGame>& games, std::vector<std::string>& errors);

// An error for every setting of an entry that gives one of the rows the table fills.
void fnRefuseTestDealSettings(const std::vector<TCatalogueEntry>& entries, std::vector<std::string>& errors);
