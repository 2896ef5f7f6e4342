#pragma once

#include <string>
#include <string_view>

// The program's texts count their characters from 1, as its file formats and fixed-width records do.
// These helpers are the one place where such a position meets a C++ index, so no caller has to write
// `pos - 1` itself. Every helper is bounds-safe: a position or count outside the text is clamped, never
// undefined behaviour.

// The count meaning "up to the end of the text".
inline constexpr int kToEnd = 0x7fffffff;

// Returns up to `count` characters of `text` starting at the 1-based position `pos`.
// A position below 1 is treated as 1 (the count is not shortened); a position past the end, or a count
// of 0 or less, gives the empty text; a count reaching beyond the end is cut at the end.
std::string Copy(std::string_view text, int pos, int count = kToEnd);

// Returns the 1-based position of the first occurrence of `needle` in `text`, or 0 when there is none.
// An empty needle is never found.
int Pos(std::string_view needle, std::string_view text);

// As Pos, but the search starts at the 1-based position `from` (below 1 is treated as 1).
int PosFrom(std::string_view needle, std::string_view text, int from);

// Returns the character at the 1-based position `pos`, or '\0' when the position lies outside the text.
char CharAt(std::string_view text, int pos);
