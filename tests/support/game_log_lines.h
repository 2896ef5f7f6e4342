#pragma once

// Lines of the game log "stat_log.dat" for fixtures, in its fixed columns: date yyyymmdd, start time,
// playing time in seconds, game id, game name, player, result, score, game number, moves.

#include <cstdio>
#include <string>

struct TLogLineFields {
    std::string Date = "20240315";
    std::string Start = "14:05";
    int Seconds = 125;
    int GameId = 0;
    std::string Game = "Klondike";
    std::string Player = "Ann";
    bool Won = true;
    int Score = 52;
    std::string Number = "0000000001234";
    int Moves = 87;
};

inline std::string fnGameLogLine(const TLogLineFields& f)
{
    char line[200];
    std::snprintf(line, sizeof line,
        "%-8.8s %-5.5s    %06d %04d %-50.50s %-30.30s %-4.4s    %6d%15s       %06d", f.Date.c_str(),
        f.Start.c_str(), f.Seconds, f.GameId, f.Game.c_str(), f.Player.c_str(), f.Won ? "Won " : "Lost",
        f.Score, f.Number.c_str(), f.Moves);
    return line;
}
