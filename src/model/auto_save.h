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

// The game saved at exit stays on disk while its game is played again, so that a crash or a kill
// before the next exit loses nothing: it goes only when a newer one replaces it, or when its game ends
// (won, lost or given up), as it is then no longer a game to resume.
// Marks the game in progress as the one resumed from the file (true), or the file as holding no game
// in play (false: a newer save replaced it).
void fnMarkAutoSavedGameResumed(bool resumed);
// Called at the end of the game in progress: deletes the file when that game was resumed from it.
void fnForgetEndedAutoSavedGame();
