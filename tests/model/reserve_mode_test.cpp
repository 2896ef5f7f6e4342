/*
 * Checks how the first fill of an empty pile settles a mode in gMainGame->GameValue1 and how that
 * mode travels through the undo log. The pile index picks mode 1 or 2, the log carries it as group
 * 005 or 006, and reading the log back sets GameValue1 again. The last test takes the same path
 * through fnFillEmptyTableaus.
 */
#include "model/reserve_mode.h"

#include "model/game_ids.h"
#include "play/game_flow_fixture.h"

namespace {

class ReserveMode : public GameFlowFixture { };

TEST_F(ReserveMode, FirstFillChoosesTheGroupAndLaterFillsKeepIt)
{
    // Indexes 12 and 27 are the ends of the mode 2 range; their neighbours 11 and 28 give mode 1.
    struct Case {
        int Pile;
        int Mode;
    } const cases[] = {{12, 2}, {27, 2}, {11, 1}, {28, 1}, {0, 1}};
    for (const Case& c : cases) {
        gMainGame->GameValue1 = 0;
        EXPECT_TRUE(fnChooseReserveMode(c.Pile)) << c.Pile;
        EXPECT_EQ(gMainGame->GameValue1, c.Mode) << c.Pile;
        // With a mode already set, a pile of the other group (15 or 3) is refused and the mode
        // stays.
        EXPECT_FALSE(fnChooseReserveMode(c.Mode == 1 ? 15 : 3)) << c.Pile;
        EXPECT_EQ(gMainGame->GameValue1, c.Mode) << c.Pile;
    }
}

TEST_F(ReserveMode, RecordedInTheUndoLogAndReadBack)
{
    fnHistorySet(1, ",,,");
    gMainGame->GameValue1 = 0;
    ASSERT_TRUE(fnChooseReserveMode(20));
    fnRecordReserveMode();
    EXPECT_EQ(fnHistoryGet(1), ",,006,");

    // Opening a saved game reads the whole log; a redo only its last step.
    gMainGame->GameValue1 = 0;
    fnRestoreReserveModeFromHistory(false);
    EXPECT_EQ(gMainGame->GameValue1, 2);
    fnHistorySet(1, ",,006,001,");
    fnRestoreReserveModeFromHistory(true);
    EXPECT_EQ(gMainGame->GameValue1, 0);
    fnHistorySet(1, "001,005,");
    fnRestoreReserveModeFromHistory(true);
    EXPECT_EQ(gMainGame->GameValue1, 1);
    fnHistorySet(1, "001,002,");
    fnRestoreReserveModeFromHistory(false);
    EXPECT_EQ(gMainGame->GameValue1, 0);
}

TEST_F(ReserveMode, TheFillerChoosesAndRecordsTheModeOfTheFirstFill)
{
    gGameRules.Set(Rule::GameId, GameId::DiminishingReserves);
    gGameRules.Set(Rule::TableauCount, 32);
    gGameRules.Set(Rule::FillRule, 30);
    // Every place holds a card but place 21 (index 20), the first empty one.
    const std::string ranks = "A23456789TJQK";
    // The stock holds only spades and the piles hearts, diamonds and clubs, so no card appears
    // twice.
    std::string dump = "Mazzo: 5S 6S 7S\n";
    for (int i = 0; i < 32; ++i) {
        if (i != 20)
            dump += "Fila" + std::to_string(i + 1) + ": " + ranks[static_cast<std::size_t>(i % 13)] + "HDC"[i / 13]
                + "\n";
    }
    load(dump);
    fnHistorySet(1, ",");
    fnFillEmptyTableaus();
    EXPECT_EQ(gMainGame->GameValue1, 2);
    EXPECT_EQ(fnHistoryGet(1), "006,");
    EXPECT_FALSE(gFilaPiles.line(20).empty());
}

} // namespace
