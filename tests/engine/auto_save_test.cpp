/*
 * Checks when a saved game is accepted by its stamp and when it is thrown away.
 * StampAutoSaveFile(true) records the file as it stands, and with false it compares the file with
 * that record. The tests write, touch and remove the files in gDataFolder directly, so each
 * refusal follows from one known change.
 */
#include "engine/auto_save.h"

#include "engine/stat_stamp.h"
#include "game_flow_fixture.h"
#include "interaction/saved_games.h"

#include <QDateTime>
#include <QFile>

namespace {

class AutoSaveTest : public GameFlowFixture {
protected:
    static std::string path(const char* name) { return gDataFolder + name; }

    // A failed ASSERT_TRUE leaves only this helper, not the test that called it. The file closes
    // on return, so callers can stamp it straight away.
    static void write(const char* name, const QByteArray& content)
    {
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
    // The content stays as stamped, so only the time can cause the refusal.
    ASSERT_TRUE(file.setFileTime(file.fileTime(QFileDevice::FileModificationTime).addSecs(3600 + 4),
        QFileDevice::FileModificationTime));
    file.close();
    EXPECT_FALSE(stat.StampAutoSaveFile(false)) << "a new modification time";

    // Stamping again makes the moved time the new reference; the rewrite that follows is eight
    // bytes longer.
    EXPECT_TRUE(stat.StampAutoSaveFile(true));
    write(kAutoSaveFileName, "[S-1301] a saved game, edited\r\n");
    EXPECT_FALSE(stat.StampAutoSaveFile(false)) << "a new size";

    EXPECT_TRUE(stat.StampAutoSaveFile(true));
    QFile::remove(QString::fromStdString(path(kAutoSaveStampFileName)));
    EXPECT_FALSE(stat.StampAutoSaveFile(false)) << "the stamp file is gone";
}

TEST_F(AutoSaveTest, AMismatchedFileIsThrownAwayAndTheObsoleteSeriesFileToo)
{
    // No stamp is written here, so the resume refuses the file and deletes it without a message.
    write(kAutoSaveFileName, "[S-1301] a saved game\r\n");
    EXPECT_FALSE(fnResumeAutoSavedGame());
    EXPECT_FALSE(fnFileExists(path(kAutoSaveFileName)));
    EXPECT_TRUE(mMessages.Texts().empty());

    // The saved game is already gone, yet the call still removes this file.
    write(kObsoleteSeriesFileName, "old");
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
