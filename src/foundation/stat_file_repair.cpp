#include "foundation/stat_file_repair.h"

#include "foundation/damaged_files.h"
#include "foundation/files.h"
#include "platform/file_lookup.h"
#include "platform/file_size_cap.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QString>

#include <algorithm>

namespace {

// Far beyond the records of every game for twenty players; anything larger is not statistics.
constexpr qint64 kLargestStatFile = 64 * 1024 * 1024;

struct TSoundState {
    qint64 Size = -1;
    QDateTime Modified;
};

// The files found sound in this run, by path, with the size and time they had then.
QHash<QString, TSoundState>& soundFiles()
{
    static QHash<QString, TSoundState> files;
    return files;
}

bool isTextByte(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 || c == '\r' || c == '\n' || c == '\t';
}

bool startsWithUtf16Mark(const QByteArray& data)
{
    return data.startsWith("\xFF\xFE") || data.startsWith("\xFE\xFF");
}

// The text an editor's UTF-16 file stands for, in the program's single-byte text.
QByteArray singleByteText(const QByteArray& data)
{
    if (!startsWithUtf16Mark(data))
        return data;
    QByteArray units = data.mid(2);
    if (data.startsWith("\xFE\xFF")) {
        for (qsizetype k = 0; k + 1 < units.size(); k += 2)
            std::swap(units[k], units[k + 1]);
    }
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(units.constData()), units.size() / 2)
        .toLatin1();
}

// A line worth keeping: all text, and a section header or a key with its value.
bool isReadableLine(const QByteArray& line)
{
    if (line.isEmpty() || !std::all_of(line.begin(), line.end(), isTextByte))
        return false;
    return (line.startsWith('[') && line.endsWith(']')) || line.contains('=');
}

// A file that ends inside the two lines of its version header ("[Version]" and `versionLine`): what is
// left would read as a file of an old version and be upgraded, and its own version lost. An empty file
// holds nothing to lose and is not counted.
bool endsInsideHeader(const QByteArray& data, std::string_view versionLine)
{
    QList<QByteArray> lines = data.split('\n');
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    const QByteArray header[] = {QByteArrayLiteral("[Version]"),
        QByteArray(versionLine.data(), static_cast<qsizetype>(versionLine.size()))};
    if (lines.isEmpty() || lines.size() > 2)
        return false;
    const qsizetype last = lines.size() - 1;
    return (last == 0 || lines[0] == header[0]) && header[last].startsWith(lines[last])
        && !(last == 1 && lines[1] == header[1]);
}

QByteArray readableLines(const QByteArray& data, std::string_view versionLine)
{
    QByteArray kept;
    for (QByteArray line : singleByteText(data).split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (isReadableLine(line))
            kept += line + "\r\n";
    }
    if (!kept.startsWith("[Version]\r\n"))
        kept.prepend("[Version]\r\n"
            + QByteArray(versionLine.data(), static_cast<qsizetype>(versionLine.size())) + "\r\n");
    return kept;
}

} // namespace

void fnRepairStatFile(const std::string& path, std::string_view versionLine)
{
    const QString resolved = fnResolvePath(path);
    const QFileInfo info(resolved);
    if (!info.isFile())
        return;
    const auto known = soundFiles().constFind(resolved);
    if (known != soundFiles().constEnd() && known->Size == info.size()
        && known->Modified == info.lastModified())
        return;

    QByteArray data;
    std::string problem;
    if (info.size() > kLargestStatFile) {
        problem = "the file is too large";
    } else {
        QFile file(resolved);
        if (!file.open(QIODevice::ReadOnly))
            return;
        data = fnReadAtMost(file, kLargestStatFile);
        if (startsWithUtf16Mark(data))
            problem = "the file was saved as UTF-16 text";
        else if (!std::all_of(data.begin(), data.end(), isTextByte))
            problem = "the file is not a text file";
        else if (endsInsideHeader(data, versionLine)) {
            problem = "the file ends inside its version header";
            data.clear(); // a new file gets the whole header
        }
    }
    if (problem.empty()) {
        soundFiles().insert(resolved, {info.size(), info.lastModified()});
        return;
    }
    if (!fnKeepDamagedFileAside(path, problem,
            data.isEmpty() ? "a new one was started"
                           : "the records that could still be read were carried over into a new one")) {
        // Told once; the file is left as it is until it changes.
        fnShowInfoMessage("The file " + path + " is damaged (" + problem + ") and cannot be replaced.");
        soundFiles().insert(resolved, {info.size(), info.lastModified()});
        return;
    }
    fnWriteFileSafely(resolved, readableLines(data, versionLine));
}
