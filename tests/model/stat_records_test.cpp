/*
 * Drives the reading and clearing of statistics, high scores and the game log through real files
 * in gDataFolder. A test writes a whole file, calls a reader or a clearing function, and compares
 * the values returned or the full text left on disk, so blank lines and empty sections count too.
 * The suites are aliases of one fixture, which makes Ann the current player and game 3 the current
 * game. The session counters depend on that pair.
 */
#include "model/high_score_rows.h"
#include "model/stat_clearing.h"
#include "model/stat_records.h"

#include "foundation/raw_ini.h"
#include "foundation/settings_store.h"
#include "play/game_flow_fixture.h"

#include <QFile>

#include <string>
#include <vector>

namespace {

// Six counts of six digits, then two totals of twelve. It is used to show that parsing and
// formatting give back the same text.
const std::string kEmptyRecord = "000000 000000 000000 000000 000000 000000 000000000000 000000000000";

// The statistics files of a data folder written and read as whole texts (CR LF lines).
class StatFilesTest : public GameFlowFixture {
protected:
    // The settings are stored after the base set-up has run, so that Ann and game 3 are in force
    // when a test body starts.
    void SetUp() override
    {
        GameFlowFixture::SetUp();
        fnSetSetting(TSettingsStore::PlayerName, "Ann");
        fnSetSetting(TSettingsStore::GameId, "0003");
    }

    // Opening with WriteOnly cuts an existing file to nothing first, so an empty list leaves a
    // file of zero bytes. The function returns void because ASSERT_TRUE can only be used in a
    // function that does.
    static void write(const std::string& name, const std::vector<std::string>& lines)
    {
        QFile file(QString::fromStdString(gDataFolder + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (const std::string& line : lines)
            file.write((line + "\r\n").c_str());
    }
    // A file that cannot be opened reads as "(missing)", which keeps it apart from a file that
    // exists but is empty.
    static std::string read(const std::string& name)
    {
        QFile file(QString::fromStdString(gDataFolder + name));
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(missing)";
    }
    // Builds the same bytes that write() puts on disk for these lines, for comparison with read().
    static std::string lines(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\r\n";
        return text;
    }
};

// Two players' records of two games; a third game holds a damaged and a short record.
const std::vector<std::string> kStatFile = {
    "[Version]",
    "Version=0300",
    "",
    "[0003]",
    "Ann=000012 000003 000005 000002 000001 000000 000000001234 000000000000",
    "Bob=000001 000002 000001 000001 000000 000001 000000000050 000000000000",
    "",
    "[0007]",
    "Bob=000004 000000 000004 000000 000004 000000 000000000400 000000000000",
    "Ann=000002 000002 000001 000001 000000 000001 000000000010 000000000000",
    "",
    "[0009]",
    "Ann=000007 0000x3 000005 000002 000001 000000 000000001234 000000000000",
    "Bob=000008 000001 0000",
};

using StatRecordReader = StatFilesTest;

// Game 7 lists Bob before Ann, so a record has to be found by its key and not by its place in the
// section. In game 9 the field "0000x3" becomes 0 while the fields after it keep their values.
TEST_F(StatRecordReader, ReadsEachFieldOnItsOwn)
{
    write(kStatFileName, kStatFile);
    const struct {
        int Game;
        const char* Player;
        TStatRecord Expected;
    } cases[] = {
        {3, "Ann", {12, 3, 5, 2, 1, 0, 1234, 0}}, {3, "Bob", {1, 2, 1, 1, 0, 1, 50, 0}},
        {7, "Ann", {2, 2, 1, 1, 0, 1, 10, 0}}, {3, "Cy", {}}, // no record in the section
        {4, "Ann", {}}, // no section
        {9, "Ann", {7, 0, 5, 2, 1, 0, 1234, 0}}, // a damaged field costs only itself
        {9, "Bob", {8, 1}}, // a field cut short reads as 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Game) + " " + c.Player);
        // The null file pointer makes the reader find and open the statistics file by itself.
        EXPECT_EQ(fnReadGameStatRecord(nullptr, c.Game, c.Player).Record, c.Expected);
    }
}

TEST_F(StatRecordReader, NoCountOfGamesReadsBelowNoneButAScoreMay)
{
    // The counts -00003 and -00001 come back as 0, but the total -00000000020 stays -20. The minus
    // sign takes the place of a digit, so the field widths are unchanged.
    write(kStatFileName,
        {"[Version]", "Version=0300", "", "[0009]",
            "Dee=-00003 000001 000000 -00001 000000 000000 -00000000020 000000000000"});
    EXPECT_EQ(fnReadGameStatRecord(nullptr, 9, "Dee").Record, (TStatRecord {0, 1, 0, 0, 0, 0, -20, 0}));
}

TEST_F(StatRecordReader, AnEmptyOrMissingFileReadsAsZerosAndIsCreated)
{
    // The first read finds no file at all. It still answers with zeros and leaves behind a file
    // that holds only the version header.
    EXPECT_EQ(fnReadGameStatRecord(nullptr, 3, "Bob").Record, TStatRecord {});
    EXPECT_EQ(read(kStatFileName), lines({"[Version]", "Version=0300"}));
    write(kStatFileName, {});
    EXPECT_EQ(fnReadGameStatRecord(nullptr, 3, "Bob").Record, TStatRecord {});
}

// A statistics file that is no longer text, or ends inside its version header, is kept aside with a word
// to the player, and every record that still reads is carried over into a new file, where the next records
// are written.
TEST_F(StatRecordReader, ADamagedFileIsKeptAsideAndItsReadableRecordsCarriedOver)
{
    const QByteArray good = QByteArray::fromStdString(lines(kStatFile));
    // The bytes FF FE mark little-endian UTF-16. The text is plain ASCII, so its UTF-16 form takes
    // exactly two bytes for each byte of the original, hence the doubled size.
    const QByteArray utf16 = QByteArray("\xFF\xFE")
        + QByteArray(reinterpret_cast<const char*>(QString::fromLatin1(good).utf16()), good.size() * 2);
    QByteArray holed = good;
    // The first match is Bob's record in game 3. Forty NUL bytes cover the key and the first
    // counts, so nothing is left to find him by and he reads as zeros, while Ann's line just above
    // is untouched.
    const qsizetype bob = holed.indexOf("Bob=000001");
    holed.replace(bob, 40, QByteArray(40, '\0'));
    const struct {
        const char* What;
        QByteArray Bytes;
        TStatRecord Ann3;
        TStatRecord Bob3;
    } cases[] = {
        {"zeros", QByteArray(4096, '\0'), {}, {}},
        {"UTF-16", utf16, {12, 3, 5, 2, 1, 0, 1234, 0}, {1, 2, 1, 1, 0, 1, 50, 0}},
        {"NUL bytes over a record", holed, {12, 3, 5, 2, 1, 0, 1234, 0}, {}},
        {"cut inside its version line", "[Version]\r\nVersi", {}, {}},
        {"cut inside its first line", "[Ver", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // The copy kept aside for the previous case must go, or the comparison below could be made
        // with old bytes.
        QFile::remove(QString::fromStdString(gDataFolder + kStatFileName + ".damaged"));
        {
            QFile file(QString::fromStdString(gDataFolder + kStatFileName));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // The bytes are written raw because write() would end them with CR LF, and two cases
            // depend on the file stopping in the middle of a line.
            file.write(c.Bytes);
        }
        mMessages.Clear();
        // The first read meets the damage and repairs the file. The two reads after it work on the
        // repaired file, which is why a single message is expected for all three.
        EXPECT_EQ(fnReadGameStatRecord(nullptr, 3, "Ann").Record, c.Ann3);
        EXPECT_EQ(fnReadGameStatRecord(nullptr, 3, "Bob").Record, c.Bob3);
        // Bob's record in game 7 shows that later sections are carried over as well: 4 where Ann's
        // record survived, 0 where the file gave nothing.
        EXPECT_EQ(fnReadGameStatRecord(nullptr, 7, "Bob").Record[kStatWon], c.Ann3[kStatWon] == 0 ? 0 : 4);
        ASSERT_EQ(mMessages.Texts().size(), 1u) << "told once";
        EXPECT_NE(mMessages.Texts()[0].find("Stat.dat was damaged"), std::string::npos);
        EXPECT_EQ(QByteArray::fromStdString(read(std::string(kStatFileName) + ".damaged")), c.Bytes);
        const std::string repaired = read(kStatFileName);
        // Searching backwards from position 0 can only match at the very start, so this tests that
        // the new file begins with the header.
        EXPECT_EQ(repaired.rfind("[Version]\r\nVersion=0300\r\n", 0), 0u);
        EXPECT_EQ(repaired.find('\0'), std::string::npos);
    }
}

TEST_F(StatRecordReader, SessionCountersGoOnlyWithTheCurrentPlayerAndGame)
{
    write(kStatFileName, kStatFile);
    // The session counters come from the settings and not from the statistics file, so 4 and 2
    // match nothing in kStatFile.
    fnSetSetting(TSettingsStore::SessionWon, "0004");
    fnSetSetting(TSettingsStore::SessionLost, "0002");
    // A blank before the name still means the current player. Changing either the game or the
    // player gives 0 for both counters.
    const struct {
        int Game;
        const char* Player;
        long long Won;
        long long Lost;
    } cases[] = {{3, "Ann", 4, 2}, {3, " Ann", 4, 2}, {7, "Ann", 0, 0}, {3, "Bob", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Game) + " " + c.Player);
        const TGameStatRecord record = fnReadGameStatRecord(nullptr, c.Game, c.Player);
        EXPECT_EQ(record.SessionWon, c.Won);
        EXPECT_EQ(record.SessionLost, c.Lost);
    }
}

TEST_F(StatRecordReader, ANameWithBracketsIsItsOwnPlayerAndNoSection)
{
    // The record key of a name with brackets is the file-safe name, so "[0007]" inside a section
    // cannot start another game's section.
    write(kStatFileName,
        {"[Version]", "Version=0300", "[0003]", fnStatRecordKey("[0007]") + "=" + fnFormatStatRecord({5, 1}),
            "[0007]", "Ann=" + fnFormatStatRecord({9, 9})});
    EXPECT_NE(fnStatRecordKey("[0007]"), "[0007]");
    EXPECT_EQ(fnReadGameStatRecord(nullptr, 3, "[0007]").Record, (TStatRecord {5, 1}));
    // The player's record stands in game 3 only. Looking in game 7 shows that the name is not
    // taken for the section header of the same spelling.
    EXPECT_EQ(fnReadGameStatRecord(nullptr, 7, "[0007]").Record, TStatRecord {});
    EXPECT_EQ(fnReadGameStatRecord(nullptr, 7, "Ann").Record, (TStatRecord {9, 9}));
    // A record of a name that needs no care is found under the name itself.
    EXPECT_EQ(fnFormatStatRecord(fnParseStatRecord(kEmptyRecord)), kEmptyRecord);
}

TEST_F(StatRecordReader, AnOpenFileIsReadAndLeftOpen)
{
    write(kStatFileName, kStatFile);
    QFile file(QString::fromStdString(fnStatFilePath()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(fnReadGameStatRecord(&file, 7, "Bob").Record[kStatWon], 4);
    // Game 3 stands before game 7 in the file, so this second read only works if the reader does
    // not carry on from where the first one stopped.
    EXPECT_EQ(fnReadGameStatRecord(&file, 3, "Ann").Record[kStatTotalScore], 1234);
    EXPECT_TRUE(file.isOpen());
}

using HiScoreRows = StatFilesTest;

// A row of a high-score table: score, time, date, player, game number, result.
std::string scoreRow(const char* score, const char* player)
{
    // Adding 30 blanks and then cutting to 30 gives the name a fixed width whatever its length:
    // "Ann" is followed by 27 blanks. Rows are compared as whole strings, so this padding matters.
    std::string row = std::string(score) + " 000120 20240105          ";
    row += (std::string(player) + std::string(30, ' ')).substr(0, 30);
    return row + " 0000000000042   Won ";
}

TEST_F(HiScoreRows, AGameWithoutATableGetsOneOfEmptyRowsWhileStatisticsAreOn)
{
    // The first argument picks the file: true for the scores of single games, false for those of
    // series. The last one is the scoring type, which also begins the row keys.
    const std::vector<std::string> rows = fnLoadHiScores(true, 12, "01");
    EXPECT_EQ(rows, std::vector<std::string>(20));
    std::string section;
    for (const std::string& key : fnHiScoreKeys("01"))
        section += key + "=\r\n";
    EXPECT_EQ(read(kGameScoresFileName), lines({"[Version]", "Version=0300", "", "[0012]"}) + section);

    const std::string before = read(kGameScoresFileName);
    fnLoadHiScores(true, 12, "01");
    EXPECT_EQ(read(kGameScoresFileName), before) << "an existing table is never written";
    // Game 13 has no table yet, so a table added in spite of the switch would show up in the file.
    gMainGame->Disable_Statistics = 1;
    fnLoadHiScores(true, 13, "01");
    EXPECT_EQ(read(kGameScoresFileName), before) << "statistics off: only read";
    // Statistics are turned on again first, so that the series file staying without a table cannot
    // be put down to the switch.
    gMainGame->Disable_Statistics = 0;
    fnLoadHiScores(false, 13, "01");
    EXPECT_EQ(read(kSeriesScoresFileName), lines({"[Version]", "Version=0300"})) << "series never written";
}

TEST_F(HiScoreRows, RowsAreReadUnderTheScoringTypeInForce)
{
    // The part of a key before the dash is the scoring type and the part after it the row. This
    // table has three keys and no blank line before its section, unlike one the loader creates,
    // and it must come through reading unchanged.
    write(kGameScoresFileName,
        {"[Version]", "Version=0300", "[0004]", "01-01=" + scoreRow("000900", "Ann"),
            "01-02=" + scoreRow("000500", "Bob"), "02-01=" + scoreRow("000077", "Cy")});
    const std::string before = read(kGameScoresFileName);
    std::vector<std::string> rows = fnLoadHiScores(true, 4, "01");
    ASSERT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows[0], scoreRow("000900", "Ann"));
    EXPECT_EQ(rows[1], scoreRow("000500", "Bob"));
    // Row 3 has no key in the file and still gets an empty entry, so the result keeps its 20 rows.
    EXPECT_EQ(rows[2], "");
    EXPECT_EQ(fnLoadHiScores(true, 4, "02")[0], scoreRow("000077", "Cy"));
    EXPECT_EQ(read(kGameScoresFileName), before) << "a table of another shape is left alone";
}

using ClearingValues = StatFilesTest;

TEST_F(ClearingValues, StatisticsGoForThePlayerAndGameChosenAndNoOneElse)
{
    // In a scope an empty player stands for all players and game -1 for all games. A section that
    // loses its last record goes together with its header and blank line, as game 7 does in the
    // third case; one that keeps a record keeps its header.
    const struct {
        const char* Name;
        TClearScope Scope;
        std::vector<std::string> Left;
    } cases[] = {
        {"one player, one game", {"Ann", 3, ""},
            {"[Version]", "Version=0300", "", "[0003]", kStatFile[5], "", "[0007]", kStatFile[8],
                kStatFile[9], "", "[0009]", kStatFile[12], kStatFile[13]}},
        {"one player, every game", {"Ann", -1, ""},
            {"[Version]", "Version=0300", "", "[0003]", kStatFile[5], "", "[0007]", kStatFile[8], "",
                "[0009]", kStatFile[13]}},
        {"every player, one game", {"", 7, ""},
            {"[Version]", "Version=0300", "", "[0003]", kStatFile[4], kStatFile[5], "", "[0009]",
                kStatFile[12], kStatFile[13]}},
        {"every player, every game", {"", -1, ""}, {"[Version]", "Version=0300", ""}},
        {"a player without records", {"Cy", -1, ""}, kStatFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Clearing changes the file in place, so the full file is put back before the next case.
        write(kStatFileName, kStatFile);
        fnClearStatisticsValues(c.Scope);
        EXPECT_EQ(read(kStatFileName), lines(c.Left));
    }
}

TEST_F(ClearingValues, APlayersHighScoresGoAndTheRowsBelowCloseUp)
{
    // Ann holds rows 1 and 3 of game 4. Without them Bob moves to row 1 and Cy to row 2, and rows
    // 3 to 5 stay as empty keys, so the table keeps its length. Her row in game 5 lies outside the
    // scope.
    const std::vector<std::string> table
        = {"[Version]", "Version=0300", "[0004]", "01-01=" + scoreRow("000900", "Ann"),
            "01-02=" + scoreRow("000500", "Bob"), "01-03=" + scoreRow("000400", "Ann"),
            "01-04=" + scoreRow("000300", "Cy"), "01-05=", "[0005]", "01-01=" + scoreRow("000100", "Ann")};
    write(kGameScoresFileName, table);
    fnClearHiScoreValues({"Ann", 4, ""});
    EXPECT_EQ(read(kGameScoresFileName),
        lines({"[Version]", "Version=0300", "[0004]", "01-01=" + scoreRow("000500", "Bob"),
            "01-02=" + scoreRow("000300", "Cy"), "01-03=", "01-04=", "01-05=", "[0005]",
            "01-01=" + scoreRow("000100", "Ann")}));

    write(kGameScoresFileName, table);
    // With no player named, the whole section of the game goes, keys included, instead of being
    // left as empty rows.
    fnClearHiScoreValues({"", 4, ""});
    EXPECT_EQ(read(kGameScoresFileName),
        lines({"[Version]", "Version=0300", "[0005]", "01-01=" + scoreRow("000100", "Ann")}));
}

// A game log line: date, start, time, game name (50), player (30), result.
std::string logLine(const char* game, const char* player)
{
    // Game and player are padded or cut to 50 and 30 characters, so the fields start at the same
    // columns in all lines built here.
    std::string line = "20240105 10:15    000120      ";
    line += (std::string(game) + std::string(50, ' ')).substr(0, 50) + " ";
    line += (std::string(player) + std::string(30, ' ')).substr(0, 30) + " Won     000120";
    return line;
}

TEST_F(ClearingValues, TheLogLosesTheChosenPlayersGamesOnly)
{
    // The log holds game names and no numbers, so the scope picks the game by its third member, in
    // any letter case. Ann's FreeCell line and Bob's Klondike line each match only half of the
    // first scope and stay.
    const std::vector<std::string> log
        = {logLine("Klondike", "Ann"), logLine("FreeCell", "Ann"), logLine("Klondike", "Bob")};
    write(kGameLogFileName, log);
    fnClearLogValues({"Ann", 0, "KLONDIKE"});
    EXPECT_EQ(read(kGameLogFileName), lines({log[1], log[2]}));
    write(kGameLogFileName, log);
    fnClearLogValues({"", 0, "Klondike"});
    EXPECT_EQ(read(kGameLogFileName), lines({log[1]}));
}

TEST_F(ClearingValues, EverythingLeavesTheHeadersAndEmptyLogAndProgression)
{
    write(kStatFileName, kStatFile);
    write(kGameScoresFileName, {"[Version]", "Version=0300", "[0004]", "01-01=" + scoreRow("000900", "Ann")});
    write(
        kSeriesScoresFileName, {"[Version]", "Version=0300", "[0001]", "01-01=" + scoreRow("000900", "Ann")});
    write("Stat_glo.dat", {"[Version]", "VOvS=0300", "[Ann]", "Score=12"});
    write(kGameLogFileName, {logLine("Klondike", "Ann")});
    write("Stat_prg_Ann.dat", {"abcd"});

    // The series are cleared on their own first, while the other files still have content that
    // could be lost by mistake.
    fnClearSeriesValues();
    EXPECT_EQ(read(kSeriesScoresFileName), lines({"[Version]", "Version=0300"}));
    EXPECT_NE(read(kStatFileName), lines({"[Version]", "Version=0300"})) << "the series only";

    fnClearAllValues();
    for (const char* name : {kStatFileName, kGameScoresFileName, kSeriesScoresFileName})
        EXPECT_EQ(read(name), lines({"[Version]", "Version=0300"})) << name;
    // This file has a version key of its own, VOvS, and that line has to survive as it is.
    EXPECT_EQ(read("Stat_glo.dat"), lines({"[Version]", "VOvS=0300"}));
    EXPECT_EQ(read(kGameLogFileName), "");
    // An empty string here means that the file is still there with nothing in it; a deleted one
    // would read as "(missing)".
    EXPECT_EQ(read("Stat_prg_Ann.dat"), "");
}

} // namespace
