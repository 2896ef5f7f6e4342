/*
 * Sorts the pointer file into one of four outcomes, testing whether it opens, its size, its bytes
 * and at last its first line. The first test that fails decides the result, so each step can rely
 * on those before it.
 */
#include "foundation/folder_pointer.h"

#include "foundation/text_routines.h"
#include "platform/file_lookup.h"
#include "platform/file_size_cap.h"

#include <QFile>

#include <algorithm>
#include <string_view>

namespace {

// Far more than the longest folder path the system accepts.
constexpr qint64 kLargestPointerFile = 64 * 1024;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

TPointerEntry damaged(std::string problem)
{
    TPointerEntry entry;
    entry.Kind = TPointerKind::Damaged;
    entry.Problem = std::move(problem);
    return entry;
}

// Bytes from 0x80 up pass, so accented folder names are accepted; a zero byte is not.
bool isTextByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 || c == '\r' || c == '\n' || c == '\t';
}

} // namespace

TPointerEntry fnReadPointerFile(const std::string& path)
{
    QFile file(fnResolvePath(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    if (file.size() > kLargestPointerFile)
        return damaged("the file is too large");
    std::string text = fnReadAtMost(file, kLargestPointerFile).toStdString();
    // Left in place, the mark would stand before the "/" and make a good path count as damaged.
    if (text.starts_with(kByteOrderMark))
        text.erase(0, kByteOrderMark.size());
    if (!std::all_of(text.begin(), text.end(), isTextByte))
        return damaged("the file is not a text file");

    std::string line = fnTrimRight(text.substr(0, text.find_first_of("\r\n")));
    TPointerEntry entry;
    entry.Kind = TPointerKind::Default;
    if (line.empty() || line.starts_with(kDefaultFolderMarker))
        return entry;
    std::replace(line.begin(), line.end(), '\\', '/');
    // "\data\games" has become "/data/games" and passes; "C:\data" starts with a letter and is
    // damaged.
    if (line.front() != '/')
        return damaged(std::string("its first line is neither \"") + kDefaultFolderMarker
            + "\" nor a full folder path");
    if (line.back() != '/')
        line += '/';
    entry.Kind = TPointerKind::Folder;
    entry.Folder = line;
    return entry;
}
