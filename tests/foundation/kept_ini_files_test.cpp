#include "file_size_limit.h"

#include "foundation/ini_file.h"
#include "foundation/kept_ini_files.h"
#include "platform/file_lookup.h"
#include "platform/message_box.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class KeptIniFiles : public ::testing::Test {
protected:
    void TearDown() override { fnForgetKeptIniFiles(); }

    std::string pathOf(const char* name) const { return QDir(mFolder.path()).filePath(name).toStdString(); }

    QByteArray readRaw(const std::string& path) const
    {
        QFile file(QString::fromStdString(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // The settings file as the program keeps it.
    C_TIni kept(const std::string& path) const
    {
        return C_TIni([path] { return path; }, C_TIni::Sharing::Kept);
    }

    QTemporaryDir mFolder;
    TScopedMessageRecorder mMessages;
};

TEST_F(KeptIniFiles, ABatchReadsTheFileOnceAndWritesItsChangesTogetherAtItsEnd)
{
    const std::string path = pathOf("Cnfg.dat");
    ASSERT_TRUE(fnWriteFileSafely(QString::fromStdString(path), "[Preference]\r\nGame=7\r\n"));
    {
        const TIniBatch batch;
        C_TIni settings = kept(path);
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(settings.ReadInteger("Preference", "Game", -1), 7);
        ASSERT_TRUE(settings.WriteString("Preference", "Skin_name", "Felt"));
        ASSERT_TRUE(settings.WriteInteger("Parameters", "Run_Exe", 3));
        ASSERT_TRUE(settings.DeleteKey("Preference", "Game"));
        // A plain accessor of the same file, spelt in another case, sees the kept copy.
        EXPECT_EQ(C_TIni(pathOf("cnfg.dat")).ReadString("Preference", "Skin_name", ""), "Felt");
        EXPECT_EQ(readRaw(path), QByteArray("[Preference]\r\nGame=7\r\n")) << "nothing written yet";
    }
    EXPECT_EQ(readRaw(path), QByteArray("[Preference]\r\nSkin_name=Felt\r\n[Parameters]\r\nRun_Exe=3\r\n"));
    const TIniFileCounts counts = fnIniFileCounts(path);
    EXPECT_EQ(counts.Parses, 1);
    EXPECT_EQ(counts.Writes, 1);
    EXPECT_TRUE(mMessages.Texts().empty());
}

// A file not on disk yet is named as the accessor that first changes it spells it, not as the one that
// first read it, as when every change was written at once.
TEST_F(KeptIniFiles, ANewFileTakesTheNameOfItsFirstChange)
{
    const TIniBatch batch;
    EXPECT_EQ(kept(pathOf("cnfg.dat")).ReadString("Preference", "Game", "none"), "none");
    ASSERT_TRUE(kept(pathOf("Cnfg.dat")).WriteString("Preference", "Game", "1"));
    ASSERT_TRUE(kept(pathOf("cnfg.dat")).WriteString("Preference", "Game", "2"));
    ASSERT_TRUE(fnWriteKeptIniFiles());
    EXPECT_EQ(QDir(mFolder.path()).entryList(QDir::Files), QStringList {"Cnfg.dat"});
    EXPECT_EQ(readRaw(pathOf("Cnfg.dat")), QByteArray("[Preference]\r\nGame=2\r\n"));
}

// Another process (or a test) that changes the file is not overruled by the copy in memory: the file
// is read again and the changes not yet written go on top, as separate writes would have left it.
TEST_F(KeptIniFiles, AFileChangedOnDiskIsReadAgainAndKeepsBothChanges)
{
    const std::string path = pathOf("cnfg.dat");
    const TIniBatch batch;
    C_TIni settings = kept(path);
    ASSERT_TRUE(settings.WriteString("Preference", "Mine", "1"));
    ASSERT_TRUE(fnWriteFileSafely(QString::fromStdString(path), "[Users]\r\nUser001=Anna\r\n"));

    EXPECT_EQ(settings.ReadString("Users", "User001", ""), "Anna");
    EXPECT_EQ(settings.ReadString("Preference", "Mine", ""), "1");
    ASSERT_TRUE(fnWriteKeptIniFiles());
    EXPECT_EQ(readRaw(path), QByteArray("[Users]\r\nUser001=Anna\r\n[Preference]\r\nMine=1\r\n"));
}

TEST_F(KeptIniFiles, AFailedWriteKeepsTheOldFileSaysSoOnceAndIsTriedAgain)
{
    const std::string path = pathOf("cnfg.dat");
    ASSERT_TRUE(fnWriteFileSafely(QString::fromStdString(path), "[Preference]\r\nGame=7\r\n"));
    const TIniBatch batch;
    C_TIni settings = kept(path);
    ASSERT_TRUE(settings.WriteString("Preference", "Long", std::string(3000, 'x')));
    {
        const FileSizeLimit full(1024);
        EXPECT_FALSE(fnWriteKeptIniFiles());
        EXPECT_FALSE(fnWriteKeptIniFiles());
    }
    EXPECT_EQ(readRaw(path), QByteArray("[Preference]\r\nGame=7\r\n"));
    ASSERT_EQ(mMessages.Texts().size(), 1u);
    EXPECT_NE(mMessages.Texts()[0].find("Error saving the file: "), std::string::npos);
    EXPECT_EQ(settings.ReadString("Preference", "Long", "").size(), 3000u) << "the change is still held";

    EXPECT_TRUE(fnWriteKeptIniFiles());
    EXPECT_EQ(readRaw(path), "[Preference]\r\nGame=7\r\nLong=" + QByteArray(3000, 'x') + "\r\n");
}

// Outside a batch and the event loop every call goes to the file, as a routine called on its own
// expects: a change is on disk when the write returns.
TEST_F(KeptIniFiles, OutsideABatchEveryWriteIsOnDiskAtOnce)
{
    const std::string path = pathOf("cnfg.dat");
    C_TIni settings = kept(path);
    ASSERT_TRUE(settings.WriteString("Preference", "Game", "9"));
    EXPECT_EQ(readRaw(path), QByteArray("[Preference]\r\nGame=9\r\n"));
    ASSERT_TRUE(fnWriteFileSafely(QString::fromStdString(path), "[Preference]\r\nGame=8\r\n"));
    EXPECT_EQ(settings.ReadInteger("Preference", "Game", -1), 8);
}

// A damaged file met by a kept accessor is set aside once, as by a plain one.
TEST_F(KeptIniFiles, ADamagedKeptFileIsSetAsideOnce)
{
    static const char kBytes[] = "[Preference]\r\nGame=1\0\r\n";
    const QByteArray damaged(kBytes, sizeof(kBytes) - 1);
    const std::string path = pathOf("cnfg.dat");
    ASSERT_TRUE(fnWriteFileSafely(QString::fromStdString(path), damaged));
    {
        const TIniBatch batch;
        C_TIni settings = kept(path);
        EXPECT_EQ(settings.ReadInteger("Preference", "Game", -1), -1);
        EXPECT_EQ(settings.ReadInteger("Preference", "Game", -1), -1);
        ASSERT_TRUE(settings.WriteInteger("Preference", "Game", 2));
    }
    EXPECT_EQ(readRaw(path), QByteArray("[Preference]\r\nGame=2\r\n"));
    EXPECT_EQ(readRaw(path + ".damaged"), damaged);
    EXPECT_EQ(mMessages.Texts().size(), 1u);
}

} // namespace
