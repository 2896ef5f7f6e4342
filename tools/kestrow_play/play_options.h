#pragma once

#include <string>
#include <vector>

// The command line of kestrow-play:
//   kestrow-play [--dir PROGRAM_FOLDER | --source GAMES_FILE] (--game ID | --name NAME) [--number N]
//   [--order | --snapshot | --list | --play [--autoplay]]
// The game is needed except with --list, which lists the catalogue's games (a game given with it is
// still checked). Without --order, --snapshot or --list the table of the deal is printed.

enum class TPlayOutput { Table, Order, Snapshot, List, Play };

struct TPlayOptions {
    // Empty: the folder of the executable.
    std::string ProgramFolder;
    // A catalogue source file whose games are dealt instead of the program's catalogue; empty: none.
    std::string SourceFile;
    bool HasGameId = false;
    int GameId = -1;
    bool HasGameName = false;
    // As given on the command line (the local encoding).
    std::string GameName;
    std::string Number = "1234567890123";
    TPlayOutput Output = TPlayOutput::Table;
    bool Help = false;
    // --play: automatic play after each move (off, so that a recorded line replays exactly).
    bool Autoplay = false;
};

// With --play the moves are read from standard input, one per line (see engine/play_moves.h), and each
// is answered "ok" or "refused"; then the table, "score: N", "moves: N" and "won: yes" or "won: no".
// --autoplay needs --play.

// Reads the arguments that follow the program name. False with `error` naming the fault for an unknown
// option, a missing or malformed value, an option given twice, two outputs, both --game and --name, both
// --dir and --source, or no game where one is needed. --help (or -h) sets Help and ends the reading.
bool fnParsePlayOptions(const std::vector<std::string>& arguments, TPlayOptions& options, std::string& error);

// The usage text, ended by a line break.
std::string fnPlayUsage();
