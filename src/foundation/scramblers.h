#pragma once

#include <string>
#include <string_view>

// The program's own reversible character scramblers for its installation data (the game catalogue, the
// pile-hint and preview files) and for the stamp of the game saved at exit, and two digit encoders of
// the progression file. Every routine works byte by byte on single-byte text and returns a text of the
// same length as its input (an empty input gives an empty result).
//
// The scramblers keep casual readers and editors out of the data; they are obfuscation, not security.
// Their constants and keys are fixed forever: the data files are written with exactly these values.
//
// For every line of readable Latin-1 text (bytes 32..126 and 160..255) the keyless scrambler and the
// keyed scramblers with the two data-file keys never produce CR, LF or NUL, so a scrambled line stays
// one line; and the keyless scrambler never produces "[", so a scrambled catalogue line is never taken
// for a section header. (The pile-hint and preview files have no sections.)

// The keys of the keyed scramblers. Each byte of the rules-data and preview keys lies in 110..126
// ("n".."~"): adding such a byte to a readable byte never gives CR, LF or NUL, and never gives "[" for
// printable ASCII. The stamp key is made of digits because the stamp's plain text is digits only, and
// digit plus digit gives a plain lower-case letter (or "`"), which the settings-style file that holds
// the stamp keeps as it is.
inline constexpr std::string_view kRulesDataKey = "vrxnzptqyowusrz"; // 15 characters, pile hints
inline constexpr std::string_view kPreviewKey = "ysqwnrtzvo"; // 10 characters, chooser previews
inline constexpr std::string_view kStampKey = "73918"; // 5 digits, stamp of the saved game

// The keyless scrambler: it moves every byte by half of the byte range (bytes at or above the threshold
// down by the offset, the others up), except that "[" and the escape byte exchange their partners so
// that no readable byte becomes "[". Each byte has exactly one partner, so the scrambler undoes itself:
// applying it twice gives back any text.
inline constexpr int kScrambleShiftThreshold = 128;
inline constexpr int kScrambleShiftOffset = 128;
std::string fnScrambleShift(std::string_view text);

// Character i of the result is (text byte i + key byte k) mod 256, the key used cyclically from its
// first byte at every call. An empty key leaves the text unchanged.
std::string fnAddKeyScramble(std::string_view text, std::string_view key);

// The same with subtraction, (text byte i - key byte k) mod 256: it undoes fnAddKeyScramble with the
// same key, and the other way round.
std::string fnSubtractKeyScramble(std::string_view text, std::string_view key);

// Packs four digits "NNMM" into two characters: the character with code NN + 33, then MM + 33. The empty
// text gives the empty text; any other text gives two characters, a pair that does not read as a decimal
// number (too short, or not digits) counting as 0, so damaged input never stops a caller.
std::string fnEncodeDigitPairs(std::string_view digits);

// As fnEncodeDigitPairs, with MM + 100 as the second character when `flag` is true and MM + 50 when it
// is false.
std::string fnEncodeDigitPairsOffset(bool flag, std::string_view digits);
