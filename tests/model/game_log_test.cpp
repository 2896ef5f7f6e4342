#include "model/game_log.h"

#include "support/game_log_lines.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class GameLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mLocale = QLocale();
        QLocale::setDefault(QLocale::c());
        ASSERT_TRUE(mFolder.isValid());
    }
    void TearDown() override { QLocale::setDefault(mLocale); }

    // Writes the lines with the given line end and gives the log's path.
    std::string write(const std::vector<std::string>& lines, const char* end = "\r\n")
    {
        QFile file(mFolder.filePath(QStringLiteral("stat_log.dat")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        for (const std::string& line : lines)
            file.write((line + end).c_str());
        return path();
    }
    std::string path() const { return mFolder.filePath(QStringLiteral("STAT_LOG.DAT")).toStdString(); }

    // A log of `count` games numbered from 1 (the number in the score column), every third one Bob's.
    std::string writeNumbered(int count)
    {
        std::vector<std::string> lines;
        for (int i = 1; i <= count; ++i) {
            TLogLineFields fields;
            fields.Score = i;
            fields.Player = i % 3 == 0 ? "Bob" : "Ann";
            lines.push_back(fnGameLogLine(fields));
        }
        return write(lines);
    }

    static std::vector<int> scores(const TGameLogLines& read)
    {
        std::vector<int> numbers;
        for (const std::string& line : read.Lines)
            numbers.push_back(std::stoi(fnGameLogCells(line).Score));
        return numbers;
    }

    QTemporaryDir mFolder;
    QLocale mLocale;
};

TEST_F(GameLogTest, CellsShowTheColumnsAndLeaveUnreadableFiguresEmpty)
{
    TLogLineFields fields;
    fields.Seconds = 3725;
    fields.Number = "0000012345678";
    const TGameLogCells cells = fnGameLogCells(fnGameLogLine(fields));
    EXPECT_EQ(cells.Date, QLocale::c().toString(QDate(2024, 3, 15), QLocale::ShortFormat).toStdString());
    EXPECT_EQ(cells.Start, "14:05");
    EXPECT_EQ(cells.Time, "1:02:05");
    EXPECT_EQ(cells.Game, "Klondike");
    EXPECT_EQ(cells.Player, "Ann");
    EXPECT_EQ(cells.Result, "Won");
    EXPECT_EQ(cells.Score, "52");
    EXPECT_EQ(cells.Number, "0000012345678");
    EXPECT_EQ(cells.Moves, "87");

    // Any result but "Won " is a loss; a date, time or move count that is not a number shows nothing.
    std::string damaged = fnGameLogLine(fields);
    damaged.replace(0, 8, "2024x315");
    damaged.replace(18, 6, "  12ab");
    damaged.replace(112, 4, "Draw");
    damaged.replace(148, 6, "      ");
    const TGameLogCells blank = fnGameLogCells(damaged);
    EXPECT_EQ(blank.Date, "");
    EXPECT_EQ(blank.Time, "");
    EXPECT_EQ(blank.Result, "Lost");
    EXPECT_EQ(blank.Moves, "");
    EXPECT_EQ(fnGameLogCells(damaged.substr(0, 120)).Moves, "");
    // A date that does not exist reads as unreadable too.
    damaged.replace(0, 8, "20240231");
    EXPECT_EQ(fnGameLogCells(damaged).Date, "");
}

TEST_F(GameLogTest, OnlyAThirteenDigitNumberIsDealtAgain)
{
    const std::vector<std::pair<std::string, bool>> cases = {
        {"0000012345678", true},
        {"  9999999999999 ", true},
        {"", false},
        {"12345", false},
        {"00000123456789", false},
        {"000001234567x", false},
        {"-000001234567", false},
        {"0000012 45678", false},
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(fnIsLoggedGameNumber(text), valid) << '"' << text << '"';
}

TEST_F(GameLogTest, FiltersByGameAndPlayerAndPassesOverDamagedLines)
{
    TLogLineFields bob;
    bob.Player = "Bob";
    bob.Score = 2;
    TLogLineFields spider;
    spider.Game = "Spider";
    spider.Score = 3;
    TLogLineFields ann;
    ann.Score = 4;
    const std::string first = fnGameLogLine({});
    for (const char* end : {"\r\n", "\n"}) {
        SCOPED_TRACE(end[0] == '\r' ? "CR LF" : "LF");
        // A line cut short and an empty line between games cost no game.
        write({first, fnGameLogLine(bob), first.substr(0, 60), "", fnGameLogLine(spider), fnGameLogLine(ann)},
            end);
        EXPECT_EQ(scores(fnReadGameLog(path(), {})), (std::vector<int> {52, 2, 3, 4}));
        EXPECT_EQ(scores(fnReadGameLog(path(), {"Klondike  ", "", true})), (std::vector<int> {52, 2, 4}));
        EXPECT_EQ(scores(fnReadGameLog(path(), {"Klondike", "Ann", true})), (std::vector<int> {52, 4}));
        EXPECT_EQ(scores(fnReadGameLog(path(), {"Klondike", "Carl", true})), (std::vector<int> {}));
    }
    // The log is only read.
    QFile file(mFolder.filePath(QStringLiteral("stat_log.dat")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count('\n'), 6);
}

TEST_F(GameLogTest, AMissingLogHasNoLines)
{
    const TGameLogLines read = fnReadGameLog(path(), {});
    EXPECT_TRUE(read.Lines.empty());
    EXPECT_FALSE(read.Large);
}

TEST_F(GameLogTest, ASmallLogIsReadWholeAndALargeOneInPartUnlessAllIsAsked)
{
    writeNumbered(3000);
    const TGameLogLines small = fnReadGameLog(path(), {});
    EXPECT_FALSE(small.Large);
    EXPECT_EQ(small.Lines.size(), 3000u);

    writeNumbered(20000);
    const TGameLogLines part = fnReadGameLog(path(), {});
    EXPECT_TRUE(part.Large);
    EXPECT_EQ(part.Estimated, 20000);
    // The first 10000 lines are passed over; of the rest the newest 5000 are kept.
    const std::vector<int> kept = scores(part);
    ASSERT_EQ(kept.size(), kGameLogPartKeptLines);
    EXPECT_EQ(kept.front(), 15001);
    EXPECT_EQ(kept.back(), 20000);
    // Bob's games of the last 10000 are fewer than 5000: all of them, and none of the first half.
    const std::vector<int> bobs = scores(fnReadGameLog(path(), {"", "Bob", true}));
    ASSERT_EQ(bobs.size(), 3333u);
    EXPECT_EQ(bobs.front(), 10002);
    EXPECT_EQ(bobs.back(), 19998);

    const TGameLogLines all = fnReadGameLog(path(), {"", "", false});
    EXPECT_EQ(all.Lines.size(), 20000u);
}

TEST_F(GameLogTest, ProgressFillsHalfTheBarWhileReading)
{
    writeNumbered(400);
    std::vector<int> shown;
    fnReadGameLog(path(), {}, [&shown](int percent) { shown.push_back(percent); });
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(shown.back(), 50);
    EXPECT_EQ(fnGameLogProgress(800, 400), 100);
    // A log of one short line without its end is estimated at no lines; the bar still moves.
    EXPECT_EQ(fnGameLogProgress(1, 0), 100);
    EXPECT_EQ(fnGameLogProgress(0, 0), 50);
}

} // namespace
