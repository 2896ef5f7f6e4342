#pragma once

#include <string>

// The file of the game saved at exit. The game is written in the ordinary saved-game format to
// "Stat_e01.dat" in the data folder and stamped (C_TStat::StampAutoSaveFile, engine/stat_stamp.h); it is
// resumed at the next start when the stamp still matches, else when the player says so
// (interaction/saved_games.h).

inline constexpr const char* kAutoSaveFileName = "Stat_e01.dat";
inline constexpr const char* kAutoSaveStampFileName = "stat_uni.dat";
inline constexpr const char* kObsoleteSeriesFileName = "Series_e01.dat";

// Sets `path` to the data folder + "Stat_e01.dat"; true.
bool fnAutoSaveFileName(std::string& path);
