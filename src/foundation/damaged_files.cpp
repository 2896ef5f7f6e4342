/*
 * Moves an unreadable file out of the way under a free name, which leaves its old path vacant for
 * a new one.
 */
#include "foundation/damaged_files.h"

#include "foundation/files.h"
#include "platform/file_lookup.h"

#include <QFile>
#include <QFileInfo>

std::string fnDamagedFileName(const std::string& path)
{
    const std::string base = path + ".damaged";
    std::string aside = base;
    for (int n = 2; QFileInfo::exists(fnResolvePath(aside)); ++n)
        aside = base + std::to_string(n);
    return aside;
}

bool fnKeepDamagedFileAside(const std::string& path, const std::string& problem, const std::string& consequence)
{
    const QString resolved = fnResolvePath(path);
    const QString aside = fnResolvePath(fnDamagedFileName(fnPathText(resolved)));
    // The rename comes before the message, so the player is told only of a file that was really
    // moved.
    if (!QFile::rename(resolved, aside))
        return false;
    fnShowInfoMessage("The file " + fnPathText(resolved) + " was damaged (" + problem + ").\r" + "It was kept as "
        + fnPathText(aside) + ", and " + consequence + ".");
    return true;
}
