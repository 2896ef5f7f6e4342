/*
 * Reads the built catalogue through the same engine calls the program uses and compares a few
 * known games with fixed figures. Lookups by name and id go through gMainGame, while a full load
 * goes through the stored game id and fills gGameRules. Other calls read chosen parameters of one
 * game, or a pair of parameters for all games, without a load first. The message list must stay
 * empty wherever it is checked.
 */
#include "model/catalogue.h"

#include "foundation/files.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "platform/message_box.h"
#include "play/installed_game_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

// The catalogue the build compiles from data/catalogue, read back through the engine: what the
// program will find in its folder at run time.
namespace {

class InstalledCatalogue : public InstalledGameFixture {
protected:
    // The id reaches the loader through the setting, as four digits: 13 becomes "0013". Clearing
    // the rules first keeps a value of the game loaded before from passing for a fresh one.
    static bool load(int id)
    {
        gGameRules.Clear();
        fnSetSetting(TSettingsStore::GameId, fnZeroPad(id, 4));
        return fnLoadGameParameters();
    }
};

TEST_F(InstalledCatalogue, OffersItsGamesByIdAndByName)
{
    struct Case {
        const char* Name;
        int Id;
        int Type;
    };
    const Case cases[] = {
        {"Klondike", 0, 5},
        {"Klondike (Draw Three)", 5, 5},
        {"FreeCell", 6, 4},
        {"Spider (One Suit)", 13, 8},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gMainGame->GameIdByName(c.Name), c.Id) << c.Name;
        // The lower-case name must find the same id, so the lookup does not depend on the case of
        // the letters.
        EXPECT_EQ(gMainGame->GameIdByName(fnLowerCaseLatin1(c.Name)), c.Id) << c.Name;
        EXPECT_EQ(gMainGame->GameNameById(c.Id), c.Name);
        EXPECT_EQ(gMainGame->GameTypeById(c.Id), c.Type) << c.Name;
        EXPECT_GE(gMainGame->CatalogueIndex(c.Id), 0) << c.Name;
    }
    EXPECT_EQ(gMainGame->GameIdByName("No Such Game"), -1);
}

TEST_F(InstalledCatalogue, LoadsEachGamesRulesRecord)
{
    struct Case {
        int Id;
        int Cards; // parameter 390
        int TableauPiles; // parameter 387
        int FoundationPiles; // parameter 386
    };
    const Case cases[] = {{0, 52, 7, 4}, {5, 52, 7, 4}, {6, 52, 8, 4}, {13, 104, 10, 8}};
    for (const auto& c : cases) {
        ASSERT_TRUE(load(c.Id)) << c.Id;
        EXPECT_EQ(gGameRules[Rule::GameId], c.Id);
        EXPECT_EQ(gGameRules[Rule::CardCount], c.Cards) << c.Id;
        EXPECT_EQ(gGameRules[Rule::TableauCount], c.TableauPiles) << c.Id;
        EXPECT_EQ(gGameRules[Rule::FoundationCount], c.FoundationPiles) << c.Id;
    }
    EXPECT_TRUE(mMessages.Messages().empty());
}

TEST_F(InstalledCatalogue, ReadsSingleRowsAndPairsForAllGames)
{
    std::array<int, 9> values {};
    // Each result lands at the index of its parameter in the list. A -1 asks for nothing, and its
    // place holds kParameterNotRead, so index 8 still belongs to StockPasses.
    fnReadGameParameters(6,
        {Rule::CardCount, Rule::TableauCount, Rule::FoundationCount, Rule::GameId, -1, -1, -1, -1,
            Rule::StockPasses},
        values);
    EXPECT_EQ(values[0], 52);
    EXPECT_EQ(values[1], 8);
    EXPECT_EQ(values[2], 4);
    EXPECT_EQ(values[3], 6);
    EXPECT_EQ(values[4], kParameterNotRead);
    ASSERT_TRUE(load(6));
    EXPECT_EQ(values[8], gGameRules[Rule::StockPasses]);

    StringList pairs;
    fnReadParameterPairAllGames(57, 390, pairs);
    // There is one line for each catalogue row, made of two ten-digit numbers run together. The
    // first row gives 0 for parameter 57 and 52 for parameter 390.
    ASSERT_EQ(pairs.count(), gMainGame->CatalogueRows->count());
    EXPECT_EQ(pairs.lines().front(), fnZeroPad(0, 10) + fnZeroPad(52, 10));
    EXPECT_TRUE(mMessages.Messages().empty());
}

} // namespace
