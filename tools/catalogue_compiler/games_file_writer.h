#pragma once

#include "catalogue_compiler/catalogue_model.h"
#include "platform/string_list.h"

#include <string>
#include <vector>

// Writing the catalogue "GAMES.DAT" as the program reads it. The file has the sections "[Sect1]" (one
// row per game), "[Sect2]" (the parameter matrix) and the chooser groups "[SectS]", "[SectO]",
// "[SectK]"; the section headers are plain, the content is scrambled with the keyless scrambler.
//
// A "[Sect1]" row, unscrambled: columns 1-3 the type code, 5-7 the id, 9 "1" when the game needs a
// screen at least 650 pixels wide, 10 "1" for a new game, and the name from column 11 to the end of the
// row (not blank-filled); columns 4 and 8 are blank, and columns 9 and 10 are "0" when not set.
//
// A "[Sect2]" line holds row n of the matrix: columns 1-4 the row number with leading zeros and column 5
// a blank, plain (the game chooser takes these five characters as they stand); from column 6 on the
// scrambled form of a text that is blank up to column 16 and holds game c's value at column 17 + 11c,
// written from the left and blank-filled to 10 characters, the cells separated by one blank. The
// keyless scrambler works byte by byte, so every cell is also scrambled on its own, as the engine reads
// it. The games' column order is the order of their "[Sect1]" rows.
//
// A group section holds one line per game of the group: its id in decimal, scrambled. The check section
// of foundation/catalogue_check.h closes the file.

// The unscrambled "[Sect1]" row of a game.
std::string fnCatalogueRow(const TCatalogueGame& game);

// The lines of "GAMES.DAT" for the games, in the order given.
StringList fnBuildGamesFile(const std::vector<TCatalogueGame>& games);

// The width of a matrix cell and the column of the first one.
inline constexpr int kMatrixCellWidth = 10;
inline constexpr int kMatrixFirstCellColumn = 17;
