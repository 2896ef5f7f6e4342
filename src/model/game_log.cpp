/*
 * Reads the game log into memory, walks it line by line and keeps the records that match a query,
 * reporting progress on the way. A large log can be read in part, which skips an estimated number
 * of old lines and limits how many matches are kept. The column table serves both the query filter
 * and the cutting of a line into display texts, so a change of layout has to be made there.
 */
#include "model/game_log.h"

#include "foundation/file_size_caps.h"
#include "foundation/record_fields.h"
#include "foundation/text_routines.h"
#include "platform/file_lookup.h"
#include "platform/file_size_cap.h"
#include "platform/one_based.h"

#include <QFile>

#include <algorithm>
#include <deque>

namespace {

// Position is 1-based, as Copy counts: the result at 113 with length 4 covers columns 113 to 116.
struct TColumns {
    int Position;
    int Length;
};
constexpr TColumns kDate {1, 8};
constexpr TColumns kStart {10, 5};
constexpr TColumns kTime {19, 6};
constexpr TColumns kGame {31, 50};
constexpr TColumns kPlayer {82, 30};
constexpr TColumns kResult {113, 4};
constexpr TColumns kScore {121, 6};
constexpr TColumns kNumber {127, 15};
constexpr TColumns kMoves {149, 6};

std::string cell(std::string_view line, TColumns columns)
{
    return Copy(line, columns.Position, columns.Length);
}

bool allDigits(std::string_view text)
{
    return !text.empty()
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Both sides lose their trailing blanks because the columns are padded. What remains must be
// equal, letter case included.
bool matches(std::string_view line, const TGameLogQuery& query)
{
    return (query.Game.empty() || fnTrimRight(cell(line, kGame)) == fnTrimRight(query.Game))
        && (query.Player.empty() || fnTrimRight(cell(line, kPlayer)) == fnTrimRight(query.Player));
}

} // namespace

bool fnIsGameLogRecord(std::string_view line)
{
    // The last result column is 113 + 4 - 1 = 116, so a line of 116 characters passes and one of
    // 115 fails. Score, number and moves may still be missing.
    return static_cast<int>(line.size()) >= kResult.Position + kResult.Length - 1;
}

TGameLogCells fnGameLogCells(std::string_view line)
{
    TGameLogCells cells;
    cells.Date = fnShortDateOfField(cell(line, kDate));
    cells.Start = cell(line, kStart);
    int seconds = 0;
    if (fnReadCountField(cell(line, kTime), seconds))
        cells.Time = fnSecondsToTimeText(seconds, 1);
    cells.Game = fnTrimRight(cell(line, kGame));
    // The blank after "Won" belongs to the four-column field, so the comparison needs it.
    cells.Result = cell(line, kResult) == "Won " ? "Won" : "Lost";
    cells.Score = fnTrimRight(fnTrimLeft(cell(line, kScore)));
    int moves = 0;
    if (fnReadCountField(cell(line, kMoves), moves))
        cells.Moves = std::to_string(moves);
    cells.Player = fnTrimRight(cell(line, kPlayer));
    cells.Number = fnTrimLeft(cell(line, kNumber));
    return cells;
}

bool fnIsLoggedGameNumber(std::string_view text)
{
    const std::string number = fnTrimRight(fnTrimLeft(text));
    return number.size() == 13 && allDigits(number);
}

int fnGameLogProgress(long long handled, long long estimated)
{
    // A log of one short line is estimated at none; it still counts as one.
    const long long lines = std::max(estimated, 1LL);
    // With 100 lines estimated, 50 handled give 5100 / 200 = 25, 100 give 50 and 200 give 100. The
    // clamp holds the bar at 100 when the log has more lines than estimated.
    return static_cast<int>(std::clamp((handled * 100 + 100) / (2 * lines), 0LL, 100LL));
}

TGameLogLines fnReadGameLog(
    const std::string& path, const TGameLogQuery& query, const std::function<void(int)>& progress)
{
    TGameLogLines result;
    QByteArray text;
    if (!fnReadWholeFile(fnResolvePath(path), kGameLogFileCap, text))
        return result;
    // A last line without a line feed ends at the end of the text.
    const auto lineEnd = [&text](qsizetype from) {
        const qsizetype end = text.indexOf('\n', from);
        return end < 0 ? text.size() : end;
    };
    qsizetype firstLength = lineEnd(0);
    if (firstLength > 0 && text.at(firstLength - 1) == '\r')
        --firstLength;
    // The 2 stands for the carriage return and line feed, and keeps the divisor above zero for an
    // empty log.
    result.Estimated = static_cast<long long>(text.size()) / (static_cast<long long>(firstLength) + 2);
    result.Large = result.Estimated > kGameLogWholeReadLines;
    const bool part = result.Large && query.Part;
    // The oldest lines come first, so skipping from the start leaves the newest: an estimate of
    // 12000 skips 2000.
    long long skipped = part ? std::max(result.Estimated - kGameLogPartReadLines, 0LL) : 0;
    const long long counted = part ? kGameLogPartReadLines + 1 : result.Estimated;

    std::deque<std::string> kept;
    long long handled = 0;
    int shown = -1;
    for (qsizetype from = 0; from < text.size();) {
        const qsizetype end = lineEnd(from);
        qsizetype length = end - from;
        if (length > 0 && text.at(end - 1) == '\r')
            --length;
        // The view points into `text`, so a line that is kept has to be copied.
        const std::string_view line(text.constData() + from, static_cast<std::size_t>(length));
        // Moved on before the skip below, whose `continue` would otherwise meet the same line for
        // ever.
        from = end + 1;
        if (skipped > 0) {
            --skipped;
            continue;
        }
        if (fnIsGameLogRecord(line) && matches(line, query)) {
            kept.emplace_back(line);
            if (part && kept.size() > kGameLogPartKeptLines)
                kept.pop_front();
        }
        ++handled;
        // Lines that fail the query count as handled too. Since `shown` starts at -1, the first
        // percentage is reported even when it is 0.
        if (progress && fnGameLogProgress(handled, counted) != shown) {
            shown = fnGameLogProgress(handled, counted);
            progress(shown);
        }
    }
    result.Lines.assign(kept.begin(), kept.end());
    return result;
}
