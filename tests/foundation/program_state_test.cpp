/*
 * Checks the program-wide flags, times, numbers, card offsets, random generator and texts through
 * their access functions, and in places the global arrays beneath them. This state outlives a
 * single test, so tests that set single values put them back. Filling the offsets draws from the
 * random generator, which is why those tests seed it first.
 */
#include "foundation/history_log.h"
#include "foundation/program_state.h"
#include "foundation/random.h"
#include "foundation/settings_store.h"

#include <gtest/gtest.h>

#include <set>

TEST(ProgramState, AccessorsGuardTheirIndexes)
{
    fnSetFlag(kFlagGameWon, true);
    EXPECT_TRUE(fnGetFlag(kFlagGameWon));
    EXPECT_TRUE(gFlags[8]);
    fnSetFlag(kFlagGameWon, false);
    fnSetFlag(12, true);
    fnSetFlag(-1, true);
    EXPECT_FALSE(fnGetFlag(12));
    EXPECT_FALSE(fnGetFlag(-1));
    EXPECT_FALSE(fnGetFlag(kFlagNeverSet));

    fnSetTime(kTimeClockStart, 45000.5);
    EXPECT_EQ(fnGetTime(kTimeClockStart), 45000.5);
    // Index 3 is not accepted: the write is dropped and the read gives 0, not the 1.0 just passed.
    fnSetTime(3, 1.0);
    EXPECT_EQ(fnGetTime(3), 0.0);
    fnSetTime(kTimeClockStart, 0.0);

    fnSetIntValue(kIntMoves, 42);
    EXPECT_EQ(fnGetIntValue(kIntMoves), 42);
    fnSetIntValue(7, 9);
    EXPECT_EQ(fnGetIntValue(7), 0);
    fnSetIntValue(kIntMoves, 0);

    fnSetSoundModule(11);
    fnSetIconModule(12);
    EXPECT_EQ(fnGetSoundModule(), 11);
    EXPECT_EQ(fnGetIconModule(), 12);
    EXPECT_EQ(gIntValues[kIntSoundModule], 11);
    EXPECT_EQ(gIntValues[kIntIconModule], 12);
    fnSetSoundModule(0);
    fnSetIconModule(0);
}

TEST(ProgramState, CardOffsetTablesCountFromOne)
{
    const auto before = gCardOffsets;
    // Tables run from 1 to 7 and entries from 0 to 13, so each of these writes lies one step
    // outside and must change nothing. Reads outside return the fallback given as the last
    // argument.
    fnSetCardOffset(0, 1, 5);
    fnSetCardOffset(8, 1, 5);
    fnSetCardOffset(1, 14, 5);
    fnSetCardOffset(1, -1, 5);
    EXPECT_EQ(gCardOffsets, before);
    EXPECT_EQ(fnGetCardOffset(8, 3, -7), -7);
    EXPECT_EQ(fnGetCardOffset(0, 3, -7), -7);
    EXPECT_EQ(fnGetCardOffset(1, 14, -7), -7);

    fnSetCardOffset(7, 13, 4);
    EXPECT_EQ(fnGetCardOffset(7, 13, 0), 4);
    // Only the table number is shifted: table 7 is row 6, while entry 13 stays 13.
    EXPECT_EQ(gCardOffsets[6][13], 4);
    fnSetCardOffset(7, 13, 0);
}

TEST(ProgramState, FilledOffsetsKeepTheirPartialSumsSmall)
{
    std::set<int> seen;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        fnRandomize(seed);
        // A leftover 9 in entry 0 shows whether filling resets the ends to 0. The fallback 99
        // would fail every check below if an index were refused.
        fnSetCardOffset(3, 0, 9);
        fnFillAllCardOffsets();
        for (int table = 1; table <= kCardOffsetTables; ++table) {
            EXPECT_EQ(fnGetCardOffset(table, 0, 99), 0);
            EXPECT_EQ(fnGetCardOffset(table, 13, 99), 0);
            int sum = 0;
            for (int i = 1; i <= 12; ++i) {
                const int step = fnGetCardOffset(table, i, 99);
                seen.insert(step);
                ASSERT_GE(step, -1);
                ASSERT_LE(step, 2);
                sum += step;
                // The running sum is checked after each step, not just at the end: 2, -1, -1
                // passes through 2, 1, 0, but 2 followed by 1 would reach 3 and fail.
                ASSERT_GE(sum, -2) << "seed " << seed << " table " << table;
                ASSERT_LE(sum, 2) << "seed " << seed << " table " << table;
            }
        }
    }
    // All four steps have to turn up, so a filling with nothing but zeros does not pass.
    EXPECT_EQ(seen, (std::set<int> {-1, 0, 1, 2}));
}

TEST(ProgramState, SameSeedFillsTheSameOffsets)
{
    fnRandomize(12345);
    fnFillAllCardOffsets();
    const auto first = gCardOffsets;
    // The first filling moved the generator on, so it needs the same seed again before the second.
    fnRandomize(12345);
    fnFillAllCardOffsets();
    EXPECT_EQ(gCardOffsets, first);
}

TEST(ProgramState, RandomDrawsStayInRange)
{
    fnRandomize(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int draw = fnRandom(4);
        ASSERT_GE(draw, 0);
        ASSERT_LT(draw, 4);
        seen.insert(draw);
    }
    EXPECT_EQ(seen.size(), 4u);
    // Limits of 0 and below return 0 without a draw, so the generator's state stays as it was.
    const std::uint32_t state = fnRandomSeed();
    EXPECT_EQ(fnRandom(0), 0);
    EXPECT_EQ(fnRandom(-5), 0);
    EXPECT_EQ(fnRandomSeed(), state);
    EXPECT_EQ(fnRandom(1), 0);
}

TEST(ProgramState, FinalizeEmptiesTheTexts)
{
    gDataFolder = "/home/x/.local/share/Halvorn/Kestrow/";
    fnResetSettings();
    fnSetSetting(TSettingsStore::PlayerName, "Ann");
    fnHistorySet(1, "002,");
    fnHistorySet(2, "001,");
    fnFinalizeUtil();
    EXPECT_EQ(gDataFolder, "");
    EXPECT_EQ(fnGetSetting(TSettingsStore::PlayerName), "");
    EXPECT_EQ(fnGetSetting(TSettingsStore::SettingsFileName), "");
    EXPECT_EQ(fnHistoryGet(1), "");
    EXPECT_EQ(fnHistoryGet(2), "");
    // Finalizing emptied even the settings file name, so the settings are reset again for the
    // tests that follow.
    fnResetSettings();
}
