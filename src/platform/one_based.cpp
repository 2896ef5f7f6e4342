/*
 * Translates 1-based positions to C++ indexes and back, checking the range before the text is
 * read.
 */
#include "platform/one_based.h"

#include <cstddef>

std::string Copy(std::string_view text, int pos, int count)
{
    if (pos < 1)
        pos = 1;
    const auto start = static_cast<std::size_t>(pos) - 1;
    if (count <= 0 || start >= text.size())
        return {};
    // substr cuts the count at the end of the text: Copy("abcd", 3, 10) starts at index 2 and
    // gives "cd".
    return std::string(text.substr(start, static_cast<std::size_t>(count)));
}

int Pos(std::string_view needle, std::string_view text)
{
    return PosFrom(needle, text, 1);
}

int PosFrom(std::string_view needle, std::string_view text, int from)
{
    if (from < 1)
        from = 1;
    const auto start = static_cast<std::size_t>(from) - 1;
    if (needle.empty() || start >= text.size())
        return 0;
    const auto found = text.find(needle, start);
    // A match at index 0 is reported as 1, which leaves 0 free to mean no match.
    return found == std::string_view::npos ? 0 : static_cast<int>(found) + 1;
}

char CharAt(std::string_view text, int pos)
{
    if (pos < 1 || static_cast<std::size_t>(pos) > text.size())
        return '\0';
    return text[static_cast<std::size_t>(pos) - 1];
}
