#pragma once

// Clearing recorded values: the player's results in "Stat.dat", the high-score rows of
// "Stat_scr.dat", the finished games of the game log "stat_log.dat", the series tables of
// "Series_scr.dat" and the overall scores of "Stat_glo.dat". Every file is rewritten whole through a
// temporary file, so a failed write leaves it as it was; a missing file has nothing to clear. A file
// that cannot be read or written raises TFileOpenError.

#include <string>

inline constexpr const char* kGameLogFileName = "stat_log.dat";

// Whose values of which game are cleared: an empty player means every player, a game id below 0
// every game (the log names its games by name, the other files by id).
struct TClearScope {
    std::string Player;
    int GameId = -1;
    std::string GameName;
};

// The player's record of the game goes from "Stat.dat"; a game section left without records goes
// with it. Every other record stays as it was.
void fnClearStatisticsValues(const TClearScope& scope);

// The player's rows go from the game's tables (under every scoring type): the rows below close up
// and the table is filled up with empty rows at the end, keeping its 20 keys. With every player the
// table goes whole; looking at it again brings it back empty.
void fnClearHiScoreValues(const TClearScope& scope);

// The lines of the player's games of the game go from the game log.
void fnClearLogValues(const TClearScope& scope);

// The series tables go: "Series_scr.dat" keeps only its header.
void fnClearSeriesValues();

// Everything, for every player and every game: each statistics file keeps only its header, the game
// log and the players' progression files are emptied.
void fnClearAllValues();
