/*
 * Tests substring, search and character access that count from 1, where a position outside the
 * text is clamped, finds nothing or reads as NUL.
 */
#include "platform/one_based.h"

#include <gtest/gtest.h>

#include <string>

struct CopyCase {
    const char* text;
    int pos;
    int count;
    const char* expected;
};

TEST(OneBased, CopyClampsPositionAndCount)
{
    const CopyCase cases[] = {
        {"abcdef", 1, 3, "abc"},
        {"abcdef", 3, 2, "cd"},
        {"abcdef", 5, 10, "ef"}, // cut at the end
        {"abcdef", 6, 1, "f"},
        {"abcdef", 7, 1, ""}, // past the end
        {"abcdef", 0, 2, "ab"}, // below 1 is 1, count kept
        {"abcdef", -5, 3, "abc"},
        {"abcdef", 2, 0, ""},
        {"abcdef", 2, -1, ""},
        {"", 1, 1, ""},
        {"abcdef", 4, kToEnd, "def"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Copy(c.text, c.pos, c.count), c.expected) << c.text << " " << c.pos << " " << c.count;
    // Left out, the count means everything up to the end, as kToEnd does.
    EXPECT_EQ(Copy("abcdef", 3), "cdef");
}

TEST(OneBased, PosFindsOneBasedOrZero)
{
    EXPECT_EQ(Pos("c", "abcabc"), 3);
    EXPECT_EQ(Pos("abc", "abcabc"), 1);
    EXPECT_EQ(Pos("x", "abcabc"), 0);
    // An empty search text counts as not found, unlike std::string::find, which would report a
    // match at the start.
    EXPECT_EQ(Pos("", "abc"), 0);
    EXPECT_EQ(Pos("abcd", "abc"), 0);
    EXPECT_EQ(PosFrom("c", "abcabc", 4), 6);
    // A start below 1 searches from the first character and finds the c at 3; a start of 4 skips
    // that one and finds 6.
    EXPECT_EQ(PosFrom("c", "abcabc", 0), 3);
    EXPECT_EQ(PosFrom("c", "abcabc", 7), 0);
    EXPECT_EQ(PosFrom("c", "abcabc", 1000), 0);
}

TEST(OneBased, CharAtOutsideReadsNul)
{
    EXPECT_EQ(CharAt("abc", 1), 'a');
    EXPECT_EQ(CharAt("abc", 3), 'c');
    EXPECT_EQ(CharAt("abc", 0), '\0');
    EXPECT_EQ(CharAt("abc", 4), '\0');
    EXPECT_EQ(CharAt("", 1), '\0');
}
