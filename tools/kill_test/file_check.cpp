#include "file_check.h"

#include "interaction/saved_game_file.h"
#include "model/auto_save.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

QString describe(const QString& path)
{
    return QStringLiteral("\"") + path + QStringLiteral("\"");
}

// A name the writers give their temporary files: the file's own name and a random tail after a dot
// (the saved-file writer), or a name of the temporary-name routine.
bool isTemporaryName(const QString& name)
{
    const QString tail = name.section(QLatin1Char('.'), -1);
    return name.startsWith(QLatin1Char('~')) || name.endsWith(QLatin1String(".tmp"), Qt::CaseInsensitive)
        || (tail.size() == 6 && name.count(QLatin1Char('.')) >= 2);
}

bool isSavedGame(const QString& name)
{
    return name.compare(QLatin1String(kAutoSaveFileName), Qt::CaseInsensitive) == 0
        || name.endsWith(QLatin1String(".gam"), Qt::CaseInsensitive);
}

// The reason a file is not a whole version of itself; empty when it is.
std::string wholeFault(const QString& folder, const QString& relative, const QByteArray& bytes)
{
    const QString name = QFileInfo(relative).fileName();
    if (name.startsWith(QLatin1String("Stat_prg_"), Qt::CaseInsensitive))
        return bytes.size() % 4 == 0 ? std::string() : "a progression file cut inside a record";
    if (isSavedGame(name)) {
        TSavedGame game;
        std::string problem;
        return fnReadSavedGameFile((folder + QLatin1Char('/') + relative).toStdString(), game,
                   TSavedGameUpgrades::All, problem)
            ? std::string()
            : "a saved game that does not read: " + problem;
    }
    // The text files are written whole, every line ending in CR LF.
    if (bytes.contains('\0'))
        return "a text file holding NUL bytes";
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        return "a text file cut inside a line";
    return {};
}

} // namespace

TFileSnapshot fnSnapshotFolder(const QString& folder)
{
    TFileSnapshot files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The card-image cache is rebuilt whenever it does not read; it is no data of the player's.
        if (QDir(folder).relativeFilePath(path).startsWith(QLatin1String("cache/")))
            continue;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files[QDir(folder).relativeFilePath(path)] = file.readAll();
    }
    return files;
}

void fnCheckFilesAfterSession(const QString& folder, const TFileSnapshot& before, const TFileSnapshot& after,
    bool endedGame, std::vector<std::string>& findings, int& leftovers)
{
    for (const auto& [relative, bytes] : after) {
        const auto old = before.find(relative);
        if (old != before.end() && old->second == bytes)
            continue;
        if (isTemporaryName(QFileInfo(relative).fileName())) {
            ++leftovers;
            continue;
        }
        if (old != before.end() && !old->second.isEmpty() && bytes.isEmpty()) {
            findings.push_back(describe(relative).toStdString() + " was emptied");
            continue;
        }
        const std::string fault = wholeFault(folder, relative, bytes);
        if (!fault.empty())
            findings.push_back(describe(relative).toStdString() + ": " + fault);
    }
    for (const auto& [relative, bytes] : before) {
        const QString name = QFileInfo(relative).fileName();
        // Temporary files come and go; the game saved at exit goes with the end of its game.
        const bool exitGame = name.compare(QLatin1String(kAutoSaveFileName), Qt::CaseInsensitive) == 0;
        if (after.contains(relative) || isTemporaryName(name) || (exitGame && endedGame))
            continue;
        findings.push_back(describe(relative).toStdString() + " was lost");
    }
}

bool fnHoldsResumableGame(const QString& folder, const TFileSnapshot& files)
{
    for (const auto& [relative, bytes] : files) {
        if (QFileInfo(relative).fileName().compare(QLatin1String(kAutoSaveFileName), Qt::CaseInsensitive)
            != 0)
            continue;
        const std::string path = (folder + QLatin1Char('/') + relative).toStdString();
        TSavedGame game;
        std::string problem;
        return fnReadSavedGameFile(path, game, TSavedGameUpgrades::All, problem);
    }
    return false;
}
