/*
 * Runs automatic play on a game without a window and checks the piles, the undo step count and the
 * stored per-game switch afterwards. The switch, the click counter and the game's piles and rules
 * are globals, so the fixture resets its own part of them around each test. Tests that need a real
 * game go through setUpGame, which takes the rules from the catalogue and then replaces the dealt
 * cards with a table written as text, where the last card of a pile is its top.
 */
#include "play/moves/autoplay.h"

#include "foundation/app_config.h"
#include "foundation/ini_file.h"
#include "game_flow_fixture.h"
#include "model/catalogue.h"
#include "model/pile_reading.h"
#include "play/commands/play_moves.h"
#include "play/session/headless_game.h"
#include "support/build_folder.h"


namespace {

int gClicks = 0;
void countClick()
{
    ++gClicks;
}

class AutoplayTest : public GameFlowFixture {
protected:
    void SetUp() override
    {
        GameFlowFixture::SetUp();
        gAutoplaySwitch = {};
        gClicks = 0;
        fnSetAutoplayClickHandler(countClick);
    }
    // The handler, the switch and the program folder outlive the fixture object, so they are put
    // back before the base class tears down what it set up first.
    void TearDown() override
    {
        fnSetAutoplayClickHandler(nullptr);
        gAutoplaySwitch = {};
        fnSetProgramFolder("");
        GameFlowFixture::TearDown();
    }

    // A catalogue game set up without a window, with the test's own table, Autoplay on.
    void setUpGame(int id, std::string_view dump)
    {
        fnSetProgramFolder(fnBuildProgramFolder());
        ASSERT_TRUE(fnBuildCatalogueRows());
        std::string reason;
        ASSERT_TRUE(fnSetUpGameHeadless(id, "1234567890123", reason)) << reason;
        fnPrepareHeadlessPlay();
        load(dump);
        // Cleared after the table is replaced, since earlier steps would describe cards that are
        // no longer there.
        fnClearUndoRedo();
        gMainGame->TableDrawn = 1;
        gAutoplaySwitch.Down = true;
    }
};

TEST_F(AutoplayTest, PerGameSwitchInTheSettingsFile)
{
    gMainGame->AutoPlay_All_Games = 2;
    gAutoplaySwitch.Down = false;
    fnSaveAutoplayGameSetting(40);
    const std::string games = fnSettingsFile().ReadString("Autoplay", "Games", "");
    // Each game has one letter at the position of its number, counted from 0: 40 letters Y, the N
    // of game 40, then 9 more, 50 in all.
    EXPECT_EQ(games, std::string(40, 'Y') + "N" + std::string(9, 'Y'));
    EXPECT_FALSE(fnReadAutoplayGameSetting(40));
    EXPECT_TRUE(fnReadAutoplayGameSetting(39));
    EXPECT_TRUE(fnReadAutoplayGameSetting(100)) << "beyond the end of the value";

    // This number gets a key of its own instead of a letter in the row; game 8002, which has no
    // such key, reads as on.
    fnSaveAutoplayGameSetting(8001);
    EXPECT_EQ(fnSettingsFile().ReadString("Autoplay", "Cust_8001", ""), "N");
    EXPECT_FALSE(fnReadAutoplayGameSetting(8001));
    EXPECT_TRUE(fnReadAutoplayGameSetting(8002));

    // Opening a game stored off while Autoplay is on switches it off through the window's handler.
    gAutoplaySwitch.Down = true;
    fnApplyAutoplayGameSetting(40);
    // countClick only counts, so it is not the handler that changed the switch.
    EXPECT_FALSE(gAutoplaySwitch.Down);
    EXPECT_EQ(gClicks, 1);
    fnApplyAutoplayGameSetting(40);
    EXPECT_EQ(gClicks, 1) << "already in step";

    // With one switch for all games nothing is stored or applied.
    gMainGame->AutoPlay_All_Games = 1;
    gAutoplaySwitch.Down = true;
    fnSaveAutoplayGameSetting(41);
    fnApplyAutoplayGameSetting(40);
    // Game 40 is still stored as off, so only the changed mode keeps the switch down.
    EXPECT_TRUE(gAutoplaySwitch.Down);
    EXPECT_TRUE(fnReadAutoplayGameSetting(41));
}

TEST_F(AutoplayTest, ReservesFirstThenTableauUntilNothingMoves)
{
    // 3H can leave Fila1 only after the reserve's 2H has reached the ace; 4H would be next but
    // lies under 5C.
    setUpGame(6, "Dest1: AH\nFila1: KS 3H\nFila2: 4H 5C\nAppogg1: 2H\n");
    const int steps = fnSnapshotStepCount(1);
    EXPECT_TRUE(fnAutoplayRun());
    EXPECT_EQ(fnDumpPile(gDestPiles.line(0)), "AH 2H 3H");
    EXPECT_EQ(fnDumpPile(gFilaPiles.line(1)), "4H 5C") << "a covered card stays";
    EXPECT_FALSE(fnAutoplayIsRunning());
    EXPECT_GT(fnSnapshotStepCount(1), steps);

    gAutoplaySwitch.Down = false;
    load("Dest1: AH\nAppogg1: 2H\n");
    EXPECT_FALSE(fnAutoplayRun()) << "Autoplay off: nothing moves";
    EXPECT_EQ(fnDumpPile(gAppoggPiles.line(0)), "2H");
}

TEST_F(AutoplayTest, TheWasteIsSkippedWhenTheGameSaysSo)
{
    setUpGame(0, "Dest1: AH\nMazzo_Vis: 2H\nFila1: KS\n");
    gGameRules.Set(Rule::WasteFaceDown, 1);
    fnAutoplayRun();
    EXPECT_EQ(fnDumpPile(gMazzoPiles.line(kWasteLine)), "2H");
    gGameRules.Set(Rule::WasteFaceDown, 0);
    fnAutoplayRun();
    EXPECT_EQ(fnDumpPile(gDestPiles.line(0)), "AH 2H");
}

// In the game that keeps gaps the card before a pile's gaps is its top: automatic play turns it face up and
// plays it on, and the pile's last card takes the gaps with it.
TEST_F(AutoplayTest, TheCardBeforeTheGapsIsTurnedAndPlayed)
{
    // The small letters of 3h mean face down: 2H goes first, then 3h is turned and follows it.
    setUpGame(114, "Dest1: AH\nFila1: 3h 2H\nFila2: KS\n");
    fnAutoplayRun();
    EXPECT_EQ(fnDumpPile(gDestPiles.line(0)), "AH 2H 3H");
    EXPECT_EQ(gFilaPiles.line(0), "");
}

TEST_F(AutoplayTest, FaceUpTurnJoinsThePreviousUndoStep)
{
    gGameRules.Set(Rule::AutoFaceUp, 1);
    load("Fila1: KS qh\nFila2: 2C\n");
    const std::string before = picture();
    fnPushUndoState(1, 1);
    fnAutoFaceUpTableau();
    EXPECT_FALSE(fnIsCardFaceDown(fnPileTopCode(gFilaPiles.line(0))));
    // A turn that pushed its own step would make this 2.
    EXPECT_EQ(fnSnapshotStepCount(1), 1);
    ASSERT_TRUE(fnPopSnapshotStep(1));
    EXPECT_EQ(picture(), before);

    // The rule is still 1 here; the setting alone now stops the turn.
    fnSetSetting(TSettingsStore::AutomaticFaceUp, "N");
    load("Fila1: KS qh\n");
    fnAutoFaceUpTableau();
    EXPECT_TRUE(fnIsCardFaceDown(fnPileTopCode(gFilaPiles.line(0))));
}

} // namespace
