/*
 * Stages the given contents as files, lists them in a generated .qrc file and has rcc turn that
 * list into a binary bundle. Each step that fails records a test failure and ends the work with
 * false.
 */
#include "support/test_bundles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

bool writeFile(const QString& path, const QByteArray& data)
{
    // Opening a file for writing does not create its folders, so they are made first.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(data) == data.size();
}

} // namespace

bool fnMakeTestBundle(const QString& workFolder, const QString& output,
    const std::vector<std::pair<QString, QByteArray>>& entries)
{
    // Named after the output file, so bundles with different file names can share one work folder.
    const QString source = QDir(workFolder).filePath(QFileInfo(output).fileName() + QStringLiteral(".src"));
    QString qrc = QStringLiteral("<RCC><qresource prefix=\"/\">\n");
    for (const auto& [path, data] : entries) {
        const QString file = source + QLatin1Char('/') + path;
        if (!writeFile(file, data)) {
            ADD_FAILURE() << "cannot stage " << file.toStdString();
            return false;
        }
        // The alias is the path inside the bundle; without it the staging path would become part
        // of the resource name.
        qrc += QStringLiteral("<file alias=\"%1\">%2</file>\n").arg(path, file);
    }
    qrc += QStringLiteral("</qresource></RCC>\n");
    const QString qrcFile = source + QStringLiteral(".qrc");
    if (!writeFile(qrcFile, qrc.toUtf8())) {
        ADD_FAILURE() << "cannot write " << qrcFile.toStdString();
        return false;
    }
    QDir().mkpath(QFileInfo(output).path());
    QProcess rcc;
    rcc.start(QStringLiteral(KESTROW_RCC_EXECUTABLE),
        {QStringLiteral("--binary"), QStringLiteral("--output"), output, qrcFile});
    if (!rcc.waitForFinished(30000) || rcc.exitCode() != 0) {
        ADD_FAILURE() << "rcc failed: " << rcc.readAllStandardError().toStdString();
        return false;
    }
    return true;
}
