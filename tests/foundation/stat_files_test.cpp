/*
 * Checks how the statistics files are created, rebuilt and upgraded: a test lays out exact bytes
 * in a temporary folder, calls the code under test and compares the bytes that come back. The
 * fixture points the global gDataFolder at that folder and resets the settings store, so both are
 * shared state that must be set before a call. fnEnsureStatFiles adds missing files and builds the
 * current player's progression file from the log, while fnUpgradeScoreFile converts an old score
 * file and two settings with it.
 */
#include "foundation/stat_files.h"

#include "foundation/ini_file.h"
#include "foundation/program_state.h"
#include "foundation/progression_file.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "platform/file_lookup.h"
#include "platform/message_box.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A data folder of its own, with the settings store reset and "Player 1" as the current player.
class StatFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        // File names are appended directly to gDataFolder, so it has to end in a slash.
        gDataFolder = fnPathText(mDir.path()) + "/";
        fnInitSettings(true);
        fnSetSetting(TSettingsStore::PlayerName, "Player 1");
    }
    void TearDown() override
    {
        // gDataFolder outlives the fixture object, so it is cleared before mDir's destructor
        // deletes the folder it names.
        gDataFolder.clear();
        fnInitSettings(true);
    }

    // Without QIODevice::Text no line ends are translated, and the file is closed on return, so
    // the code under test sees the exact content. A failed assertion leaves this helper but not
    // the calling test.
    static void write(const std::string& name, const std::string& bytes)
    {
        QFile file(fnNativePath(gDataFolder + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(
            file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
    }

    // A missing file comes back as a marker text, which keeps it apart from a file that exists but
    // is empty.
    static std::string read(const std::string& name)
    {
        QFile file(fnNativePath(gDataFolder + name));
        if (!file.open(QIODevice::ReadOnly))
            return "<missing>";
        const QByteArray bytes = file.readAll();
        return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }

    QStringList filesInFolder() const { return QDir(mDir.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir mDir;
};

// One line of the game log: the date "YYMM" at column 3, the game id at 26, the player at 82
// (30 characters) and the result at 113.
std::string logLine(
    const std::string& yymm, const std::string& id, const std::string& player, const std::string& result)
{
    // fnReplaceAt counts columns from 1. The padded player name fills columns 82 to 111, which
    // leaves column 112 blank before the result.
    std::string line = fnSpaces(120);
    line = fnReplaceAt(line, 3, 4, yymm);
    line = fnReplaceAt(line, 26, 4, id);
    line = fnReplaceAt(line, 82, 30, fnPadRight(player, 30));
    return fnReplaceAt(line, 113, 3, result);
}

std::string bytes(std::initializer_list<int> codes)
{
    std::string text;
    for (const int code : codes)
        text += static_cast<char>(code);
    return text;
}

} // namespace

TEST_F(StatFiles, EnsureCreatesMissingFilesWithTheirHeaders)
{
    write("STAT.DAT", "[Version]\r\nVersion=0300\r\n\r\n[0005]\r\nPlayer 1=kept\r\n");
    EXPECT_TRUE(fnEnsureStatFiles());

    EXPECT_EQ(read("STAT.DAT"),
        "[Version]\r\nVersion=0300\r\n\r\n[0005]\r\nPlayer 1=kept\r\n"); // found in any case
    EXPECT_EQ(read("Stat_scr.dat"), "[Version]\r\nVersion=0300\r\n");
    EXPECT_EQ(read("Series_scr.dat"), "[Version]\r\nVersion=0300\r\n");
    EXPECT_EQ(read("Stat_glo.dat"), "[Version]\r\nVOvS=0300\r\n");
    EXPECT_EQ(read("Stat_prg_Player 1.dat"), ""); // no log: created empty
    // Five files means the upper-case STAT.DAT was accepted and no second copy was made beside it.
    EXPECT_EQ(filesInFolder().size(), 5);
}

TEST_F(StatFiles, ProgressionFileIsRebuiltFromTheLog)
{
    // Three of the six lines count for Player 1. The player field must match as a whole, so Player
    // 12 is no hit, and the last record counts although no line break follows it.
    write("STAT_LOG.DAT",
        logLine("1009", "0005", "Player 1", "Won") + "\r\n" // the example record
            + logLine("1009", "0005", "Player 12", "Won") + "\r\n" // another player
            + logLine("1101", "1207", "Player 1", "Los") + "\n" // lost; LF line end
            + logLine("1x01", "0005", "Player 1", "Won") + "\r\n" // damaged date: skipped
            + "short line\r\n" + logLine("9912", "9999", "Player 1", "Won"));
    EXPECT_TRUE(fnEnsureStatFiles());
    // An accepted record yields four bytes, in log order, so three records give twelve.
    EXPECT_EQ(read("Stat_prg_Player 1.dat"), bytes({33, 38, 43, 109, 45, 40, 44, 51, 132, 132, 132, 112}));

    // An existing progression file is left alone; another player's file is built on demand.
    write("Stat_prg_Player 1.dat", "kept");
    fnSetSetting(TSettingsStore::PlayerName, "Player 12");
    EXPECT_TRUE(fnEnsureStatFiles());
    EXPECT_EQ(read("Stat_prg_Player 1.dat"), "kept");
    EXPECT_EQ(read("Stat_prg_Player 12.dat"), bytes({33, 38, 43, 109}));
}

TEST(ProgressionFile, PlayerNamesAreMadeFileSafe)
{
    struct Case {
        std::string player;
        std::string safe;
    };
    // An unsafe character becomes a percent sign and two upper-case hex digits, so '/' gives %2F.
    // Byte D7 is the Latin-1 multiplication sign, not a letter, and is escaped, while the letter
    // FF stays.
    const Case cases[] = {
        {"Player 1", "Player 1"},
        {"Ann-Marie_2", "Ann-Marie_2"},
        {"Jos\xE9", "Jos\xE9"}, // Latin-1 letters are letters
        {"../x", "%2E%2E%2Fx"},
        {"a\\b:c", "a%5Cb%3Ac"},
        {"50%", "50%25"}, // the escape character itself, so two names never meet
        {std::string("\x01\xD7\xFF", 3), "%01%D7\xFF"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fnFileSafePlayerName(c.player), c.safe) << c.player;

    fnInitSettings(true);
    fnSetSetting(TSettingsStore::PlayerName, "A/B");
    // An empty argument stands for the current player.
    EXPECT_EQ(fnProgressFileName(""), "Stat_prg_A%2FB.dat");
    EXPECT_EQ(fnProgressFileName("Player 1"), "Stat_prg_Player 1.dat");
    fnInitSettings(true);
}

TEST_F(StatFiles, UnsafePlayerNameStaysInsideTheDataFolder)
{
    fnSetSetting(TSettingsStore::PlayerName, "../evil");
    // The log holds the raw name, so the search must use it unescaped; the escaping applies to the
    // file name alone.
    write("stat_log.dat", logLine("1009", "0005", "../evil", "Won") + "\r\n");
    EXPECT_TRUE(fnEnsureStatFiles());
    EXPECT_EQ(read("Stat_prg_%2E%2E%2Fevil.dat"), bytes({33, 38, 43, 109}));
    EXPECT_FALSE(QFile::exists(mDir.path() + "/../evil.dat"));
}

TEST_F(StatFiles, OldScoreFileIsUpgraded)
{
    const std::string record = "01-01=0012345 Player 1";
    write("Stat_scr.dat",
        "[Version]\r\nVersion=0200\r\n\r\n[0005]\r\nName=x\r\n" + record + "\r\n" + std::string(95, '0')
            + "\r\n");
    write("Cnfg.dat", "[Preference]\r\nCards_Animate=S\r\nConfirmQuit=S\r\nOther=S\r\n");

    TScopedMessageRecorder messages;
    EXPECT_EQ(fnUpgradeScoreFile(), 1);
    EXPECT_TRUE(messages.Texts().empty());

    const std::string upgraded = read("Stat_scr.dat");
    // The old header is replaced by one that ends in a blank line, and the blank line before
    // [0005] stays, hence two in a row. Record lines are brought to 89 characters, the short one
    // padded and the 95 zeros cut, before " x" is added; Name=x passes unchanged.
    EXPECT_EQ(upgraded,
        "[Version]\r\nVersion=0300\r\n\r\n\r\n[0005]\r\nName=x\r\n" + fnPadRight(record, 89) + " x\r\n"
            + std::string(89, '0') + " x\r\n");
    EXPECT_EQ((fnPadRight(record, 89) + " x").size(), 91u);
    EXPECT_EQ(filesInFolder(), (QStringList {"Cnfg.dat", "Stat_scr.dat"})); // no temporary file left

    C_TIni settings(gDataFolder + "Cnfg.dat");
    EXPECT_EQ(settings.ReadString("Preference", "Cards_Animate", ""), "Y");
    EXPECT_EQ(settings.ReadString("Preference", "ConfirmQuit", ""), "Y");
    EXPECT_EQ(settings.ReadString("Preference", "Other", ""), "S");

    // A current file is left alone, and so is a missing one.
    EXPECT_EQ(fnUpgradeScoreFile(), 0);
    EXPECT_EQ(read("Stat_scr.dat"), upgraded);
    QFile::remove(fnNativePath(gDataFolder + "Stat_scr.dat"));
    // The settings are converted along with a score file and not on their own: with no score file
    // to upgrade, S must stay S.
    write("Cnfg.dat", "[Preference]\r\nCards_Animate=S\r\n");
    EXPECT_EQ(fnUpgradeScoreFile(), 0);
    EXPECT_EQ(C_TIni(gDataFolder + "Cnfg.dat").ReadString("Preference", "Cards_Animate", ""), "S");
}

TEST_F(StatFiles, ScoreFileWithoutVersionCountsAsOld)
{
    write("stat_scr.dat", "[0005]\r\n0001\r\n");
    EXPECT_EQ(fnUpgradeScoreFile(), 1);
    EXPECT_EQ(read("stat_scr.dat"),
        "[Version]\r\nVersion=0300\r\n\r\n[0005]\r\n" + fnPadRight("0001", 89) + " x\r\n");
}

// A score file cut inside its version header is no old file: it is kept aside with a word to the player
// and started anew, not upgraded over. A whole header without its last line break is the current version.
TEST_F(StatFiles, ScoreFileCutInsideItsVersionHeaderIsKeptAsideNotUpgraded)
{
    // The second text ends in a line break but its version value is incomplete, so a final line
    // break alone does not make a header whole.
    for (const std::string cut : {"[Version]\r\nV", "[Version]\nVersion=03\n", "[Vers"}) {
        SCOPED_TRACE(cut);
        // A copy left by the previous pass could otherwise satisfy the check for the kept file.
        QFile::remove(fnNativePath(gDataFolder + "Stat_scr.dat.damaged"));
        write("Stat_scr.dat", cut);
        // A new recorder for each pass makes the expected count of one message apply to that pass
        // alone.
        TScopedMessageRecorder messages;
        EXPECT_EQ(fnUpgradeScoreFile(), 0);
        ASSERT_EQ(messages.Texts().size(), 1u);
        EXPECT_NE(messages.Texts()[0].find("Stat_scr.dat was damaged"), std::string::npos);
        EXPECT_EQ(read("Stat_scr.dat.damaged"), cut);
        EXPECT_EQ(read("Stat_scr.dat"), "[Version]\r\nVersion=0300\r\n");
    }
    write("Stat_scr.dat", "[Version]\r\nVersion=0300");
    TScopedMessageRecorder messages;
    EXPECT_EQ(fnUpgradeScoreFile(), 0);
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_EQ(read("Stat_scr.dat"), "[Version]\r\nVersion=0300");
}
