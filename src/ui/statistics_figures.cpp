/*
 * Turns the counts in the statistics file and the tested deals of the catalogue into the figures
 * of the statistics pages. The functions that walk the games open the file once and read each
 * record through that same handle, while the caller's TTestedPairs is filled on first use and can
 * be reused across calls. The catalogue line ties the two sources together: the index handed to a
 * visitor is also the index into the tested pairs, so both must keep catalogue order.
 */
#include "ui/statistics_figures.h"

#include "foundation/file_size_caps.h"
#include "foundation/text_routines.h"
#include "model/catalogue.h"
#include "model/main_game.h"
#include "model/stat_records.h"
#include "platform/file_lookup.h"
#include "platform/file_size_cap.h"
#include "platform/one_based.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The row of the tested chances of winning: deals won, then deals played.
constexpr int kTestWonRow = 521;
constexpr int kTestPlayedRow = 522;

// Clamps before narrowing, so a count of 3,000,000,000 becomes 2,147,483,647 instead of wrapping
// to a negative number.
int asInt(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, 0, std::numeric_limits<int>::max()));
}

float percentWon(const TStatRecord& record)
{
    return fnWinPercent(asInt(record[kStatWon]), asInt(record[kStatLost]));
}

// Takes ten characters from a one-based position and drops the leading blanks, so a right-aligned
// figure converts; text that is not a number counts as 0.
int field(const std::string& line, int position)
{
    int value = 0;
    return fnTryStrToInt(fnTrimLeft(Copy(line, position, 10)), value) ? value : 0;
}

} // namespace

void TTestedPairs::Fill()
{
    // Lines already present are kept as they are, so a changed catalogue needs an emptied or a new
    // object.
    if (Lines.empty())
        fnReadParameterPairAllGames(kTestWonRow, kTestPlayedRow, Lines);
}

int TTestedPairs::TestWon(int line) const
{
    return field(Lines.at(line), 1);
}

int TTestedPairs::TestPlayed(int line) const
{
    return field(Lines.at(line), 11);
}

float TTestedPairs::Chance(int line) const
{
    // The pairs hold won and played, but fnWinPercent takes won and lost: 30 won of 120 played is
    // passed as 30 and 90.
    const int won = TestWon(line);
    return fnWinPercent(won, TestPlayed(line) - won);
}

QString fnPercentText(float percent)
{
    // The number is printed with one decimal and a trailing ".0" is then cut: 33.333 gives "33.3",
    // 50 gives "50.0" and then "50".
    return QString::number(static_cast<double>(std::round(percent * 10.0f) / 10.0f), 'f', 1)
        .remove(QRegularExpression(QStringLiteral("\\.0$")));
}

float fnLostPercent(float percentWon, bool played)
{
    // The flag is needed because 0 % won can mean all lost (100 here) or nothing played (0 here).
    return played ? std::round((100.0f - percentWon) * 10.0f) / 10.0f : 0.0f;
}

namespace {

// Opens the statistics file for reading; false, with the file closed, when it is larger than any
// genuine one or cannot be opened.
bool openStatFile(QFile& file)
{
    // The name is set before either check because fnStatFileReadProblem reads it back from the
    // file object after a failure.
    file.setFileName(fnResolvePath(fnStatFilePath()));
    return !fnFileOverCap(file.fileName(), kStatisticsFileCap) && file.open(QIODevice::ReadOnly);
}

} // namespace

std::string fnStatFileReadProblem()
{
    QFile file;
    if (openStatFile(file))
        return {};
    // openStatFile returns the same false for both causes, so the size is tested again; an
    // oversized file was never opened and has no error text of its own.
    const std::string reason = fnFileOverCap(file.fileName(), kStatisticsFileCap)
        ? fnOverCapProblem(kStatisticsFileCap).toStdString()
        : file.errorString().toStdString();
    return "Cannot read the file " + fnStatFilePath() + ": " + reason;
}

bool fnForEachCatalogueRecord(
    const std::string& player, const std::function<void(int line, const TStatRecord& record)>& visit)
{
    QFile file;
    if (gMainGame == nullptr || gMainGame->CatalogueRows == nullptr || !openStatFile(file))
        return false;
    const StringList& rows = *gMainGame->CatalogueRows;
    for (int i = 0; i < rows.count(); ++i) {
        int id = -1;
        // The id is taken from columns 5 to 7. A row without a readable id gets no visit, but i
        // still counts it, so later lines keep their true index.
        if (fnTryStrToInt(fnTrimRight(fnTrimLeft(Copy(rows.at(i), 5, 3))), id))
            visit(i, fnReadGameStatRecord(&file, id, player).Record);
    }
    return true;
}

TTotalFigures fnTotalFigures(const std::string& player, TTestedPairs& pairs)
{
    TTotalFigures figures;
    pairs.Fill();
    double yours = 0;
    double average = 0;
    const bool read = fnForEachCatalogueRecord(player, [&](int line, const TStatRecord& record) {
        figures.Won += record[kStatWon];
        figures.Lost += record[kStatLost];
        yours += percentWon(record);
        average += pairs.Chance(line);
    });
    // No catalogue row leaves the averages at 0.
    const int rows = gMainGame->CatalogueRows->count();
    // The divisor is the number of catalogue rows, not of games played: 50 % in one of two games
    // averages 25 %.
    if (read && rows > 0) {
        figures.Yours = static_cast<float>(yours / rows);
        figures.Average = static_cast<float>(average / rows);
    }
    return figures;
}

bool fnPassesGameListFilter(const TGameListRow& row, TGameListFilter filter)
{
    // The average filters do not ask whether a game was played: at 0 % it falls under a chance of
    // 20 % and passes as over a chance of 0.
    switch (filter) {
    case TGameListFilter::All:
        return true;
    case TGameListFilter::Won:
        return row.Won > 0;
    case TGameListFilter::NotWon:
        return row.Won == 0 && row.Lost > 0;
    case TGameListFilter::OverAverage:
        return row.PercentWon >= row.Average;
    case TGameListFilter::UnderAverage:
        return row.PercentWon < row.Average;
    case TGameListFilter::NotPlayed:
        return row.Won == 0 && row.Lost == 0;
    }
    return false;
}

std::vector<TGameListRow> fnGameListRows(
    const std::string& player, TGameListFilter filter, TTestedPairs& pairs)
{
    std::vector<TGameListRow> rows;
    QFile file;
    // An empty list can therefore also mean an unreadable file; fnStatFileReadProblem tells the
    // two apart.
    if (!openStatFile(file))
        return rows;
    pairs.Fill();
    StringList names;
    gMainGame->ListGameNames(names);
    for (const std::string& name : names.lines()) {
        const int id = gMainGame->GameIdByName(name);
        // Customized games are not listed.
        if (id < 0 || id >= kFirstCustomGameId)
            continue;
        const TStatRecord record = fnReadGameStatRecord(&file, id, player).Record;
        TGameListRow row {fnTrimRight(name), record[kStatWon], record[kStatLost], percentWon(record), 0};
        const int line = gMainGame->CatalogueIndex(id);
        if (line >= 0)
            row.Average = pairs.Chance(line);
        // The filter runs after Average is set, since two of its cases compare against it.
        if (fnPassesGameListFilter(row, filter))
            rows.push_back(row);
    }
    return rows;
}
