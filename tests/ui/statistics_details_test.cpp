/*
 * Checks the calculations behind the statistics views without opening a window: values per player,
 * the bars of the best players, the best results read from high score rows, and percentages. Small
 * helpers build a record or a fixed-width score row from a few values and turn bars into text, so
 * that one comparison covers order, label and value. The high score test changes the default
 * locale, which is shared by the whole process, and has to put it back at its end.
 */
#include "ui/statistics_details.h"

#include <QDate>
#include <QLocale>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

TStatRecord record(long long won, long long lost, long long score = 0)
{
    // The empty braces zero the whole record, so fields not set here count as 0.
    TStatRecord values {};
    values[kStatWon] = won;
    values[kStatLost] = lost;
    values[kStatTotalScore] = score;
    return values;
}

std::vector<std::string> labels(const std::vector<TBar>& bars)
{
    std::vector<std::string> texts;
    for (const TBar& bar : bars)
        texts.push_back(bar.Label + "=" + std::to_string(static_cast<long long>(bar.Value)));
    return texts;
}

TEST(StatisticsDetails, PlayerValuesRoundAndAverage)
{
    struct TCase {
        TStatRecord Record;
        TPlayerValue Kind;
        long long Value;
    };
    // 2 of 3 is 66.67 and rounds up to 67, and 1234 points over 10 games is 123.4 and gives 123. A
    // record without games gives 0 even with 50 points, so there is no division by zero.
    const TCase cases[] = {
        {record(2, 1), TPlayerValue::PercentWon, 67},
        {record(1, 2), TPlayerValue::PercentWon, 33},
        {record(1, 1), TPlayerValue::PercentWon, 50},
        {record(0, 0), TPlayerValue::PercentWon, 0},
        {record(7, 3), TPlayerValue::GamesWon, 7},
        {record(4, 6, 1234), TPlayerValue::AverageScore, 123},
        {record(0, 0, 50), TPlayerValue::AverageScore, 0},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(fnPlayerValue(c.Record, c.Kind), c.Value) << c.Value;
}

TEST(StatisticsDetails, OnlyTheFiveBestPlayersGetBarsLaterEqualsFirst)
{
    // Carl and Dora tie at 3 and the one listed later goes first. Gus with 2 takes the fifth
    // place, which leaves out Bob and Emil. The longest name is cut to ten characters.
    const std::vector<std::pair<std::string, TStatRecord>> players = {
        {"Ann", record(5, 0)},
        {"Bob", record(1, 0)},
        {"Carl", record(3, 0)},
        {"Dora", record(3, 0)},
        {"Emil", record(0, 0)},
        {"Frederikson-Long", record(9, 0)},
        {"Gus", record(2, 0)},
    };
    const std::vector<TBar> bars = fnPlayerBars(players, TPlayerValue::GamesWon);
    EXPECT_EQ(
        labels(bars), (std::vector<std::string> {"Frederikso=9", "Ann=5", "Dora=3", "Carl=3", "Gus=2"}));
    EXPECT_EQ(bars[0].Colour, QColor(0xCC, 0xFF, 0xCC));
    EXPECT_EQ(bars[4].Colour, QColor(0xFF, 0xFF, 0x99));
    EXPECT_TRUE(fnPlayerBars({}, TPlayerValue::PercentWon).empty());
}

TEST(StatisticsDetails, BestResultsOfTheHighScoreTable)
{
    // A default-constructed QLocale copies the current default, which is what the last line
    // restores.
    const QLocale saved;
    QLocale::setDefault(QLocale::c());
    // Score, time, date, player, game number and result in their columns.
    const auto row = [](const char* score, const char* time, const char* date, const char* player) {
        // The padding keeps the columns in place for shorter texts: score at 0, time at 7, date at
        // 14.
        char text[100];
        std::snprintf(text, sizeof text, "%-6s %-6s %-8s          %-30s %-13s   Won ", score, time, date,
            player, "0000000000001");
        return std::string(text);
    };
    const std::vector<std::string> rows
        = {row("000900", "000065", "20240102", "Bob"), row("000450", "003725", "20231231", "Ann"),
            row("000300", "000010", "20230505", "Ann"), std::string(), std::string(89, ' ')};
    // The blanks after the name must not keep Ann's rows from being found. Her first row counts:
    // 450 points, and 3725 seconds, which is 1 hour, 2 minutes and 5 seconds.
    const TBestResults best = fnBestResults(rows, "Ann   ");
    EXPECT_EQ(best.Yours.Score, 450);
    EXPECT_EQ(best.Yours.Time, "1:02:05");
    EXPECT_EQ(
        best.Yours.Date, QLocale::c().toString(QDate(2023, 12, 31), QLocale::ShortFormat).toStdString());
    EXPECT_EQ(best.Overall.Score, 900);
    // The overall player keeps the padding of the 30-character column: three letters and 27
    // blanks.
    EXPECT_EQ(best.Overall.Player, std::string("Bob").append(27, ' '));
    // A player without a row, and a table without scores, have no best.
    EXPECT_EQ(fnBestResults(rows, "Carl").Yours.Score, 0);
    EXPECT_EQ(fnBestResults({std::string(89, ' ')}, "Ann").Overall.Score, 0);
    // The player's first row ends the search even when its date cannot be read.
    const TBestResults damaged = fnBestResults(
        {row("000450", "000010", "2023x231", "Ann"), row("000300", "000010", "20230505", "Ann")}, "Ann");
    EXPECT_EQ(damaged.Yours.Score, 450);
    EXPECT_EQ(damaged.Yours.Date, "");
    QLocale::setDefault(saved);
}

TEST(StatisticsDetails, RoundedPercentOfGameInformation)
{
    EXPECT_EQ(fnRoundedPercent(2, 3), 67);
    EXPECT_EQ(fnRoundedPercent(1, 3), 33);
    EXPECT_EQ(fnRoundedPercent(0, 0), 0);
    // A decimal is shown where there is one and dropped for a whole number.
    EXPECT_EQ(fnPercentLabel(33.3f), QStringLiteral("(33.3%)"));
    EXPECT_EQ(fnPercentLabel(100.0f), QStringLiteral("(100%)"));
}

} // namespace
