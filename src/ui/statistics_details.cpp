/*
 * Turns stored statistics records and high-score rows into the figures and bars that the
 * statistics views draw. Both catalogue splits work in two steps: a callback sorts each record
 * into one of three counts, then finishSplit derives the percentages. The players' bars are ranked
 * by fnPlayerValue, and the best results are cut from fixed-width rows whose columns count from 1.
 */
#include "ui/statistics_details.h"

#include "foundation/record_fields.h"
#include "foundation/text_routines.h"
#include "platform/one_based.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Limits the bars and sizes the colour table alike, so a rank used as an index stays inside it.
constexpr std::size_t kPlayerBars = 5;
const std::array<QColor, kPlayerBars> kRankColours {QColor(0xCC, 0xFF, 0xCC), QColor(0xFF, 0xDB, 0x9D),
    QColor(0xDE, 0xFF, 0xFF), QColor(0xFF, 0xCC, 0xFF), QColor(0xFF, 0xFF, 0x99)};

int clamped(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, 0, 0x7fffffff));
}

// The third share is what the first two leave of 100, to one decimal.
float remainder(float first, float second)
{
    // Taking the rest instead of dividing a third time keeps the sum at 100: 33.3 and 33.3 leave
    // 33.4.
    return static_cast<float>(std::round((100.0 - first - second) * 10.0) / 10.0);
}

void finishSplit(TCatalogueSplit& split)
{
    // Each share is passed as won and the other two together as lost: counts of 30, 50 and 20 give
    // 30 of 100, then 50 of 100.
    split.FirstPercent = fnWinPercent(split.First, split.Second + split.NotPlayed);
    split.SecondPercent = fnWinPercent(split.Second, split.First + split.NotPlayed);
    split.NotPlayedPercent = split.First + split.Second + split.NotPlayed > 0
        ? remainder(split.FirstPercent, split.SecondPercent)
        : 0;
}

TBestResult bestOf(const std::string& row)
{
    TBestResult best;
    int number = 0;
    if (fnReadCountField(Copy(row, 1, 6), number))
        best.Score = number;
    if (fnReadCountField(Copy(row, 8, 6), number))
        best.Time = fnSecondsToTimeText(number, 1);
    best.Date = fnShortDateOfField(Copy(row, 15, 8));
    best.Player = Copy(row, 33, 30);
    return best;
}

bool hasScore(const std::string& row)
{
    return !fnTrimRight(Copy(row, 1, 6)).empty();
}

} // namespace

long long fnPlayerValue(const TStatRecord& record, TPlayerValue kind)
{
    const long long played = record[kStatWon] + record[kStatLost];
    switch (kind) {
    case TPlayerValue::PercentWon:
        return played > 0 ? static_cast<long long>(
                   static_cast<double>(record[kStatWon]) * 100.0 / static_cast<double>(played) + 0.5)
                          : 0;
    case TPlayerValue::GamesWon:
        return record[kStatWon];
    case TPlayerValue::AverageScore:
        return played > 0 ? record[kStatTotalScore] / played : 0;
    }
    return 0;
}

std::vector<TBar> fnPlayerBars(
    const std::vector<std::pair<std::string, TStatRecord>>& players, TPlayerValue kind)
{
    std::vector<std::pair<long long, std::string>> ranked;
    for (const auto& [name, record] : players)
        ranked.emplace_back(fnPlayerValue(record, kind), name);
    // Sorted upwards and then walked from the end, equal values swap their list order: A 10, B 10,
    // C 5 sort to C, A, B and are drawn B, A, C.
    std::stable_sort(
        ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<TBar> bars;
    for (auto it = ranked.rbegin(); it != ranked.rend() && bars.size() < kPlayerBars; ++it)
        bars.push_back({Copy(it->second, 1, 10), static_cast<double>(it->first), kRankColours[bars.size()]});
    return bars;
}

QString fnPercentLabel(float percent)
{
    return QStringLiteral("(") + fnPercentText(percent) + QStringLiteral("%)");
}

TCatalogueSplit fnWonSplit(const std::string& player)
{
    TCatalogueSplit split;
    split.Read = fnForEachCatalogueRecord(player, [&split](int, const TStatRecord& record) {
        if (record[kStatWon] + record[kStatLost] == 0)
            ++split.NotPlayed;
        else if (record[kStatWon] > 0)
            ++split.First;
        else
            ++split.Second;
    });
    finishSplit(split);
    return split;
}

TCatalogueSplit fnAverageSplit(const std::string& player, TTestedPairs& pairs)
{
    TCatalogueSplit split;
    // The chances have to be filled before the callback asks for them by line.
    pairs.Fill();
    split.Read = fnForEachCatalogueRecord(player, [&split, &pairs](int line, const TStatRecord& record) {
        // Reaching the chance exactly counts as over: 3 won and 7 lost against a chance of 30 goes
        // to First.
        if (record[kStatWon] + record[kStatLost] == 0)
            ++split.NotPlayed;
        else if (fnWinPercent(clamped(record[kStatWon]), clamped(record[kStatLost])) >= pairs.Chance(line))
            ++split.First;
        else
            ++split.Second;
    });
    finishSplit(split);
    return split;
}

int fnRoundedPercent(long long won, long long total)
{
    return total > 0 ? static_cast<int>(static_cast<double>(won) * 100.0 / static_cast<double>(total) + 0.5)
                     : 0;
}

TBestResults fnBestResults(const std::vector<std::string>& rows, const std::string& player)
{
    TBestResults results;
    const std::string wanted = fnTrimRight(player);
    for (const std::string& row : rows) {
        // The search stops at the player's first row, so the rows must come best first. Both names
        // are trimmed because the fixed-width field can end in blanks.
        if (hasScore(row) && fnTrimRight(Copy(row, 33, 30)) == wanted) {
            results.Yours = bestOf(row);
            break;
        }
    }
    if (!rows.empty() && hasScore(rows.front()))
        results.Overall = bestOf(rows.front());
    return results;
}
