#include "model/auto_save.h"
#include "interaction/saved_game_file.h"
#include "interaction/saved_games.h"
#include "interaction/undo_redo.h"
#include "model/game_ids.h"
#include "play/moves/tableau_fill.h"
#include "saved_game_fixture.h"

namespace {

// The game whose first fill of an emptied place chooses which block of places stays filled, dealt from
// the catalogue.
class ReserveModeGame : public SavedGameTest {
protected:
    void SetUp() override
    {
        SavedGameTest::SetUp();
        std::string reason;
        ASSERT_TRUE(fnDealGameHeadless(GameId::DiminishingReserves, "2024", reason)) << reason;
        fnSetSetting(TSettingsStore::PlayerName, "");
        fnSetFlag(kFlagGameInProgress, true);
        ASSERT_EQ(gMainGame->GameValue1, 0) << "a new deal has chosen no block";
    }

    // Takes the card of place `index` to the first foundation as one step, and lets the filler run as after
    // every move.
    static void emptyPlace(int index)
    {
        playMove(gFilaPiles, index, gDestPiles, 0, 0);
        fnFillEmptyTableaus();
    }
};

// Emptying place 21 (in the rows that choose the right block) chooses mode 2, refills the place, logs
// code 6 in the step; emptying a place of the left block later changes nothing and refills nothing.
TEST_F(ReserveModeGame, TheFirstFillChoosesAndLogsTheMode)
{
    const int stock = fnPileSlotCount(gMazzoPiles.line(kStockLine));
    emptyPlace(20);
    EXPECT_EQ(gMainGame->GameValue1, 2);
    EXPECT_EQ(fnHistoryLastGroup(1), "006");
    EXPECT_EQ(fnPileSlotCount(gFilaPiles.line(20)), 1);
    EXPECT_EQ(fnPileSlotCount(gMazzoPiles.line(kStockLine)), stock - 1);

    emptyPlace(3);
    EXPECT_EQ(gMainGame->GameValue1, 2);
    EXPECT_TRUE(gFilaPiles.line(3).empty()) << "the left block diminishes";
    EXPECT_EQ(fnHistoryCountCode(1, kHistoryReserveModeOn), 1);
}

// Undoing the step that chose the mode clears it, redoing it brings it back.
TEST_F(ReserveModeGame, UndoClearsTheModeAndRedoRestoresIt)
{
    emptyPlace(5);
    ASSERT_EQ(gMainGame->GameValue1, 1);
    fnUndoRedo(true);
    EXPECT_EQ(gMainGame->GameValue1, 0);
    fnUndoRedo(false);
    EXPECT_EQ(gMainGame->GameValue1, 1);
}

// A saved game brings the mode back from its log, though the game object it is opened into has none.
TEST_F(ReserveModeGame, SavedAndRestoredWithTheGame)
{
    emptyPlace(12);
    emptyPlace(0);
    ASSERT_EQ(gMainGame->GameValue1, 2);
    fnSaveGame(kSaveAtExit);
    std::string path;
    fnAutoSaveFileName(path);
    ASSERT_TRUE(fnFileExists(path));
    const std::string saved = gameState();

    std::string reason;
    ASSERT_TRUE(fnDealGameHeadless(GameId::DiminishingReserves, "77", reason)) << reason;
    fnSetFlag(kFlagGameInProgress, true);
    // As every new game starts (the headless deal leaves the game object as it was).
    gMainGame->GameValue1 = 0;

    EXPECT_TRUE(fnOpenGameFile(kOpenGivenFile, 0, path));
    EXPECT_EQ(gameState(), saved);
    EXPECT_EQ(gMainGame->GameValue1, 2);
}

} // namespace
