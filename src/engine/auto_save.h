#pragma once

#include <string>

// The game saved at exit and its resumption at the next start. The game is written in the ordinary
// saved-game format to "Stat_e01.dat" in the data folder and stamped (C_TStat::StampAutoSaveFile,
// engine/stat_stamp.h); it is resumed when the stamp still matches, else when the player says so.

inline constexpr const char* kAutoSaveFileName = "Stat_e01.dat";
inline constexpr const char* kAutoSaveStampFileName = "stat_uni.dat";
inline constexpr const char* kObsoleteSeriesFileName = "Series_e01.dat";

// Sets `path` to the data folder + "Stat_e01.dat"; true.
bool fnAutoSaveFileName(std::string& path);

// Saves the game in progress for resumption and clears the game-in-progress flag, so that the game end
// that follows at close finds nothing to end. Nothing when no game is in progress.
void fnAutoSaveGame();

// The question asked when the game saved at exit does not fit its stamp.
inline constexpr const char* kUnstampedGameQuestion
    = "The game saved at exit has been changed since it was saved.\rResume it all the same?";

// Resumes the game saved at the last exit when its stamp matches (the file is deleted once read). A file
// whose stamp does not match is resumed when the player answers Yes to kUnstampedGameQuestion and is
// deleted on No. False when no game was resumed: the caller opens the chooser.
bool fnResumeAutoSavedGame();
