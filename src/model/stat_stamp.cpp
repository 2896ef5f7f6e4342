#include "model/stat_stamp.h"

#include "foundation/file_dates.h"
#include "foundation/files.h"
#include "foundation/ini_file.h"
#include "foundation/program_state.h"
#include "foundation/scramblers.h"
#include "foundation/text_routines.h"
#include "model/auto_save.h"

#include <QDate>
#include <QTime>

#include <cmath>
#include <string>

namespace {

constexpr const char* kStampSection = "Stat_Version";
constexpr const char* kStampValueName = "V01";

// The stamp text of a file of that date and size: minutes and seconds, date and size, 19 characters for
// files under 10,000,000 bytes (a larger size keeps all its digits).
std::string plainStamp(TDateTime stamp, std::int64_t fileSize)
{
    const double days = std::floor(stamp);
    const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(days));
    const QTime time
        = QTime::fromMSecsSinceStartOfDay(static_cast<int>(std::lround((stamp - days) * 86400000.0)));
    const std::string size = fnZeroPad(fileSize, 7);
    return fnZeroPad(time.minute(), 2) + fnZeroPad(time.second(), 2) + fnZeroPad(date.year(), 4)
        + fnZeroPad(date.month(), 2) + fnZeroPad(date.day(), 2)
        + (size.starts_with('*') ? std::to_string(fileSize) : size);
}

// The key only hides the stamp from a casual look; it is no protection.
std::string scrambledStamp(TDateTime stamp, std::int64_t fileSize)
{
    return fnAddKeyScramble(plainStamp(stamp, fileSize), kStampKey);
}

C_TIni stampFile()
{
    return C_TIni(gDataFolder + kAutoSaveStampFileName);
}

} // namespace

C_TStat::C_TStat() = default;

C_TStat::~C_TStat() = default;

bool C_TStat::StampAutoSaveFile(bool write)
{
    std::string path;
    fnAutoSaveFileName(path);
    if (!fnFileExists(path))
        return true;
    const std::string stamp = scrambledStamp(fnFileDateOrDefault(path), fnFileSize(path));
    C_TIni ini = stampFile();
    if (write)
        return ini.WriteString(kStampSection, kStampValueName, stamp);
    return ini.ReadString(kStampSection, kStampValueName, "") == stamp;
}

bool C_TStat::StampAutoSaveFileAhead(const QDateTime& modified, std::int64_t fileSize)
{
    return stampFile().WriteString(kStampSection, kStampValueName, scrambledStamp(fnFileDateOf(modified), fileSize));
}
