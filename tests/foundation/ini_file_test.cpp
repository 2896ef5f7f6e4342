/*
 * Checks the settings file class by writing raw bytes to a temporary folder, working on them
 * through C_TIni, and comparing both the values read and the bytes left on disk. Writes reach the
 * disk during the call, so no test flushes or closes anything before looking at the file. Names
 * match without regard to case, the order of the file is kept, and rewritten files use CR LF line
 * ends. The later tests feed in damaged, cut, oversized and unreadable files and count the
 * messages shown for them.
 */
#include "foundation/ini_file.h"

#include "foundation/file_size_caps.h"

#include "platform/message_box.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test gets its own folder and recorder, so the same file names can be used again and message
// counts start at zero.
class IniFileTest : public ::testing::Test {
protected:
    // This only builds the path, so it also serves for files and folders that do not exist.
    std::string pathOf(const char* name) const { return QDir(mFolder.path()).filePath(name).toStdString(); }

    // The file is not opened in text mode, so line ends and zero bytes land exactly as given. A
    // failed assertion leaves this helper only, and the test itself goes on.
    void writeRaw(const char* name, const QByteArray& bytes) const
    {
        QFile file(QString::fromStdString(pathOf(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A file that cannot be opened gives an empty array, so here a missing file looks the same as
    // an empty one.
    QByteArray readRaw(const char* name) const
    {
        QFile file(QString::fromStdString(pathOf(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir mFolder;
    TScopedMessageRecorder mMessages;
};

TEST_F(IniFileTest, NamesCompareWithoutCaseAndKeepTheirFirstSpelling)
{
    C_TIni ini(pathOf("Cnfg.dat"));
    ASSERT_TRUE(ini.WriteString("Preference", "Sound_Interface", "1"));
    ASSERT_TRUE(ini.WriteString("PREFERENCE", "sound_interface", "2"));

    EXPECT_EQ(ini.ReadString("preference", "SOUND_INTERFACE", "x"), "2");
    // The second write replaced the value but kept the spelling from the first, for the section
    // and the key alike.
    EXPECT_EQ(readRaw("Cnfg.dat"), QByteArray("[Preference]\r\nSound_Interface=2\r\n"));
}

TEST_F(IniFileTest, WritesKeepTheFileOrderAndCrLfLineEnds)
{
    // The input has bare LF line ends and a blank line. The rewrite turns the line ends into CR
    // LF, drops the blank line and keeps the comment.
    writeRaw("order.ini", "; kept comment\n[Zeta]\nb=2\na=1\n\n[Alpha]\nz=26\n");
    C_TIni ini(pathOf("order.ini"));

    ASSERT_TRUE(ini.WriteString("Zeta", "c", "3"));
    ASSERT_TRUE(ini.WriteString("New", "k", "v"));
    // The key "a" exists already, so its value changes in place. The new key "c" goes to the end
    // of its section and the new section to the end of the file.
    ASSERT_TRUE(ini.WriteString("zeta", "A", "one"));

    const QByteArray written = readRaw("order.ini");
    EXPECT_EQ(written,
        QByteArray("; kept comment\r\n[Zeta]\r\nb=2\r\na=one\r\nc=3\r\n[Alpha]\r\nz=26\r\n[New]\r\nk=v\r\n"));
    ASSERT_TRUE(ini.WriteString("New", "k", "v"));
    EXPECT_EQ(readRaw("order.ini"), written) << "rewriting does not change the layout";
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string> {"Zeta", "Alpha", "New"}));
    EXPECT_EQ(ini.ReadSection("ZETA"), (std::vector<std::string> {"b", "a", "c"}));
}

TEST_F(IniFileTest, ReadsTypedValuesWithTheirDefaults)
{
    // Hexadecimal is accepted with "$" or "0x" in front. $FF00000F does not fit a positive int and
    // wraps to 4278190095 - 4294967296 = -16777201. The value of "huge" is too large even for
    // that, so it counts as no number.
    writeRaw("values.ini",
        "[S]\r\nplain= 12 \r\nneg=-5\r\nhex=$FF\r\nhex2=0x10\r\ncolour=$FF00000F\r\n"
        "text=abc\r\nhuge=99999999999\r\nempty=\r\nyes=Y\r\nlower=y\r\n");
    C_TIni ini(pathOf("values.ini"));

    struct Case {
        const char* key;
        int expected;
    };
    // The default is 7, a value that none of the stored numbers has, so a 7 means that the default
    // was used.
    for (const Case& c : {Case {"plain", 12}, Case {"neg", -5}, Case {"hex", 255}, Case {"hex2", 16},
             Case {"colour", -16777201}, Case {"text", 7}, Case {"huge", 7}, Case {"empty", 7},
             Case {"missing", 7}})
        EXPECT_EQ(ini.ReadInteger("s", c.key, 7), c.expected) << c.key;

    // An empty value is still a value: as text it reads as empty, and only as a number does it
    // give the default.
    EXPECT_EQ(ini.ReadString("S", "empty", "default"), "");
    EXPECT_TRUE(ini.ReadSwitch("S", "yes", false));
    // Only a capital "Y" means true. The lower-case "y" reads as false even though the default is
    // true, because the key is present.
    EXPECT_FALSE(ini.ReadSwitch("S", "lower", true));
    EXPECT_TRUE(ini.ReadSwitch("S", "missing", true));
    EXPECT_TRUE(ini.ValueExists("s", "EMPTY"));
    EXPECT_FALSE(ini.ValueExists("s", "missing"));
    EXPECT_TRUE(ini.SectionExists("s"));
}

// A stored number from outside its setting's range never reaches the program as it stands: sizes and
// amounts are held at the nearest end, a choice among a few values reads as the caller's default.
TEST_F(IniFileTest, NumbersOfKnownSettingsAreKeptInTheirRange)
{
    // Sizes and positions move to the nearest limit: 2147483647 becomes 8192 and -99999 becomes
    // -32000. For Game_TreeType and Game a value out of range gives the caller's default, here 7.
    // The limits belong to section and key together, so the same 77 under [Other] passes
    // unchanged.
    writeRaw("cnfg.dat",
        "[Preference]\r\nOpen_Game_ClientWidth=2147483647\r\nopen_game_clientheight=0\r\n"
        "Winning_Animations_Time=-2147483648\r\nSpeed_Move_Card=25\r\nGame_TreeType=77\r\n"
        "Game=123456\r\nMainWindowState_Left=-99999\r\n[Parameters]\r\nRun_Exe=2147483647\r\n"
        "[Other]\r\nGame_TreeType=77\r\n");
    C_TIni ini(pathOf("cnfg.dat"));
    struct Case {
        const char* section;
        const char* key;
        int expected;
    };
    for (const Case& c : {Case {"Preference", "Open_Game_ClientWidth", 8192},
             Case {"Preference", "Open_Game_ClientHeight", 0}, Case {"Preference", "Winning_Animations_Time", 0},
             Case {"Preference", "Speed_Move_Card", 25}, Case {"Preference", "Game_TreeType", 7},
             Case {"Preference", "Game", 7}, Case {"Preference", "MainWindowState_Left", -32000},
             Case {"Parameters", "Run_Exe", 999999999}, Case {"Other", "Game_TreeType", 77}})
        EXPECT_EQ(ini.ReadInteger(c.section, c.key, 7), c.expected) << c.section << " " << c.key;
}

TEST_F(IniFileTest, FindsTheFileWhateverTheCaseOfItsName)
{
    writeRaw("Cnfg.dat", "[Users]\r\nUser001=Anna\r\n");
    C_TIni ini(pathOf("cnfg.dat"));

    EXPECT_EQ(ini.ReadString("Users", "User001", ""), "Anna");
    ASSERT_TRUE(ini.WriteString("Users", "User002", "Ben"));
    // The write must go to the file that was found; on a file system that tells case apart, a
    // second "cnfg.dat" would otherwise split the settings.
    EXPECT_EQ(QDir(mFolder.path()).entryList(QDir::Files), QStringList {"Cnfg.dat"});
    EXPECT_EQ(readRaw("Cnfg.dat"), QByteArray("[Users]\r\nUser001=Anna\r\nUser002=Ben\r\n"));
}

TEST_F(IniFileTest, DeletesKeysAndSectionsAndLeavesTheFileAloneWhenNothingMatches)
{
    writeRaw("del.ini", "[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n");
    C_TIni ini(pathOf("del.ini"));

    ASSERT_TRUE(ini.DeleteKey("a", "X"));
    ASSERT_TRUE(ini.EraseSection("b"));
    EXPECT_EQ(readRaw("del.ini"), QByteArray("[A]\r\ny=2\r\n"));

    // With the file gone there is nothing to delete. Both calls still succeed, and neither may
    // create the file again.
    QFile::remove(QString::fromStdString(pathOf("del.ini")));
    EXPECT_TRUE(ini.DeleteKey("A", "y"));
    EXPECT_TRUE(ini.EraseSection("A"));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pathOf("del.ini"))));
}

// A header that lost its "]" still starts its section: its keys neither land in the section above
// (where they would overwrite keys of the same name) nor vanish when the file is next written.
TEST_F(IniFileTest, AHeaderWithoutItsBracketKeepsItsKeysInItsSection)
{
    // The broken header also has spaces around it, which are not part of the section name. "Game"
    // stands in two sections, so a header that was missed would show up as a wrong user entry.
    writeRaw(
        "open.ini", "[Users]\r\nGame=user\r\n  [Preference \r\nGame=12\r\nSkin=Felt\r\n[Last]\r\nk=v\r\n");
    C_TIni ini(pathOf("open.ini"));

    EXPECT_EQ(ini.ReadString("Users", "Game", ""), "user");
    EXPECT_EQ(ini.ReadString("Preference", "Game", ""), "12");
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string> {"Users", "Preference", "Last"}));
    // On the first line of a file with a byte-order mark too: the header does not run on into the
    // next line's.
    writeRaw("marked.ini", "\xEF\xBB\xBF[\r\n[Preference]\r\nGame=12\r\n");
    C_TIni marked(pathOf("marked.ini"));
    // The lone "[" after the mark must end with its own line, or it would swallow the proper
    // header below it and the key would not be found.
    EXPECT_EQ(marked.ReadString("Preference", "Game", ""), "12");
    ASSERT_TRUE(ini.WriteString("Last", "k", "w"));
    // An unrelated write repairs the header: the missing "]" is back and the extra spaces are
    // gone.
    EXPECT_EQ(readRaw("open.ini"),
        QByteArray("[Users]\r\nGame=user\r\n[Preference]\r\nGame=12\r\nSkin=Felt\r\n[Last]\r\nk=w\r\n"));
}

TEST_F(IniFileTest, AKeyStartingWithAByteOrderMarkSurvivesARewrite)
{
    // The first mark is the file's; the second belongs to the first key's name.
    writeRaw("marks.ini", "\xEF\xBB\xBF\xEF\xBB\xBF[Time=Y\r\n[Preference]\r\nSound=N\r\n");
    C_TIni ini(pathOf("marks.ini"));
    // Entries in front of the first header belong to the section with the empty name.
    ASSERT_EQ(ini.ReadString("", "\xEF\xBB\xBF[Time", ""), "Y");

    ASSERT_TRUE(ini.WriteString("Preference", "Sound", "Y"));
    // Both marks have to be written back. With one lost, the next read would take the other as the
    // file's own mark, and "[Time=Y" would then start with a bracket and read as a section header.
    EXPECT_TRUE(readRaw("marks.ini").startsWith("\xEF\xBB\xBF\xEF\xBB\xBF[Time=Y\r\n"));
    C_TIni again(pathOf("marks.ini"));
    EXPECT_EQ(again.ReadString("", "\xEF\xBB\xBF[Time", ""), "Y");
    EXPECT_EQ(again.ReadSections(), (std::vector<std::string> {"", "Preference"}));
}

TEST_F(IniFileTest, LineBreaksInAValueCannotAddEntries)
{
    C_TIni ini(pathOf("inject.ini"));
    ASSERT_TRUE(ini.WriteString("Users", "User001", "Eve\r\n[Preference]\r\nSounds_Enabled=N"));

    EXPECT_FALSE(ini.SectionExists("Preference"));
    // The CR and the LF each become a space, which is why two spaces stand at every former line
    // break. The text stays one value on one line.
    EXPECT_EQ(ini.ReadString("Users", "User001", ""), "Eve  [Preference]  Sounds_Enabled=N");
}

TEST_F(IniFileTest, AMissingFileReadsDefaultsAndAMissingFolderFailsClearly)
{
    C_TIni absent(pathOf("absent.ini"));
    EXPECT_EQ(absent.ReadString("A", "b", "default"), "default");
    EXPECT_TRUE(absent.ReadSections().empty());

    // The class does not create missing folders, so each write fails, but only the first shows a
    // box.
    C_TIni nowhere(pathOf("no/such/folder/x.ini"));
    EXPECT_FALSE(nowhere.WriteString("A", "b", "c"));
    EXPECT_FALSE(nowhere.WriteString("A", "b", "d"));
    EXPECT_FALSE(nowhere.LastError().isEmpty());
    ASSERT_EQ(mMessages.Texts().size(), 1u) << "one box per file, not one per write";
    EXPECT_NE(mMessages.Texts()[0].find("Error saving the file: "), std::string::npos);
}

// A damaged file is kept aside under another name and a new one is started, with one message; an
// unreadable file is never replaced by a write that could not read it first.
TEST_F(IniFileTest, ADamagedFileIsSetAsideOnceAndAnUnreadableOneIsNotOverwritten)
{
    // The content has zero bytes in it, so the length is taken from the array, less the closing
    // zero. Built from the pointer alone, the byte array would end at the first zero.
    static const char kBytes[] = "[Preference]\r\nGame=12\r\n\0\0\x01garbage[Users]\r\nUser001=Anna\r\n";
    const QByteArray damaged(kBytes, sizeof(kBytes) - 1);
    writeRaw("damaged.ini", damaged);
    // The first name for the set-aside copy is taken on purpose. The new copy must move on to
    // "damaged2" and leave the older one untouched.
    writeRaw("damaged.ini.damaged", "an older damaged file");
    C_TIni ini(pathOf("damaged.ini"));

    // The line "Game=12" is intact, yet the default comes back: nothing is taken over from a file
    // with zero bytes in it.
    EXPECT_EQ(ini.ReadInteger("Preference", "Game", -1), -1);
    EXPECT_TRUE(ini.WriteInteger("Preference", "Game", 13));
    EXPECT_TRUE(ini.WriteString("Users", "User001", "Bo"));
    EXPECT_EQ(ini.ReadInteger("Preference", "Game", -1), 13);
    // The new file holds just the two entries written since, with none of the old content.
    EXPECT_EQ(readRaw("damaged.ini"), QByteArray("[Preference]\r\nGame=13\r\n[Users]\r\nUser001=Bo\r\n"));
    EXPECT_EQ(readRaw("damaged.ini.damaged2"), damaged);
    EXPECT_EQ(readRaw("damaged.ini.damaged"), QByteArray("an older damaged file"));
    ASSERT_EQ(mMessages.Texts().size(), 1u);
    EXPECT_NE(mMessages.Texts()[0].find("damaged.ini.damaged2"), std::string::npos) << mMessages.Texts()[0];

    // A folder standing where the file should be cannot be opened for reading.
    ASSERT_TRUE(QDir(mFolder.path()).mkdir("folder.ini"));
    C_TIni blocked(pathOf("folder.ini"));
    EXPECT_EQ(blocked.ReadString("A", "b", "default"), "default");
    EXPECT_FALSE(blocked.WriteString("A", "b", "c"));
    // The failed write must not have replaced the folder with a file.
    EXPECT_TRUE(QFileInfo(QString::fromStdString(pathOf("folder.ini"))).isDir());
}

// A file cut inside its last line keeps its whole lines, the player list among them, and is set
// aside whole with one message; the incomplete line is dropped. A file larger than any settings file
// is set aside as damaged without being read.
TEST_F(IniFileTest, AFileCutShortKeepsItsWholeLinesAndAnOversizedOneIsSetAside)
{
    // The last line has no line end, so "Game=1" may be the start of a longer number such as 12.
    // It is dropped rather than read as 1.
    const QByteArray cut("[Users]\r\nUser001=Anna\r\nUser002=Bo\r\n[Preference]\r\nGame=1");
    writeRaw("cnfg.dat", cut);
    C_TIni ini(pathOf("cnfg.dat"));
    EXPECT_EQ(ini.ReadString("Users", "User002", ""), "Bo");
    EXPECT_EQ(ini.ReadString("Preference", "Game", "none"), "none");
    EXPECT_EQ(ini.ReadString("Users", "User001", ""), "Anna");
    EXPECT_EQ(readRaw("cnfg.dat.damaged"), cut);
    // No write was called: reading alone has already put the shortened file in place, with the
    // emptied [Preference] section kept.
    EXPECT_EQ(readRaw("cnfg.dat"), QByteArray("[Users]\r\nUser001=Anna\r\nUser002=Bo\r\n[Preference]\r\n"));
    ASSERT_EQ(mMessages.Texts().size(), 1u);
    EXPECT_NE(mMessages.Texts()[0].find("cut short"), std::string::npos) << mMessages.Texts()[0];

    QFile big(QString::fromStdString(pathOf("crd_sz.dat")));
    // Resizing makes a file one byte over the limit without having to write its content.
    ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(kSettingsFileCap + 1));
    big.close();
    C_TIni oversized(pathOf("crd_sz.dat"));
    EXPECT_EQ(oversized.ReadString("Games", "0001", "none"), "none");
    EXPECT_EQ(QFileInfo(QString::fromStdString(pathOf("crd_sz.dat.damaged"))).size(), kSettingsFileCap + 1);
    // The recorder counts for the whole test, so the first message is still the one for the cut
    // file.
    ASSERT_EQ(mMessages.Texts().size(), 2u);
    EXPECT_NE(mMessages.Texts()[1].find("larger than"), std::string::npos) << mMessages.Texts()[1];
}

TEST_F(IniFileTest, FollowsItsPathSourceOnEveryCall)
{
    std::string current = pathOf("first.ini");
    // The path comes from a function that is asked again on every call. It reads the variable by
    // reference, so assigning to the variable switches files.
    C_TIni ini([&current] { return current; });
    ASSERT_TRUE(ini.WriteString("A", "k", "1"));
    current = pathOf("second.ini");
    // The value read from or written to the first file must not be served for the second, which
    // does not exist yet.
    EXPECT_EQ(ini.ReadString("A", "k", "none"), "none");
    EXPECT_EQ(ini.FileName(), current);
}

} // namespace
