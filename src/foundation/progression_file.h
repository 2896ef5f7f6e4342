#pragma once

// The per-player progression file "Stat_prg_" + player + ".dat" of the data folder: one 4-byte
// record per finished game of that player, in the order of the game log, with no separators and no
// line ends. Bytes 1 and 2 are the game id's two digit pairs + 33, byte 3 the two-digit year of
// the game's date + 33, byte 4 its month + 100 for a won game or + 50 for a lost one. The
// progression charts read it; it is rebuilt from the game log "stat_log.dat" whenever it is missing.

#include <string>
#include <string_view>

// The player's name made fit for a file name: letters, digits, blank, "-" and "_" are kept, any
// other byte is written as "%" and two upper-case hexadecimal digits. So a name can never leave the
// data folder or name another file, two different names never give the same text, and a name made
// only of kept characters comes back unchanged.
std::string fnFileSafePlayerName(std::string_view player);

// "Stat_prg_" + the file-safe player name + ".dat"; an empty player means the current player
// (`TSettingsStore.PlayerName`).
std::string fnProgressFileName(std::string_view player);

// The 4-byte record of one line of the game log, or the empty text when the line is not a game of
// `player` or its game id or date are not digits (a damaged line adds nothing).
std::string fnProgressRecordOfLogLine(std::string_view logLine, std::string_view player);

// Rewrites the current player's progression file from "stat_log.dat", one record per log line of
// that player, in log order. Does nothing when there is no log. Shows the hourglass while it works;
// a file that cannot be read or written is reported with a message and the old file is kept.
void fnRebuildProgressFile();
