/*
 * Follows a game from its number to the table: two random draws give the number, the number fixes
 * the deal, and fnSelectGame or fnStartGame puts the cards down with fresh counters. fnSelectGame
 * first settles whether there is anything to change and whether the running game may be left;
 * fnStartGame deals again with a new or a kept number. Several tests plant stale values in the
 * settings, counters or undo steps, run one of the two and then call expectFreshDeal.
 * fnClearTable, tested last, ends the running game with or without taking the cards away.
 */
#include "play/session/game_start.h"

#include "foundation/random.h"
#include "foundation/text_routines.h"
#include "model/undo_snapshots.h"
#include "play/installed_game_fixture.h"
#include "rendering/status_bar.h"

#include <gtest/gtest.h>

#include <string>

// The product is filled with zeros on the left or cut to its last 13 digits: 3 x 7 gives
// 0000000000021, while 123456789 x 1000001 = 123456912456789 has 15 digits and loses the leading
// 12. The largest draws give exactly 13 digits, so cutting starts only beyond them.
TEST(GameNumber, IsTheLastThirteenDigitsOfTheProductOfTwoDraws)
{
    struct Case {
        std::int64_t A;
        std::int64_t B;
        const char* Number;
    };
    const Case cases[] = {
        {0, 999998, "0000000000000"},
        {9999998, 0, "0000000000000"},
        {3, 7, "0000000000021"},
        // The largest draws: the product needs more than 32 bits.
        {9999998, 999998, "9999978000004"},
        // Products of more than 13 digits keep their last 13.
        {10000000, 10000000, "0000000000000"},
        {123456789, 1000001, "3456912456789"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fnGameNumberFromDraws(c.A, c.B), c.Number) << c.A << " x " << c.B;
}

TEST(GameNumber, NewNumbersAreThirteenDigitsAndFollowTheSeed)
{
    // There is no fixture here, so the test resets the settings itself.
    fnResetSettings();
    fnRandomize(20100);
    fnNewGameNumber();
    const std::string first = fnGetSetting(TSettingsStore::GameNumber);
    ASSERT_EQ(first.size(), 13u);
    EXPECT_EQ(first.find_first_not_of("0123456789"), std::string::npos);
    // The same seed has to repeat both draws, or a seeded test could not count on its deal.
    fnRandomize(20100);
    fnNewGameNumber();
    EXPECT_EQ(fnGetSetting(TSettingsStore::GameNumber), first);
}

// The limit applies to the game's name alone: 60 letters are cut to 50, and the closing bracket
// still follows.
TEST(GameCaption, NamesTheProgramVersionAndAtMostFiftyCharactersOfTheGame)
{
    EXPECT_EQ(fnMainCaption("Klondike"), "Kestrow Card Games 2010 v5.0  [Klondike]");
    EXPECT_EQ(
        fnMainCaption(std::string(60, 'x')), "Kestrow Card Games 2010 v5.0  [" + std::string(50, 'x') + "]");
}

namespace {

// The fixed seed makes the drawn numbers, and with them the deals, the same on each run. The
// player set here is the one most tests pass to fnSelectGame, so a change of player happens where
// a test asks for it.
class GameSwitch : public InstalledGameFixture {
protected:
    void SetUp() override
    {
        InstalledGameFixture::SetUp();
        fnSetSetting(TSettingsStore::PlayerName, "Player 1");
        fnRandomize(7);
    }

    static std::string number() { return fnGetSetting(TSettingsStore::GameNumber); }

    // Call this after a successful fnSelectGame or fnStartGame. StockPass begins at 1, while the
    // moves, undos and score begin at 0. The deck is checked against the card count of the rules
    // now loaded, so rules and table must belong to the same game.
    static void expectFreshDeal()
    {
        EXPECT_TRUE(fnGetFlag(kFlagGameInProgress));
        EXPECT_EQ(number().size(), 13u);
        EXPECT_EQ(gMainGame->StockPass, 1);
        EXPECT_EQ(fnGetSetting(TSettingsStore::Score), "0");
        EXPECT_EQ(fnGetIntValue(kIntMoves), 0);
        EXPECT_EQ(fnGetIntValue(kIntUndos), 0);
        EXPECT_EQ(fnSnapshotStepCount(1), 0);
        std::string problem;
        EXPECT_TRUE(fnCheckDeckInvariant(gGameRules[Rule::CardCount], 0, &problem)) << problem;
        EXPECT_FALSE(gFilaPiles.line(0).empty());
    }
};

} // namespace

TEST_F(GameSwitch, ChoosingAGameWithoutOneInProgressSetsItUpAndDeals)
{
    ASSERT_TRUE(fnSelectGame(6, "FreeCell", "Player 1", TGameNumberMode::Draw, true));
    EXPECT_EQ(gGameRules[Rule::GameId], 6);
    EXPECT_EQ(fnGetSetting(TSettingsStore::GameName), "FreeCell");
    EXPECT_EQ(gMainCaption, "Kestrow Card Games 2010 v5.0  [FreeCell]");
    // 1 goes with a number just drawn; the replay test below expects 0 for a kept one.
    EXPECT_EQ(gMainGame->NumberDrawn, 1);
    expectFreshDeal();
    // The layout was made for the window: the tableau piles stand apart from each other.
    EXPECT_NE(gMainGame->GetFoundationX(0), gMainGame->GetFoundationX(1));
    // The defaults -1, empty and 0 differ from the expected values, so a key that was not written
    // fails here.
    EXPECT_EQ(settings().ReadInteger("Preference", "Game", -1), 6);
    EXPECT_EQ(settings().ReadString("Preference", "Game_Name", ""), "FreeCell");
    EXPECT_EQ(settings().ReadInteger("Preference", "Game_TreeNum", 0), -30);
}

// False from the second call means that nothing was dealt, which the unchanged number and table
// confirm. The player is part of the comparison, so the same game under another name is a real
// change.
TEST_F(GameSwitch, ChoosingTheRunningGameForTheSamePlayerDoesNothing)
{
    ASSERT_TRUE(fnSelectGame(0, "Klondike", "Player 1", TGameNumberMode::Draw, false));
    const std::string dealt = number();
    const std::string table = fnDumpTable();
    EXPECT_FALSE(fnSelectGame(0, "Klondike", "Player 1", TGameNumberMode::Draw, false));
    EXPECT_EQ(number(), dealt);
    EXPECT_EQ(fnDumpTable(), table);

    // Another player gets a new deal of the same game, with the session counters reset.
    fnSetSetting(TSettingsStore::SessionWon, "0003");
    ASSERT_TRUE(fnSelectGame(0, "Klondike", "Player 2", TGameNumberMode::Draw, false));
    EXPECT_EQ(fnGetSetting(TSettingsStore::PlayerName), "Player 2");
    EXPECT_EQ(fnGetSetting(TSettingsStore::SessionWon), "0000");
    EXPECT_EQ(settings().ReadString("Preference", "UserDefault", ""), "Player 2");
    expectFreshDeal();
}

// After Cancel the rules, the cards and the in-progress flag must be as before, so the question
// has to come before anything is cleared or loaded. Each recorder lives in a block of its own and
// gives its answer for that one call.
TEST_F(GameSwitch, TheQuitConfirmationDecidesWhetherTheRunningGameIsLeft)
{
    ASSERT_TRUE(fnSelectGame(0, "Klondike", "Player 1", TGameNumberMode::Draw, false));
    gMainGame->ConfirmQuitGame = 1;
    const std::string table = fnDumpTable();
    {
        TScopedMessageRecorder refuse(TMessageResult::Cancel);
        EXPECT_FALSE(fnSelectGame(6, "FreeCell", "Player 1", TGameNumberMode::Draw, false));
        ASSERT_EQ(refuse.Texts().size(), 1u);
        EXPECT_EQ(refuse.Texts()[0], "Quit this game?");
        EXPECT_EQ(refuse.Messages()[0].Buttons, TMessageButtons::OkCancel);
    }
    EXPECT_EQ(gGameRules[Rule::GameId], 0);
    EXPECT_EQ(fnDumpTable(), table);
    EXPECT_TRUE(fnGetFlag(kFlagGameInProgress));
    {
        TScopedMessageRecorder agree(TMessageResult::Ok);
        EXPECT_TRUE(fnSelectGame(6, "FreeCell", "Player 1", TGameNumberMode::Draw, false));
        EXPECT_EQ(agree.Texts().size(), 1u);
    }
    EXPECT_EQ(gGameRules[Rule::GameId], 6);
    expectFreshDeal();
}

// The status bar of a game just dealt describes no pile of the game before, also while the pointer is off
// the table (on the chooser or a menu) when the game starts.
TEST_F(GameSwitch, TheNewGameStartsWithAnEmptyPileHint)
{
    ASSERT_TRUE(fnSelectGame(0, "Klondike", "Player 1", TGameNumberMode::Draw, false));
    gStatusPanelTexts
        = {"Stock", "1", "24 cards", "Click to turn up one card at a time to the waste", "Unlimited redeals"};
    fnSetCursorOverTableSource([](int, int) { return false; });
    const bool switched = fnSelectGame(6, "FreeCell", "Player 1", TGameNumberMode::Draw, false);
    // Taken out before the assertion, because a failing ASSERT_TRUE leaves the test at once and
    // the source would stay in place.
    fnSetCursorOverTableSource(nullptr);
    ASSERT_TRUE(switched);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(gStatusPanelTexts[static_cast<std::size_t>(i)], "") << "panel " << i;
    // The fifth panel tells of the game, not of a pile, so it gets the new game's text instead of
    // being emptied.
    EXPECT_EQ(gStatusPanelTexts[4], "No redeal");
}

// The recorder answers Cancel throughout, so a true result means that no question was asked. The
// single text recorded at the end shows that the first three calls decided without asking.
TEST_F(GameSwitch, QuitConfirmationEdges)
{
    TScopedMessageRecorder recorder(TMessageResult::Cancel);
    gMainGame->ConfirmQuitGame = 0;
    fnSetFlag(kFlagGameInProgress, true);
    EXPECT_TRUE(fnConfirmQuitGame(""));
    // While the end display is showing the answer is no, even with the confirmation switched off.
    fnSetFlag(kFlagEndDisplayShowing, true);
    EXPECT_FALSE(fnConfirmQuitGame(""));
    fnSetFlag(kFlagEndDisplayShowing, false);
    gMainGame->ConfirmQuitGame = 1;
    fnSetFlag(kFlagGameWon, true);
    EXPECT_TRUE(fnConfirmQuitGame("")) << "a won game is left without asking";
    fnSetFlag(kFlagGameWon, false);
    EXPECT_FALSE(fnConfirmQuitGame("Really?"));
    ASSERT_EQ(recorder.Texts().size(), 1u);
    EXPECT_EQ(recorder.Texts()[0], "Really?");
}

TEST_F(GameSwitch, AReplayDealsTheSameCardsWithFreshCounters)
{
    ASSERT_TRUE(fnSelectGame(0, "Klondike", "Player 1", TGameNumberMode::Draw, false));
    const std::string dealt = number();
    const std::string table = fnDumpTable();
    // These are values of a game well under way, so the fresh ones found afterwards cannot be left
    // over from the first deal.
    gMainGame->StockPass = 3;
    fnSetIntValue(kIntMoves, 12);
    fnSetSetting(TSettingsStore::Score, "40");
    fnPushUndoState(1, 1);

    // Keep deals from the stored number, so the table must match the first one card for card.
    ASSERT_TRUE(fnStartGame({.Animate = false, .Number = TGameNumberMode::Keep}));
    EXPECT_EQ(number(), dealt);
    EXPECT_EQ(gMainGame->NumberDrawn, 0);
    EXPECT_EQ(fnDumpTable(), table);
    expectFreshDeal();
}

// A round is three starts, with the turn going from 1 to 3 and back to 1. The first start draws a
// number, the next two repeat it because Same_Game_Num is Y, and the fourth opens a new round. The
// calls are identical, so the turn decides between drawing and repeating, not the caller.
TEST_F(GameSwitch, PlayersTwoAndThreeReplayTheFirstPlayersNumber)
{
    C_TIni file = settings();
    file.WriteString("Multi_Player_Mode", "Player_1", "Ann");
    file.WriteString("Multi_Player_Mode", "Player_2", "Bob");
    file.WriteString("Multi_Player_Mode", "Player_3", "Cy");
    file.WriteString("Multi_Player_Mode", "Same_Game_Num", "Y");
    ASSERT_TRUE(fnSelectGame(0, "Klondike", "Player 1", TGameNumberMode::Draw, false));
    // Set after fnSelectGame, so that its deal does not use up a player's turn.
    gMainGame->MultiPlayerTurn = 1;

    std::string numbers[3];
    const char* players[] = {"Ann", "Bob", "Cy"};
    for (int turn = 0; turn < 3; ++turn) {
        ASSERT_TRUE(fnStartGame({.Animate = false}));
        numbers[turn] = number();
        EXPECT_EQ(fnGetSetting(TSettingsStore::PlayerName), players[turn]);
    }
    EXPECT_EQ(numbers[1], numbers[0]);
    EXPECT_EQ(numbers[2], numbers[0]);
    EXPECT_EQ(gMainGame->MultiPlayerTurn, 1);
    ASSERT_TRUE(fnStartGame({.Animate = false}));
    EXPECT_NE(number(), numbers[0]) << "the next round draws a new number";
    EXPECT_EQ(mMessages.Texts().front(), "Now play: Ann");
}

// The second argument decides about the cards: false leaves the piles and undo side 1 alone but
// empties side 2, and true empties the piles and side 1 as well. The in-progress flag is already
// off after the first call, with the cards still lying there.
TEST_F(GameSwitch, ClearingTheTableKeepsOrEmptiesThePilesAndTheUndoSide)
{
    ASSERT_TRUE(fnSelectGame(0, "Klondike", "Player 1", TGameNumberMode::Draw, false));
    fnPushUndoState(1, 1);
    fnPushUndoState(2, 0);
    const std::string table = fnDumpTable();

    fnClearTable(false, false);
    EXPECT_FALSE(fnGetFlag(kFlagGameInProgress));
    EXPECT_EQ(fnDumpTable(), table);
    EXPECT_EQ(fnSnapshotStepCount(1), 1);
    EXPECT_EQ(fnSnapshotStepCount(2), 0);

    fnClearTable(false, true);
    EXPECT_EQ(fnDumpTable(), "");
    EXPECT_EQ(fnSnapshotStepCount(1), 0);
}
