#include "platform/file_lookup.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>

namespace {

QString joinPath(const QString& folder, const QString& name)
{
    if (folder.isEmpty()) {
        return name;
    }
    if (folder.endsWith(QLatin1Char('/'))) {
        return folder + name;
    }
    return folder + QLatin1Char('/') + name;
}

bool pathExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

QString fnNativePath(const std::string& pathText)
{
    QString path = QString::fromLatin1(pathText.data(), static_cast<qsizetype>(pathText.size()));
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

std::string fnPathText(const QString& nativePath)
{
    const QByteArray bytes = nativePath.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString fnFindInFolder(const QString& folder, const QString& name)
{
    if (name.isEmpty()) {
        return {};
    }
    const QString exact = joinPath(folder, name);
    if (pathExists(exact)) {
        return exact;
    }
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    QStringList entries = dir.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    // Sorted by code points, so that the choice among names differing only in case never depends
    // on the order the file system happens to list them in.
    std::sort(entries.begin(), entries.end());
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) {
            return joinPath(folder, entry);
        }
    }
    return {};
}

QString fnResolvePath(const QString& path)
{
    if (path.isEmpty() || pathExists(path)) {
        return path;
    }
    const bool absolute = path.startsWith(QLatin1Char('/'));
    const bool trailingSlash = path.endsWith(QLatin1Char('/'));
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);

    QString resolved = absolute ? QStringLiteral("/") : QString();
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        QString found;
        if (part == QLatin1String(".") || part == QLatin1String("..")) {
            found = joinPath(resolved, part);
        } else {
            found = fnFindInFolder(resolved, part);
        }
        if (found.isEmpty()) {
            // Nothing of this name exists: the rest of the path is kept as the program spells it.
            for (qsizetype j = i; j < parts.size(); ++j) {
                resolved = joinPath(resolved, parts[j]);
            }
            break;
        }
        resolved = found;
    }
    if (trailingSlash && !resolved.endsWith(QLatin1Char('/'))) {
        resolved += QLatin1Char('/');
    }
    return resolved;
}

QString fnResolvePath(const std::string& pathText)
{
    return fnResolvePath(fnNativePath(pathText));
}

namespace {

// The safe write; a valid `modified` becomes the file's modification time before the rename.
bool writeSafely(const QString& path, const std::function<bool(QIODevice&)>& writer, const QDateTime& modified,
    QString* errorText)
{
    const QString target = fnResolvePath(path);
    QSaveFile file(target);
    // Never fall back to writing the old file in place: that is what this routine exists to avoid.
    file.setDirectWriteFallback(false);
    auto fail = [&](const QString& reason) {
        file.cancelWriting();
        if (errorText != nullptr) {
            *errorText = QStringLiteral("Cannot write the file %1: %2").arg(target, reason);
        }
        return false;
    };
    if (!file.open(QIODevice::WriteOnly)) {
        return fail(file.errorString());
    }
    if (!writer(file)) {
        return fail(file.error() != QFileDevice::NoError ? file.errorString()
                                                         : QStringLiteral("the content could not be made"));
    }
    // The last buffered bytes reach the disk here. commit() flushes them too, but a failure of that
    // flush (a full disk) can go unreported and the rename then puts a short file over the old one.
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        return fail(file.errorString());
    }
    if (modified.isValid() && !file.setFileTime(modified, QFileDevice::FileModificationTime)) {
        return fail(file.errorString());
    }
    if (!file.commit()) {
        return fail(file.errorString());
    }
    return true;
}

bool writeBytes(QIODevice& device, const QByteArray& data)
{
    return device.write(data) == data.size();
}

} // namespace

bool fnWriteFileSafely(const QString& path, const std::function<bool(QIODevice&)>& writer, QString* errorText)
{
    return writeSafely(path, writer, QDateTime(), errorText);
}

bool fnWriteFileSafely(const QString& path, const QByteArray& data, QString* errorText)
{
    return writeSafely(path, [&data](QIODevice& device) { return writeBytes(device, data); }, QDateTime(), errorText);
}

bool fnWriteFileSafely(const QString& path, const QByteArray& data, const QDateTime& modified, QString* errorText)
{
    return writeSafely(path, [&data](QIODevice& device) { return writeBytes(device, data); }, modified, errorText);
}
