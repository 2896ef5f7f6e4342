#pragma once

#include "platform/string_list.h"

#include <cstdint>
#include <string>
#include <string_view>

// Small text and number routines on single-byte texts. Fixed-width records all over the program (the
// settings store, game numbers, card codes, pile lines, statistics lines, saved games) are built with
// them, so their edge behaviour (blank filling, cutting, the sign position, the overflow marker) is
// part of their contract. Positions are 1-based. None of them keeps state.

// The separators of the user's regional settings, read at the moment of the call. A separator that is
// not a single Latin-1 character falls back to "." and ":".
struct LocaleSeparators {
    char decimal = '.';
    char time = ':';
};
LocaleSeparators fnLocaleSeparators();

// Text routines.
std::string fnReplaceAt(std::string_view text, int position, int count, std::string_view value);
std::string fnReplaceAll(std::string_view text, std::string_view searched, std::string_view replacement);
std::string fnRightStr(std::string_view text, int n);
std::string fnRepeatChar(char c, int n);
std::string fnSpaces(int n);
std::string fnReplaceChar(std::string_view searched, std::string_view replacement, std::string_view text);
std::string fnPadRight(std::string_view text, int n);
std::string fnTrimLeft(std::string_view text);
std::string fnTrimRight(std::string_view text);
int fnIndexOfTrimmed(const StringList& list, std::string_view text);
void fnExtractSectionLines(StringList& target, const StringList& source, std::string_view header);
std::string fnGetQuotedField(std::string_view line, int n);
bool fnIsAllZeros(std::string_view text);
bool fnIsEmailPart(std::string_view text);
bool fnIsValidEmail(std::string_view text);

// Number routines.
std::string fnFormatFixed(int width, int decimals, long double value);
std::string fnZeroPad(std::int64_t value, int width);
std::string fnSecondsToTimeText(int seconds, int hourWidth);
float fnWinPercent(int won, int lost);
int fnIntPower(int base, int exponent);
int fnMaxInt(int a, int b);
