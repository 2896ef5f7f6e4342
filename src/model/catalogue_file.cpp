/*
 * Keeps one copy of the catalogue and cuts sections from it on first request. Each call stamps the
 * file again and, when path or stamp differs, drops file and sections together, so returned
 * pointers are good only until such a reload.
 */
#include "model/catalogue_file.h"

#include "foundation/file_size_caps.h"
#include "foundation/files.h"
#include "foundation/text_routines.h"
#include "model/catalogue.h"
#include "platform/file_lookup.h"
#include "platform/file_stamp.h"

#include <map>
#include <string>

namespace {

struct KeptCatalogue {
    QString path;
    std::string stamp;
    StringList file;
    std::map<std::string, StringList, std::less<>> sections;
};

KeptCatalogue& kept()
{
    static KeptCatalogue catalogue;
    return catalogue;
}

} // namespace

const StringList* fnCatalogueFile()
{
    KeptCatalogue& catalogue = kept();
    const QString path = fnResolvePath(fnProgramFolder() + kCatalogueFileName);
    const std::string stamp = fnFileStamp(path);
    if (!stamp.empty() && path == catalogue.path && stamp == catalogue.stamp)
        return &catalogue.file;
    // Path and stamp stay empty when the read fails, so the next call tries again.
    catalogue = {};
    if (stamp.empty() || !catalogue.file.loadFromFile(path, kCatalogueFileCap))
        return nullptr;
    catalogue.path = path;
    catalogue.stamp = stamp;
    return &catalogue.file;
}

const StringList* fnCatalogueSection(std::string_view header)
{
    const StringList* file = fnCatalogueFile();
    if (!file)
        return nullptr;
    auto& sections = kept().sections;
    auto found = sections.find(header);
    if (found == sections.end()) {
        // Map entries do not move when others are added, so section pointers handed out earlier
        // survive this insertion.
        found = sections.emplace(std::string(header), StringList()).first;
        fnExtractSectionLines(found->second, *file, header);
    }
    return &found->second;
}
