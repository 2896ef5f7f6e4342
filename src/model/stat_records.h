#pragma once

// A player's record of a game in the statistics file "Stat.dat": one line per player in the section
// of the game ("[" + the id with four digits + "]"), the player's key, "=" and eight zero-filled
// numbers separated by one blank. The end of a game writes the records; the statistics dialogs read
// them.

#include <QFile>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr const char* kStatFileName = "Stat.dat";

// The eight numbers of a record, in file order.
enum TStatField : std::size_t {
    kStatWon,
    kStatLost,
    kStatLongestWon,
    kStatLongestLost,
    kStatCurrentWon,
    kStatCurrentLost,
    kStatTotalScore,
    kStatFurther,
    kStatFieldCount
};
using TStatRecord = std::array<std::int64_t, kStatFieldCount>;

// The record as read: its eight numbers and, for the player and game being played, the session
// counters (0 otherwise).
struct TGameStatRecord {
    TStatRecord Record {};
    std::int64_t SessionWon = 0;
    std::int64_t SessionLost = 0;
};

// A number written in full, without blanks or trailing text; false (and 0) otherwise.
bool fnReadWholeNumber(std::string_view text, std::int64_t& value);

// The data folder's "Stat.dat".
std::string fnStatFilePath();

// The numbers of a record text (leading blanks removed). Each field is read from its own columns: a
// field that is not a number, or that the text is too short for, is 0, and the fields after it are
// still read. A negative count of games reads as 0 (the scores may be negative).
TStatRecord fnParseStatRecord(std::string_view text);
// The record text: each number zero-filled to its width (6 six times, then 12 twice); a number too
// large (or too small) for its field is held at the field's largest (or smallest) number.
std::string fnFormatStatRecord(const TStatRecord& record);

// A player's key in a game's section: the name as written in file names, so that no name can begin a
// line that reads as a section header ("[0012]") or carry the "=" that ends a key. A name made only of
// the kept characters is its own key.
std::string fnStatRecordKey(std::string_view player);

// Reads a player's record of a game: zeros when the section or the key is missing. A record written
// under the name as it stood, before names were made safe, is still found, unless that name could
// pass for a section header. With a null handle the statistics files are made sure of first and
// "Stat.dat" is opened and closed here; an open handle of "Stat.dat" is read and left open (a caller
// reading many records keeps one). The session counters come from the settings store when the
// player (leading blanks removed) is the current player and the game the current game. A file that
// cannot be opened raises TFileOpenError.
TGameStatRecord fnReadGameStatRecord(QFile* handle, int gameId, const std::string& player);
