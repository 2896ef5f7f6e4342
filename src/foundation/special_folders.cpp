#include "foundation/files.h"

#include "platform/file_lookup.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

std::string& programFolderOverride()
{
    static std::string folder;
    return folder;
}

std::string standardFolder(QStandardPaths::StandardLocation location)
{
    return fnPathText(QStandardPaths::writableLocation(location));
}

} // namespace

void fnGetPersonalFolder(std::string& path)
{
    path = standardFolder(QStandardPaths::DocumentsLocation);
}

void fnGetAppDataFolder(std::string& path)
{
    path = standardFolder(QStandardPaths::GenericDataLocation);
}

void fnGetCommonAppDataFolder(std::string& path)
{
    // The card-image cache is the only thing kept here; on this platform it is a cache of the
    // user's own, so it lives in the user's cache folder.
    path = standardFolder(QStandardPaths::GenericCacheLocation);
    fnAddTrailingBackslash(path);
}

std::string fnProgramFolder()
{
    std::string folder = programFolderOverride();
    if (folder.empty()) {
        if (QCoreApplication::instance() != nullptr) {
            folder = fnPathText(QCoreApplication::applicationDirPath());
        } else {
            folder = fnPathText(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath());
        }
    }
    fnAddTrailingBackslash(folder);
    return folder;
}

void fnSetProgramFolder(const std::string& folder)
{
    programFolderOverride() = folder;
}

std::string fnProgramFolderOverride()
{
    return programFolderOverride();
}
