#pragma once

#include "catalogue_compiler/catalogue_model.h"
#include "catalogue_compiler/parameter_dictionary.h"
#include "platform/string_list.h"

#include <string>
#include <string_view>
#include <vector>

// Reading the readable game sources. A source file (UTF-8) holds entries; each entry starts with a
// header line and is followed by "key = value" lines:
//
//   [game Klondike]            a game of the catalogue
//   [template Standard]        a set of settings that only serves as a base for other entries
//
// Keys: "base", "id", "type", "wide_screen" (yes/no), "new_game" (yes/no), "groups" (a comma list of
// the chooser groups selected, original, children), "hint <key>" (a pile hint, the key being what
// follows the game id: a pile letter F, T, R, S or W with three digits, or with "D" and two digits), and
// the parameter names of the dictionary. A per-pile parameter takes one value for all the game's piles
// or a comma list with one value per pile. Lines beginning with "#" or ";" are comments.

// Reads the entries of one source file into `entries`. Every fault adds a message "file:line: ..."
// naming the entry and the reason; the faulty line is left out and reading goes on.
void fnParseCatalogueSource(std::string_view sourceName, const StringList& lines,
    const TParameterDictionary& dictionary, std::vector<TCatalogueEntry>& entries,
    std::vector<std::string>& errors);

// The longest game name the catalogue row holds.
inline constexpr int kMaxGameNameLength = 50;
