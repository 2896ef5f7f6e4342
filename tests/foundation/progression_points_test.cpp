#include "foundation/progression_points.h"

#include "foundation/program_state.h"
#include "foundation/scramblers.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "platform/file_lookup.h"
#include "support/game_log_lines.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// One game of a progression file: its game id, the two-digit year and month, won or lost.
struct TGame {
    int Id;
    int Year;
    int Month;
    bool Won;
};

QByteArray records(const std::vector<TGame>& games)
{
    QByteArray bytes;
    for (const TGame& game : games)
        bytes.append(fnEncodeDigitPairs(fnZeroPad(game.Id, 4))
            + fnEncodeDigitPairsOffset(game.Won, fnZeroPad(game.Year, 2) + fnZeroPad(game.Month, 2)));
    return bytes;
}

// `count` games of game 7, one a day from January 2020, every third lost.
QByteArray history(int count)
{
    std::vector<TGame> games;
    for (int i = 0; i < count; ++i)
        games.push_back({7, 20 + i / 360, 1 + i / 30 % 12, i % 3 != 2});
    return records(games);
}

std::vector<double> percents(const TProgressionPoints& read)
{
    std::vector<double> values;
    for (const TProgressionPoint& point : read.Points)
        values.push_back(point.Percent);
    return values;
}

std::vector<std::string> labels(const std::vector<TProgressionPoint>& points)
{
    std::vector<std::string> texts;
    for (const TProgressionPoint& point : points)
        texts.push_back(point.Label);
    return texts;
}

class ProgressionPoints : public ::testing::Test {
protected:
    void SetUp() override
    {
        mLocale = QLocale();
        QLocale::setDefault(QLocale::c());
    }
    void TearDown() override { QLocale::setDefault(mLocale); }
    QLocale mLocale;
};

TEST_F(ProgressionPoints, RecordsDecodeAcrossTheCenturyInOrder)
{
    const QByteArray bytes
        = records({{3, 95, 1, true}, {3, 10, 12, false}, {3, 99, 7, false}, {3, 0, 2, true}});
    const std::vector<std::string> expected = {"199501", "201012", "199907", "200002"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(fnProgressionRecord(bytes, i).Period(), expected[static_cast<std::size_t>(i)]);
    EXPECT_TRUE(fnProgressionRecord(bytes, 0).Won);
    EXPECT_FALSE(fnProgressionRecord(bytes, 1).Won);
    EXPECT_EQ(fnProgressionRecord(bytes, 0).Label(), "Jan 95");
    EXPECT_EQ(fnProgressionRecord(bytes, 1).Label(), "Dec 10");
    // Months of a chart's date range: the gaps between games count too, across the turn of a year.
    EXPECT_EQ(fnProgressionMonths("199511", "199602"),
        (std::vector<std::string> {"199511", "199512", "199601", "199602"}));
    EXPECT_TRUE(fnProgressionMonths("", "").empty());
    EXPECT_TRUE(fnProgressionMonths("201002", "201001").empty());
}

TEST_F(ProgressionPoints, OneGameRunsOnFromItsFirstRecordAndEndsAtItsLast)
{
    // Other games' records between them change nothing.
    const QByteArray bytes = records(
        {{5, 23, 1, true}, {9, 23, 1, false}, {5, 23, 2, false}, {5, 23, 3, true}, {9, 23, 4, true}});
    const TProgressionPoints read = fnProgressionOfGame(bytes, 5, 30, {});
    EXPECT_EQ(percents(read), (std::vector<double> {100.0, 50.0, 66.7}));
    EXPECT_EQ(labels(read.Points), (std::vector<std::string> {"Jan 23", "Feb 23", "Mar 23"}));
    EXPECT_EQ(read.FirstPeriod, "202301");
    EXPECT_EQ(read.LastPeriod, "202303");

    // Within bounds the count starts at the first record inside them.
    const TProgressionPoints bounded = fnProgressionOfGame(bytes, 5, 30, {"202302", "202303"});
    EXPECT_EQ(percents(bounded), (std::vector<double> {0.0, 50.0}));
    EXPECT_EQ(bounded.FirstPeriod, "202302");

    const TProgressionPoints none = fnProgressionOfGame(bytes, 6, 30, {});
    EXPECT_TRUE(none.Points.empty());
    EXPECT_EQ(none.FirstPeriod, "");
}

TEST_F(ProgressionPoints, AllGamesSampleTheWholeFile)
{
    const TProgressionPoints three
        = fnProgressionOfAllGames(records({{1, 24, 5, true}, {2, 24, 5, false}, {3, 24, 6, false}}), 30, {});
    // The last record was sampled itself: no point follows it.
    EXPECT_EQ(percents(three), (std::vector<double> {100.0, 50.0, 33.3}));
    EXPECT_EQ(three.LastPeriod, "202406");

    // Bounds leave points out but every record counts.
    const TProgressionPoints bounded = fnProgressionOfAllGames(
        records({{1, 24, 5, true}, {2, 24, 5, false}, {3, 24, 6, false}}), 30, {"202406", "202406"});
    EXPECT_EQ(percents(bounded), (std::vector<double> {33.3}));
    EXPECT_EQ(bounded.FirstPeriod, "202405");
}

TEST_F(ProgressionPoints, ManyRecordsAreGroupedAndTheLastPointIsTheOverallPercentage)
{
    struct TCase {
        int Records;
        int Maximum;
        std::size_t Points;
    };
    // 100 records by 30: a point at records 1, 4, ... 97 and the last. Thousands of games by 150.
    for (const TCase& c : {TCase {100, 30, 34}, TCase {5000, 150, 153}, TCase {30, 30, 30}}) {
        SCOPED_TRACE(c.Records);
        const QByteArray bytes = history(c.Records);
        long long won = 0;
        for (int i = 0; i < c.Records; ++i)
            won += i % 3 != 2 ? 1 : 0;
        const double overall = std::round(won * 1000.0 / c.Records) / 10.0;
        for (const TProgressionPoints& read :
            {fnProgressionOfGame(bytes, 7, c.Maximum, {}), fnProgressionOfAllGames(bytes, c.Maximum, {})}) {
            EXPECT_EQ(read.Points.size(), c.Points);
            EXPECT_DOUBLE_EQ(read.Points.back().Percent, overall);
            EXPECT_EQ(read.FirstPeriod, "202001");
        }
    }
    // A record cut short at the end of the file is not read.
    QByteArray cut = history(4);
    cut.chop(1);
    EXPECT_EQ(percents(fnProgressionOfAllGames(cut, 30, {})), (std::vector<double> {100.0, 100.0, 66.7}));
}

TEST_F(ProgressionPoints, TheChartLabelsFewPointsAndDrawsALoneOneTwice)
{
    const std::vector<TProgressionPoint> five
        = {{"Jan 23", 100}, {"Jan 23", 50}, {"Jan 23", 66.7}, {"Feb 23", 5}, {"Feb 23", 4}};
    const TProgressionChart chart = fnProgressionChart(five);
    // The middle point repeats the first label, so only the first and the last are shown.
    EXPECT_EQ(labels(chart.Points), (std::vector<std::string> {"Jan 23", "", "", "", "Feb 23"}));
    EXPECT_TRUE(chart.WholeNumbers);
    EXPECT_FALSE(chart.FixedValueAxis);

    const TProgressionChart lone = fnProgressionChart({{"Mar 24", 0}});
    ASSERT_EQ(lone.Points.size(), 2u);
    EXPECT_EQ(labels(lone.Points), (std::vector<std::string> {"Mar 24", ""}));
    EXPECT_TRUE(lone.FixedValueAxis);
    EXPECT_FALSE(lone.WholeNumbers);
    EXPECT_TRUE(fnProgressionChart({}).FixedValueAxis);
}

TEST_F(ProgressionPoints, TheFileIsBuiltFromTheLogWhenMissing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    gDataFolder = fnPathText(folder.path()) + "/";
    fnInitSettings(true);
    fnSetSetting(TSettingsStore::PlayerName, "Ann");
    {
        QFile log(fnNativePath(gDataFolder + "stat_log.dat"));
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        TLogLineFields game;
        game.Player = "Bob";
        game.GameId = 12;
        log.write((fnGameLogLine(game) + "\r\n").c_str());
        game.Won = false;
        log.write((fnGameLogLine(game) + "\r\n").c_str());
    }
    const TProgressionPoints bob = fnReadProgression("Bob", 12, 30, {});
    EXPECT_EQ(percents(bob), (std::vector<double> {100.0, 50.0}));
    // The current player stays who it was; a player without games has none.
    EXPECT_EQ(fnGetSetting(TSettingsStore::PlayerName), "Ann");
    EXPECT_TRUE(fnReadProgression("Carl", -1, 30, {}).Points.empty());
    gDataFolder.clear();
    fnInitSettings(true);
}

} // namespace
