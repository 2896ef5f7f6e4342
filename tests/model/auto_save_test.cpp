/*
 * Checks that a game saved at exit is resumed only with a stamp that fits its file, and that a
 * file which does not fit is left to the player's decision. StampAutoSaveFile(true) stores the
 * stamp and StampAutoSaveFile(false) compares it with the file, so the tests stamp a file, change
 * it and compare again. The files lie in gDataFolder, which the base fixture provides.
 */
#include "model/auto_save.h"

#include "interaction/saved_games.h"
#include "model/stat_stamp.h"
#include "platform/file_lookup.h"
#include "platform/message_box.h"
#include "play/game_flow_fixture.h"

#include <QDateTime>
#include <QFile>

namespace {

class AutoSaveTest : public GameFlowFixture {
protected:
    static std::string path(const char* name) { return gDataFolder + name; }

    static void write(const char* name, const QByteArray& content)
    {
        // The file is closed when this object goes out of scope, so the content is on disk before
        // the caller goes on. A failed ASSERT_TRUE leaves only this helper, not the test that
        // called it.
        QFile file(QString::fromStdString(path(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
};

TEST_F(AutoSaveTest, StampAcceptsItsOwnFileAndRefusesATouchedOne)
{
    C_TStat& stat = *gMainGame->Stat;
    EXPECT_TRUE(stat.StampAutoSaveFile(false)) << "no file: nothing to refuse";
    write(kAutoSaveFileName, "[S-1301] a saved game\r\n");
    EXPECT_FALSE(stat.StampAutoSaveFile(false)) << "no stamp yet";
    EXPECT_TRUE(stat.StampAutoSaveFile(true));
    EXPECT_TRUE(stat.StampAutoSaveFile(false));

    QFile file(QString::fromStdString(path(kAutoSaveFileName)));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Moves the time by 3604 seconds and leaves the content alone, so the size still fits and the
    // time alone causes the refusal. Qt sets file times only on an open file.
    ASSERT_TRUE(file.setFileTime(file.fileTime(QFileDevice::FileModificationTime).addSecs(3600 + 4),
        QFileDevice::FileModificationTime));
    file.close();
    EXPECT_FALSE(stat.StampAutoSaveFile(false)) << "a new modification time";

    // Accepts the file as it now is, so that the next refusal starts from a matching pair.
    EXPECT_TRUE(stat.StampAutoSaveFile(true));
    write(kAutoSaveFileName, "[S-1301] a saved game, edited\r\n");
    EXPECT_FALSE(stat.StampAutoSaveFile(false)) << "a new size";

    EXPECT_TRUE(stat.StampAutoSaveFile(true));
    QFile::remove(QString::fromStdString(path(kAutoSaveStampFileName)));
    EXPECT_FALSE(stat.StampAutoSaveFile(false)) << "the stamp file is gone";
}

// The stamp is stored before the game saved at exit is written, for the time and size the file gets:
// there is no moment at which a whole new file stands beside a stamp that refuses it.
TEST_F(AutoSaveTest, AStampMadeAheadFitsTheFileWrittenAfterIt)
{
    C_TStat& stat = *gMainGame->Stat;
    const QByteArray game("[S-1301] a saved game\r\n");
    const QDateTime now = QDateTime::currentDateTime().addSecs(-3601);
    // Keeps whole seconds only. The time lies 3601 seconds back, so the later comparison succeeds
    // only if fnWriteFileSafely gives the file this time instead of the moment of writing.
    const QDateTime when(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()));
    ASSERT_TRUE(stat.StampAutoSaveFileAhead(when, game.size()));
    EXPECT_TRUE(stat.StampAutoSaveFile(false)) << "no file yet: nothing to refuse";
    ASSERT_TRUE(fnWriteFileSafely(QString::fromStdString(path(kAutoSaveFileName)), game, when));
    EXPECT_TRUE(stat.StampAutoSaveFile(false));
}

// A file that does not fit its stamp is never thrown away: the player is asked, and No leaves it for a
// later start.
TEST_F(AutoSaveTest, AMismatchedFileIsKeptWhenThePlayerSaysNo)
{
    write(kAutoSaveFileName, "[S-1301] a saved game\r\n");
    {
        // Answers the question with No as long as this block lasts.
        TScopedMessageRecorder no(TMessageResult::No);
        EXPECT_FALSE(fnResumeAutoSavedGame());
        EXPECT_EQ(no.Texts(), std::vector<std::string> {kUnstampedGameQuestion});
        ASSERT_EQ(no.Messages().size(), 1u);
        EXPECT_EQ(no.Messages()[0].Buttons, TMessageButtons::YesNo);
    }
    EXPECT_TRUE(fnFileExists(path(kAutoSaveFileName)));

    write(kObsoleteSeriesFileName, "old");
    QFile::remove(QString::fromStdString(path(kAutoSaveFileName)));
    // With no saved game left the resume still returns false, but it clears away the obsolete
    // series file.
    EXPECT_FALSE(fnResumeAutoSavedGame());
    EXPECT_FALSE(fnFileExists(path(kObsoleteSeriesFileName)));
}

TEST_F(AutoSaveTest, NothingIsSavedWithoutAGameInProgress)
{
    fnSetFlag(kFlagGameInProgress, false);
    fnAutoSaveGame();
    EXPECT_FALSE(fnFileExists(path(kAutoSaveFileName)));
}

} // namespace
