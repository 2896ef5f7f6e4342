#pragma once

#include "platform/string_list.h"

#include <QtGlobal>

#include <string_view>

// The check that closes the game catalogue "GAMES.DAT": a last section kCatalogueCheckSection with one
// line "Rows=" + the number of "[Sect1]" rows + " Sum=" + the CRC-32 of every line before the section
// (each line followed by CR LF) in eight upper-case hexadecimal digits. The catalogue compiler writes
// it; the program reads the catalogue only when it fits, so a file cut short, emptied or changed is
// told apart from a sound one. Readers of the other sections stop at the section's header as at any.

inline constexpr std::string_view kCatalogueCheckSection = "[Check]";

// Appends the check section for the lines the file holds.
void fnAppendCatalogueCheck(StringList& file);

// True when the file ends with a check section that fits the lines before it.
bool fnCatalogueCheckFits(const StringList& file);

// Reads the file `name` of the program folder (one closed by the check section) into `lines`, without the
// section. False when the file is missing, and when it is larger than `cap`, cannot be read or does not
// fit its check: such a damaged file is told once in a run for each state of the file ("Error in reading
// the file: " + name + CR + "Please install again the program."), and the program goes on without what
// it holds.
bool fnReadCheckedProgramFile(std::string_view name, qint64 cap, StringList& lines);
