#pragma once

// What every fuzz target shares: a Qt application on the offscreen platform, a data folder and a
// program folder of its own (temporary folders, removed at exit), every message box answered at
// once, and the program-end handler replaced so that a reader that would end the program returns.

#include <cstddef>
#include <cstdint>
#include <string>

// Starts the application once per process; the later calls do nothing.
void fnStartFuzzProcess();

// The temporary folders, each ending in "/".
const std::string& fnFuzzDataFolder();
const std::string& fnFuzzProgramFolder();

// The program folder of the build (GAMES.DAT, qelr.dat and the bundles it made), ending in "/".
std::string fnBuiltProgramFolder();

// Replaces the file with the input's bytes.
void fnWriteFuzzFile(const std::string& path, const std::uint8_t* data, std::size_t size);

// The same for a file of the catalogue's (foundation/catalogue_check.h). Almost every mutation breaks the
// check that closes the file, and the program then reads nothing of it; an input without a check section
// is therefore sealed with the check that fits it, so the readers behind the check are reached, and an
// input with one goes in as it is and tests the check itself.
void fnWriteSealedFuzzFile(const std::string& path, const std::uint8_t* data, std::size_t size);

// Starts each input from the same state: an empty data folder (files a reader created or set aside
// would otherwise feed the next input), no recorded boxes, the settings store's defaults with the
// player "Fuzz".
void fnStartFuzzInput();

// Stops the process with the message when a property of a reader does not hold (a finding, as a
// crash is).
void fnFuzzExpect(bool condition, const char* property);

// Creates the game object over the catalogue of the given folder and reads its rows; false when the
// catalogue does not read.
bool fnLoadFuzzCatalogue(const std::string& programFolder);
