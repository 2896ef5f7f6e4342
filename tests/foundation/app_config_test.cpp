/*
 * Checks how the application finds its data folder, migrates and reads its settings and chooses
 * its sound player, using real files in a temporary home. A test lays out files, builds a
 * configuration, acts on it, then reads back the files and the recorded message texts. Tests that
 * look at the settings or the sound player call Load first. The data-home variable, program
 * folder, sound output and global configuration belong to the whole process, so the fixture sets
 * them up before a test and undoes them after it.
 */
#include "foundation/app_config.h"

#include "foundation/files.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "foundation/sounds.h"
#include "platform/message_box.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An audio output that makes no voices; only whether a device exists matters here.
class DeviceOnlyOutput final : public TSoundOutput {
public:
    explicit DeviceOnlyOutput(bool available)
        : mAvailable(available)
    {
    }
    bool IsAvailable() const override { return mAvailable; }
    std::unique_ptr<TSoundVoice> CreateVoice(const QByteArray&) override { return nullptr; }

private:
    bool mAvailable;
};

// Every test runs in a home of its own: the per-user data lives below <home>/data, the program
// folder is <home>/program.
class AppConfigTest : public ::testing::Test {
protected:
    // The data home has to point into the temporary folder before a test builds a configuration,
    // because userFolder() expects the per-user data there. With no sound device as the starting
    // state, a test that needs one must install its own output.
    void SetUp() override
    {
        // Remembered apart from the value, so that TearDown can tell a variable that was set but
        // empty from one that was absent.
        mHadDataHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        mSavedDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(path("data")));
        QDir().mkpath(path("program"));
        fnSetProgramFolder((path("program") + "/").toStdString());
        fnSetSoundOutput(std::make_shared<DeviceOnlyOutput>(false));
    }

    void TearDown() override
    {
        // The preset test ends with its second global configuration still alive and relies on this
        // reset.
        gApplicationConfig.reset();
        fnSetSoundOutput(nullptr);
        fnSetProgramFolder("");
        if (mHadDataHome)
            qputenv("XDG_DATA_HOME", mSavedDataHome);
        else
            qunsetenv("XDG_DATA_HOME");
    }

    QString path(const QString& relative) const { return QDir(mHome.path()).filePath(relative); }
    // Expected folders are compared as exact strings, so the trailing slash matters.
    // configuration() passes the sub-folder with backslashes, yet the resulting path must have
    // forward slashes.
    std::string userFolder() const { return (path("data/Halvorn/Kestrow") + "/").toStdString(); }

    // Creates the parent folders first and replaces earlier content, since WriteOnly truncates. A
    // failed ASSERT leaves only this helper: the test is marked as failed but runs on.
    void write(const QString& relative, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(path(relative)).absolutePath());
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A file that is absent or cannot be opened gives "<missing>", which keeps it apart from an
    // empty file.
    QByteArray read(const QString& relative) const
    {
        QFile file(path(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Builds a new object on each call, so a second call within a test shows what the files on
    // disk say rather than what an earlier object remembered. It does not call Load; tests that
    // need Ini or Sound do that themselves.
    static std::unique_ptr<TApplication_Config> configuration()
    {
        auto config = std::make_unique<TApplication_Config>();
        config->SetSubFolder("Halvorn\\Kestrow\\");
        config->SetMode(1);
        return config;
    }

    // Declared first and so destroyed last, after TearDown has put the environment back; its
    // destructor deletes the whole temporary tree.
    QTemporaryDir mHome;
    QByteArray mSavedDataHome;
    bool mHadDataHome = false;
    TScopedMessageRecorder mMessages;
};

TEST_F(AppConfigTest, ThePointerFileNamesTheDataFolder)
{
    const QString cards = path("Cards");
    struct Case {
        const char* what;
        QByteArray pointer; // "<none>": no pointer file
        std::string folder;
    };
    // An absent file, an empty one and the marker, even with text after it or a byte-order mark
    // before it, lead to the per-user folder. For a path only the first line counts: "Cards", two
    // blanks and a line end give "Cards/", and a path that already ends in a slash gets no second
    // one.
    const Case cases[] = {
        {"no pointer file", "<none>", userFolder()},
        {"the marker", "[Default Data Folder]\r\n", userFolder()},
        {"the marker and more", "[Default Data Folder]\\old\r\n", userFolder()},
        {"an empty file", "", userFolder()},
        {"a folder path", QFile::encodeName(cards) + "  \r\nignored\r\n", (cards + "/").toStdString()},
        {"a folder with its separator", QFile::encodeName(cards) + "/\n", (cards + "/").toStdString()},
        {"a byte-order mark before the marker", "\xEF\xBB\xBF[Default Data Folder]\r\n", userFolder()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both folders go, so that the check that the folder was created cannot pass on what the
        // previous case left behind.
        QDir(path("data")).removeRecursively();
        QDir(cards).removeRecursively();
        if (c.pointer != "<none>")
            write("data/Halvorn/Kestrow/fold.dat", c.pointer);

        const auto config = configuration();
        // Asked for before the disk is examined: the folder and the pointer file are checked as
        // they stand after this call.
        EXPECT_EQ(config->GetDataFolder(), c.folder);
        EXPECT_TRUE(QFileInfo(QString::fromStdString(c.folder)).isDir()) << "the folder is created";
        EXPECT_EQ(read("data/Halvorn/Kestrow/fold.dat"),
            c.pointer == "<none>" ? QByteArray("[Default Data Folder]\r\n") : c.pointer)
            << "an existing pointer file is never rewritten";
    }
    // The recorder is not cleared inside the loop, so one check at the end covers all the cases.
    EXPECT_TRUE(mMessages.Texts().empty());
}

// A pointer file that is not a valid entry would send the player's data into a folder nobody chose:
// the per-user folder serves, the damaged file is kept for the player and a valid one takes its place.
TEST_F(AppConfigTest, ADamagedPointerFileIsKeptAsideAndTheUserFolderServes)
{
    // Five ways to be invalid. The marker cut short has no closing bracket; 0xE5 is the letter e
    // (0x65) with its top bit set; Z (0x5A) is the opening bracket (0x5B) with its lowest bit
    // cleared, which leaves something like a relative path. The zero bytes match the marker's
    // length of 21, and the 71,680 slashes begin like an absolute path, so a look at the first
    // character would not refuse them.
    const QByteArray truncatedMarker = "[Default Da";
    const QByteArray flippedBit = "[Default Data Fold\xE5r]\r\n";
    const QByteArray relative = "ZDefault Data Folder]\r\n";
    const QByteArray zeros(21, '\0');
    const QByteArray oversized = QByteArray(70 * 1024, '/');
    for (const QByteArray& pointer : {truncatedMarker, flippedBit, relative, zeros, oversized}) {
        // Cut to 30 bytes so that the oversized case does not flood a failure report.
        SCOPED_TRACE(pointer.left(30).toStdString());
        // This also removes the set-aside copy of the previous round, so the ".damaged" file read
        // below must come from this one.
        QDir(path("data")).removeRecursively();
        mMessages.Clear();
        write("data/Halvorn/Kestrow/fold.dat", pointer);

        const auto config = configuration();
        EXPECT_EQ(config->GetDataFolder(), userFolder());
        // The second call must give the same answer without reporting again; the message count of
        // one below depends on that.
        EXPECT_EQ(config->GetDataFolder(), userFolder());
        EXPECT_EQ(read("data/Halvorn/Kestrow/fold.dat.damaged"), pointer);
        EXPECT_EQ(read("data/Halvorn/Kestrow/fold.dat"), "[Default Data Folder]\r\n");
        // ASSERT rather than EXPECT, because the next lines index the first message.
        ASSERT_EQ(mMessages.Texts().size(), 1u);
        EXPECT_NE(mMessages.Texts()[0].find("fold.dat was damaged"), std::string::npos);
        EXPECT_NE(mMessages.Texts()[0].find("uses the data folder " + userFolder()), std::string::npos);
    }
}

TEST_F(AppConfigTest, AFolderThatCannotBeCreatedFallsBackToTheUserFolderAndIsToldOnce)
{
    // A regular file in the place of a parent folder makes creating "blocker/Cards" fail whatever
    // rights the test runs with.
    write("blocker", "a file where a folder should be");
    const QByteArray pointer = QFile::encodeName(path("blocker/Cards")) + "\r\n";
    write("data/Halvorn/Kestrow/fold.dat", pointer);

    const auto config = configuration();
    EXPECT_EQ(config->GetDataFolder(), userFolder());
    EXPECT_EQ(config->GetDataFolder(), userFolder());
    ASSERT_EQ(mMessages.Texts().size(), 1u);
    EXPECT_NE(mMessages.Texts()[0].find("blocker/Cards/ cannot be created"), std::string::npos);
    // Unlike a damaged pointer file, a well-formed one whose folder cannot be made stays as it is;
    // only the answer falls back.
    EXPECT_EQ(read("data/Halvorn/Kestrow/fold.dat"), pointer);
}

TEST_F(AppConfigTest, APointerFileThatCannotBeSavedIsReported)
{
    // With a file at "data", neither the per-user folder nor the pointer file inside it can be
    // created.
    write("data", "a file where the data home should be");
    const auto config = configuration();
    config->GetDataFolder();
    config->GetDataFolder();
    ASSERT_EQ(mMessages.Texts().size(), 1u);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test. The carriage return in the prefix makes sure the file name ends there.
    EXPECT_EQ(mMessages.Texts()[0].rfind("Error saving the file: " + userFolder() + "fold.dat\r", 0), 0u);
}

TEST_F(AppConfigTest, AnInstallerPresetBecomesThePointerFileOfANewUserOnly)
{
    const QString preset = path("Shared");
    write("program/qel_fold.dat", QFile::encodeName(preset) + "\n");
    // The program folder holds both files, and they disagree: the path in the preset must win over
    // the marker here.
    write("program/fold.dat", "[Default Data Folder]\n");

    ASSERT_TRUE(fnInitApplicationConfig("Halvorn\\Kestrow\\", "Halvorn\\Kestrow\\", "Halvorn\\Kestrow", 1));
    EXPECT_EQ(gApplicationConfig->DataFolder, (preset + "/").toStdString());
    // The preset was written with a bare line feed; the user's pointer file gets carriage return
    // and line feed.
    EXPECT_EQ(read("data/Halvorn/Kestrow/fold.dat"), QFile::encodeName(preset) + "\r\n");
    EXPECT_EQ(gApplicationConfig->SettingsFileName, "cnfg.dat");
    EXPECT_EQ(gApplicationConfig->GetMode(), 1);
    // Frees the first configuration so that the next call starts again from the files, as a second
    // run of the program would.
    fnFreeApplicationConfig();

    // The user now has a pointer file, so a changed preset no longer counts and the folder stays
    // "Shared".
    write("program/qel_fold.dat", QFile::encodeName(path("Other")) + "\n");
    ASSERT_TRUE(fnInitApplicationConfig("Halvorn\\Kestrow\\", "Halvorn\\Kestrow\\", "Halvorn\\Kestrow", 1));
    EXPECT_EQ(gApplicationConfig->DataFolder, (preset + "/").toStdString());
}

TEST_F(AppConfigTest, TheOldSettingsFileMovesToBothNewNames)
{
    // The values 7 and 9 show which file a setting came from. The old file uses bare line feeds,
    // while the migrated copy below must have full line ends.
    write("data/Halvorn/Kestrow/cfg.dat", "[Preference]\nGame=7\n");
    write("data/Halvorn/Kestrow/cnfg.dat", "[Preference]\r\nGame=9\r\n");
    configuration()->MigrateOldConfigFile();
    EXPECT_EQ(read("data/Halvorn/Kestrow/cnfg.dat"), QByteArray("[Preference]\r\nGame=9\r\n"))
        << "never replaced";
    EXPECT_EQ(read("data/Halvorn/Kestrow/copycnfg.dat"), QByteArray("[Preference]\r\nGame=7\r\n"));
    EXPECT_FALSE(QFile::exists(path("data/Halvorn/Kestrow/cfg.dat")));

    // When a copy cannot be written the old file stays, so no setting is lost.
    QFile::remove(path("data/Halvorn/Kestrow/copycnfg.dat"));
    // A folder under the name of the copy makes writing that copy fail.
    QDir().mkpath(path("data/Halvorn/Kestrow/copycnfg.dat"));
    write("data/Halvorn/Kestrow/cfg.dat", "[Preference]\nGame=7\n");
    configuration()->MigrateOldConfigFile();
    EXPECT_EQ(read("data/Halvorn/Kestrow/cfg.dat"), QByteArray("[Preference]\nGame=7\n"));
}

TEST_F(AppConfigTest, TheSoundWordsOfTheCommandLineWriteTheSettingAndEndTheRun)
{
    // The expected value is 1 for the "no" word and 2 for the "yes" word, in upper or lower case.
    // In the rows that hold both, the later word's value is expected: no then yes gives 2, yes
    // then no gives 1. A shortened word or one with a leading dash changes nothing.
    struct Case {
        std::vector<std::string> words;
        int written; // 0: nothing written
    };
    const Case cases[] = {
        {{"/usr/lib/kestrow/kestrow", "SOUNDS_NO_DS"}, 1},
        {{"kestrow", "sounds_no_ds", "Sounds_Yes_DS"}, 2},
        {{"sounds_yes_ds", "sounds_no_ds"}, 1},
        {{"kestrow", "sounds", "-sounds_no_ds"}, 0},
    };
    for (const Case& c : cases) {
        QDir(path("data")).removeRecursively();
        mMessages.Clear();
        auto config = configuration();
        config->Load();
        config->ApplySoundCommandLine(c.words);

        // The default of 0 stands for a setting that was not written, which is what the last row
        // expects.
        EXPECT_EQ(config->Ini->ReadInteger("preference", "sound_interface", 0), c.written);
        EXPECT_EQ(config->TerminateRequested, c.written != 0);
        // The message names the running executable, here the test program, and not the first word
        // of the list.
        const std::string program
            = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
        // Two recognised words still give a single message, as the second row shows.
        EXPECT_EQ(mMessages.Texts(),
            c.written == 0 ? std::vector<std::string> {}
                           : std::vector<std::string> {program + " configuration saved."});
    }
}

TEST_F(AppConfigTest, ASwitchThatCannotBeSavedIsNotReportedAsSaved)
{
    // With a device present, the disabled player below can only come from the setting, not from
    // missing hardware.
    fnSetSoundOutput(std::make_shared<DeviceOnlyOutput>(true));
    // An empty pointer file selects the per-user folder and is left alone, so the settings file is
    // the only thing that can fail to save.
    write("data/Halvorn/Kestrow/fold.dat", "");
    // A folder where the settings file should be: it can be neither read nor replaced.
    ASSERT_TRUE(QDir().mkpath(path("data/Halvorn/Kestrow/cnfg.dat")));
    auto config = configuration();
    config->Load();
    EXPECT_FALSE(config->Sound->Enabled()) << "an unreadable file reads as defaults";
    config->ApplySoundCommandLine({"kestrow", "sounds_no_ds"});

    ASSERT_EQ(mMessages.Texts().size(), 1u);
    EXPECT_EQ(mMessages.Texts()[0].rfind("Error saving the file: ", 0), 0u);
    // The run ends even though saving failed; only the message differs from the successful case.
    EXPECT_TRUE(config->TerminateRequested);
    EXPECT_TRUE(QFileInfo(path("data/Halvorn/Kestrow/cnfg.dat")).isDir());
}

TEST_F(AppConfigTest, SoundInterfaceTwoChoosesTheOverlappingPlayerWhenADeviceExists)
{
    struct Case {
        const char* setting;
        bool device;
        bool overlapping;
    };
    // Only the value 2 together with a device gives the overlapping player, which the test
    // recognises by Enabled(). An empty value acts like 1, and 2 without a device falls back.
    for (const Case& c :
        {Case {"", true, false}, Case {"1", true, false}, Case {"2", true, true}, Case {"2", false, false}}) {
        // The output is installed before the configuration is built and loaded, so the choice of
        // player can see it.
        fnSetSoundOutput(std::make_shared<DeviceOnlyOutput>(c.device));
        write("data/Halvorn/Kestrow/cnfg.dat",
            QByteArray("[Preference]\r\nSound_Interface=") + c.setting + "\r\n");
        auto config = configuration();
        config->Load();
        ASSERT_TRUE(config->Sound && config->SoundChannel && config->GraphicsPack && config->Gui);
        EXPECT_EQ(config->Sound->Enabled(), c.overlapping) << c.setting << " device " << c.device;
    }
}

TEST_F(AppConfigTest, PlayersAreListedSortedWithoutCaseButFoundWithCase)
{
    write("data/Halvorn/Kestrow/cnfg.dat",
        "[Users]\r\nUser001=bob\r\nUser002=Alice\r\nUser003=\r\n"
        "User004=carl\r\nUser005=alice\r\nUser021=zed\r\n");
    auto config = configuration();
    config->Load();

    // The entry put in beforehand must vanish: the list is replaced, not extended.
    StringList players {"stale entry"};
    config->GetPlayerNames(players);
    // The empty slot 003 and slot 021 are left out, and names that differ only in case remain two
    // players.
    EXPECT_EQ(players.lines(), (std::vector<std::string> {"Alice", "alice", "bob", "carl"}));

    EXPECT_TRUE(config->PlayerExists("Alice"));
    EXPECT_FALSE(config->PlayerExists("ALICE"));
    EXPECT_FALSE(config->PlayerExists("zed")) << "only User001..User020";
    EXPECT_FALSE(config->PlayerExists("")) << "an empty slot names nobody";
}

TEST_F(AppConfigTest, TheSettingsFileIsOneFileWhateverTheCaseOfItsName)
{
    auto config = configuration();
    config->Load();
    ASSERT_TRUE(config->Ini->WriteInteger("Parameters", "Run_Exe", 12));
    ASSERT_TRUE(config->Ini->WriteString("Preference", "Statusbar", "N"));

    // The folder is set before the reset, so the settings functions queried below work on the
    // folder the configuration has just written to.
    gDataFolder = config->DataFolder;
    fnResetSettings();
    EXPECT_EQ(fnGetSetting(TSettingsStore::SettingsFileName), "Cnfg.dat");
    EXPECT_EQ(fnGetRunCount(), 12);
    EXPECT_FALSE(fnStatusBarPreferred());
    // No sound setting was written, so "Y" is the default for a missing entry.
    fnLoadSoundsEnabled();
    EXPECT_EQ(fnGetSetting(TSettingsStore::SoundsEnabled), "Y");
    // On a file system that tells case apart, a second file "Cnfg.dat" would show up in this
    // listing.
    EXPECT_EQ(QDir(QString::fromStdString(config->DataFolder)).entryList(QDir::Files),
        (QStringList {"cnfg.dat", "fold.dat"}));
    // TearDown does not touch gDataFolder, so it must be cleared here, or later tests would
    // inherit a folder that no longer exists.
    gDataFolder.clear();
    fnResetSettings();
}

} // namespace
