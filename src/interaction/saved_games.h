#pragma once

#include <string>

// Opens a saved game: mode 1 asks for the file with the Open dialog, mode 3 opens the given file and
// deletes it after reading it. True when a game was opened and started.
bool fnOpenGameFile(int mode, int value, const std::string& path);
