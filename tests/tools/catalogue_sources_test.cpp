#include "catalogue_compiler/parameter_dictionary.h"
#include "catalogue_fixtures.h"
#include "model/deal_order.h"
#include "model/game_ids.h"
#include "play/deal/deal_types.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

// The catalogue sources of the program, as the build compiles them.
struct RealSources {
    TCatalogueSourceFile dictionary;
    std::vector<TCatalogueSourceFile> games;
    TCatalogueSourceFile testDeals;
};

RealSources readRealSources()
{
    RealSources sources;
    const std::filesystem::path folder = KESTROW_CATALOGUE_SOURCE_DIR;
    std::string error;
    EXPECT_TRUE(fnReadCatalogueSourceFile((folder / "parameters.txt").string(), sources.dictionary, error))
        << error;
    EXPECT_TRUE(fnReadCatalogueSourceFile((folder / "test_deals.txt").string(), sources.testDeals, error))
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
    // Every line of the test deals table names a game of the catalogue.
    const TCatalogueBuild build = fnCompileCatalogue(sources.dictionary, sources.games, sources.testDeals);
    ASSERT_TRUE(build.ok()) << build.Errors.front();

    // Every game has its trial, so the chooser shows each one's chance of winning, the word (0 "Very high"
    // to 4 "Very low") by the fifths of the deals won.
    for (const auto& game : build.Games) {
        const int played = game.Rows[Rule::TestDealsPlayed];
        ASSERT_GT(played, 0) << game.Name << " has no line in test_deals.txt";
        const int fifths = std::min(4, 5 * game.Rows[Rule::TestDealsWon] / played);
        EXPECT_EQ(game.Rows[Rule::ChanceOfWinning], 4 - fifths) << game.Name;
    }

    // The game the program starts with the first time it runs.
    ASSERT_FALSE(build.Games.empty());
    EXPECT_EQ(build.Games.front().Id, 0);
    EXPECT_EQ(build.Games.front().Name, "Klondike");

    // Every card of a plainly dealt game lands on exactly one pile. A foundation's base card, the card laid
    // on the third pile before the deal, the card the deal turns onto the first foundation and the hidden
    // cards of the twin game's foundations count too; the special foundation arrangements and the base
    // code that deals a run of cards are left to the replayed deals of the recorded wins. The small chess
    // board uses only the sixteen cards it deals and leaves the rest of the deck out.
    for (const auto& game : build.Games) {
        const auto& rows = game.Rows;
        if (rows[Rule::DealType] != 0 || rows[Rule::FoundationDealMode] > 2
            || rows[Rule::FoundationBaseCard] == 97 || fnDealLeavesCardsOut(rows[Rule::DealType], rows[Rule::GameId]))
            continue;
        int dealt = rows[Rule::StockInitialCards] + rows[Rule::WasteInitialCards]
            + rows[Rule::ThirdPileInitialCards] + (rows[Rule::ThirdPileStartCard] != 0 ? 1 : 0);
        dealt += rows[Rule::FoundationDealMode] == 1 ? 1
            : rows[Rule::FoundationDealMode] == 2    ? rows[Rule::FoundationCount]
                                                     : 0;
        dealt += rows[Rule::DealExtraFoundationCard];
        if (rows[Rule::GameId] == GameId::ForgetMeNot)
            dealt += rows[Rule::FoundationCount];
        for (int foundation = 0; foundation < rows[Rule::FoundationCount]; ++foundation) {
            const int code = rows[static_cast<std::size_t>(Rule::FoundationBaseCard + foundation)];
            dealt += code != 0 && code != 92 && code != 96 && code != 98 ? 1 : 0;
        }
        int tableau = 0;
        for (int pile = 0; pile < rows[Rule::TableauCount]; ++pile)
            tableau += rows[static_cast<std::size_t>(Rule::TableauDealCount + pile)];
        for (int reserve = 0; reserve < rows[Rule::ReserveCount]; ++reserve)
            dealt += rows[static_cast<std::size_t>(Rule::ReserveDealCount + reserve)];
        const int deck
            = fnStrippedDeckSize(rows[Rule::CardCount], rows[Rule::StrippedDeckMode]) + rows[Rule::JokerCount];
        // The capacity games count a tableau pile's capacity, not its cards: the deal gives the piles what
        // the stock and the waste leave, so the last piles may start short or empty, but never a card over.
        if (rows[Rule::GameId] == GameId::CapacityPiles) {
            EXPECT_GE(tableau, deck - dealt) << game.Name;
            continue;
        }
        EXPECT_EQ(dealt + tableau, deck) << game.Name;
    }
}

} // namespace
