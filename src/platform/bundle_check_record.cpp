/*
 * Caches which files passed a check, as rows of stamp, tab and path in one text file. Both
 * functions start from readRecord(), which gives an empty list for a missing or oversized record,
 * so a bad record means a miss rather than an error. Recording rewrites the whole list with the
 * file at the front.
 */
#include "platform/bundle_check_record.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace {

// A record larger than this is no record of ours; it is read as empty.
constexpr qint64 kLargestRecord = 64 * 1024;

struct Line {
    QString Stamp;
    QString File;
};

QList<Line> readRecord(const QString& record)
{
    QList<Line> lines;
    QFile file(record);
    if (record.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > kLargestRecord)
        return lines;
    const QString text = QString::fromUtf8(file.readAll());
    for (const QString& row : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype tab = row.indexOf(QLatin1Char('\t'));
        // Splits at the first tab; a row with nothing before or after it is dropped.
        if (tab > 0 && tab + 1 < row.size())
            lines.append({row.left(tab), row.mid(tab + 1)});
    }
    return lines;
}

} // namespace

bool fnBundleCheckRecorded(const QString& record, const QString& file, const std::string& stamp)
{
    if (stamp.empty())
        return false;
    const QString wanted = QString::fromStdString(stamp);
    for (const Line& line : readRecord(record)) {
        if (line.File == file)
            return line.Stamp == wanted;
    }
    return false;
}

void fnRecordBundleCheck(const QString& record, const QString& file, const std::string& stamp)
{
    // A tab or line break in the name would split its row wrongly when read back.
    if (record.isEmpty() || stamp.empty() || file.isEmpty() || file.contains(QLatin1Char('\n'))
        || file.contains(QLatin1Char('\t')))
        return;
    QList<Line> lines = readRecord(record);
    // Removing first keeps one row per file, and the cut below then takes the oldest rows from the
    // end.
    lines.removeIf([&file](const Line& line) { return line.File == file; });
    lines.prepend({QString::fromStdString(stamp), file});
    if (lines.size() > kBundleCheckRecordLines)
        lines.resize(kBundleCheckRecordLines);
    QString text;
    for (const Line& line : lines)
        text += line.Stamp + QLatin1Char('\t') + line.File + QLatin1Char('\n');
    QDir().mkpath(QFileInfo(record).absolutePath());
    QSaveFile out(record);
    if (out.open(QIODevice::WriteOnly))
        out.write(text.toUtf8());
    out.commit();
}
