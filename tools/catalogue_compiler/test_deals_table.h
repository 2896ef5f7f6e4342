#pragma once

#include "catalogue_compiler/catalogue_model.h"
#include "platform/string_list.h"

#include <string>
#include <vector>

// The chance of winning the game chooser shows (deals won and deals played in test runs) comes from one
// table for the whole catalogue, made by one solver run over every game: a line "name | won | played" per
// game, "#" comments and blank lines ignored. Entries never set these rows themselves, so every game's
// figure comes from the same trial.

// Fills the two test-deal rows of every game from the table. A game the table does not name keeps 0 and 0,
// which the chooser shows as no test result. A line that cannot be read, names no game of the catalogue
// or names a game a second time adds an error naming the file and the line.
void fnApplyTestDealsTable(const std::string& fileName, const StringList& lines,
    std::vector<TCatalogueGame>& games, std::vector<std::string>& errors);

// An error for every setting of an entry that gives one of the rows the table fills.
void fnRefuseTestDealSettings(const std::vector<TCatalogueEntry>& entries, std::vector<std::string>& errors);
