/*
 * Condenses a file's identity, size and times into a text that changes when one of them does, so
 * callers can compare stamps instead of contents. A failed lookup gives an empty text.
 */
#include "platform/file_stamp.h"

#include <QFile>

#include <sys/stat.h>

#include <algorithm>
#include <ctime>

namespace {

std::string stampOf(const struct stat& info)
{
    // The status-change time also shows a rewrite whose modification time was set back.
    return std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino) + " " + std::to_string(info.st_size)
        + " " + std::to_string(info.st_mtim.tv_sec) + "." + std::to_string(info.st_mtim.tv_nsec) + " "
        + std::to_string(info.st_ctim.tv_sec) + "." + std::to_string(info.st_ctim.tv_nsec);
}

} // namespace

std::string fnFileStamp(const QString& path)
{
    struct stat info {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return stampOf(info);
}

std::string fnOpenFileStamp(int descriptor)
{
    struct stat info {};
    if (descriptor < 0 || ::fstat(descriptor, &info) != 0)
        return {};
    return stampOf(info);
}

// With a change at second 100 and `seconds` 2 it turns true at 103, so even a change at 100.9 is 2
// seconds old.
bool fnOpenFileSettled(int descriptor, int seconds)
{
    struct stat info {};
    if (descriptor < 0 || ::fstat(descriptor, &info) != 0)
        return false;
    const std::time_t latest = std::max(info.st_mtim.tv_sec, info.st_ctim.tv_sec);
    // The whole second of the latest change counts as its time.
    return std::time(nullptr) >= latest + seconds + 1;
}
