/*
 * Tests settings kept as fixed-width text in blocks of 250 characters, addressed by a 1-based
 * position that runs on across the blocks. Values are trimmed, cut to the field and filled with
 * blanks. The blocks are global state, so the fixture resets them before and after each test.
 * Several tests look at the raw blocks, to catch writes that reading the field back would not
 * show.
 */
#include "foundation/settings_store.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>

namespace {

class SettingsStore : public ::testing::Test {
protected:
    void SetUp() override { fnResetSettings(); }
    void TearDown() override { fnResetSettings(); }
};

// The 0-based block and offset of a 1-based logical position of the map.
struct RawPlace {
    std::size_t block;
    std::size_t offset;
};

// Position 252 gives block 1, offset 1, and 750 gives block 2, offset 249. Positions 250 and 500
// name no character: 250 - 250 - 1 is -1, which the cast turns into a huge offset.
RawPlace rawPlace(int position)
{
    const int block = position < 250 ? 0 : position < 500 ? 1 : 2;
    return {static_cast<std::size_t>(block), static_cast<std::size_t>(position - 250 * block - 1)};
}

std::string blockText(std::size_t block)
{
    return std::string(gSettings.Blocks[block].begin(), gSettings.Blocks[block].end());
}

} // namespace

TEST_F(SettingsStore, ResetLeavesOnlyTheFileName)
{
    EXPECT_EQ(fnGetSetting(1, 20), "Cnfg.dat");
    for (const auto& entry : kSettingFieldMap) {
        if (entry.field.position != TSettingsStore::SettingsFileName.position) {
            EXPECT_EQ(fnGetSetting(entry.field), "") << entry.name;
        }
    }
    EXPECT_EQ(blockText(1), std::string(250, ' '));
    EXPECT_EQ(blockText(2), std::string(250, ' '));
    fnKeepSettings();
    EXPECT_EQ(fnGetSetting(TSettingsStore::SettingsFileName), "Cnfg.dat");
}

TEST_F(SettingsStore, MapFieldsLieInsideTheirBlocksWithoutOverlap)
{
    std::set<std::pair<std::size_t, std::size_t>> used;
    for (const auto& entry : kSettingFieldMap) {
        const RawPlace place = rawPlace(entry.field.position);
        ASSERT_GT(entry.field.length, 0) << entry.name;
        // This refuses 250 and 500. Their wrapped offset plus a length of 4 would come to 3 and
        // pass the next check.
        ASSERT_GE(entry.field.position - 250 * static_cast<int>(place.block), 1) << entry.name;
        ASSERT_LE(place.offset + static_cast<std::size_t>(entry.field.length), 250u) << entry.name;
        // Each character may be claimed once; insert reports false for a place that another field
        // already holds.
        for (int i = 0; i < entry.field.length; ++i)
            EXPECT_TRUE(used.insert({place.block, place.offset + static_cast<std::size_t>(i)}).second)
                << entry.name << " overlaps another field";
    }
    // Adding or removing a field means changing this count as well.
    EXPECT_EQ(std::size(kSettingFieldMap), 61u);
}

TEST_F(SettingsStore, EveryFieldReadsBackAndLeavesItsNeighbours)
{
    // Fill every field first, so a write that spills over would damage a neighbour's value.
    int n = 0;
    for (const auto& entry : kSettingFieldMap)
        fnSetSetting(entry.field,
            std::string(static_cast<std::size_t>(entry.field.length), static_cast<char>('a' + n++ % 26)));

    for (const auto& entry : kSettingFieldMap) {
        const auto before = gSettings.Blocks;
        // The closing Z shows that the last character of the field is stored. Neither 7 nor Z
        // occurs in the lower-case filling, so a spill cannot go unnoticed.
        const std::string value = std::string(static_cast<std::size_t>(entry.field.length - 1), '7') + "Z";
        fnSetSetting(entry.field, value);
        EXPECT_EQ(fnGetSetting(entry.field), value) << entry.name;

        const RawPlace place = rawPlace(entry.field.position);
        for (std::size_t b = 0; b < before.size(); ++b) {
            for (std::size_t i = 0; i < 250; ++i) {
                const bool inside = b == place.block && i >= place.offset
                    && i < place.offset + static_cast<std::size_t>(entry.field.length);
                if (!inside) {
                    ASSERT_EQ(gSettings.Blocks[b][i], before[b][i])
                        << entry.name << " changed block " << b + 1 << " offset " << i + 1;
                }
            }
        }
    }
}

TEST_F(SettingsStore, ValuesAreTrimmedCutAndFilled)
{
    fnSetSetting(TSettingsStore::GameName, "   Klondike");
    EXPECT_EQ(fnGetSetting(TSettingsStore::GameName), "Klondike");

    // The blanks must go before the cut: cutting to 50 first would leave only 48 of the x
    // characters.
    const std::string longName = "  " + std::string(50, 'x') + "0123456789";
    fnSetSetting(TSettingsStore::GameName, longName);
    EXPECT_EQ(fnGetSetting(TSettingsStore::GameName), std::string(50, 'x'));
    EXPECT_EQ(fnGetSetting(TSettingsStore::AutomaticFaceUp), ""); // the next field stays blank

    fnSetSetting(TSettingsStore::PlayerName, "Ann  Lee  ");
    EXPECT_EQ(fnGetSetting(TSettingsStore::PlayerName), "Ann  Lee");

    fnSetSetting(TSettingsStore::GameNumber, "1234567890123");
    EXPECT_EQ(fnGetSetting(TSettingsStore::GameNumber), "1234567890123");
    // The 13 digits are followed by two blanks, which fill the field to its width of 15.
    EXPECT_EQ(blockText(0).substr(152, 15), "1234567890123  ");

    // An empty value has to blank the whole field, or digits of the old number would remain.
    fnSetSetting(TSettingsStore::GameNumber, "");
    EXPECT_EQ(fnGetSetting(TSettingsStore::GameNumber), "");
}

TEST_F(SettingsStore, SecondBlockIsSeparate)
{
    const std::string block1 = blockText(0);
    fnSetSetting(252, 1, "Y");
    EXPECT_EQ(blockText(1)[1], 'Y');
    EXPECT_EQ(blockText(0), block1);
    EXPECT_EQ(fnGetSetting(TSettingsStore::SoundsRedealWithoutAnimation), "Y");
}

TEST_F(SettingsStore, AddressesOutsideTheBlocksAreIgnored)
{
    const auto before = gSettings.Blocks;
    // Besides places past the end and below 1, the list holds 250 and 500, which address nothing
    // between the blocks.
    for (const int position : {1000, 1500, 0, -3, 250, 500})
        fnSetSetting(position, 4, "XXXX");
    EXPECT_EQ(gSettings.Blocks, before);

    std::string result = "unchanged";
    // Outside the blocks this form leaves the result untouched, while the form that returns a
    // string gives an empty one.
    fnGetSetting(1000, 4, result);
    EXPECT_EQ(result, "unchanged");
    fnGetSetting(250, 4, result);
    EXPECT_EQ(result, "unchanged");
    EXPECT_EQ(fnGetSetting(1000, 4), "");
}

TEST_F(SettingsStore, FieldCrossingTheBlockEndIsCutThere)
{
    // Position 248 is offset 247, so three of the five characters fit and the rest must not run on
    // into the next block.
    fnSetSetting(248, 5, "ABCDE");
    EXPECT_EQ(blockText(0).substr(247), "ABC");
    EXPECT_EQ(blockText(1), std::string(250, ' '));
    EXPECT_EQ(fnGetSetting(248, 5), "ABC");
    // Block 3 is shorter than its address range; its far end addresses nothing.
    fnSetSetting(800, 3, "abc");
    EXPECT_EQ(blockText(2), std::string(250, ' '));
    fnSetSetting(999, 1, "q");
    EXPECT_EQ(fnGetSetting(999, 1), "");
    // The last position that names a character: 750 - 500 - 1 = 249.
    fnSetSetting(750, 1, "q");
    EXPECT_EQ(blockText(2)[249], 'q');
}

TEST_F(SettingsStore, SessionCountersReadZero)
{
    // After this the counters hold four zeros, not the blanks of a plain reset.
    fnResetSessionCounters();
    EXPECT_EQ(fnGetSetting(TSettingsStore::SessionWon), "0000");
    EXPECT_EQ(fnGetSetting(TSettingsStore::SessionLost), "0000");
}
