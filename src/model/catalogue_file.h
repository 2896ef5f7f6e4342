#pragma once

#include "platform/string_list.h"

#include <string_view>

// The game catalogue file of the program folder, read once and kept for the rest of the run: the start
// reads its rows and then the game's parameters, every new game reads the parameters again, and the
// game chooser reads its sections. The file is read anew when its size, time of change or inode differ
// from those of the copy kept, so that a catalogue installed again while the program runs is seen.

// The whole file; null when it cannot be read.
const StringList* fnCatalogueFile();

// The lines of one section (`header` such as "[Sect2]"), without the header; null when the file cannot
// be read.
const StringList* fnCatalogueSection(std::string_view header);
