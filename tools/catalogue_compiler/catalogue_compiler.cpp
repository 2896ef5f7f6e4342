/*
 * Compiles the game catalogue from source lines into the lines of its output files.
 * fnCompileCatalogue works on text already in memory: entries are parsed against the dictionary,
 * resolved into games, validated, sorted and handed to the writers in the table. The stages add to
 * one error list, so a single run can report many problems, and files are built only once the
 * games have passed. Reading and writing on disk are separate steps for the caller, before and
 * after.
 */
#include "catalogue_compiler/catalogue_compiler.h"

#include "catalogue_compiler/catalogue_resolver.h"
#include "catalogue_compiler/catalogue_source.h"
#include "catalogue_compiler/catalogue_validation.h"
#include "catalogue_compiler/games_file_writer.h"
#include "catalogue_compiler/parameter_dictionary.h"
#include "catalogue_compiler/pile_hints_writer.h"
#include "catalogue_compiler/test_deals_table.h"

#include "foundation/catalogue_check.h"
#include "foundation/file_size_caps.h"

#include <QString>

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

namespace {

// The files the catalogue produces, each built from the games in id order. The chooser's previews
// ("qelp.dat") and the help pages of the games are built from the same entries and join this table when
// the entries carry their sources.
struct TOutputWriter {
    const char* FileName;
    StringList (*Build)(const std::vector<TCatalogueGame>& games);
    bool Sectioned; // a file of "[...]" sections, whose content lines must never look like a header
};

// A new output file needs just a row here. The last value turns on the header check in
// checkOutputLines.
constexpr std::array<TOutputWriter, 2> kOutputWriters = {{
    {"GAMES.DAT", fnBuildGamesFile, true},
    {"qelr.dat", fnBuildPileHintsFile, false},
}};

// The scramblers keep readable text free of bytes that would break a line or open a section; this check
// makes sure of it for every line that goes out.
void checkOutputLines(const TCatalogueOutputFile& file, bool sectioned, std::vector<std::string>& errors)
{
    const std::array<std::string_view, 6> headers = {"[Sect1]", "[Sect2]", kChooserGroups[0].SectionHeader,
        kChooserGroups[1].SectionHeader, kChooserGroups[2].SectionHeader, kCatalogueCheckSection};
    for (int i = 0; i < file.Lines.count(); ++i) {
        const std::string& line = file.Lines.at(i);
        // The length of 3 is needed because the set starts with a zero byte, which would otherwise
        // end the text at once and leave nothing to search for.
        const bool breaks = line.find_first_of(std::string_view("\0\r\n", 3)) != std::string::npos;
        // The whole line has to equal a known header: "[Sect1]" passes, "[Sect1]x" is reported.
        // Files without sections may have lines that start with a bracket.
        const bool strayHeader = sectioned && line.starts_with('[')
            && std::find(headers.begin(), headers.end(), line) == headers.end();
        if (breaks || strayHeader) {
            errors.push_back(file.FileName + " line " + std::to_string(i + 1)
                + ": the scrambled text would break the file's lines or sections");
        }
    }
}

} // namespace

TCatalogueBuild fnCompileCatalogue(const TCatalogueSourceFile& dictionaryFile,
    const std::vector<TCatalogueSourceFile>& sources, const TCatalogueSourceFile& testDeals)
{
    TCatalogueBuild build;
    TParameterDictionary dictionary;
    // The sources are parsed against the dictionary, so there is no point in going on without it.
    if (!dictionary.parse(dictionaryFile.Name, dictionaryFile.Lines, build.Errors))
        return build;

    std::vector<TCatalogueEntry> entries;
    for (const auto& source : sources)
        fnParseCatalogueSource(source.Name, source.Lines, dictionary, entries, build.Errors);
    // Templates do not count as games, so a catalogue made of templates alone is refused.
    if (std::none_of(entries.begin(), entries.end(), [](const auto& entry) { return !entry.IsTemplate; }))
        build.Errors.emplace_back("the catalogue has no game");
    fnRefuseTestDealSettings(entries, build.Errors);

    std::vector<TCatalogueGame> games = fnResolveCatalogue(entries, build.Errors);
    for (const auto& game : games)
        fnValidateGame(game, build.Errors);
    fnValidateCatalogue(games, build.Errors);
    fnApplyTestDealsTable(testDeals.Name, testDeals.Lines, games, build.Errors);
    // The writers see only games that passed all the checks above. On this return both Files and
    // Games are still empty.
    if (!build.ok())
        return build;

    // Makes the output independent of the order of the source files; games with equal ids would
    // keep their order.
    std::stable_sort(games.begin(), games.end(), [](const auto& a, const auto& b) { return a.Id < b.Id; });
    for (const auto& writer : kOutputWriters) {
        build.Files.push_back({writer.FileName, writer.Build(games)});
        checkOutputLines(build.Files.back(), writer.Sectioned, build.Errors);
    }
    // One bad line withdraws all the files, so no partial set can be written. The games are still
    // handed over below, so their presence does not mean success.
    if (!build.ok())
        build.Files.clear();
    build.Games = std::move(games);
    return build;
}

bool fnReadCatalogueSourceFile(const std::string& path, TCatalogueSourceFile& file, std::string& error)
{
    // Set before loading, so the name is there even when the read fails.
    file.Name = path;
    QString message;
    if (!file.Lines.loadFromFile(QString::fromStdString(path), kCatalogueFileCap, &message)) {
        error = message.toStdString();
        return false;
    }
    return true;
}

bool fnWriteCatalogueFiles(const TCatalogueBuild& build, const std::string& folder, std::string& error)
{
    std::error_code code;
    // The error code overload reports failure without throwing, and a folder that already exists
    // is not an error.
    std::filesystem::create_directories(folder, code);
    if (code) {
        error = "cannot create the folder " + folder + ": " + code.message();
        return false;
    }
    for (const auto& file : build.Files) {
        const std::filesystem::path path = std::filesystem::path(folder) / file.FileName;
        QString message;
        // Stops at the first failure; files saved before it stay in the folder.
        if (!file.Lines.saveToFile(QString::fromStdString(path.string()), &message)) {
            error = message.toStdString();
            return false;
        }
    }
    return true;
}
