#pragma once

#include <string>
#include <string_view>

// A statistics file that is no longer text (zero-filled, saved as UTF-16, NUL bytes written into it)
// would read as no games at all, without a word, and every new record would be appended behind the
// garbage. Such a file is kept aside (damaged_files.h), the player is told, and a new file takes its
// place that carries over every line that still reads: the version header (`versionLine` is written
// when it was lost), the section headers and the records.
//
// Checks the file when it is new to the run or changed since it was last found sound; a missing file
// is left to its creation. A file too large for any statistics is kept aside and started anew, and so is a
// file that ends inside its version header (cut short while it was written or copied): read on, it would
// count as a file of an old version and be upgraded over.
void fnRepairStatFile(const std::string& path, std::string_view versionLine);
