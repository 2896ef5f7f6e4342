#include "platform/file_size_cap.h"

#include <QFile>
#include <QFileInfo>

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
    QByteArray read = file.read(cap + 1);
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    if (read.size() > cap)
        return fail(fnOverCapProblem(cap));
    bytes = std::move(read);
    return true;
}
