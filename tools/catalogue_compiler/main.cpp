// kestrow-catalogue: compiles the readable game sources into the program's catalogue files.
//
//   kestrow-catalogue --dictionary <parameter table> --output <folder> [--pages <folder>]
//                     [--test-deals <table>] <source>...
//
// With --pages the rules pages of the games, their index and the resource list of the help file are
// written below that folder too. --test-deals gives the table of deals won and played in the test runs;
// without it no game shows a test result.
//
// Exit status 0 when the files were written; 1 when an entry has a fault (every fault is reported on
// the error stream, and no file is written); 2 for a wrong command line or a file that cannot be read
// or written.

#include "catalogue_compiler/catalogue_compiler.h"
#include "catalogue_compiler/rules_pages_writer.h"
#include "catalogue_compiler/source_text.h"

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kExitFaults = 1;
constexpr int kExitUsage = 2;

int usage()
{
    std::cerr
        << "usage: kestrow-catalogue --dictionary <parameter table> --output <folder> [--pages <folder>]"
           " [--test-deals <table>] <source>...\n";
    return kExitUsage;
}

} // namespace

int main(int argc, char** argv)
{
    std::string dictionaryPath;
    std::string outputFolder;
    std::string pagesFolder;
    std::string testDealsPath;
    std::vector<std::string> sourcePaths;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if ((argument == "--dictionary" || argument == "--output") && i + 1 < argc)
            (argument == "--dictionary" ? dictionaryPath : outputFolder) = argv[++i];
        else if ((argument == "--pages" || argument == "--test-deals") && i + 1 < argc)
            (argument == "--pages" ? pagesFolder : testDealsPath) = argv[++i];
        else if (argument.starts_with("--"))
            return usage();
        else
            sourcePaths.emplace_back(argument);
    }
    if (dictionaryPath.empty() || outputFolder.empty() || sourcePaths.empty())
        return usage();

    std::string error;
    TCatalogueSourceFile dictionary;
    if (!fnReadCatalogueSourceFile(dictionaryPath, dictionary, error)) {
        std::cerr << "kestrow-catalogue: " << error << "\n";
        return kExitUsage;
    }
    std::vector<TCatalogueSourceFile> sources(sourcePaths.size());
    for (std::size_t i = 0; i < sourcePaths.size(); ++i) {
        if (!fnReadCatalogueSourceFile(sourcePaths[i], sources[i], error)) {
            std::cerr << "kestrow-catalogue: " << error << "\n";
            return kExitUsage;
        }
    }

    TCatalogueSourceFile testDeals;
    if (!testDealsPath.empty() && !fnReadCatalogueSourceFile(testDealsPath, testDeals, error)) {
        std::cerr << "kestrow-catalogue: " << error << "\n";
        return kExitUsage;
    }

    const TCatalogueBuild build = fnCompileCatalogue(dictionary, sources, testDeals);
    if (!build.ok()) {
        for (const auto& message : build.Errors)
            std::cerr << fnLatin1ToUtf8(message) << "\n";
        std::cerr << "kestrow-catalogue: " << build.Errors.size()
                  << " fault(s); no catalogue file was written\n";
        return kExitFaults;
    }
    if (!fnWriteCatalogueFiles(build, outputFolder, error)
        || (!pagesFolder.empty() && !fnWriteRulesPages(fnBuildRulesPages(build.Games), pagesFolder, error))) {
        std::cerr << "kestrow-catalogue: " << error << "\n";
        return kExitUsage;
    }
    return 0;
}
