#include "catalogue_compiler/parameter_dictionary.h"
#include "catalogue_fixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The catalogue sources of the program, as the build compiles them.
struct RealSources {
    TCatalogueSourceFile dictionary;
    std::vector<TCatalogueSourceFile> games;
};

RealSources readRealSources()
{
    RealSources sources;
    const std::filesystem::path folder = KESTROW_CATALOGUE_SOURCE_DIR;
    std::string error;
    EXPECT_TRUE(fnReadCatalogueSourceFile((folder / "parameters.txt").string(), sources.dictionary, error))
        << error;
    for (const auto& item : std::filesystem::directory_iterator(folder)) {
        if (item.path().extension() != ".games")
            continue;
        TCatalogueSourceFile file;
        EXPECT_TRUE(fnReadCatalogueSourceFile(item.path().string(), file, error)) << error;
        sources.games.push_back(std::move(file));
    }
    return sources;
}

TEST(CatalogueSources, TheDictionaryNamesEveryRow)
{
    const RealSources sources = readRealSources();
    TParameterDictionary dictionary;
    std::vector<std::string> errors;
    ASSERT_TRUE(dictionary.parse(sources.dictionary.Name, sources.dictionary.Lines, errors))
        << errors.front();
    EXPECT_EQ(dictionary.namedRowCount(), 522);
}

TEST(CatalogueSources, TheRealSourcesCompile)
{
    const RealSources sources = readRealSources();
    const TCatalogueBuild build = fnCompileCatalogue(sources.dictionary, sources.games);
    ASSERT_TRUE(build.ok()) << build.Errors.front();

    // The game the program starts with the first time it runs.
    ASSERT_FALSE(build.Games.empty());
    EXPECT_EQ(build.Games.front().Id, 0);
    EXPECT_EQ(build.Games.front().Name, "Klondike");

    // Every card of a plainly dealt game lands on exactly one pile. A foundation's base card and the card
    // the deal turns onto the first foundation count too; the special foundation arrangements and the
    // base code that deals a run of cards are left to the replayed deals of the recorded wins.
    for (const auto& game : build.Games) {
        const auto& rows = game.Rows;
        if (rows[36] != 0 || rows[1] > 2 || rows[107] == 97)
            continue;
        int dealt = rows[391] + rows[392] + rows[474];
        dealt += rows[1] == 1 ? 1 : rows[1] == 2 ? rows[386] : 0;
        for (int foundation = 0; foundation < rows[386]; ++foundation) {
            const int code = rows[static_cast<std::size_t>(107 + foundation)];
            dealt += code != 0 && code != 92 && code != 96 && code != 98 ? 1 : 0;
        }
        for (int pile = 0; pile < rows[387]; ++pile)
            dealt += rows[static_cast<std::size_t>(394 + pile)];
        for (int reserve = 0; reserve < rows[388]; ++reserve)
            dealt += rows[static_cast<std::size_t>(475 + reserve)];
        EXPECT_EQ(dealt, rows[390] + rows[393]) << game.Name;
    }
}

} // namespace
