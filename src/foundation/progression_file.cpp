/*
 * Turns the text game log into the current player's compact progression file.
 * fnRebuildProgressFile reads the log line by line, lets fnProgressRecordOfLogLine cut the fixed
 * columns out of each line and encode them, and gathers the records in memory. It writes only
 * after the whole log was read without error, so a failed read leaves the old file untouched. The
 * file name comes from the player's name through fnFileSafePlayerName, which escapes unsuitable
 * bytes.
 */
#include "foundation/progression_file.h"

#include "foundation/file_size_caps.h"
#include "foundation/files.h"
#include "foundation/program_state.h"
#include "foundation/scramblers.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "platform/file_lookup.h"
#include "platform/file_size_cap.h"
#include "platform/one_based.h"

#include <QByteArray>
#include <QChar>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>

#include <algorithm>
#include <cstddef>

namespace {

// Columns of a line of the game log (1-based position, length).
constexpr int kLogDatePosition = 3; // two-digit year and month
constexpr int kLogIdPosition = 26; // game id, four digits
constexpr int kLogPlayerPosition = 82;
constexpr int kLogPlayerLength = 30;
constexpr int kLogResultPosition = 113; // "Won" for a won game

// Shows the hourglass while it lives, when there is a graphical application to show it in.
class HourglassCursor {
public:
    // The cast gives null when there is no application object or only a non-graphical one. The
    // answer is kept, so the destructor restores a cursor only if one was set here.
    HourglassCursor()
        : mShown(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
    {
        if (mShown)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~HourglassCursor()
    {
        if (mShown)
            QGuiApplication::restoreOverrideCursor();
    }
    // A copy would restore the override cursor a second time.
    HourglassCursor(const HourglassCursor&) = delete;
    HourglassCursor& operator=(const HourglassCursor&) = delete;

private:
    bool mShown;
};

bool isKeptInFileName(unsigned char byte)
{
    if (byte == ' ' || byte == '-' || byte == '_')
        return true;
    if (byte < 0x80)
        return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
    // The names are Latin-1: its accented letters are letters too.
    return QChar(static_cast<char16_t>(byte)).isLetter();
}

bool isDigits(std::string_view text, std::size_t count)
{
    return text.size() == count
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

std::string fnFileSafePlayerName(std::string_view player)
{
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string safe;
    safe.reserve(player.size());
    for (const char c : player) {
        const auto byte = static_cast<unsigned char>(c);
        if (isKeptInFileName(byte)) {
            safe += c;
        } else {
            // The percent sign is not a kept character, so it is escaped as well and an escape
            // cannot be mistaken for literal text: "/" (0x2F) becomes "%2F" and "%" becomes "%25".
            safe += '%';
            safe += kHexDigits[byte >> 4];
            safe += kHexDigits[byte & 0x0F];
        }
    }
    return safe;
}

std::string fnProgressFileName(std::string_view player)
{
    const std::string name = player.empty() ? fnGetSetting(TSettingsStore::PlayerName) : std::string(player);
    return "Stat_prg_" + fnFileSafePlayerName(name) + ".dat";
}

std::string fnProgressRecordOfLogLine(std::string_view logLine, std::string_view player)
{
    // The log column holds at most 30 characters and loses its trailing blanks here, so a longer
    // player name matches no line.
    if (fnTrimRight(Copy(logLine, kLogPlayerPosition, kLogPlayerLength)) != player)
        return {};
    const std::string id = Copy(logLine, kLogIdPosition, 4);
    const std::string date = Copy(logLine, kLogDatePosition, 4);
    if (!isDigits(id, 4) || !isDigits(date, 4))
        return {};
    const bool won = Copy(logLine, kLogResultPosition, 3) == "Won";
    // A won game with id "0417" and date "0503" (March 2005) gives the bytes 37, 50, 38 and 103; a
    // lost one ends in 53 instead.
    return fnEncodeDigitPairs(id) + fnEncodeDigitPairsOffset(won, date);
}

void fnRebuildProgressFile()
{
    const std::string logName = gDataFolder + "stat_log.dat";
    if (!fnFileExists(logName))
        return;
    const std::string progressName = gDataFolder + fnProgressFileName({});
    const HourglassCursor hourglass;

    QFile log(fnResolvePath(logName));
    if (fnFileOverCap(log.fileName(), kGameLogFileCap) || !log.open(QIODevice::ReadOnly)) {
        fnShowInfoMessage("Open error: " + logName);
        return;
    }
    const std::string player = fnGetSetting(TSettingsStore::PlayerName);
    QByteArray records;
    while (!log.atEnd()) {
        const QByteArray raw = log.readLine();
        // After a read error readLine gives an empty array while atEnd may still be false; without
        // this break the loop might not end. The error itself is reported after the loop.
        if (raw.isEmpty())
            break;
        std::string_view line(raw.constData(), static_cast<std::size_t>(raw.size()));
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.remove_suffix(1);
        const std::string record = fnProgressRecordOfLogLine(line, player);
        records.append(record.data(), static_cast<qsizetype>(record.size()));
    }
    if (log.error() != QFileDevice::NoError) {
        fnShowInfoMessage("Open error: " + logName);
        return;
    }
    if (!fnWriteFileSafely(fnResolvePath(progressName), records))
        fnShowInfoMessage("Open error: " + progressName);
}
