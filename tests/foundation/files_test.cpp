/*
 * Checks the program's file helpers on a temporary folder with one five-byte file, one empty file
 * and one subfolder. Paths go in as the program's own texts, often in another case or with
 * backslashes, and the effects are checked through the helpers themselves or through Qt. Message
 * boxes are caught by a recorder, and the end of the program by a handler that throws, so that a
 * test can go on after either. The end handler, the environment and the program folder belong to
 * the whole process, so the tests that change them put them back.
 */
#include "foundation/files.h"
#include "support/test_files.h"

#include "platform/file_lookup.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// 1 January 2000 as a day count from 30 December 1899.
constexpr double kFirstJanuary2000 = 36526.0;

void setModified(const QString& path, const QDateTime& when)
{
    // ReadWrite keeps the content, whereas WriteOnly alone would truncate the file.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(when, QFileDevice::FileModificationTime));
}

class Files : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Ends with a slash so that tests can append a name directly; dir.filePath gives the same
        // places as Qt strings.
        root = fnPathText(dir.path()) + "/";
        fnWriteTestFile(dir.filePath(QStringLiteral("Stat_Scr.dat")), "12345");
        fnWriteTestFile(dir.filePath(QStringLiteral("README")), "");
        QDir(dir.path()).mkdir(QStringLiteral("Sub"));
    }

    QTemporaryDir dir;
    std::string root;
};

// Ends the routine that asked for the end of the program, as the real end would.
struct ProgramEnded {
    int Code;
};

TEST(TrailingSeparator, IsAddedOnlyWhereItIsMissing)
{
    // The separator added is '/', but a backslash at the end counts as one too. Trailing blanks go
    // only when a separator is added: "/data  " becomes "/data/", while a text of nothing but
    // blanks stays as it is. Leading blanks are kept.
    const std::pair<std::string, std::string> cases[] = {
        {"/data", "/data/"},
        {"/data/", "/data/"},
        {"C:\\Data\\", "C:\\Data\\"},
        {"/data  ", "/data/"},
        {"   ", "   "},
        {"", ""},
        {"/data/  ", "/data/  "}, // ends with a separator once the blanks are gone: unchanged
        {"  rel", "  rel/"},
    };
    for (const auto& [given, expected] : cases) {
        std::string path = given;
        fnAddTrailingBackslash(path);
        EXPECT_EQ(path, expected) << "'" << given << "'";
    }
}

TEST_F(Files, FileTestsFindNamesWithoutRegardToCase)
{
    EXPECT_TRUE(fnFileExists(root + "STAT_SCR.DAT"));
    EXPECT_TRUE(fnFileExists(root + "readme"));
    EXPECT_FALSE(fnFileExists(root + "sub")); // a folder is no file
    EXPECT_FALSE(fnFileExists(root + "absent.dat"));
    EXPECT_FALSE(fnFileExists(""));

    EXPECT_EQ(fnFileSize(root + "stat_scr.dat"), 5);
    // -1 means that there is no such file, a folder included, which keeps it apart from the 0 of
    // an empty file.
    EXPECT_EQ(fnFileSize(root + "absent.dat"), -1);
    EXPECT_EQ(fnFileSize(root + "Sub"), -1);

    EXPECT_TRUE(fnDirectoryAccessible(root + "SUB"));
    EXPECT_TRUE(fnDirectoryAccessible(root + "sub\\"));
    EXPECT_FALSE(fnDirectoryAccessible(root + "stat_scr.dat"));
    EXPECT_FALSE(fnDirectoryAccessible(root + "absent"));
}

TEST_F(Files, MasksMatchWithoutRegardToCase)
{
    // Unlike fnFileExists, a mask also counts folders, so "sub" finds Sub. The empty mask leaves
    // just the folder path with its slash, which matches nothing.
    const std::pair<std::string, bool> cases[] = {
        {"*.DAT", true},
        {"stat_*.dat", true},
        {"Stat_Sc?.dat", true},
        {"*.*", true},
        {"README", true},
        {"sub", true},
        {"*.bmp", false},
        {"nothing*", false},
        {"missing/*", false},
        {"", false},
    };
    for (const auto& [mask, expected] : cases) {
        EXPECT_EQ(fnFileMaskExists(root + mask), expected) << mask;
    }
    // Sub is empty, so the match can come only from following ".." back to the folder that holds
    // Stat_Scr.dat.
    EXPECT_TRUE(fnFileMaskExists(root + "SUB\\..\\*.dat"));
}

TEST_F(Files, CreatingAndDeletingFiles)
{
    EXPECT_TRUE(fnCreateEmptyTextFile(root + "new.txt"));
    EXPECT_EQ(fnFileSize(root + "new.txt"), 0);
    EXPECT_FALSE(fnCreateEmptyTextFile(root + "NEW.TXT"));
    EXPECT_FALSE(fnCreateEmptyTextFile(root + "stat_scr.dat"));
    // The five bytes are still there: an existing file is refused, not truncated.
    EXPECT_EQ(fnFileSize(root + "stat_scr.dat"), 5);

    // Recording starts before the quiet deletions, two of which fail, so that any message from
    // them would show up in the list.
    TScopedMessageRecorder messages;
    EXPECT_TRUE(fnDeleteFileQuiet(root + "NEW.txt"));
    EXPECT_FALSE(fnFileExists(root + "new.txt"));
    EXPECT_FALSE(fnDeleteFileQuiet(root + "new.txt"));
    EXPECT_FALSE(fnDeleteFileQuiet(root + "Sub"));
    EXPECT_TRUE(fnDeleteFileOrWarn(root + "stat_scr.DAT"));
    EXPECT_TRUE(messages.Texts().empty());

    EXPECT_FALSE(fnDeleteFileOrWarn(root + "gone.dat"));
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].Kind, TMessageKind::Information);
    EXPECT_EQ(
        messages.Texts()[0], "Error in deleting the file: " + root + "gone.dat\r\n" + kFileAccessAdvice);
    EXPECT_EQ(messages.Texts()[0].find("Windows"), std::string::npos);
}

TEST_F(Files, TemporaryFilesAreCreatedEmptyWithTheirPrefix)
{
    std::string name;
    ASSERT_TRUE(fnGetTempFileName(root + "sub", "rpl_long_prefix", name));
    const QFileInfo info(fnNativePath(name));
    EXPECT_TRUE(info.isFile());
    EXPECT_EQ(info.size(), 0);
    EXPECT_TRUE(info.fileName().startsWith(QStringLiteral("rpl")));
    // The prefix is cut to three characters, so its fourth, the underscore, must not follow.
    EXPECT_FALSE(info.fileName().startsWith(QStringLiteral("rpl_")));
    EXPECT_EQ(info.absolutePath(), dir.filePath(QStringLiteral("Sub")));

    std::string second;
    ASSERT_TRUE(fnGetTempFileName(root + "sub", "rpl", second));
    // The first file is still on disk, so the same prefix must lead to another name.
    EXPECT_NE(second, name);

    std::string inTemp;
    // An empty folder text means the system's temporary folder, which the fixture does not clean
    // up, hence the removal below.
    ASSERT_TRUE(fnGetTempFileName("", "~qe", inTemp));
    EXPECT_EQ(QFileInfo(fnNativePath(inTemp)).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    QFile::remove(fnNativePath(inTemp));

    std::string untouched = "old";
    // On failure the output text keeps its old value.
    EXPECT_FALSE(fnGetTempFileName(root + "absent", "rpl", untouched));
    EXPECT_EQ(untouched, "old");
}

TEST_F(Files, FileDatesArePackedAndDefaultToTheYear2000)
{
    const QString path = dir.filePath(QStringLiteral("Stat_Scr.dat"));
    setModified(path, QDateTime(QDate(2010, 6, 15), QTime(12, 30, 45)));
    // From the top: years since 1980, month, day, hour, minute and halved seconds. 2010 gives 30,
    // and 45 seconds give 45 / 2 = 22.
    const std::int32_t expected = (30 << 25) | (6 << 21) | (15 << 16) | (12 << 11) | (30 << 5) | 22;
    EXPECT_EQ(fnGetFileDate(root + "stat_scr.dat"), expected);
    const double day = QDate(1899, 12, 30).daysTo(QDate(2010, 6, 15));
    // The halved seconds lose the odd one: 22 * 2 = 44, so 12:30:45 comes back as 12:30:44. The
    // day part counts from 30 December 1899.
    EXPECT_DOUBLE_EQ(fnFileDateOrDefault(root + "stat_scr.dat"), day + (12 * 3600 + 30 * 60 + 44) / 86400.0);

    EXPECT_EQ(fnGetFileDate(root + "absent.dat"), -1);
    EXPECT_DOUBLE_EQ(fnFileDateOrDefault(root + "absent.dat"), kFirstJanuary2000);

    // A date the packed form cannot hold.
    setModified(path, QDateTime(QDate(1975, 3, 1), QTime(8, 0)));
    // 1975 lies before 1980, where the packed years begin. The result is 0 and not the -1 of a
    // missing file, yet both lead to the same default date.
    EXPECT_EQ(fnGetFileDate(root + "stat_scr.dat"), 0);
    EXPECT_DOUBLE_EQ(fnFileDateOrDefault(root + "stat_scr.dat"), kFirstJanuary2000);
}

TEST_F(Files, ForcingAFileFolderCreatesOnlyWhatIsMissing)
{
    // True means that a folder was created. False therefore covers both a folder that was already
    // there and one that could not be made, and callers cannot tell the two apart.
    EXPECT_FALSE(fnForceFileFolder(root + "sub/file.dat"));
    EXPECT_FALSE(fnForceFileFolder(root + "SUB\\file.dat"));
    EXPECT_EQ(
        QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList {QStringLiteral("Sub")});

    EXPECT_TRUE(fnForceFileFolder(root + "Sub\\cs\\deep\\CSS012.DAT"));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("Sub/cs/deep"))).isDir());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Sub/cs/deep/CSS012.DAT"))));
    // CS finds the cs made above, so nothing is left to create.
    EXPECT_FALSE(fnForceFileFolder(root + "Sub/CS/deep/other.dat"));

    EXPECT_FALSE(fnForceFileFolder("no_folder_part.dat"));
    // A file stands where the folder should be: nothing can be created.
    EXPECT_FALSE(fnForceFileFolder(root + "stat_scr.dat/inside.dat"));
}

TEST_F(Files, ARequiredFileThatIsMissingEndsTheProgramWithAFailure)
{
    TScopedMessageRecorder messages;
    std::vector<int> endings;
    // Throwing takes control out of fnRequireFile, whose caller would otherwise go on as if the
    // file were there. The code is stored first because EXPECT_THROW drops the exception.
    setProgramEndHandler([&endings](int code) {
        endings.push_back(code);
        throw ProgramEnded {code};
    });

    EXPECT_TRUE(fnRequireFile(root + "STAT_SCR.DAT"));
    EXPECT_TRUE(endings.empty());
    EXPECT_TRUE(messages.Messages().empty());

    const std::string missing = root + "GAMES.DAT";
    EXPECT_THROW(fnRequireFile(missing), ProgramEnded);
    ASSERT_EQ(endings.size(), 1u);
    EXPECT_NE(endings[0], 0);
    ASSERT_EQ(messages.Messages().size(), 1u);
    const TMessageRequest& box = messages.Messages()[0];
    EXPECT_EQ(box.Kind, TMessageKind::Error);
    EXPECT_EQ(box.Caption, "Error");
    // The lines are parted by a lone carriage return, unlike the CR LF in the deletion message.
    EXPECT_EQ(box.Text,
        "Cannot find file:\r" + missing
            + "\rCopy the file into the directory that above is specified\ror reinstall the program.");

    // The handler refers to the local list endings, so it must be gone before the list is.
    setProgramEndHandler(nullptr);
}

TEST(SpecialFolders, FollowTheUsersStandardFolders)
{
    QTemporaryDir home;
    // An unset variable reads as an empty value, so the flag decides between putting a text back
    // and removing the variable again.
    const auto restore = [](const char* name, bool wasSet, const QByteArray& value) {
        if (wasSet) {
            qputenv(name, value);
        } else {
            qunsetenv(name);
        }
    };
    const bool dataWasSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    const bool cacheWasSet = qEnvironmentVariableIsSet("XDG_CACHE_HOME");
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    const QByteArray oldCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toLocal8Bit());

    // The old text must be replaced, not added to.
    std::string appData = "stale";
    fnGetAppDataFolder(appData);
    EXPECT_EQ(appData, fnPathText(home.filePath(QStringLiteral("data"))));
    std::string common;
    fnGetCommonAppDataFolder(common);
    // Of the three folders only this one comes back with a trailing slash, which matters to code
    // that appends a name.
    EXPECT_EQ(common, fnPathText(home.filePath(QStringLiteral("cache"))) + "/");
    std::string personal;
    fnGetPersonalFolder(personal);
    EXPECT_EQ(personal, fnPathText(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)));

    restore("XDG_DATA_HOME", dataWasSet, oldData);
    restore("XDG_CACHE_HOME", cacheWasSet, oldCache);
}

TEST(ProgramFolder, IsTheExecutablesFolderUnlessSetForATest)
{
    const std::string executableFolder = fnPathText(QCoreApplication::applicationDirPath()) + "/";
    EXPECT_EQ(fnProgramFolder(), executableFolder);
    // The folder gets its missing slash. An empty text withdraws the setting, so the last call
    // also restores the executable's folder for later tests.
    fnSetProgramFolder("/opt/elsewhere");
    EXPECT_EQ(fnProgramFolder(), "/opt/elsewhere/");
    fnSetProgramFolder("");
    EXPECT_EQ(fnProgramFolder(), executableFolder);
}

} // namespace
