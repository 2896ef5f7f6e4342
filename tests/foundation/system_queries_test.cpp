/*
 * Checks answers about the system: Windows version tests, DirectX version texts, colour counts and
 * installed fonts. The version tests take a TWindowsVersion, so a table can run them for systems
 * other than the present one; called without an argument they answer for a fixed profile. The font
 * test depends on the machine and skips itself where there are no fonts.
 */
#include "foundation/files.h"

#include <QFontDatabase>
#include <QImage>
#include <gtest/gtest.h>

namespace {

TEST(SystemQueries, VersionTestsByVersion)
{
    struct Case {
        TWindowsVersion version;
        // The rows below fill these members by position, so a swapped pair of flags would still
        // compile.
        bool is95, is98, isMe, is2000Plus, isXpPlus, isVista, isVistaPlus, is7Plus;
        int family;
    };
    // Family 1 covers the rows outside the NT platform, 0 is NT 5.0 and 2 starts at 5.1. isVista
    // holds for 6.0 exactly, unlike the OrLater tests.
    const Case cases[] = {
        {{false, 4, 0}, true, false, false, false, false, false, false, false, 1},
        {{false, 4, 10}, false, true, false, false, false, false, false, false, 1},
        {{false, 4, 90}, false, false, true, false, false, false, false, false, 1},
        {{true, 5, 0}, false, false, false, true, false, false, false, false, 0},
        {{true, 5, 1}, false, false, false, true, true, false, false, false, 2},
        {{true, 6, 0}, false, false, false, true, true, true, true, false, 2},
        {{true, 6, 1}, false, false, false, true, true, false, true, true, 2},
        {{true, 6, 3}, false, false, false, true, true, false, true, true, 2},
        // A later major version with minor version 0 is later than 6.1 too.
        {{true, 10, 0}, false, false, false, true, true, false, true, true, 2},
    };
    for (const Case& c : cases) {
        const TWindowsVersion& v = c.version;
        SCOPED_TRACE(
            std::to_string(v.NtPlatform) + " " + std::to_string(v.Major) + "." + std::to_string(v.Minor));
        EXPECT_EQ(fnIsWindows95(v), c.is95);
        EXPECT_EQ(fnIsWindows98(v), c.is98);
        EXPECT_EQ(fnIsWindowsME(v), c.isMe);
        EXPECT_EQ(fnIsWindows2000OrLater(v), c.is2000Plus);
        EXPECT_EQ(fnIsWindowsXPOrLater(v), c.isXpPlus);
        EXPECT_EQ(fnIsWindowsVista(v), c.isVista);
        EXPECT_EQ(fnIsWindowsVistaOrLater(v), c.isVistaPlus);
        EXPECT_EQ(fnIsWindows7OrLater(v), c.is7Plus);
        EXPECT_EQ(fnWindowsFamily(v), c.family);
    }
}

TEST(SystemQueries, TheFixedProfileAnswersAsAModernSystem)
{
    EXPECT_TRUE(fnIsWindows7OrLater());
    EXPECT_TRUE(fnIsWindowsXPOrLater());
    EXPECT_EQ(fnWindowsFamily(), 2);
    EXPECT_FALSE(fnIsWindowsVista());
    EXPECT_FALSE(fnIsWindows98());
    EXPECT_EQ(fnIconSetSuffix(), "xp");
    std::string version;
    EXPECT_TRUE(fnIsDirectX81Installed(version));
    EXPECT_FALSE(version.empty());
}

TEST(SystemQueries, DirectXVersionTextsCompareAsText)
{
    // The fixed digit counts let text order stand in for version order: 4.08.00.0400 falls below
    // 4.08.01 at the last digit of the third part. A longer text sorts after its own beginning,
    // and an empty one sorts first.
    const std::pair<std::string, bool> cases[] = {
        {"4.09.00.0904", true},
        {"4.08.00.0400", false},
        {"4.08.01", true},
        {"4.08.01.0810", true},
        {"4.07.00.0700", false},
        {"", false},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(fnIsDirectXVersion81OrLater(text), expected) << text;
    }
}

TEST(SystemQueries, ColourCountsFollowTheDeviceDepthWithTrueColourAtLeast)
{
    const QImage deep(4, 4, QImage::Format_RGB32);
    const QImage trueColour(4, 4, QImage::Format_RGB888);
    const QImage mono(4, 4, QImage::Format_Mono);
    // The 24-bit image gives 2^24 = 16777216. One bit per pixel would give 2, but the result is
    // raised to that same minimum.
    EXPECT_EQ(fnDeviceColorCount(&deep), 999999999);
    EXPECT_EQ(fnDeviceColorCount(&trueColour), 16777216);
    EXPECT_EQ(fnDeviceColorCount(&mono), 16777216);
    EXPECT_GT(fnDeviceColorCount(nullptr), 65900);
}

TEST(SystemQueries, FontsAreFoundWithoutRegardToCase)
{
    const QStringList families = QFontDatabase::families();
    // The skip leaves the test, so first() below is not called on an empty list.
    if (families.isEmpty()) {
        GTEST_SKIP() << "no fonts on this system";
    }
    const QByteArray upper = families.first().toUpper().toLatin1();
    EXPECT_TRUE(fnIsFontInstalled(upper.toStdString()));
    EXPECT_FALSE(fnIsFontInstalled("No Such Font Family 4711"));
}

} // namespace
