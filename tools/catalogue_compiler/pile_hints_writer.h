#pragma once

#include "catalogue_compiler/catalogue_model.h"
#include "platform/string_list.h"

#include <vector>

// Writing the pile-hint file "qelr.dat". Every hint of a game is one line: its key text (the game id
// with four digits, then the hint key such as "T000" or "RD00") scrambled with the keyed scrambler and
// the rules-data key, "=", and its value scrambled the same way on its own. Since the keyed scrambler
// works position by position, the first four characters of every line of a game are the same, and the
// lines of one game follow one another, as the program's reader expects. Games without hints have no
// lines. The catalogue's check section closes the file.
StringList fnBuildPileHintsFile(const std::vector<TCatalogueGame>& games);
