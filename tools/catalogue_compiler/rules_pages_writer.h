#pragma once

#include "catalogue_compiler/catalogue_compiler.h"
#include "catalogue_compiler/catalogue_model.h"

#include <string>
#include <vector>

// The rules pages of the help file. Every game with rules gets the page "html_files/games/" + its file-safe
// name + ".htm" (the page the program opens for the game's rules), the folder gets an index page
// "html_files/games/index.htm" that lists those games by name, and "games.qrc" lists every page for the
// resource compiler, paths relative to the folder the pages are written in. Texts are Latin-1, as the
// pages declare.

inline constexpr const char* kRulesPagesFolder = "html_files/games/";
inline constexpr const char* kRulesPagesList = "games.qrc";

std::vector<TCatalogueOutputFile> fnBuildRulesPages(const std::vector<TCatalogueGame>& games);

// Writes the files below `folder`, creating the folders they need; false with a message on the first
// failure.
bool fnWriteRulesPages(
    const std::vector<TCatalogueOutputFile>& pages, const std::string& folder, std::string& error);
