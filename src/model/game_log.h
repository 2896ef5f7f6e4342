#pragma once

// The game log "stat_log.dat" of the data folder as the log dialog reads it: one fixed-column line per
// finished game, oldest first. Columns: date yyyymmdd (1-8), start time (10-14), playing time in
// seconds (19-24), game name (31-80), player (82-111), result "Won " or another text for a loss
// (113-116), score (121-126), game number (127-141), moves (149-154).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A log estimated at more lines than this is read in part unless all its lines are asked for.
inline constexpr long long kGameLogWholeReadLines = 5000;
// A log read in part: only about its newest lines are read, and of those at most the newest matching
// lines kept.
inline constexpr long long kGameLogPartReadLines = 10000;
inline constexpr std::size_t kGameLogPartKeptLines = 5000;

// The texts a log line shows: the date in the system's short format, the playing time as hours,
// minutes and seconds, the result as "Won" or "Lost", the game and the player without their trailing
// blanks, the score and game number trimmed, the moves without leading zeros; an unreadable date,
// time or move count shows empty.
struct TGameLogCells {
    std::string Date;
    std::string Start;
    std::string Time;
    std::string Game;
    std::string Result;
    std::string Score;
    std::string Moves;
    std::string Player;
    std::string Number;
};
TGameLogCells fnGameLogCells(std::string_view line);

// A line too short to hold the game, the player and the result is damaged and not a game.
bool fnIsGameLogRecord(std::string_view line);

// True when the text (blanks around it aside) is a game number that can be dealt again: 13 digits.
bool fnIsLoggedGameNumber(std::string_view text);

// Which lines are wanted: a game name and a player (trailing blanks aside; empty for every one), and
// whether a large log is read in part.
struct TGameLogQuery {
    std::string Game;
    std::string Player;
    bool Part = true;
};

struct TGameLogLines {
    // The kept lines, oldest first.
    std::vector<std::string> Lines;
    // The number of lines the log was estimated at from its size and its first line.
    long long Estimated = 0;
    // More lines were estimated than are always read whole: the choice between part and whole matters.
    bool Large = false;
};

// The percentage of the progress bar after `handled` lines of a log estimated at `estimated` lines:
// reading the lines fills the first half, showing them the second; between 0 and 100.
int fnGameLogProgress(long long handled, long long estimated);

// Reads the log at `path` (a missing log gives no lines); `progress`, when given, is told the
// percentage of the progress bar whenever it moves (reading takes it to 50). Damaged lines are passed
// over.
TGameLogLines fnReadGameLog(
    const std::string& path, const TGameLogQuery& query, const std::function<void(int)>& progress = {});
