/*
 * Exercises path lookup that ignores case, and file writes that replace a file whole, on a real
 * temporary folder. The fixture builds the same small tree for each test, with names in mixed
 * case, and the tests ask for those names in other spellings. The failing writes share a pattern:
 * make the write fail, then check that the old content, and where it matters the folder listing,
 * are unchanged.
 */
#include "file_size_limit.h"
#include "support/test_files.h"

#include "platform/file_lookup.h"
#include "platform/string_list.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Gives a marker text when the file cannot be opened, so a missing file cannot pass for an empty
// one.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class FileLookup : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = dir.path();
        ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("Custom Decks/Inner")));
        fnWriteTestFile(root + QStringLiteral("/Cnfg.dat"), "settings");
        fnWriteTestFile(root + QStringLiteral("/Custom Decks/Back1.BMP"), "back");
        // Needs a file system that tells case apart; otherwise this call and the next would write
        // the same file.
        fnWriteTestFile(root + QStringLiteral("/twin.txt"), "lower");
        fnWriteTestFile(root + QStringLiteral("/TWIN.txt"), "upper");
    }

    QTemporaryDir dir;
    QString root;
};

TEST_F(FileLookup, ResolvesEachPartOfAPathWithoutRegardToCase)
{
    struct Case {
        QString asked;
        QString expected;
    };
    // Twin.TXT matches neither twin exactly; 'W' is 87 and 'w' is 119, so TWIN.txt comes first.
    const Case cases[] = {
        {QStringLiteral("/cnfg.dat"), QStringLiteral("/Cnfg.dat")},
        {QStringLiteral("/CNFG.DAT"), QStringLiteral("/Cnfg.dat")},
        {QStringLiteral("/custom decks/back1.bmp"), QStringLiteral("/Custom Decks/Back1.BMP")},
        {QStringLiteral("/CUSTOM DECKS/inner/"), QStringLiteral("/Custom Decks/Inner/")},
        // What does not exist keeps the program's spelling, inside the folder that does.
        {QStringLiteral("/custom decks/New File.dat"), QStringLiteral("/Custom Decks/New File.dat")},
        {QStringLiteral("/missing/cnfg.dat"), QStringLiteral("/missing/cnfg.dat")},
        // The name spelt exactly wins over its twins; else the first in code-point order.
        {QStringLiteral("/twin.txt"), QStringLiteral("/twin.txt")},
        {QStringLiteral("/TWIN.txt"), QStringLiteral("/TWIN.txt")},
        {QStringLiteral("/Twin.TXT"), QStringLiteral("/TWIN.txt")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked.toStdString());
        EXPECT_EQ(fnResolvePath(root + c.asked), root + c.expected);
    }
    EXPECT_EQ(fnResolvePath(QString()), QString());
}

TEST_F(FileLookup, ProgramPathTextsUseBothSeparatorsAndLatin1)
{
    EXPECT_EQ(fnNativePath("custom decks\\back1.bmp"), QStringLiteral("custom decks/back1.bmp"));
    // Byte E9 in Latin-1 is the character that UTF-8 writes as C3 A9; one byte must become one
    // character and come back as one byte.
    EXPECT_EQ(fnNativePath("caf\xe9.dat"), QString::fromUtf8("caf\xc3\xa9.dat"));
    EXPECT_EQ(fnPathText(QString::fromUtf8("caf\xc3\xa9.dat")), std::string("caf\xe9.dat"));
    // The path mixes the slashes of the temporary folder with a backslash. It passes through
    // Latin-1, so the folder's own path must hold no other characters.
    const std::string asked = fnPathText(root) + "\\CUSTOM DECKS\\back1.bmp";
    EXPECT_EQ(readAll(fnResolvePath(asked)), QByteArray("back"));
}

TEST_F(FileLookup, FindsANameInAFolder)
{
    EXPECT_EQ(fnFindInFolder(root, QStringLiteral("custom decks")), root + QStringLiteral("/Custom Decks"));
    // A folder given with its trailing slash must not lead to a doubled slash.
    EXPECT_EQ(fnFindInFolder(root + QLatin1Char('/'), QStringLiteral("CNFG.dat")),
        root + QStringLiteral("/Cnfg.dat"));
    EXPECT_TRUE(fnFindInFolder(root, QStringLiteral("absent.dat")).isEmpty());
    EXPECT_TRUE(fnFindInFolder(root, QString()).isEmpty());
    EXPECT_TRUE(fnFindInFolder(root + QStringLiteral("/nowhere"), QStringLiteral("x")).isEmpty());
}

TEST_F(FileLookup, SafeWriteReplacesTheFileWhole)
{
    QString error;
    EXPECT_TRUE(fnWriteFileSafely(root + QStringLiteral("/CNFG.DAT"), QByteArray("new settings"), &error));
    EXPECT_TRUE(error.isEmpty());
    // The existing file, found without regard to case, was replaced; no second file appeared.
    EXPECT_EQ(readAll(root + QStringLiteral("/Cnfg.dat")), QByteArray("new settings"));
    EXPECT_FALSE(QFile::exists(root + QStringLiteral("/CNFG.DAT")));

    // With no error pointer and no earlier file, the write must still succeed by creating the
    // file.
    EXPECT_TRUE(fnWriteFileSafely(root + QStringLiteral("/fresh.dat"), QByteArray("first")));
    EXPECT_EQ(readAll(root + QStringLiteral("/fresh.dat")), QByteArray("first"));
}

TEST_F(FileLookup, AFailedSafeWriteKeepsTheOldFile)
{
    const QStringList before = QDir(root).entryList(QDir::Files);
    QString error;
    // The callback fails after some bytes have gone out, the point at which writing straight into
    // the target would already have destroyed the old content.
    const bool written = fnWriteFileSafely(
        root + QStringLiteral("/Cnfg.dat"),
        [](QIODevice& device) {
            device.write("half of the new cont");
            return false;
        },
        &error);
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readAll(root + QStringLiteral("/Cnfg.dat")), QByteArray("settings"));
    // No temporary file is left behind.
    EXPECT_EQ(QDir(root).entryList(QDir::Files), before);

    // The text of the first failure is still in error, so the check looks for the file name and
    // not just for some text.
    EXPECT_FALSE(fnWriteFileSafely(root + QStringLiteral("/no folder/x.dat"), QByteArray("x"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("x.dat")));
}

TEST_F(FileLookup, ASafeWriteIntoAReadOnlyFolderKeepsTheOldFile)
{
    if (geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind the superuser";
    }
    const QString folder = root + QStringLiteral("/Custom Decks");
    // Without write permission on the folder no entry can be created or renamed in it, although
    // the file itself stays writable.
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    EXPECT_FALSE(fnWriteFileSafely(folder + QStringLiteral("/Back1.BMP"), QByteArray("changed")));
    // QTemporaryDir could not remove the folder's contents without this permission.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(readAll(folder + QStringLiteral("/Back1.BMP")), QByteArray("back"));
}

TEST_F(FileLookup, AWriteThatMeetsAFullDiskKeepsTheOldFileAndSaysSo)
{
    // 4000 bytes exceed the 1024 allowed below.
    const QByteArray content(4000, 'x');
    const std::string lines(4000, 'y');
    const std::function<bool(const QString&, QString*)> writers[] = {
        [&](const QString& path, QString* error) { return fnWriteFileSafely(path, content, error); },
        [&](const QString& path, QString* error) { return StringList({lines}).saveToFile(path, error); },
    };
    const QString path = root + QStringLiteral("/Cnfg.dat");
    for (const auto& write : writers) {
        const QStringList before = QDir(root).entryList(QDir::Files);
        QString error;
        // Starts as true, so the check below passes only on the writer's own answer.
        bool written = true;
        {
            // The limit binds the whole process, so the block lifts it before the checks run and
            // report.
            const FileSizeLimit full(1024);
            written = write(path, &error);
        }
        EXPECT_FALSE(written);
        EXPECT_TRUE(error.contains(QStringLiteral("Cnfg.dat"))) << error.toStdString();
        EXPECT_EQ(readAll(path), QByteArray("settings"));
        EXPECT_EQ(QDir(root).entryList(QDir::Files), before);
    }
}

} // namespace
