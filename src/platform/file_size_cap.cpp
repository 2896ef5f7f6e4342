#include "platform/file_size_cap.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>

bool fnFileOverCap(const QString& path, qint64 cap)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() > cap;
}

QString fnOverCapProblem(qint64 cap)
{
    return QStringLiteral("the file is larger than %1 bytes, more than any genuine one").arg(cap);
}

QByteArray fnReadAtMost(QFileDevice& file, qint64 limit)
{
    // Read in pieces, so that the buffer grows with what the file holds rather than with the limit: a
    // buffer of the whole limit, asked for every small file, costs time and memory for nothing.
    constexpr qint64 kPiece = 64 * 1024;
    QByteArray bytes;
    // A piece more than the file's size, so that the read that finds its end does not move the bytes.
    if (file.size() > 0)
        bytes.reserve(static_cast<qsizetype>(std::min(file.size() + kPiece, limit)));
    while (bytes.size() < limit) {
        const qsizetype start = bytes.size();
        bytes.resize(start + static_cast<qsizetype>(std::min(kPiece, limit - start)));
        const qint64 got = file.read(bytes.data() + start, bytes.size() - start);
        bytes.resize(start + static_cast<qsizetype>(std::max<qint64>(got, 0)));
        if (got <= 0)
            break;
    }
    return bytes;
}

bool fnReadWholeFile(const QString& path, qint64 cap, QByteArray& bytes, QString* error)
{
    const auto fail = [&](const QString& problem) {
        if (error)
            *error = QStringLiteral("Cannot read the file \"%1\": %2").arg(path, problem);
        return false;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    // The size of the open file, so that a file replaced after a check by name cannot slip past; at
    // most one byte beyond the cap is read, for a file that grows while it is read.
    if (file.size() > cap)
        return fail(fnOverCapProblem(cap));
    QByteArray read = fnReadAtMost(file, cap + 1);
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    if (read.size() > cap)
        return fail(fnOverCapProblem(cap));
    bytes = std::move(read);
    return true;
}
