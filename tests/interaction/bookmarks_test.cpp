/*
 * Sets a bookmark in a dealt game, plays on and returns to it, comparing the table, the history
 * and the counters with what they were. fnInsertBookmark writes a file and leaves its name in
 * gMainGame->BookmarkFile, from which fnGoToBookmark restores the game after a question. The
 * recorder of the base fixture lets that question pass, so a test that wants a refusal puts a
 * cancelling recorder in its place for a while.
 */
#include "interaction/bookmarks.h"

#include "foundation/file_size_caps.h"
#include "interaction/saved_games.h"
#include "rules/score.h"
#include "saved_game_fixture.h"

#include <QFileInfo>

namespace {

class BookmarkTest : public SavedGameTest {
protected:
    void SetUp() override
    {
        SavedGameTest::SetUp();
        std::string reason;
        ASSERT_TRUE(fnDealGameHeadless(0, "1234567", reason)) << reason;
        fnSetFlag(kFlagGameInProgress, true);
    }

    // The state a bookmark brings back, beside the table and history of gameState().
    static std::string counters()
    {
        // Joined into one string, so a single comparison covers all four values and a failure
        // shows which one differs.
        return "score " + fnGetSetting(TSettingsStore::Score) + " pass "
            + std::to_string(gMainGame->StockPass) + " deals " + std::to_string(fnGetIntValue(kIntStockDeals))
            + " first move " + std::to_string(gMainGame->FirstMoveMark);
    }
};

} // namespace

TEST_F(BookmarkTest, ReturningBringsBackTheTableAndWhatFollowsFromItsHistory)
{
    playMove(gFilaPiles, 6, gFilaPiles, 0, 0);
    playMove(gFilaPiles, 5, gFilaPiles, 1, kHistoryStockDeal);
    // Set by hand to agree with the history, which holds one stock deal at this point.
    fnSetIntValue(kIntStockDeals, 1);
    fnUpdateScore();
    gMainGame->StockPass = 1;
    gMainGame->FirstMoveMark = 1;
    fnInsertBookmark();
    const std::string bookmark = gMainGame->BookmarkFile;
    ASSERT_FALSE(bookmark.empty());
    const std::string atBookmark = gameState();
    const std::string countersAtBookmark = counters();

    // Play on: more deals from the stock, a new pass, and a step taken back that waits for redo.
    playMove(gFilaPiles, 4, gFilaPiles, 2, kHistoryStockDeal);
    playMove(gFilaPiles, 3, gFilaPiles, 2, kHistoryStockDeal);
    // One deal before the bookmark and two after it make three; returning must bring the count
    // back to one.
    fnSetIntValue(kIntStockDeals, 3);
    fnSetSetting(TSettingsStore::Score, "40");
    gMainGame->StockPass = 2;
    fnPushUndoState(2, 0);
    // If playing on had changed nothing, the comparison after the return would prove nothing.
    ASSERT_NE(gameState(), atBookmark);

    mMessages.Clear();
    fnGoToBookmark();
    EXPECT_EQ(mMessages.Texts(), (std::vector<std::string> {"Go to bookmark?"}));
    EXPECT_EQ(gameState(), atBookmark);
    EXPECT_EQ(counters(), countersAtBookmark);
    EXPECT_TRUE(gRedoMazzoPiles.empty()) << "redo would replay a step of another line of play";
    EXPECT_EQ(fnHistoryGet(2), "");

    // The bookmark stays: playing on and returning again gives the same table.
    playMove(gFilaPiles, 6, gFilaPiles, 3, 0);
    fnGoToBookmark();
    EXPECT_EQ(gameState(), atBookmark);
    EXPECT_TRUE(fnFileExists(bookmark));
}

TEST_F(BookmarkTest, BookmarkFilesAreTheProgramsOwnAndOnlyTheLastOneIsKept)
{
    fnInsertBookmark();
    // Copied, because the second bookmark overwrites the field and the old name is still needed to
    // see that its file is gone.
    const std::string first = gMainGame->BookmarkFile;
    const QFileInfo info(QString::fromStdString(first));
    EXPECT_TRUE(info.fileName().startsWith(kBookmarkPrefix)) << first;
    // absolutePath() gives no closing slash while gDataFolder ends in one, so it is added before
    // comparing.
    EXPECT_EQ(info.absolutePath().toStdString() + "/", gDataFolder);
    EXPECT_EQ(info.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);

    fnInsertBookmark();
    EXPECT_NE(gMainGame->BookmarkFile, first);
    EXPECT_FALSE(fnFileExists(first));
    EXPECT_TRUE(fnFileExists(gMainGame->BookmarkFile));
}

TEST_F(BookmarkTest, NothingHappensWithoutABookmarkOrWhenTheQuestionIsCancelled)
{
    const std::string before = gameState();
    fnGoToBookmark();
    // The question comes before the file is looked for, so both texts appear even though no
    // bookmark was set.
    EXPECT_EQ(mMessages.Texts(), (std::vector<std::string> {"Go to bookmark?", "File not found: "}));

    fnInsertBookmark();
    playMove(gFilaPiles, 6, gFilaPiles, 0, 0);
    const std::string moved = gameState();
    {
        // Answers Cancel until the block ends, for the return as well as for a new bookmark while
        // one exists.
        TScopedMessageRecorder cancel(TMessageResult::Cancel);
        fnGoToBookmark();
        fnInsertBookmark();
    }
    EXPECT_EQ(gameState(), moved);
    // Shows that the move did change the table; otherwise the check above would pass even if the
    // return had gone through.
    EXPECT_NE(moved, before);
}

// A bookmark file damaged behind the program's back is refused; the table stays as it is.
TEST_F(BookmarkTest, ADamagedBookmarkIsRefused)
{
    fnInsertBookmark();
    StringList lines;
    ASSERT_TRUE(lines.loadFromFile(QString::fromStdString(gMainGame->BookmarkFile), kSavedGameFileCap));
    // Only the last line is spoilt, so the reader meets the damage after many good lines and must
    // still leave the table alone.
    lines.set(lines.count() - 1, "002,");
    ASSERT_TRUE(lines.saveToFile(QString::fromStdString(gMainGame->BookmarkFile)));
    const std::string before = gameState();
    mMessages.Clear();
    fnGoToBookmark();
    ASSERT_EQ(mMessages.Texts().size(), 2u);
    // rfind from position 0 tests for a prefix, which leaves the message free to go on with
    // details. Text 0 is the question.
    EXPECT_EQ(mMessages.Texts()[1].rfind("Error in reading the file: " + gMainGame->BookmarkFile, 0), 0u);
    EXPECT_EQ(gameState(), before);
}
