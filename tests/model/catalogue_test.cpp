/*
 * Runs the catalogue code on small files written to a temporary folder: a catalogue of four games
 * with 522 parameter rows and, where a test needs them, customized games or pile hints. Most tests
 * write the catalogue, build its rows into gMainGame, choose a game through the GameId setting and
 * let fnLoadGameParameters fill gGameRules from that game's column. Expected numbers come from
 * fixtureValue, which also filled the file, so a wrong row or column shows up as a wrong number.
 * Folders, rules and game object are globals, so the fixture sets them up and clears them around
 * each test.
 */
#include "model/catalogue.h"

#include "foundation/catalogue_check.h"
#include "foundation/file_size_caps.h"
#include "foundation/files.h"
#include "foundation/program_state.h"
#include "foundation/scramblers.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "platform/message_box.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

// A small catalogue: four games, one of them stored out of id order, so that the lookups by id have
// to scan past the row at the id's own index.
struct TFixtureGame {
    // Characters 1 to 3 hold the game type, 5 to 7 the id, 9 and 10 two more digits, and the name
    // starts at 11: "005 007 10Wide Game" is type 5 with id 7. Wide Game is the one row with a 1
    // in character 9, and the one the narrow screen test sees refused.
    const char* Row; // unscrambled "[Sect1]" row
    int Id;
};

// A game's position here is both its catalogue index and its column in the parameter matrix. Id 7
// is in column 2 and id 2 in column 3, so code that took the id for the column would miss the
// first and read the wrong game for the second.
const std::vector<TFixtureGame> kGames = {
    {"001 000 00Klondike", 0},
    {"002 001 00Four Sums", 1},
    {"005 007 10Wide Game", 7},
    {"003 002 01Knights Errant", 2},
};

// Rule::TestDealsPlayed sits in this row, the highest one the tests read with success; row 600
// serves as one beyond the matrix.
constexpr int kLastRow = 522;

// The fixture's cell of a parameter row in a column: distinct per row and column, with the few
// values the tests rely on.
int fixtureValue(int row, int column)
{
    // Row 57 must hold the game's id. Rows 386 and 387 are the foundation and tableau pile counts,
    // which bound how many piles an override reaches, and row 16 gives column 1 a negative value
    // to read. The other rows encode their place: row 139 in column 2 is 3 x 1000 + 139 = 3139.
    switch (row) {
    case 57:
        return kGames[static_cast<std::size_t>(column)].Id;
    case 386:
        return 2;
    case 387:
        return 3;
    case 16:
        return column == 1 ? -1 : 2;
    default:
        return (column + 1) * 1000 + row;
    }
}

std::string plainNumber(int value, int width)
{
    // The value must not have more digits than width: the subtraction below is unsigned and would
    // wrap round to a huge length. Row numbers up to 522 fit the four digits asked for.
    std::string text = std::to_string(value);
    return std::string(static_cast<std::size_t>(width) - text.size(), '0') + text;
}

// A "[Sect2]" line: the row number in plain digits, twelve unread characters, then one scrambled
// 10-character cell per game, 11 characters apart. `damaged` replaces the text of a column's cell.
std::string matrixLine(int row, const std::map<int, std::string>& damaged = {})
{
    // The prefix is 4 + 12 = 16 characters long, so the cell of column c starts at offset 16 + 11
    // x c, which is 38 for column 2.
    std::string line = plainNumber(row, 4) + std::string(12, ' ');
    for (std::size_t c = 0; c < kGames.size(); ++c) {
        const auto found = damaged.find(static_cast<int>(c));
        const std::string cell
            = found != damaged.end() ? found->second : std::to_string(fixtureValue(row, static_cast<int>(c)));
        // Pads before scrambling, so the filling spaces are scrambled with the number, while the
        // separator between two cells stays plain.
        line += fnScrambleShift(fnPadRight(cell, 10));
        if (c + 1 < kGames.size())
            line += ' ';
    }
    return line;
}

// The numbers are kept as text, so a test can write a base game that does not exist or an override
// that cannot be read.
struct TCustomRecord {
    std::string Id;
    std::string Name;
    std::string Base;
    std::string Overrides;
};

class Catalogue : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The closing slash is needed because file names are appended to the folder without a
        // separator.
        program = QDir(folder.path()).absolutePath().toStdString() + "/";
        gDataFolder = program + "data/";
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(gDataFolder)));
        fnSetProgramFolder(program);
        fnInitSettings(true);
        gGameRules.Clear();
        gMainGame = std::make_unique<TMainGame>();
    }

    void TearDown() override
    {
        gMainGame.reset();
        gGameRules.Clear();
        fnSetProgramFolder("");
        // One test installs a source that refers to its own local width. That variable is gone
        // once the test body ends, so the source must not outlive the test.
        fnSetScreenWidthSource(nullptr);
        gDataFolder.clear();
    }

    // Writes the catalogue; `damaged` maps a row number to the damaged cells of that row.
    void writeCatalogue(const std::map<int, std::map<int, std::string>>& damaged = {})
    {
        StringList file;
        file.append("[Sect1]");
        for (const TFixtureGame& game : kGames)
            file.append(fnScrambleShift(game.Row));
        file.append("[Sect2]");
        for (int row = 1; row <= kLastRow; ++row) {
            const auto found = damaged.find(row);
            file.append(found != damaged.end() ? matrixLine(row, found->second) : matrixLine(row));
        }
        // The check is added last, over the damaged cells too. The file therefore passes as a
        // whole, and a bad cell comes to light only when its text is turned into a number.
        fnAppendCatalogueCheck(file);
        ASSERT_TRUE(file.saveToFile(QString::fromStdString(program + "GAMES.DAT")));
    }

    void writeCustomGames(const std::vector<TCustomRecord>& records)
    {
        StringList file;
        file.append("[Customized games]");
        for (const TCustomRecord& r : records) {
            // A record takes 30 lines: this header of 4 + 50 + 4 = 58 characters, the overrides,
            // and 28 filler lines numbered 3 to 30. With fewer lines the next record would not
            // start where the reader looks for it.
            file.append(fnPadRight(r.Id, 4) + fnPadRight(r.Name, 50) + fnPadRight(r.Base, 4));
            file.append(r.Overrides);
            for (int i = 3; i <= 30; ++i)
                file.append("line " + std::to_string(i));
        }
        ASSERT_TRUE(file.saveToFile(QString::fromStdString(gDataFolder + "GAM_CUST.DAT")));
    }

    void loadCatalogue()
    {
        writeCatalogue();
        ASSERT_TRUE(fnBuildCatalogueRows());
    }

    QTemporaryDir folder;
    std::string program;
};

std::vector<std::string> linesOf(const StringList& list)
{
    return list.lines();
}

} // namespace

TEST_F(Catalogue, KeepsEveryRowUnscrambledInFileOrder)
{
    loadCatalogue();
    std::vector<std::string> expected;
    for (const TFixtureGame& game : kGames)
        expected.emplace_back(game.Row);
    EXPECT_EQ(linesOf(*gMainGame->CatalogueRows), expected);
}

// A missing catalogue, and one cut short, emptied or changed after it was made, end the program after
// their message; none of them opens a game or an empty chooser.
TEST_F(Catalogue, AMissingOrDamagedCatalogueEndsTheProgramAfterItsMessage)
{
    writeCatalogue();
    StringList whole;
    ASSERT_TRUE(whole.loadFromFile(QString::fromStdString(program + "GAMES.DAT"), kCatalogueFileCap));
    ASSERT_TRUE(fnCatalogueCheckFits(whole));
    // Points at parameter row 3, the third line after the section title. Lengthening that line by
    // one character keeps the number of lines, so counting them would not reveal the change.
    const int cell = whole.indexOf("[Sect2]") + 3;
    struct Case {
        const char* Name;
        std::function<void(StringList&)> Damage; // none: the file is missing
        std::string Message;
    };
    const Case cases[] = {
        {"missing", nullptr, "Cannot find file:\r" + program + "GAMES.DAT"},
        {"cut short", [](StringList& f) { f.lines().resize(f.lines().size() / 2); }, kCatalogueReadError},
        {"emptied", [](StringList& f) { f.clear(); }, kCatalogueReadError},
        {"a row lost", [](StringList& f) { f.removeAt(1); }, kCatalogueReadError},
        {"a cell changed", [cell](StringList& f) { f.set(cell, f.at(cell) + "1"); }, kCatalogueReadError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case damages a fresh copy of the whole file, so no damage carries over from the
        // case before.
        StringList file = whole;
        if (c.Damage) {
            c.Damage(file);
            ASSERT_TRUE(file.saveToFile(QString::fromStdString(program + "GAMES.DAT")));
        } else {
            ASSERT_TRUE(QFile::remove(QString::fromStdString(program + "GAMES.DAT")));
        }
        TScopedMessageRecorder messages;
        std::vector<int> endings;
        // Takes the place of ending the program, so the test survives and can see the exit code.
        // The handler refers to the local endings and is removed straight after the call, before
        // an ASSERT could leave the test with it still installed.
        setProgramEndHandler([&endings](int code) { endings.push_back(code); });
        EXPECT_FALSE(fnBuildCatalogueRows());
        setProgramEndHandler(nullptr);
        EXPECT_EQ(endings, std::vector<int> {kExitMissingFile});
        ASSERT_EQ(messages.Texts().size(), 1u);
        EXPECT_TRUE(messages.Texts()[0].starts_with(c.Message)) << messages.Texts()[0];
    }
}

TEST_F(Catalogue, LooksGamesUpByIdAndName)
{
    loadCatalogue();
    writeCustomGames({{"8000", "Four Sums Easy", "1", "003000"}});

    struct Case {
        int Id;
        int Index;
        int Type;
        const char* Name;
    };
    // Index, type and name are answered independently. Id 8001 has no record but still gets type
    // 800, so that type follows from the id alone, while the name stays empty. An id that belongs
    // to neither kind, such as 99, gives -1 for both numbers.
    const std::vector<Case> cases = {
        {0, 0, 1, "Klondike"},
        {1, 1, 2, "Four Sums"},
        {7, 2, 5, "Wide Game"}, // out of id order: found by the scan
        {2, 3, 3, "Knights Errant"}, // the row at index 2 has another id
        {99, -1, -1, ""},
        {-1, -1, -1, ""},
        {8000, -1, 800, "Four Sums Easy"}, // a customized game has no catalogue row
        {8001, -1, 800, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gMainGame->CatalogueIndex(c.Id), c.Index) << c.Id;
        EXPECT_EQ(gMainGame->GameTypeById(c.Id), c.Type) << c.Id;
        EXPECT_EQ(gMainGame->GameNameById(c.Id), c.Name) << c.Id;
    }

    // The name is compared without regard to case or trailing spaces, and customized games are
    // found as well as catalogue games.
    EXPECT_EQ(gMainGame->GameIdByName("KNIGHTS errant   "), 2);
    EXPECT_EQ(gMainGame->GameIdByName("four sums easy"), 8000);
    EXPECT_EQ(gMainGame->GameIdByName("Spider"), -1);
}

TEST_F(Catalogue, LoadsTheColumnOfTheGameOfTheSettings)
{
    loadCatalogue();
    fnSetSetting(TSettingsStore::GameId, "7");
    EXPECT_TRUE(fnLoadGameParameters());
    EXPECT_EQ(gGameRules[Rule::GameId], 7);
    // Id 7 is in column 2, so row 1 must give 3001; a loader that used column 7 or the next game's
    // column could not produce it.
    EXPECT_EQ(gGameRules[Rule::FoundationDealMode], fixtureValue(1, 2));
    EXPECT_EQ(gGameRules[Rule::CardCount], fixtureValue(390, 2));
    EXPECT_EQ(gGameRules[Rule::TestDealsWon], fixtureValue(521, 2));
    // The deal arrays were saved from the loaded values and restore them after a deal changed them.
    EXPECT_EQ(gSavedTableauStartRanks[0], fixtureValue(139, 2));
    EXPECT_EQ(gSavedFoundationStartRanks[15], fixtureValue(74, 2));
    // Changes the first tableau rank and foundation rank 15, the last the test looks at. Passing
    // true to fnSaveDealArrays copies the saved arrays back into the rules, giving 3139 and 3074
    // again.
    gGameRules.Set(Rule::TableauStartRank, 13);
    gGameRules.Set(Rule::FoundationStartRank + 15, 1);
    fnSaveDealArrays(true);
    EXPECT_EQ(gGameRules[Rule::TableauStartRank], fixtureValue(139, 2));
    EXPECT_EQ(gGameRules[Rule::FoundationStartRank + 15], fixtureValue(74, 2));
}

TEST_F(Catalogue, ACatalogueInstalledAgainWhileRunningIsReadAgain)
{
    loadCatalogue();
    fnSetSetting(TSettingsStore::GameId, "7");
    ASSERT_TRUE(fnLoadGameParameters());
    EXPECT_EQ(gGameRules[Rule::FoundationDealMode], fixtureValue(1, 2));
    // The new file has the same size: only the cell differs.
    writeCatalogue({{1, {{2, "4242"}}}});
    // Empties the rules first, so 4242 can only come from a new reading of the file. The old cell
    // held 3001.
    gGameRules.Clear();
    ASSERT_TRUE(fnLoadGameParameters());
    EXPECT_EQ(gGameRules[Rule::FoundationDealMode], 4242);
    ASSERT_TRUE(QFile::remove(QString::fromStdString(program + "GAMES.DAT")));
    TScopedMessageRecorder messages;
    // The values loaded earlier do not stand in for the missing file. Unlike the building of the
    // rows, the loading reports this with the read error and not with "Cannot find file".
    EXPECT_FALSE(fnLoadGameParameters());
    EXPECT_EQ(messages.Texts(), std::vector<std::string> {kCatalogueReadError});
}

TEST_F(Catalogue, ADamagedCellAbandonsTheLoadingWithTheInstallationMessage)
{
    // Column 1 gets two bad cells, one that is not a number and one that is empty. A single
    // message is expected, since the loading stops at the first of them.
    writeCatalogue({{200, {{1, "12a"}}}, {300, {{1, ""}}}});
    ASSERT_TRUE(fnBuildCatalogueRows());
    TScopedMessageRecorder messages;
    fnSetSetting(TSettingsStore::GameId, "1");
    EXPECT_FALSE(fnLoadGameParameters());
    EXPECT_EQ(messages.Texts(), std::vector<std::string> {kCatalogueReadError});
    // The other games' columns are whole and still load.
    messages.Clear();
    gGameRules.Clear();
    fnSetSetting(TSettingsStore::GameId, "0");
    EXPECT_TRUE(fnLoadGameParameters());
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(Catalogue, AppliesTheOverridesOfACustomizedGameFieldByField)
{
    loadCatalogue();
    const int base = 1; // column 1: three tableau piles, two foundations, 16 passes -1
    // Overrides of pile ranges reach only as many piles as the base game has. With three tableau
    // piles, parameters 139 to 141 change and 142 keeps 2142; with two foundations, 75 and 76
    // change and 77 keeps 2077.
    const auto catalogue = [](int row) { return fixtureValue(row, 1); };
    struct Case {
        const char* Overrides;
        std::map<int, int> Expected; // parameter -> value after loading
    };
    // The text is cut into fields of 3, 3, 1, 2, 3, 2 and 3 characters, for the parameters from
    // 24, 16, 139, 179, 219, 75 and 91. In the first case "003" is taken as 3 for parameter 24 and
    // "000" as 0 for 16, but the later fields are codes: "1" becomes 91, "00" becomes 1, "001"
    // becomes 3, "01" becomes 0 and "004" becomes 21. A blank or unreadable field keeps the
    // catalogue value without affecting the fields after it.
    const std::vector<Case> cases = {
        {"003000100001"
         "01004",
            {{24, 3}, {16, 0}, {139, 91}, {141, 91}, {142, catalogue(142)}, {179, 1}, {181, 1},
                {182, catalogue(182)}, {219, 3}, {221, 3}, {75, 0}, {76, 0}, {77, catalogue(77)}, {91, 21},
                {92, 21}, {93, catalogue(93)}}},
        {"xyz   2-1-01-1-01",
            {{24, catalogue(24)}, {16, -1}, {139, -1}, {141, -1}, {179, catalogue(179)},
                {219, catalogue(219)}, {75, catalogue(75)}, {91, catalogue(91)}}},
        {"001-013ab003  005",
            {{24, 1}, {16, -1}, {139, 0}, {179, catalogue(179)}, {219, 1}, {75, catalogue(75)}, {91, 5}}},
        {"      402005", {{139, catalogue(139)}, {179, 2}, {180, 2}, {219, 5}}},
        {"", {{24, catalogue(24)}, {16, -1}, {139, catalogue(139)}}},
    };
    for (const Case& c : cases) {
        writeCustomGames({{"8000", "Custom", std::to_string(base), c.Overrides}});
        gGameRules.Clear();
        fnSetSetting(TSettingsStore::GameId, "8000");
        ASSERT_TRUE(fnLoadGameParameters()) << c.Overrides;
        // The loaded id is that of the base game, because it comes from the base game's column;
        // 8000 remains only in the setting.
        EXPECT_EQ(gGameRules[Rule::GameId], 1) << c.Overrides;
        for (const auto& [parameter, value] : c.Expected)
            EXPECT_EQ(gGameRules[parameter], value) << c.Overrides << " parameter " << parameter;
    }
}

TEST_F(Catalogue, ACustomizedGameWithoutItsBaseGameIsNeitherOfferedNorLoaded)
{
    loadCatalogue();
    writeCustomGames({{"8000", "Orphan", "99", "003000"}, {"8001", "kept", "2", "001"}});
    TScopedMessageRecorder messages;

    fnSetSetting(TSettingsStore::GameId, "8000");
    EXPECT_FALSE(fnLoadGameParameters());
    // Both rules still hold the zeros SetUp left, so the refused loading wrote neither base values
    // nor overrides.
    EXPECT_EQ(gGameRules[Rule::GameId], 0);
    EXPECT_EQ(gGameRules[Rule::CardsPerStockClick], 0);

    StringList names, ids, overrides, bases;
    // The orphan is left out without a message, while the record after it is still read.
    EXPECT_TRUE(gMainGame->ReadCustomGames(names, ids, overrides, bases));
    EXPECT_EQ(linesOf(ids), std::vector<std::string> {"8001"});
    StringList list;
    gMainGame->ListGameNames(list);
    EXPECT_EQ(list.indexOf("Orphan"), -1);
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(Catalogue, ReadsCustomizedGamesByTheirFirstIdAndLastName)
{
    loadCatalogue();
    writeCustomGames({
        {"8002", "zeta", "0", "0020011xx"},
        {"8000", "Alpha", "1", "003000"},
        {"8000", "Second of 8000", "1", ""},
        {"8003", "ALPHA", "2", "001"},
    });
    // Two records share the name without regard to case, and the later one, 8003, wins. For the id
    // 8000, also stored twice, the earlier record wins.
    EXPECT_EQ(gMainGame->CustomGameIdByName("alpha"), 8003);
    EXPECT_EQ(gMainGame->CustomGameNameById(8000), "Alpha");
    EXPECT_EQ(gMainGame->CustomGameNameById(8009), "");

    int baseId = 0;
    std::string overrides;
    EXPECT_TRUE(gMainGame->GetCustomGame(8002, baseId, overrides));
    EXPECT_EQ(baseId, 0);
    EXPECT_EQ(overrides, "0020011xx");
    // An id without a record also returns true. The caller has to look at baseId, which becomes
    // -1, and must not use overrides, which keeps the text of the previous call.
    EXPECT_TRUE(gMainGame->GetCustomGame(8009, baseId, overrides));
    EXPECT_EQ(baseId, -1);
    EXPECT_EQ(overrides, "0020011xx");

    StringList names, ids, overrideList, bases;
    EXPECT_TRUE(gMainGame->ReadCustomGames(names, ids, overrideList, bases));
    // The four lists run in parallel and are sorted by name, ignoring case; the two equal names
    // keep their file order. Both records with id 8000 are listed, although a lookup by id finds
    // only the first.
    EXPECT_EQ(linesOf(ids), (std::vector<std::string> {"8000", "8003", "8000", "8002"}));
    EXPECT_EQ(names.at(0), fnPadRight("Alpha", 50));
    // The list drops the unreadable "xx" at the end of the last override text, whereas
    // GetCustomGame above returned it as stored.
    EXPECT_EQ(linesOf(overrideList), (std::vector<std::string> {"003000", "001", "", "0020011"}));
    EXPECT_EQ(linesOf(bases), (std::vector<std::string> {"1   ", "2   ", "1   ", "0   "}));
}

// A damaged customized-games file is kept aside with a word to the player, and its whole, readable records
// go on in a new file; a sound one, also with empty lines after its last record, is left as it is.
TEST_F(Catalogue, ADamagedCustomizedGamesFileIsKeptAsideAndItsSoundGamesStay)
{
    loadCatalogue();
    const QString path = QString::fromStdString(gDataFolder + "GAM_CUST.DAT");
    const QString aside = path + ".damaged";
    writeCustomGames({{"8000", "First", "1", "003000"}, {"8001", "Second", "2", "001"}});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray genuine = file.readAll();
    file.close();
    // The distance between the two ids is the length of one record in bytes. Cutting off half of
    // it leaves the first record whole and the second incomplete.
    const qsizetype recordBytes = genuine.indexOf("8001") - genuine.indexOf("8000");
    QByteArray badId = genuine;
    // Turns the second id into "80x1" without changing the length of the file.
    badId[badId.indexOf("8001") + 2] = 'x';

    struct Case {
        const char* Name;
        QByteArray Bytes; // empty: sparse and larger than the cap
        std::vector<std::string> Offered; // the ids offered afterwards; none when the file is told
        bool Told;
    };
    const std::vector<Case> cases = {
        {"sound", genuine, {"8000", "8001"}, false},
        {"empty lines after the last record", genuine + "\r\n\r\n", {"8000", "8001"}, false},
        {"cut short", genuine.left(genuine.size() - recordBytes / 2), {"8000"}, true},
        {"an id that is not a number", badId, {"8000"}, true},
        {"zeros", QByteArray(genuine.size(), '\0'), {}, true},
        {"oversized", {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Removes the copy kept by the previous case, so its existence later tells about this case
        // alone.
        QFile::remove(aside);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.Bytes);
        if (c.Bytes.isEmpty()) {
            ASSERT_TRUE(file.resize(kCatalogueFileCap + 1));
        }
        file.close();
        TScopedMessageRecorder messages;

        // Must come before the reading below, which is meant to see the new file with the records
        // that were saved.
        fnCheckCustomGamesFile();

        StringList names, ids, overrides, bases;
        gMainGame->ReadCustomGames(names, ids, overrides, bases);
        EXPECT_EQ(linesOf(ids), c.Offered);
        ASSERT_EQ(messages.Texts().size(), c.Told ? 1u : 0u);
        EXPECT_EQ(QFile::exists(aside), c.Told);
        if (!c.Told)
            continue;
        EXPECT_NE(messages.Texts()[0].find("GAM_CUST.DAT was damaged"), std::string::npos)
            << messages.Texts()[0];
        QFile kept(aside);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        // The copy must be the damaged file itself, byte for byte. For the oversized case the size
        // is enough, which spares reading the whole file into memory.
        EXPECT_EQ(kept.size(), c.Bytes.isEmpty() ? kCatalogueFileCap + 1 : c.Bytes.size());
        if (!c.Bytes.isEmpty()) {
            EXPECT_EQ(kept.readAll(), c.Bytes);
        }
        // The new file is sound: it is not told again.
        fnCheckCustomGamesFile();
        EXPECT_EQ(messages.Texts().size(), 1u);
    }
}

TEST_F(Catalogue, WithoutCustomizedGamesFileTheLookupsAnswerNone)
{
    loadCatalogue();
    // The stale entry shows that the lists are emptied even when there is no file to read.
    StringList names {"stale"}, ids, overrides, bases;
    EXPECT_FALSE(gMainGame->ReadCustomGames(names, ids, overrides, bases));
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(gMainGame->CustomGameIdByName("Alpha"), -1);
    EXPECT_EQ(gMainGame->CustomGameNameById(8000), "");
    int baseId = 0;
    std::string kept = "as given";
    gMainGame->GetCustomGame(8000, baseId, kept);
    EXPECT_EQ(baseId, -1);
    EXPECT_EQ(kept, "as given");
}

TEST_F(Catalogue, ListsAllGameNamesSortedIgnoringCaseAndSelectsTheGame)
{
    loadCatalogue();
    writeCustomGames({{"8000", "four sums easy", "1", ""}});
    StringList items;
    // Starts from a value that is no valid answer, so an untouched variable would be noticed.
    int selected = -2;
    gMainGame->FillGameListBox(items, selected, 7);
    EXPECT_EQ(linesOf(items),
        (std::vector<std::string> {
            "Four Sums", "four sums easy", "Klondike", "Knights Errant", "Wide Game"}));
    // The index is a position in the sorted names, not in the catalogue, where Wide Game has index
    // 2. Sorting by character code would put "four sums easy" last and move Wide Game to 3.
    EXPECT_EQ(selected, 4);
    gMainGame->FillGameComboBox(items, selected, 8000);
    EXPECT_EQ(selected, 1);
    gMainGame->FillGameComboBox(items, selected, -1);
    EXPECT_EQ(selected, -1);
}

TEST_F(Catalogue, ReadsGivenRowsOfOneGame)
{
    loadCatalogue();
    TScopedMessageRecorder messages;
    std::array<int, 9> values {};
    fnReadGameParameters(7,
        {Rule::GameTime, Rule::Difficulty, Rule::ChanceOfWinning, Rule::TestDealsWon, Rule::TestDealsPlayed,
            Rule::CardCount, Rule::StockPasses, Rule::SkillOrChance, -1},
        values);
    // Results follow the order of the request, not that of the rows. A -1 in the request asks for
    // nothing, and its place is filled with -99.
    EXPECT_EQ(values,
        (std::array<int, 9> {fixtureValue(517, 2), fixtureValue(518, 2), fixtureValue(520, 2),
            fixtureValue(521, 2), fixtureValue(522, 2), fixtureValue(390, 2), fixtureValue(16, 2),
            fixtureValue(519, 2), -99}));
    EXPECT_TRUE(messages.Messages().empty());

    // A row beyond the matrix stops the reading with the message; what was read stays.
    fnReadGameParameters(7, {Rule::StockPasses, 600, Rule::CardCount, -1, -1, -1, -1, -1, -1}, values);
    // Row 16 gives 2 and row 600 ends the reading. CardCount comes after it and is not read
    // although its row exists, and the places filled by the first call are back at -99.
    EXPECT_EQ(values, (std::array<int, 9> {2, -99, -99, -99, -99, -99, -99, -99, -99}));
    EXPECT_EQ(messages.Texts(), std::vector<std::string> {kCatalogueReadError});
}

TEST_F(Catalogue, ReadsAPairOfRowsForAllGamesUpToADamagedCell)
{
    writeCatalogue({{390, {{2, "??"}}}});
    ASSERT_TRUE(fnBuildCatalogueRows());
    TScopedMessageRecorder messages;
    StringList list {"stale"};
    fnReadParameterPairAllGames(16, 57, list);
    // Each line joins two numbers of ten characters, the first row's value before the second's,
    // with one line per game in file order. The stale entry is gone.
    EXPECT_EQ(linesOf(list),
        (std::vector<std::string> {fnZeroPad(2, 10) + fnZeroPad(0, 10), fnZeroPad(-1, 10) + fnZeroPad(1, 10),
            fnZeroPad(2, 10) + fnZeroPad(7, 10), fnZeroPad(2, 10) + fnZeroPad(2, 10)}));
    EXPECT_TRUE(messages.Messages().empty());

    fnReadParameterPairAllGames(390, 16, list);
    // Columns 0 and 1 were read before the damaged cell in column 2. Their lines stay, and the
    // whole cell in column 3 is no longer reached.
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(messages.Texts(), std::vector<std::string> {kCatalogueReadError});
}

TEST_F(Catalogue, CountsTheDealtTableauCardsAndTellsTheSpecialVariant)
{
    EXPECT_EQ(fnDealtTableauCardTotal(), 0);
    gGameRules.Set(Rule::TableauCount, 3);
    gGameRules.Set(Rule::TableauDealCount, 7);
    gGameRules.Set(Rule::TableauDealCount + 1, 8);
    gGameRules.Set(Rule::TableauDealCount + 2, 9);
    gGameRules.Set(Rule::TableauDealCount + 3, 100);
    // Only the first three piles count: 7 + 8 + 9 = 24. The 100 of the fourth lies beyond the pile
    // count.
    EXPECT_EQ(fnDealtTableauCardTotal(), 24);
    // A pile count beyond the record's 40 tableau piles counts those 40 only.
    gGameRules.Set(Rule::TableauCount, 500);
    // This parameter is not one of the 40 deal counts, so its 1000 would show in the total if the
    // sum ran too far. The result is 24 + 100 = 124, as the remaining counts are zero.
    gGameRules.Set(Rule::TableauFaceMode, 1000);
    EXPECT_EQ(fnDealtTableauCardTotal(), 124);

    gGameRules.Set(Rule::Variant, 2);
    // The variant number matches, but the game id is still 0. The answer is true only when both
    // the id and the variant fit.
    EXPECT_FALSE(fnIsSpecialGameVariant(2));
    gGameRules.Set(Rule::GameId, 133);
    EXPECT_TRUE(fnIsSpecialGameVariant(2));
    EXPECT_FALSE(fnIsSpecialGameVariant(3));
}

TEST_F(Catalogue, RefusesANarrowScreenForAGameThatNeedsAWideOne)
{
    loadCatalogue();
    writeCustomGames({{"8000", "Wide Custom", "7", ""}, {"8001", "Orphan", "99", ""}});
    TScopedMessageRecorder messages;
    int width = 640;
    // The source refers to the variable, so a later change of width takes effect without
    // installing it again.
    fnSetScreenWidthSource([&width] { return width; });

    EXPECT_FALSE(gMainGame->CheckScreenResolution(7));
    EXPECT_EQ(messages.Texts(),
        std::vector<std::string> {"Your video card's display is 640x480 pixels.\rYou can't play: Wide Game\r"
                                  "Please set your screen resolution to 800x600 pixels or higher."});
    // A customized game takes its need for a wide screen from its base game, here 7, but the
    // message carries its own name.
    EXPECT_FALSE(gMainGame->CheckScreenResolution(8000));
    EXPECT_TRUE(messages.Texts().back().find("You can't play: Wide Custom\r") != std::string::npos);
    EXPECT_TRUE(gMainGame->CheckScreenResolution(1));
    // An unknown id and a customized game without its base have no row to ask, so they pass.
    EXPECT_TRUE(gMainGame->CheckScreenResolution(99));
    EXPECT_TRUE(gMainGame->CheckScreenResolution(8001));

    // A width of 650 is already accepted, so the refusal ends somewhere between 641 and 650.
    width = 650;
    messages.Clear();
    EXPECT_TRUE(gMainGame->CheckScreenResolution(7));
    EXPECT_TRUE(gMainGame->CheckScreenResolution(8000));
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(Catalogue, LoadsThePileHintsOfOneGame)
{
    const auto hint = [](int game, const std::string& key, const std::string& value) {
        // Game number and key are scrambled separately and joined, with a plain equals sign before
        // the value. The lines of one game therefore begin alike and can be picked out without
        // unscrambling them.
        return fnAddKeyScramble(fnZeroPad(game, 4), kRulesDataKey) + fnAddKeyScramble(key, kRulesDataKey)
            + "=" + fnAddKeyScramble(value, kRulesDataKey);
    };
    const std::string gameKey = fnAddKeyScramble(fnZeroPad(2, 4), kRulesDataKey);
    // Game 2 has two lines together and a third after a line of game 3. Only the first unbroken
    // run is loaded, so "Late" is left out.
    StringList file {hint(1, "Fila", "one"), hint(2, "Fila", "Tableau"), hint(2, "Dest", "Foundation"),
        hint(3, "Fila", "three"), hint(2, "Late", "not of the run")};
    // The check goes into a copy, so that file keeps the bare hint lines for the comparison below.
    StringList closed = file;
    fnAppendCatalogueCheck(closed);
    ASSERT_TRUE(closed.saveToFile(QString::fromStdString(program + "QELR.DAT")));
    TScopedMessageRecorder messages;

    gMainGame->LoadPileHints(2);
    EXPECT_EQ(linesOf(*gMainGame->PileHints), (std::vector<std::string> {file.at(1), file.at(2)}));
    std::string value;
    // The key is passed in its scrambled form, but the value comes back readable. A key that is
    // not found also empties the value left from the call before.
    EXPECT_TRUE(gMainGame->FindPileHint("Main", gameKey + fnAddKeyScramble("Dest", kRulesDataKey), value));
    EXPECT_EQ(value, "Foundation");
    EXPECT_FALSE(gMainGame->FindPileHint("Main", gameKey + fnAddKeyScramble("Appogg", kRulesDataKey), value));
    EXPECT_EQ(value, "");

    // A file that does not fit its check is told, once, and gives no hints.
    closed.lines()[2] = hint(2, "Dest", "Foundatiom");
    // The changed line has the same length and the check was not made again, so the two no longer
    // fit.
    ASSERT_TRUE(closed.saveToFile(QString::fromStdString(program + "QELR.DAT")));
    EXPECT_TRUE(messages.Messages().empty());
    // Loading twice shows that the message is not repeated, while the hints stay empty both times.
    for (int load = 0; load < 2; ++load) {
        gMainGame->LoadPileHints(2);
        EXPECT_TRUE(gMainGame->PileHints->empty());
    }
    ASSERT_EQ(messages.Texts().size(), 1u);
    EXPECT_EQ(messages.Texts()[0], "Error in reading the file: qelr.dat\rPlease install again the program.");

    QFile::remove(QString::fromStdString(program + "QELR.DAT"));
    gMainGame->LoadPileHints(2);
    EXPECT_TRUE(gMainGame->PileHints->empty());
    EXPECT_EQ(messages.Texts().size(), 1u) << "a missing file is not told";
}
