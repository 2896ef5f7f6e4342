/*
 * Brings games to their end without playing them: the tests set the in-progress and won flags, the
 * score and the player, call fnEndGame and look at what it leaves behind. The traces are the
 * player's line in Stat.dat, the session counters, the recorded messages, the hooks that ran and
 * the bookmark. Ending a game clears the in-progress flag, so startGame has to come before each
 * further game. In these tests fnGamePlayedState answers 1 for a game with a win on record and 0
 * for a game without a record.
 */
#include "play/session/game_end.h"

#include "foundation/raw_ini.h"
#include "foundation/settings_store.h"
#include "foundation/stat_files.h"
#include "game_flow_fixture.h"
#include "play/session/game_start.h"
#include "rendering/status_bar.h"

namespace {

class GameEndTest : public GameFlowFixture {
protected:
    void SetUp() override
    {
        GameFlowFixture::SetUp();
        fnSetSetting(TSettingsStore::PlayerName, "Alice");
        fnSetSetting(TSettingsStore::GameId, "0005");
        fnSetSetting(TSettingsStore::Score, "10");
        TGameEndHooks hooks;
        hooks.OpenChooser = [this] { ++mChooserOpened; };
        fnSetGameEndHooks(hooks);
    }

    // The hook from SetUp holds this, so it is taken out while the fixture object still exists.
    void TearDown() override
    {
        fnSetGameEndHooks({});
        GameFlowFixture::TearDown();
    }

    // Game 0005 and Alice are fixed here, whatever the settings say, so a test can switch to
    // another game or player and still look at this one line. A missing line comes back as
    // "(none)".
    std::string record() const
    {
        std::string value;
        fnReadIniBlockValue(nullptr, gDataFolder + "Stat.dat", "0005", "Alice", "(none)", value);
        return value;
    }

    // Without the in-progress flag fnEndGame returns false and records nothing. The won flag is
    // written for a loss too, since a win left over from the game before would turn it into a win.
    static void startGame(bool won)
    {
        fnSetFlag(kFlagGameInProgress, true);
        fnSetFlag(kFlagGameWon, won);
    }

    int mChooserOpened = 0;
};

// The return value says whether the game was won, so false stands both for a loss and for a call
// with no game to end; the record tells the two apart.
TEST_F(GameEndTest, WonAndAbandonedGamesEachWriteTheRecordOnce)
{
    startGame(true);
    EXPECT_TRUE(fnEndGame());
    EXPECT_EQ(record(), "000001 000000 000001 000000 000001 000000 000000000010 000000000000");
    EXPECT_FALSE(fnGetFlag(kFlagGameInProgress));
    EXPECT_TRUE(fnGetFlag(kFlagGameEnded));
    EXPECT_EQ(mChooserOpened, 1);

    EXPECT_FALSE(fnEndGame()) << "no game in progress any more";
    EXPECT_EQ(record(), "000001 000000 000001 000000 000001 000000 000000000010 000000000000");

    startGame(false);
    EXPECT_FALSE(fnEndGame());
    // The loss adds 1 to the second field and turns the fifth and sixth from 1 0 into 0 1, while
    // the third keeps the 1 of the win. The seventh sums the scores of both games: 10 + 10 = 20.
    EXPECT_EQ(record(), "000001 000001 000001 000001 000000 000001 000000000020 000000000000");
    EXPECT_EQ(mChooserOpened, 1) << "an abandoned game opens nothing";
    EXPECT_EQ(fnGetSetting(TSettingsStore::SessionWon), "0001");
    EXPECT_EQ(fnGetSetting(TSettingsStore::SessionLost), "0001");
    EXPECT_EQ(fnGamePlayedState(5), 1);
    EXPECT_EQ(fnGamePlayedState(6), 0);
}

// The counts stop at 999999 and the score sum at 999999999999, because one more digit would shift
// the fields behind them. Here a win with a score of 10 leaves the line as it was.
TEST_F(GameEndTest, CountersAtTheLimitOfTheirFieldsStayThere)
{
    const std::string full = "999999 000000 999999 000000 999999 000000 999999999999 000000000000";
    fnEnsureStatFiles();
    fnWriteIniBlockValues(gDataFolder + "Stat.dat", "0005", {"Alice"}, {full});
    startGame(true);
    fnEndGame();
    EXPECT_EQ(record(), full);
    fnSetSetting(TSettingsStore::GameId, "0009"); // no session counters on the game asked about
    EXPECT_EQ(fnGamePlayedState(5), 1);
}

// A player name is a key inside a game's section: a name that looks like another game's section header,
// or holds "=", keeps the records of different games and players apart. Safe names are written as
// they stand, and a record of an unsafe name written before is still read.
TEST_F(GameEndTest, PlayerNamesNeverMixUpTheRecordsOfGames)
{
    const std::string stat = gDataFolder + "Stat.dat";
    fnSetSetting(TSettingsStore::GameId, "0006");
    for (const char* player : {"[0005]", "[0006", "a=b", "Bo"}) {
        fnSetSetting(TSettingsStore::PlayerName, player);
        startGame(true);
        fnEndGame();
    }
    fnSetSetting(TSettingsStore::GameId, "0005");
    fnSetSetting(TSettingsStore::PlayerName, "Alice");
    startGame(false);
    fnEndGame();
    fnSetSetting(TSettingsStore::GameId, "0009"); // no session counters on the games asked about
    for (const char* player : {"[0005]", "[0006", "a=b", "Bo"}) {
        fnSetSetting(TSettingsStore::PlayerName, player);
        EXPECT_EQ(fnGamePlayedState(6), 1) << player;
        EXPECT_EQ(fnGamePlayedState(5), 0) << player;
    }
    std::string value;
    EXPECT_TRUE(fnReadIniBlockValue(nullptr, stat, "0006", "Bo", "", value));
    // The brackets are stored as a percent sign and their hexadecimal codes, 5B and 5D.
    EXPECT_TRUE(fnReadIniBlockValue(nullptr, stat, "0006", "%5B0005%5D", "", value));
    // One loss with a score of 10: none of the four wins in game 0006 has reached Alice's line in
    // game 0005.
    EXPECT_EQ(record(), "000000 000001 000000 000001 000000 000001 000000000010 000000000000");

    // Written directly, with seven fields where fnEndGame writes eight; it must still count.
    fnWriteIniBlockValues(stat, "0007", {"O'Neil"}, {"000003 000000 000003 000000 000003 000000 000000000000"});
    fnSetSetting(TSettingsStore::PlayerName, "O'Neil");
    EXPECT_EQ(fnGamePlayedState(7), 1) << "a record written under the name as it stood";
}

// The won flag is off in both rounds, so the score alone decides: 100 reaches the target, 99 does
// not.
TEST_F(GameEndTest, TargetScoreDecidesAnAbandonedGame)
{
    gGameRules.Set(Rule::TargetScore, 100);
    for (const auto& [score, won] : {std::pair {"100", true}, std::pair {"99", false}}) {
        fnSetSetting(TSettingsStore::Score, score);
        startGame(false);
        EXPECT_EQ(fnEndGame(), won) << score;
    }
}

// The won flag is set in both rounds, yet 9 moves make the game lost. The message has to agree
// with the return value, and the recorder is emptied each round so that one message is the right
// count.
TEST_F(GameEndTest, ScorePuzzleBoxSaysWonOnlyWithinItsMoves)
{
    gGameRules.Set(Rule::GameId, 98);
    for (const auto& [moves, won] : {std::pair {8, true}, std::pair {9, false}}) {
        mMessages.Clear();
        fnSetIntValue(kIntMoves, moves);
        startGame(true);
        EXPECT_EQ(fnEndGame(), won);
        ASSERT_EQ(mMessages.Texts().size(), 1U);
        const std::string text = mMessages.Texts()[0];
        EXPECT_TRUE(text.starts_with("Score for each card correctly placed:  10\r")) << text;
        EXPECT_TRUE(text.ends_with(std::string("Total Moves:  ") + std::to_string(moves)
            + "\rTotal Score:  10\r\rGame:  " + (won ? "Won" : "Lost")))
            << text;
    }
}

// The parts add up as 0 * 3600 + 1 * 60 + 5 = 65. Text that is no time gives 0, and so does
// 0:61:00, whose minutes are out of range.
TEST_F(GameEndTest, ElapsedSecondsFromTheTimeCaption)
{
    const std::pair<const char*, int> cases[]
        = {{"0:01:05", 65}, {"1:00:00", 3600}, {"", 0}, {"abc", 0}, {"0:61:00", 0}};
    for (const auto& [caption, seconds] : cases) {
        fnShowTime(caption);
        EXPECT_EQ(fnElapsedGameSeconds(), seconds) << caption;
    }
}

TEST_F(GameEndTest, HourglassCoversTheBookkeepingAndNotTheWinningDisplay)
{
    std::string steps;
    // The new start hooks refer to the local steps, and the TearDown above clears the end hooks,
    // not these, so the earlier ones are put back by hand.
    const TGameStartHooks keptStartHooks = gGameStartHooks;
    gGameStartHooks.ShowHourglass = [&steps] { steps += "busy "; };
    gGameStartHooks.RestoreCursor = [&steps] { steps += "pointer "; };
    TGameEndHooks hooks;
    hooks.RefreshGameIcon = [&steps](int) { steps += "icon "; };
    hooks.PlayWinningAnimation = [&steps] { steps += "display "; };
    hooks.OpenChooser = [&steps] { steps += "chooser "; };
    fnSetGameEndHooks(hooks);
    gMainGame->Open_Show_Won_Lost = 1;

    for (const bool won : {true, false}) {
        steps.clear();
        startGame(won);
        fnEndGame();
        EXPECT_EQ(steps, won ? "busy icon pointer display chooser " : "busy icon pointer ") << won;
    }
    steps.clear();
    fnEndGame();
    EXPECT_EQ(steps, "") << "no game, no hourglass";
    gGameStartHooks = keptStartHooks;
}

TEST_F(GameEndTest, BookmarkFileIsDeletedAtTheEnd)
{
    const std::string bookmark = gDataFolder + "bookmark.tmp";
    ASSERT_TRUE(fnCreateEmptyTextFile(bookmark));
    gMainGame->BookmarkFile = bookmark;
    startGame(false);
    fnEndGame();
    EXPECT_FALSE(fnFileExists(bookmark));
    // The remembered path goes with the file, or it would name one that no longer exists.
    EXPECT_TRUE(gMainGame->BookmarkFile.empty());
}

} // namespace
