/*
 * Resolves source paths against one folder shared by the whole process and reads files from there
 * in one piece.
 */
#include "art/art_sources.h"

#include "art/art_output.h"

#include <QDir>
#include <QFile>

namespace {

QString& sourceFolder()
{
    // Built on first use; the setter and the path lookup share it through the returned reference,
    // so a change affects later reads only.
    static QString folder = QStringLiteral(KESTROW_ART_SOURCE_DIR);
    return folder;
}

} // namespace

void fnSetArtSourceFolder(const QString& folder)
{
    sourceFolder() = folder;
}

QString fnArtSourcePath(const QString& relative)
{
    return QDir(sourceFolder()).filePath(relative);
}

bool fnReadArtSource(const QString& relative, QByteArray& data, ArtOutput& errors)
{
    QFile file(fnArtSourcePath(relative));
    if (!file.open(QIODevice::ReadOnly)) {
        errors.addError(QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString()));
        return false;
    }
    data = file.readAll();
    return true;
}
