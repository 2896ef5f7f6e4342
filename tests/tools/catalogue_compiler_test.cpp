#include "catalogue_compiler/test_deals_table.h"
#include "catalogue_fixtures.h"
#include "foundation/catalogue_check.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

namespace {

// Two games written out of id order, one of them in two chooser groups and with pile hints.
constexpr std::string_view kTwoGames = R"(
[template Base]
card_count = 52

[game Seventh Heaven]
base = Base
id = 7
type = 9
new_game = yes
groups = selected
tableau_count = 3
tableau_deal_count = 1, 2, 3

[game Trois]
base = Base
id = 3
type = 5
wide_screen = yes
groups = children, selected
cards_per_stock_click = 3
stock_passes = -1
foundation_count = 4
foundation_start_rank = 13
hint T000 = Build down by = rank
hint TD00 = Column,07
)";

TEST(CatalogueCompiler, GamesFileRoundTrip)
{
    // The test deals table names one game, in a case of its own; the other shows no test result.
    const TCatalogueBuild build = compileFixture(kTwoGames, "# name | won | played\n\ntrois | 123 | 500\n");
    ASSERT_TRUE(build.ok()) << build.Errors.front();
    const TCatalogueOutputFile* games = outputFile(build, "GAMES.DAT");
    ASSERT_NE(games, nullptr);

    // Rows in id order, whole rows scrambled: type, id, the two flags and the name, not blank-filled.
    const auto rows = sectionLines(games->Lines, "[Sect1]");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(fnScrambleShift(rows[0]), "005 003 10Trois");
    EXPECT_EQ(fnScrambleShift(rows[1]), "009 007 01Seventh Heaven");

    // One matrix line per row 1..522, the row number plain, each game's cell at 17 + 11c.
    const auto matrix = sectionLines(games->Lines, "[Sect2]");
    ASSERT_EQ(matrix.size(), 522u);
    for (int n = 1; n <= 522; ++n)
        ASSERT_EQ(Copy(matrix[static_cast<std::size_t>(n - 1)], 1, 4), fnZeroPad(n, 4));
    struct Cell {
        int row;
        const char* trois;
        const char* seventh;
    };
    const Cell cells[] = {
        {16, "-1", "0"},
        {24, "3", "0"},
        {57, "3", "7"}, // the game id the engine keys by is the entry's id
        {59, "13", "0"},
        {62, "13", "0"}, // one value for every foundation of the game
        {63, "0", "0"}, // ... and none beyond them
        {387, "0", "3"},
        {390, "52", "52"},
        {394, "0", "1"},
        {396, "0", "3"},
        {397, "0", "0"},
        {520, "3", "-1"}, // 123 in 500 is "Low"; a game not tested has no word
        {521, "123", "0"},
        {522, "500", "0"},
        {1, "0", "0"},
    };
    for (const auto& cell : cells) {
        const std::string& line = matrix[static_cast<std::size_t>(cell.row - 1)];
        EXPECT_EQ(matrixCell(line, 0), cell.trois) << "row " << cell.row;
        EXPECT_EQ(matrixCell(line, 1), cell.seventh) << "row " << cell.row;
    }

    // The chooser keeps the first five characters of a matrix line and unscrambles the rest; it finds
    // blanks before and between the cells.
    const std::string& line24 = matrix[23];
    const std::string plain = Copy(line24, 1, 5) + fnScrambleShift(Copy(line24, 6));
    EXPECT_EQ(plain, "0024" + fnSpaces(12) + fnPadRight("3", 10) + " " + fnPadRight("0", 10));

    // The chooser groups list scrambled ids.
    const auto selected = sectionLines(games->Lines, "[SectS]");
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_EQ(fnScrambleShift(selected[0]), "3");
    EXPECT_EQ(fnScrambleShift(selected[1]), "7");
    const auto children = sectionLines(games->Lines, "[SectK]");
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(fnScrambleShift(children[0]), "3");
    EXPECT_TRUE(sectionLines(games->Lines, "[SectO]").empty());
    EXPECT_EQ(games->Lines.indexOf("[SectO]"), games->Lines.count() - 5);
    // The check section closes the file.
    EXPECT_EQ(games->Lines.at(games->Lines.count() - 2), "[Check]");
    EXPECT_TRUE(games->Lines.at(games->Lines.count() - 1).starts_with("Rows=2 Sum="));
    EXPECT_TRUE(fnCatalogueCheckFits(games->Lines));
}

TEST(CatalogueCompiler, PileHintsAreFoundByTheScrambledKey)
{
    const TCatalogueBuild build = compileFixture(kTwoGames);
    ASSERT_TRUE(build.ok()) << build.Errors.front();
    const TCatalogueOutputFile* hints = outputFile(build, "qelr.dat");
    ASSERT_NE(hints, nullptr);
    // Two hints, then the check section that closes the file.
    ASSERT_EQ(hints->Lines.count(), 4);
    EXPECT_TRUE(fnCatalogueCheckFits(hints->Lines));

    // Every line of the game begins with its scrambled four-digit id.
    const std::string gameKey = fnAddKeyScramble(fnZeroPad(3, 4), kRulesDataKey);
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(Copy(hints->Lines.at(k), 1, 4), gameKey);

    // A hint is found by its scrambled key followed by "=", and its value unscrambles on its own, even
    // when it holds "=" itself.
    const auto lookUp = [&](const std::string& key) {
        const std::string prefix = fnAddKeyScramble(key, kRulesDataKey) + "=";
        for (const auto& line : hints->Lines) {
            if (line.starts_with(prefix))
                return fnSubtractKeyScramble(line.substr(prefix.size()), kRulesDataKey);
        }
        return std::string("(none)");
    };
    EXPECT_EQ(lookUp("0003T000"), "Build down by = rank");
    EXPECT_EQ(lookUp("0003TD00"), "Column,07");
    EXPECT_EQ(lookUp("0007T000"), "(none)");
}

TEST(CatalogueCompiler, VariantsOverrideTheirBasesAndKeepTheirOwnRow)
{
    const TCatalogueBuild build = compileFixture(R"(
[template Base]
card_count = 52
tableau_count = 3
tableau_start_rank = 13

[game Alpha]
base = Base
id = 20
type = 5
wide_screen = yes
new_game = yes
groups = original
tableau_deal_count = 1, 2, 3
hint T000 = alpha tableau
hint F000 = alpha foundation

[game Alpha Four]
base = alpha
id = 21
tableau_count = 4
tableau_deal_count = 4, 3, 2, 1
hint T000 = four tableau

[game Alpha Keyed]
base = Alpha Four
id = 22
game_id = 20
type = 6
card_count = 104
)");
    ASSERT_TRUE(build.ok()) << build.Errors.front();
    ASSERT_EQ(build.Games.size(), 3u);
    const TCatalogueGame& alpha = build.Games[0];
    const TCatalogueGame& four = build.Games[1];
    const TCatalogueGame& keyed = build.Games[2];

    // Type and screen width are inherited; the new-game mark and the chooser groups are not.
    EXPECT_EQ(four.TypeCode, 5);
    EXPECT_TRUE(four.NeedsWideScreen);
    EXPECT_FALSE(four.IsNew);
    EXPECT_TRUE(four.ChooserGroups.empty());
    EXPECT_EQ(keyed.TypeCode, 6);

    // A single value for all piles follows the variant's own pile count; a list replaces the base's.
    EXPECT_EQ(alpha.Rows[Rule::TableauStartRank + 2], 13);
    EXPECT_EQ(alpha.Rows[Rule::TableauStartRank + 3], 0);
    EXPECT_EQ(four.Rows[Rule::TableauStartRank + 3], 13);
    EXPECT_EQ(four.Rows[Rule::TableauStartRank + 4], 0);
    EXPECT_EQ(four.Rows[Rule::TableauDealCount], 4);
    EXPECT_EQ(four.Rows[Rule::TableauDealCount + 3], 1);
    EXPECT_EQ(keyed.Rows[Rule::TableauDealCount + 3], 1);
    EXPECT_EQ(keyed.Rows[Rule::CardCount], 104);

    // Each row keeps its own id; a variant of a keyed game carries that game's id for the engine.
    EXPECT_EQ(four.Rows[Rule::GameId], 21);
    EXPECT_EQ(keyed.Rows[Rule::GameId], 20);

    // Hints are inherited and may be overridden one by one.
    const std::vector<std::pair<std::string, std::string>> expectedHints
        = {{"T000", "four tableau"}, {"F000", "alpha foundation"}};
    EXPECT_EQ(four.Hints, expectedHints);
    const auto games = sectionLines(outputFile(build, "GAMES.DAT")->Lines, "[Sect1]");
    EXPECT_EQ(fnScrambleShift(games[1]), "005 021 10Alpha Four");
    EXPECT_EQ(fnScrambleShift(games[2]), "006 022 10Alpha Keyed");
}

TEST(CatalogueCompiler, TestDealsComeFromTheTableAlone)
{
    struct Case {
        std::string_view source;
        std::string_view table;
        std::string_view message;
    };
    const std::string withSetting = std::string(kTwoGames) + "test_deals_played = 8\n";
    const std::string withChance = std::string(kTwoGames) + "chance_of_winning = 1\n";
    const Case cases[] = {
        {kTwoGames, "Trois | 1 | 2\nTrios | 1 | 2\n",
            "test_deals.txt:2: \"Trios\" names no game of the catalogue"},
        {kTwoGames, "Trois | 1 | 2\nTROIS | 1 | 3\n", "test_deals.txt:2: \"TROIS\" was given on line 1"},
        {kTwoGames, "Trois | 3 | 2\n", "test_deals.txt:1: \"Trois | 3 | 2\" is not \"name | deals won"},
        {kTwoGames, "Trois | 1\n", "test_deals.txt:1: \"Trois | 1\" is not"},
        {kTwoGames, "Trois | -1 | 2\n", "is not \"name | deals won | deals played\""},
        {kTwoGames, "Trois | 1 | 40000\n", "is not \"name | deals won | deals played\""},
        {withSetting, "", "test.games:26: game \"Trois\": test_deals_played comes from the test deals table"},
        {withChance, "", "test.games:26: game \"Trois\": chance_of_winning comes from the test deals table"},
    };
    for (const auto& c : cases) {
        const TCatalogueBuild build = compileFixture(c.source, c.table);
        EXPECT_FALSE(build.ok()) << c.table;
        EXPECT_TRUE(build.Files.empty());
        EXPECT_TRUE(anyErrorContains(build, c.message))
            << "expected: " << c.message
            << "\ngot: " << (build.Errors.empty() ? "nothing" : build.Errors.front());
    }
}

// The chance word is the share of the test deals won, in fifths: 0 "Very high" to 4 "Very low".
TEST(CatalogueCompiler, ChanceWordIsTheShareOfTestDealsWonInFifths)
{
    struct Case {
        int Won;
        int Played;
        int Word;
    } const cases[] = {
        {5, 5, 0}, {4, 5, 0}, {3, 5, 1}, {2, 5, 2}, {1, 5, 3}, {0, 5, 4}, // the table's five deals
        {80, 100, 0}, {79, 100, 1}, {60, 100, 1}, {40, 100, 2}, {39, 100, 3}, {20, 100, 3}, {19, 100, 4},
        {0, 0, -1}, // no deal played: no word
    };
    for (const Case& c : cases) {
        std::vector<TCatalogueGame> games(1);
        games[0].Name = "Trois";
        StringList table;
        table.append("Trois | " + std::to_string(c.Won) + " | " + std::to_string(c.Played));
        std::vector<std::string> errors;
        fnApplyTestDealsTable("test_deals.txt", table, games, errors);
        EXPECT_TRUE(errors.empty());
        EXPECT_EQ(games[0].Rows[Rule::ChanceOfWinning], c.Word) << c.Won << " in " << c.Played;
    }
}

TEST(CatalogueCompiler, WritesEachFileWholeWithCrLf)
{
    const TCatalogueBuild build = compileFixture(kTwoGames);
    ASSERT_TRUE(build.ok());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string output = folder.path().toStdString() + "/program";
    std::string error;
    ASSERT_TRUE(fnWriteCatalogueFiles(build, output, error)) << error;

    QFile games(QString::fromStdString(output + "/GAMES.DAT"));
    ASSERT_TRUE(games.open(QIODevice::ReadOnly));
    const QByteArray bytes = games.readAll();
    EXPECT_TRUE(bytes.startsWith("[Sect1]\r\n"));
    // The groups end the catalogue proper; its check section follows them.
    EXPECT_TRUE(bytes.contains("[SectK]\r\n" + QByteArray(fnScrambleShift("3").c_str()) + "\r\n[Check]\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), bytes.count("\n"));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(output + "/qelr.dat")));
}

} // namespace
