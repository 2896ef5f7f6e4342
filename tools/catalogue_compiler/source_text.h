#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Small text helpers of the catalogue compiler. Authors write the sources in UTF-8; the program's files
// are single-byte Latin-1, so every source line is converted on reading and every text that reaches a
// file must be one a Latin-1 line can hold.

// The Latin-1 form of a UTF-8 line, or nothing when the line is not valid UTF-8 or holds a character
// beyond U+00FF. A byte-order mark at the start of the line is dropped.
std::optional<std::string> fnUtf8ToLatin1(std::string_view utf8);

// The UTF-8 form of a Latin-1 text (for messages on the terminal).
std::string fnLatin1ToUtf8(std::string_view latin1);

// True when every byte is a readable Latin-1 character (32..126 or 160..255). Only such texts go into
// the scrambled files: the program's scramblers keep them free of line breaks and section openers.
bool fnIsReadableLatin1(std::string_view text);

// The text without leading and trailing blanks and tabs.
std::string fnTrimBlanks(std::string_view text);

// The text with the letters of Latin-1 in lower case, for comparisons that ignore case.
std::string fnFoldCase(std::string_view text);

// The parts of `text` between the separator, each trimmed.
std::vector<std::string> fnSplitTrimmed(std::string_view text, char separator);

// The value of a decimal integer written with an optional sign and digits only, or nothing. Values
// beyond the 64-bit range give nothing as well.
std::optional<long long> fnParseInteger(std::string_view text);
