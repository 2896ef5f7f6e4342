/*
 * Turns a player's progression records into the points of a winning-percentage line.
 * fnReadProgression has the file made if it is missing, reads it whole and passes the bytes to the
 * function for one game or for all games. Both decode the records in file order, keep a running
 * tally and sample it at regular steps, so each point shows the percentage reached up to that
 * record. fnProgressionChart then thins out the labels for display. Periods travel as "yyyymm"
 * text throughout, which readPeriod turns back into numbers.
 */
#include "foundation/progression_points.h"

#include "foundation/file_size_caps.h"
#include "foundation/files.h"
#include "foundation/program_state.h"
#include "foundation/progression_file.h"
#include "foundation/scramblers.h"
#include "foundation/settings_store.h"
#include "foundation/stat_files.h"
#include "foundation/text_routines.h"
#include "platform/file_lookup.h"
#include "platform/file_size_cap.h"

#include <QFile>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>

namespace {

constexpr qsizetype kRecordSize = 4;
// A year code from this one up is a year of the 1990s.
constexpr int kLastCenturyYearCode = 124;
// A month code above this one is a won game's.
constexpr int kWonMonthCode = 100;
constexpr int kLostMonthOffset = 50;

int code(const QByteArray& records, qsizetype at)
{
    // The cast matters for the 1990s: 1995 has the code 128, which a signed char would make
    // negative.
    return static_cast<unsigned char>(records.at(at));
}

double percentWon(long long won, long long lost)
{
    // Also covers an empty tally, where the division below would be 0 by 0. Other results are
    // rounded to one decimal: 1 won and 2 lost give 333.3, then 333, then 33.3.
    if (won == 0)
        return 0;
    return std::round(static_cast<double>(won) * 1000.0 / static_cast<double>(won + lost)) / 10.0;
}

// The running count of won and lost games.
struct TTally {
    long long Won = 0;
    long long Lost = 0;
    void Add(const TProgressionRecord& record) { ++(record.Won ? Won : Lost); }
    double Percent() const { return percentWon(Won, Lost); }
};

TProgressionPoint pointOf(const TProgressionRecord& record, const TTally& tally)
{
    return {record.Label(), tally.Percent()};
}

// A "yyyymm" period as the number yyyymm; false for any other text.
bool readPeriod(const std::string& period, int& value)
{
    const char* end = period.data() + period.size();
    // from_chars has to use up all six characters, so "2005 3" fails at the blank. The last test
    // turns away a negative number such as "-00001".
    return period.size() == 6 && std::from_chars(period.data(), end, value).ptr == end && value >= 0;
}

long long groupSize(long long records, int maximum)
{
    // The division rounds down, so `maximum` is a rough target and not a hard limit: 250 records
    // with a maximum of 100 give steps of 2 and about 125 points. A maximum of 0 or less turns
    // sampling off.
    return maximum > 0 && records > maximum ? records / maximum : 1;
}

} // namespace

std::string TProgressionRecord::Period() const
{
    return fnZeroPad(Year, 4) + fnZeroPad(Month, 2);
}

std::string TProgressionRecord::Label() const
{
    return fnProgressionMonthLabel(Period());
}

TProgressionRecord fnProgressionRecord(const QByteArray& records, qsizetype index)
{
    const qsizetype at = index * kRecordSize;
    TProgressionRecord record;
    // Year code 38 gives 2005 and 126 gives 1993. Month code 103 is a game won in March, 53 one
    // lost in March. The caller must pass an index whose four bytes all lie inside `records`.
    const int year = code(records, at + 2);
    record.Year = year >= kLastCenturyYearCode ? year + 1867 : year + 1967;
    const int month = code(records, at + 3);
    record.Won = month > kWonMonthCode;
    record.Month = record.Won ? month - kWonMonthCode : month - kLostMonthOffset;
    return record;
}

TProgressionPoints fnProgressionOfGame(
    const QByteArray& records, int gameId, int maximum, const TProgressionBounds& bounds)
{
    const std::string key = fnEncodeDigitPairs(fnZeroPad(gameId, 4));
    if (key.size() != 2)
        return {};
    std::vector<TProgressionRecord> selected;
    // The bound admits whole records only, so a cut-off record at the end is ignored.
    for (qsizetype i = 0; (i + 1) * kRecordSize <= records.size(); ++i) {
        if (records.at(i * kRecordSize) != key[0] || records.at(i * kRecordSize + 1) != key[1])
            continue;
        TProgressionRecord record = fnProgressionRecord(records, i);
        // Games outside the bounds are dropped before the tally, so the percentage starts afresh
        // at the lower bound. fnProgressionOfAllGames differs: it counts every record and uses the
        // bounds only to choose which points to show.
        if (bounds.Contains(record.Period()))
            selected.push_back(record);
    }
    TProgressionPoints result;
    if (selected.empty())
        return result;
    const long long group = groupSize(static_cast<long long>(selected.size()), maximum);
    TTally tally;
    // Stops before the last record, which is added below whatever the step is; the line thus ends
    // at the final percentage and that record is never counted twice.
    for (std::size_t i = 0; i + 1 < selected.size(); ++i) {
        tally.Add(selected[i]);
        if (static_cast<long long>(i) % group == 0)
            result.Points.push_back(pointOf(selected[i], tally));
    }
    tally.Add(selected.back());
    result.Points.push_back(pointOf(selected.back(), tally));
    result.FirstPeriod = selected.front().Period();
    result.LastPeriod = selected.back().Period();
    return result;
}

TProgressionPoints fnProgressionOfAllGames(
    const QByteArray& records, int maximum, const TProgressionBounds& bounds)
{
    TProgressionPoints result;
    const long long count = records.size() / kRecordSize;
    const long long group = groupSize(count, maximum);
    TTally tally;
    for (long long i = 0; i < count; ++i) {
        const TProgressionRecord record = fnProgressionRecord(records, i);
        // Counted before the sampling test, because skipped records must still weigh in the
        // percentage of the next point.
        tally.Add(record);
        if (i % group != 0)
            continue;
        if (result.FirstPeriod.empty())
            result.FirstPeriod = record.Period();
        result.LastPeriod = record.Period();
        if (bounds.Contains(record.Period()))
            result.Points.push_back(pointOf(record, tally));
    }
    // The last record closes the line unless it was sampled itself.
    if (count > 0 && (count - 1) % group != 0 && !result.Points.empty()) {
        // With 11 records and a maximum of 3 the step is 3: records 0, 3, 6 and 9 are sampled, and
        // record 10 is added here. The tally already includes it.
        const TProgressionRecord last = fnProgressionRecord(records, count - 1);
        result.LastPeriod = last.Period();
        if (bounds.Contains(last.Period()))
            result.Points.push_back(pointOf(last, tally));
    }
    return result;
}

TProgressionPoints fnReadProgression(
    const std::string& player, int gameId, int maximum, const TProgressionBounds& bounds)
{
    const std::string path = gDataFolder + fnProgressFileName(player);
    if (!fnFileExists(path)) {
        // The file is made for the current player: the player asked for stands in for a moment.
        const std::string current = fnGetSetting(TSettingsStore::PlayerName);
        fnSetSetting(TSettingsStore::PlayerName, player);
        try {
            fnEnsureStatFiles();
        } catch (const std::exception&) {
            // A file that cannot be made gives no points below.
        }
        // Reached after a caught failure too, so the current player comes back before the file is
        // read.
        fnSetSetting(TSettingsStore::PlayerName, current);
    }
    QByteArray records;
    if (!fnReadWholeFile(fnResolvePath(path), kProgressionFileCap, records))
        return {};
    return gameId >= 0 ? fnProgressionOfGame(records, gameId, maximum, bounds)
                       : fnProgressionOfAllGames(records, maximum, bounds);
}

TProgressionChart fnProgressionChart(const std::vector<TProgressionPoint>& points)
{
    TProgressionChart chart;
    const std::size_t count = points.size();
    std::string lastShown;
    bool allZero = true;
    double largest = 0;
    for (std::size_t i = 0; i < count; ++i) {
        TProgressionPoint point {{}, points[i].Percent};
        // Only the first, middle and last points may carry a label, and one equal to the label
        // shown before it is left out. Of five points these are 0, 2 and 4; if all fall in one
        // month, only point 0 is labelled.
        if ((i == 0 || i == count - 1 || i == count / 2) && points[i].Label != lastShown) {
            point.Label = points[i].Label;
            lastShown = point.Label;
        }
        chart.Points.push_back(point);
        allZero = allZero && point.Percent == 0;
        largest = std::max(largest, point.Percent);
    }
    // A single point is doubled, which gives the line two ends.
    if (count == 1)
        chart.Points.push_back({{}, points.front().Percent});
    chart.FixedValueAxis = allZero;
    chart.WholeNumbers = largest >= 10;
    return chart;
}

std::vector<std::string> fnProgressionMonths(const std::string& first, const std::string& last)
{
    std::vector<std::string> months;
    int from = 0;
    int to = 0;
    if (!readPeriod(first, from) || !readPeriod(last, to))
        return months;
    // Year and month are joined into yyyymm for the comparison: "200511" to "200602" gives four
    // months, passing from 200512 to 200601. If the first period is after the last, the list stays
    // empty.
    for (int year = from / 100, month = from % 100; year * 100 + month <= to;) {
        months.push_back(fnZeroPad(year, 4) + fnZeroPad(month, 2));
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    return months;
}

std::string fnProgressionMonthLabel(const std::string& period)
{
    int value = 0;
    if (!readPeriod(period, value) || value % 100 < 1 || value % 100 > 12)
        return {};
    const QLocale locale;
    // "200503" becomes "Mar 05" in an English locale; the padding keeps the zero of the year.
    return (locale.monthName(value % 100, QLocale::ShortFormat) + QLatin1Char(' ')
        + QString::number(value / 100 % 100).rightJustified(2, QLatin1Char('0')))
        .toLatin1()
        .toStdString();
}
