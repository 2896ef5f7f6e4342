/*
 * Compiles one source file of games into catalogue files in a given folder, reading the parameter
 * dictionary and the common templates from the source directory fixed at build time. Nothing is
 * written unless everything was read and compiled without errors.
 */
#include "source_catalogue.h"

#include "catalogue_compiler/catalogue_compiler.h"

#include <filesystem>
#include <vector>

namespace {

const std::string kCatalogueSources = KESTROW_CATALOGUE_SOURCE_DIR;

} // namespace

bool fnCompileSourceCatalogue(const std::string& sourceFile, const std::string& folder, std::string& error)
{
    TCatalogueSourceFile dictionary;
    if (!fnReadCatalogueSourceFile(kCatalogueSources + "/parameters.txt", dictionary, error))
        return false;
    std::vector<TCatalogueSourceFile> sources(1);
    const std::string templates = kCatalogueSources + "/common.games";
    std::error_code ignored;
    // Compares the files themselves, not the spelling of their paths, so the templates file given
    // as the source is compiled once, not twice. A failed comparison counts as different.
    const bool isTemplates = std::filesystem::equivalent(sourceFile, templates, ignored);
    if (!isTemplates) {
        if (!fnReadCatalogueSourceFile(templates, sources.front(), error))
            return false;
        sources.emplace_back();
    }
    if (!fnReadCatalogueSourceFile(sourceFile, sources.back(), error))
        return false;
    const TCatalogueBuild build = fnCompileCatalogue(dictionary, sources);
    if (!build.ok()) {
        error.clear();
        for (const std::string& message : build.Errors)
            error += (error.empty() ? "" : "\n") + message;
        return false;
    }
    return fnWriteCatalogueFiles(build, folder, error);
}
