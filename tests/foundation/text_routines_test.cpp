/*
 * Pins down the text and number helpers with tables of inputs and exact results, including
 * overflow, empty text and positions out of range. Number and time formatting depends on the
 * process-wide default locale, so those tests hold a LocaleGuard, which sets a locale and restores
 * the earlier one at the end of its scope. The other tests need no setup and share no state.
 */
#include "foundation/text_routines.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <string>

namespace {

// Sets the default locale for the life of the guard, so no test depends on the machine's locale.
class LocaleGuard {
public:
    explicit LocaleGuard(const QLocale& locale)
        : mSaved(QLocale())
    {
        // mSaved is initialised before this runs, so it holds the earlier default.
        QLocale::setDefault(locale);
    }
    ~LocaleGuard() { QLocale::setDefault(mSaved); }
    // A copy would restore the saved locale once more, at the end of its own life.
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

private:
    QLocale mSaved;
};

} // namespace

TEST(TextRoutines, ZeroPadSignAndOverflow)
{
    const LocaleGuard guard(QLocale::c());
    struct Case {
        long long value;
        int width;
        const char* expected;
    };
    // The width counts the sign: -1 in width 4 gives -001, while -12 needs three places and
    // overflows width 2. An overflow fills the whole width with asterisks, and a width of zero or
    // less gives an empty text.
    const Case cases[] = {
        {7, 3, "007"},
        {0, 3, "000"},
        {5, 1, "5"},
        {10, 1, "*"},
        {1234, 3, "***"},
        {-1, 4, "-001"},
        {-5, 3, "-05"},
        {-5, 2, "-5"},
        {-12, 2, "**"},
        {-12, 3, "-12"},
        {99, 0, ""},
        {99, -2, ""},
        {1234567890123, 13, "1234567890123"},
        {1234567890123, 15, "001234567890123"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fnZeroPad(c.value, c.width), c.expected) << c.value << " width " << c.width;
    // The integer path must give exactly what the general fixed-width formatting gives.
    for (int width = 0; width <= 6; ++width)
        for (int value = -1200; value <= 1200; value += 7)
            ASSERT_EQ(fnZeroPad(value, width), fnFormatFixed(width, 0, value)) << value << " width " << width;
}

TEST(TextRoutines, FormatFixedUsesTheLocaleDecimalSeparator)
{
    {
        const LocaleGuard guard(QLocale::c());
        // The width of 6 includes the separator and any sign. 3.14 needs four places, so a width
        // of 3 overflows.
        EXPECT_EQ(fnFormatFixed(6, 2, 3.14159L), "003.14");
        EXPECT_EQ(fnFormatFixed(6, 1, -2.5L), "-002.5");
        EXPECT_EQ(fnFormatFixed(3, 2, 3.14159L), "***");
    }
    const LocaleGuard guard(QLocale(QLocale::German, QLocale::Germany));
    // Ends the test here if the locale data gives another separator, since the next comparison
    // depends on the comma.
    ASSERT_EQ(fnLocaleSeparators().decimal, ',');
    EXPECT_EQ(fnFormatFixed(6, 2, 3.14159L), "003,14");
    EXPECT_EQ(fnZeroPad(-1, 4), "-001");
}

TEST(TextRoutines, SecondsToTimeTextUsesTheReportedSeparator)
{
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Finnish, QLocale::Finland)}) {
        const LocaleGuard guard(locale);
        // Read while the guard is active, so the expected texts use the separator of the locale
        // under test.
        const std::string s(1, fnLocaleSeparators().time);
        // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The second argument is the width of
        // the hours alone.
        EXPECT_EQ(fnSecondsToTimeText(3725, 1), "1" + s + "02" + s + "05");
        EXPECT_EQ(fnSecondsToTimeText(0, 2), "00" + s + "00" + s + "00");
        // A one-character overflow marker does not meet the two-asterisk test.
        EXPECT_EQ(fnSecondsToTimeText(36000, 1), "*" + s + "00" + s + "00");
        // 100 hours do not fit two places, and the resulting two asterisks turn the whole text
        // into nines.
        EXPECT_EQ(fnSecondsToTimeText(360000, 2), "99" + s + "99" + s + "99");
    }
}

// The same call must answer differently once the default locale changes, so the separators cannot
// be kept from an earlier call.
TEST(TextRoutines, LocaleSeparatorsFollowTheDefaultLocale)
{
    {
        const LocaleGuard guard(QLocale::c());
        EXPECT_EQ(fnLocaleSeparators().decimal, '.');
        EXPECT_EQ(fnLocaleSeparators().time, ':');
    }
    const LocaleGuard guard(QLocale(QLocale::Finnish, QLocale::Finland));
    EXPECT_EQ(fnLocaleSeparators().decimal, ',');
    EXPECT_EQ(fnLocaleSeparators().time, '.');
}

TEST(TextRoutines, SplicingAndPadding)
{
    // Positions count from 1. A start beyond the end appends, and a count beyond the end stops at
    // the last character.
    EXPECT_EQ(fnReplaceAt("abcdef", 3, 2, "XYZ"), "abXYZef");
    EXPECT_EQ(fnReplaceAt("abcdef", 10, 2, "XY"), "abcdefXY");
    EXPECT_EQ(fnReplaceAt("abcdef", 1, 6, ""), "");
    EXPECT_EQ(fnReplaceAt("abcdef", 5, 10, "Z"), "abcdZ");

    EXPECT_EQ(fnPadRight("abc", 5), "abc  ");
    // Padding also cuts, so the result has exactly the requested width.
    EXPECT_EQ(fnPadRight("abcdef", 4), "abcd");
    EXPECT_EQ(fnPadRight("abc", 3), "abc");
    EXPECT_EQ(fnPadRight("", 0), "");

    EXPECT_EQ(fnRightStr("abc", 5), "abc");
    EXPECT_EQ(fnRightStr("abc", 2), "bc");
    EXPECT_EQ(fnRightStr("abc", 0), "");
    EXPECT_EQ(fnRightStr("abc", -1), "");

    EXPECT_EQ(fnRepeatChar('x', 3), "xxx");
    EXPECT_EQ(fnRepeatChar('x', -3), "");
    EXPECT_EQ(fnSpaces(2), "  ");
}

TEST(TextRoutines, TrimmingTouchesOnlyBlanks)
{
    EXPECT_EQ(fnTrimLeft("   "), "");
    EXPECT_EQ(fnTrimRight(" "), "");
    EXPECT_EQ(fnTrimRight(" a b  "), " a b");
    EXPECT_EQ(fnTrimLeft("  a b "), "a b ");
    EXPECT_EQ(fnTrimRight("a\t"), "a\t");
    EXPECT_EQ(fnTrimLeft("\ta"), "\ta");
}

TEST(TextRoutines, ReplaceAllAndReplaceChar)
{
    EXPECT_EQ(fnReplaceAll("a/b/c", "/", "_"), "a_b_c");
    EXPECT_EQ(fnReplaceAll("abc", "", "x"), "abc");
    // The search restarts from the beginning, so an occurrence made by a replacement is replaced too.
    EXPECT_EQ(fnReplaceAll("aabb", "ab", "a"), "aa");
    // A replacement that holds the searched text is applied once per occurrence and ends.
    EXPECT_EQ(fnReplaceAll("a-a", "a", "aa"), "aa-aa");

    // The text comes last here, unlike in fnReplaceAll. The two-character search text "an" matches
    // nothing, even though banana contains it.
    EXPECT_EQ(fnReplaceChar("a", "xy", "banana"), "bxynxynxy");
    EXPECT_EQ(fnReplaceChar("a", "", "banana"), "bnn");
    EXPECT_EQ(fnReplaceChar("an", "x", "banana"), "banana");
}

TEST(TextRoutines, IndexOfTrimmedIsCaseSensitive)
{
    // Trailing blanks are ignored both in the list entry and in the searched text. The index
    // counts from 0, and -1 means not found.
    const StringList list({"Spider", "Klondike   ", "FreeCell"});
    EXPECT_EQ(fnIndexOfTrimmed(list, "Klondike"), 1);
    EXPECT_EQ(fnIndexOfTrimmed(list, "Klondike "), 1);
    EXPECT_EQ(fnIndexOfTrimmed(list, "klondike"), -1);
    EXPECT_EQ(fnIndexOfTrimmed(StringList(), "x"), -1);
}

TEST(TextRoutines, ExtractSectionLines)
{
    const StringList source({"[Sect1]", "a", "", "b", "[Sect2]", "c", "[Sect1]x", "d", "[Sect3]"});
    // The old line shows that the target is emptied first, not appended to.
    StringList target({"old"});
    fnExtractSectionLines(target, source, "[Sect1]");
    // Both sections whose header line begins with the header contribute, in source order.
    EXPECT_EQ(target.lines(), (std::vector<std::string> {"a", "", "b", "d"}));
    fnExtractSectionLines(target, source, "[Sect3]");
    EXPECT_TRUE(target.empty());
    fnExtractSectionLines(target, source, "[Other]");
    EXPECT_TRUE(target.empty());
}

TEST(TextRoutines, QuotedFields)
{
    struct Case {
        const char* line;
        int n;
        const char* expected;
    };
    // Fields count from 1, and a number out of range gives an empty text. The outer characters are
    // dropped without a check that they are quotes, which is how plain becomes lai.
    const Case cases[] = {
        {R"("ab","cd")", 1, "ab"},
        {R"("ab","cd")", 2, "cd"},
        {R"("x","y","z")", 3, "z"},
        {R"("x","y","z")", 4, ""},
        {R"("x","y","z")", 0, ""},
        {R"("x","y","z")", -1, ""},
        {R"("","y")", 1, ""},
        {R"("","y")", 2, "y"},
        {"plain", 1, "lai"},
        {"\"", 1, ""},
        {"", 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fnGetQuotedField(c.line, c.n), c.expected) << c.line << " field " << c.n;
}

TEST(TextRoutines, CharacterClassTests)
{
    // An empty text passes both tests, so a caller that needs content must check for it
    // separately.
    EXPECT_TRUE(fnIsAllZeros(""));
    EXPECT_TRUE(fnIsAllZeros("000"));
    EXPECT_FALSE(fnIsAllZeros("010"));
    EXPECT_TRUE(fnIsEmailPart(""));
    EXPECT_TRUE(fnIsEmailPart("a-Z.0_9"));
    EXPECT_FALSE(fnIsEmailPart("a b"));
    EXPECT_FALSE(fnIsEmailPart("a@b"));
}

TEST(TextRoutines, EmailSyntax)
{
    struct Case {
        const char* text;
        bool valid;
    };
    // ab.de passes with two letters after its dot, while abc.d has the same length and fails
    // because one letter is too few.
    const Case cases[] = {
        {"john.doe-1_x@mail.example.com", true},
        {"a@ab.de", true},
        {"@ab.de", true}, // an empty local part passes
        {"a@b.c", false}, // domain of three characters
        {"a@abc.d", false}, // one-letter top-level part
        {"a@.abc.de", false},
        {"a@abc.de.", false},
        {"a@abcde", false}, // no dot in the domain
        {"a b@abc.de", false},
        {"a@abc.de ", false},
        {"a@b@abc.de", false},
        {"a..b@abc.de", false},
        {"abc.de", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fnIsValidEmail(c.text), c.valid) << c.text;
}

TEST(TextRoutines, NumberHelpers)
{
    // The arguments are wins and losses: 2 and 1 give 2/3, rounded to 66.7. Without games the
    // result is 0, with no division by zero.
    EXPECT_EQ(fnWinPercent(0, 0), 0.0f);
    EXPECT_EQ(fnWinPercent(1, 0), 100.0f);
    EXPECT_FLOAT_EQ(fnWinPercent(2, 1), 66.7f);
    EXPECT_FLOAT_EQ(fnWinPercent(1, 2), 33.3f);
    EXPECT_FLOAT_EQ(fnWinPercent(1, 7), 12.5f);
    EXPECT_EQ(fnWinPercent(0, 5), 0.0f);

    EXPECT_EQ(fnIntPower(2, 0), 1);
    // A negative exponent gives 1 as exponent 0 does, not a fraction.
    EXPECT_EQ(fnIntPower(2, -3), 1);
    EXPECT_EQ(fnIntPower(2, 24), 16777216);
    EXPECT_EQ(fnIntPower(10, 3), 1000);
    EXPECT_EQ(fnIntPower(-2, 3), -8);
    EXPECT_EQ(fnIntPower(2, 32), 0); // wraps as 32-bit arithmetic
    // Written as a difference because 2147483648 does not fit an int, so the lowest value has no
    // plain int literal.
    EXPECT_EQ(fnIntPower(2, 31), -2147483647 - 1);
    EXPECT_EQ(fnIntPower(3, 21), 1870418611); // 3^21 = 10460353203 wrapped to 32 bits
    EXPECT_EQ(fnIntPower(1, 2147483647), 1);

    EXPECT_EQ(fnMaxInt(3, 5), 5);
    EXPECT_EQ(fnMaxInt(5, 3), 5);
    EXPECT_EQ(fnMaxInt(-1, -1), -1);
}
