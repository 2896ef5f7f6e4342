#pragma once

// The high-score tables of the statistics: "Stat_scr.dat" holds one table per game, "Series_scr.dat"
// one per series. A table is the section of the game id (or series number) with four digits; its
// rows are the keys scoring type + "-" + rank ("01" .. "20", rank 1 the best), each a fixed-column
// text: score (columns 1-6, six blanks for an empty row), playing time in seconds (8-13), date as
// yyyymmdd (15-22), player (33-62), game number (64-76) and result "Won " or "Lost" (80-83).

#include <string>
#include <vector>

inline constexpr const char* kGameScoresFileName = "Stat_scr.dat";
inline constexpr const char* kSeriesScoresFileName = "Series_scr.dat";
inline constexpr int kHiScoreRows = 20;

// What a table row shows under its rank: the rank ("01" .. "20"), the player without trailing blanks,
// the score without leading zeros, the playing time as hours, minutes and seconds, the result, the
// date in the system's short format and the game number. An empty row (its score columns blank) shows its
// rank only among score, time and date. A score, time or date that cannot be read ends the reading there: the
// time shows as 0 seconds and the cells read before it stay.
struct THiScoreCells {
    std::string Rank;
    std::string Player;
    std::string Score;
    std::string Time;
    std::string Result;
    std::string Date;
    std::string Number;
};
THiScoreCells fnHiScoreCells(int rank, const std::string& row);

// The 20 keys of a table kept under a scoring type (two characters).
std::vector<std::string> fnHiScoreKeys(const std::string& scoringType);

// The 20 rows of a table in rank order, an empty text for a missing row. The statistics files are
// made sure of first. A game table (gameFile true) that has no section yet gets one of 20 empty rows
// appended while the statistics are enabled, so the table exists from the first look on; an existing
// table is never written, and the series file never. A file that cannot be opened raises
// TFileOpenError.
std::vector<std::string> fnLoadHiScores(bool gameFile, int gameId, const std::string& scoringType);
