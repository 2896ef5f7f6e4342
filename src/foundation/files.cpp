/*
 * Answers questions about files and folders, and creates or deletes them, reporting failure
 * through the return value; only fnDeleteFileOrWarn also shows a message. File dates take one
 * route: a modification time is packed into 32 bits and unpacked again into a day count, so a date
 * read from disk and one computed beforehand lose the same odd second. An empty path counts as a
 * failure, except for fnGetTempFileName, where it selects the temporary folder.
 */
#include "foundation/files.h"

#include "foundation/file_dates.h"
#include "foundation/text_routines.h"
#include "platform/file_lookup.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QTime>

namespace {

// The day count of a date-time starts at 30 December 1899.
const QDate kDayZero(1899, 12, 30);

TDateTime toDateTime(const QDate& date, const QTime& time)
{
    // Whole days plus the elapsed part of the day: noon on 1 January 2000 gives 36526.5.
    return static_cast<double>(kDayZero.daysTo(date)) + time.msecsSinceStartOfDay() / 86400000.0;
}

bool isSeparator(char c)
{
    return c == '\\' || c == '/';
}

bool unpackFileDate(std::int32_t packed, QDate& date, QTime& time)
{
    // Unsigned, so that the shifts bring in zeros; from 2044 on the year sets the top bit and the
    // packed number is negative.
    const auto bits = static_cast<std::uint32_t>(packed);
    date = QDate(static_cast<int>(bits >> 25) + 1980, static_cast<int>((bits >> 21) & 15),
        static_cast<int>((bits >> 16) & 31));
    time = QTime(static_cast<int>((bits >> 11) & 31), static_cast<int>((bits >> 5) & 63),
        static_cast<int>(bits & 31) * 2);
    // The bit fields can hold values no calendar has, such as month 0 or hour 31, so the result
    // counts only when both parts are valid.
    return date.isValid() && time.isValid();
}

// The local time in the packed file-date form; 0 for a date the form cannot hold.
std::int32_t packFileDate(const QDateTime& modified)
{
    const QDate date = modified.date();
    const QTime time = modified.time();
    // Seven bits hold 0 to 127 years after 1980. An invalid date has year 0 and leaves here too.
    if (date.year() < 1980 || date.year() > 2107) {
        return 0;
    }
    // 13:45:31 on 17 May 2024 is stored with year 44 and second 15, and unpacks as 13:45:30.
    const std::uint32_t packed = static_cast<std::uint32_t>(date.year() - 1980) << 25
        | static_cast<std::uint32_t>(date.month()) << 21 | static_cast<std::uint32_t>(date.day()) << 16
        | static_cast<std::uint32_t>(time.hour()) << 11 | static_cast<std::uint32_t>(time.minute()) << 5
        | static_cast<std::uint32_t>(time.second() / 2);
    return static_cast<std::int32_t>(packed);
}

TDateTime dateOfPacked(std::int32_t packed)
{
    QDate date;
    QTime time;
    // Here -1 means that fnGetFileDate could not open the file. The 0 of packFileDate needs no
    // test of its own: it unpacks to month 0 and fails the validity check.
    if (packed == -1 || !unpackFileDate(packed, date, time)) {
        return toDateTime(QDate(2000, 1, 1), QTime(0, 0));
    }
    return toDateTime(date, time);
}

} // namespace

bool fnFileExists(const std::string& path)
{
    return !path.empty() && QFileInfo(fnResolvePath(path)).isFile();
}

bool fnFileMaskExists(const std::string& mask)
{
    const QString native = fnNativePath(mask);
    const qsizetype cut = native.lastIndexOf(QLatin1Char('/'));
    const QString folder = cut < 0 ? QString() : native.left(cut + 1);
    QString pattern = cut < 0 ? native : native.mid(cut + 1);
    if (pattern.isEmpty()) {
        return false;
    }
    // "*.*" matches every name, also names without a dot.
    if (pattern == QLatin1String("*.*")) {
        pattern = QStringLiteral("*");
    }
    // A mask without a folder part searches the current directory.
    const QString resolvedFolder = folder.isEmpty() ? QStringLiteral(".") : fnResolvePath(folder);
    const QDir dir(resolvedFolder);
    if (!dir.exists()) {
        return false;
    }
    // Name filters of QDir ignore case unless asked not to.
    return !dir.entryList({pattern}, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                .isEmpty();
}

std::int64_t fnFileSize(const std::string& path)
{
    QFile file(fnResolvePath(path));
    if (path.empty() || !QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    return file.size();
}

bool fnCreateEmptyTextFile(const std::string& path)
{
    if (path.empty()) {
        return false;
    }
    QFile file(fnResolvePath(path));
    if (QFileInfo::exists(file.fileName())) {
        return false;
    }
    // NewOnly makes the opening itself fail if the file has appeared since the test above, so an
    // existing file is not emptied.
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

bool fnDeleteFileQuiet(const std::string& path)
{
    if (path.empty()) {
        return false;
    }
    const QString resolved = fnResolvePath(path);
    const QFileInfo info(resolved);
    // isFile follows a link and is false when its target is gone, so links are accepted
    // separately; the removal takes the link, not its target. Real folders are refused.
    if (!info.isFile() && !info.isSymLink()) {
        return false;
    }
    return QFile::remove(resolved);
}

bool fnDeleteFileOrWarn(const std::string& path)
{
    // A file that does not exist counts as a failure as well, so the message appears for it too.
    if (fnDeleteFileQuiet(path)) {
        return true;
    }
    fnShowInfoMessage("Error in deleting the file: " + path + "\r\n" + kFileAccessAdvice);
    return false;
}

bool fnGetTempFileName(const std::string& folder, const std::string& prefix, std::string& name)
{
    const QString dir = folder.empty() ? QDir::tempPath() : fnResolvePath(folder);
    if (!QFileInfo(dir).isDir()) {
        return false;
    }
    QTemporaryFile file(QDir(dir).filePath(fnNativePath(prefix.substr(0, 3)) + QStringLiteral("XXXXXX.tmp")));
    // Otherwise the file would vanish with this object at the end of the routine, and the caller
    // would get the name of nothing.
    file.setAutoRemove(false);
    if (!file.open()) {
        return false;
    }
    name = fnPathText(file.fileName());
    return true;
}

std::int32_t fnGetFileDate(const std::string& path)
{
    QFile file(fnResolvePath(path));
    if (path.empty() || !QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    return packFileDate(QFileInfo(file).lastModified());
}

TDateTime fnFileDateOrDefault(const std::string& path)
{
    return dateOfPacked(fnGetFileDate(path));
}

TDateTime fnFileDateOf(const QDateTime& modified)
{
    // lastModified already gives local time in fnGetFileDate; converting here makes a time in
    // another zone pack to the same value.
    return dateOfPacked(packFileDate(modified.toLocalTime()));
}

bool fnDirectoryAccessible(const std::string& folder)
{
    if (folder.empty()) {
        return false;
    }
    const QFileInfo info(fnResolvePath(folder));
    return info.isDir() && info.isExecutable();
}

bool fnForceFileFolder(const std::string& path)
{
    const std::size_t cut = path.find_last_of("\\/");
    if (cut == std::string::npos) {
        return false;
    }
    const std::string folder = path.substr(0, cut + 1);
    if (fnDirectoryAccessible(folder)) {
        return false;
    }
    const QString resolved = fnResolvePath(folder);
    // mkpath also succeeds for a folder that is already there, so this test is what keeps true for
    // folders really created. It also stops at a folder that exists but may not be entered.
    if (QFileInfo(resolved).exists()) {
        return false;
    }
    return QDir().mkpath(resolved);
}

void fnAddTrailingBackslash(std::string& path)
{
    if (fnTrimLeft(fnTrimRight(path)).empty()) {
        return;
    }
    const std::string trimmed = fnTrimRight(path);
    // The blank test above guarantees a last character here. "saves " becomes "saves/", while
    // "saves/ " keeps its blank.
    if (!isSeparator(trimmed.back())) {
        path = trimmed + "/";
    }
}
