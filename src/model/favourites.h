#pragma once

#include "foundation/ini_file.h"

#include <string>
#include <vector>

// The player's favourite games: a small tree of folders and games kept in the settings file, section
// "[Favorite Games]", keys "Game0000", "Game0001" ... without gaps; the list ends at the first missing
// or empty key. Each value holds fixed columns: 1-2 the level ("01" a top-level entry, any other value
// an entry inside the last top-level one), 3-6 the game id zero-filled (a negative id such as "-001"
// marks a folder), 7-56 the display name blank-filled.
//
// The routines here read and change that list without any widget; the game chooser turns the entries
// into its favourites tree (fnFillFavoritesTree in ui/chooser_favourites.h).

inline constexpr const char* kFavoritesSection = "Favorite Games";
// The section of an older layout: keys "Game000", "Game001" ..., each value a game name.
inline constexpr const char* kOldFavoritesSection = "Favourite Games";

// One entry of the list, in file order.
struct TFavoriteEntry {
    int Level = 1;
    int Id = -1;
    std::string Name;
    // The index (in the same list) of the entry this one hangs under, -1 for a top-level entry.
    int Parent = -1;
    bool IsFolder() const { return Id < 0; }
};

// The key of the entry at `index`: "Game" + four digits.
std::string fnFavoriteKey(int index);

// Reads the list. Each entry's Parent follows the tree rule: a level-1 entry is top-level and becomes
// the current folder; any other level goes under the current folder, or is top-level when there is
// none yet. An entry whose level or id columns are not numbers stops the reading: the entries before it
// are kept and false is returned.
bool fnReadFavorites(const C_TIni& settings, std::vector<TFavoriteEntry>& entries);

// Replaces the whole section by the entries, numbered from "Game0000" in the order given. False when
// the settings file could not be written (the file then keeps its old content).
bool fnWriteFavorites(C_TIni& settings, const std::vector<TFavoriteEntry>& entries);

// Adds the game as a top-level entry at the end of the list. A game that is already a favourite at the
// top level is not added twice (true, nothing written). False for a negative id or a failed write.
bool fnAddFavoriteGame(C_TIni& settings, int id, const std::string& name);

// Removes the entry at `index` of the list; a top-level entry takes the entries under it along. The
// keys are renumbered so that the list stays without gaps. False for an index outside the list or a
// failed write.
bool fnRemoveFavoriteEntry(C_TIni& settings, int index);

// Converts the favourites of the older layout: every "[Favourite Games]" name becomes a top-level
// entry of the same index with the id the catalogue gives the name (-1, a folder, when no game has
// it); then the old section is erased. The start-up calls it when the old "Game000" is not empty.
void fnConvertOldFavorites(C_TIni& settings);

// Called when the chooser is created; there is nothing to prepare.
void fnInitFavorites();
