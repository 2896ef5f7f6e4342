/*
 * Draws random games from a small catalogue built in memory and checks which ids can come out,
 * what a draw without candidates returns, and what the whole command does to the current game. The
 * step that would open the chosen game is replaced by a recorder, so the tests read mSelected
 * instead of a dealt table. The catalogue, the selector, the data folder and the in-progress flag
 * are globals, which the fixture sets up before a test and clears after it.
 */
#include "interaction/random_game.h"

#include "foundation/app_config.h"
#include "foundation/program_state.h"
#include "foundation/random.h"
#include "foundation/settings_store.h"
#include "model/favourites.h"
#include "model/main_game.h"
#include "platform/message_box.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

struct Selected {
    int Id;
    std::string Name;
    int NumberMode;
    bool WritePreferences;
};

// Catalogue rows whose ids are not dense: 0, 150 and 160 (the old draw of an id below the row count
// could never reach the last two), plus a second Klondike-type game.
class RandomGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mData.isValid());
        gDataFolder = mData.path().toStdString() + "/";
        fnResetSettings();
        gMainGame = std::make_unique<TMainGame>();
        // A row starts with the game's type and then its id: "005 170 00Thumb" is game 170 of type
        // 5, so type 5 holds the ids 0 and 170.
        for (const char* row :
            {"005 000 00Klondike", "004 150 00Free Cells", "008 160 00Spiders", "005 170 00Thumb"})
            gMainGame->CatalogueRows->append(row);
        fnSetRandomGameSelector(
            [this](int id, const std::string& name, const std::string&, int mode, bool write) {
                mSelected.push_back({id, name, mode, write});
                return true;
            });
        fnRandomize(12345);
    }

    void TearDown() override
    {
        // The selector captured this fixture, so it goes before the fixture does; a call after
        // that would write into a destroyed mSelected.
        fnSetRandomGameSelector({});
        fnSetFlag(kFlagGameInProgress, false);
        gMainGame.reset();
        gDataFolder.clear();
    }

    QTemporaryDir mData;
    std::vector<Selected> mSelected;
    TScopedMessageRecorder mMessages;
};

} // namespace

TEST_F(RandomGame, EveryModeDrawsOnlyOfferedGamesOfItsKind)
{
    std::set<int> all;
    std::set<int> klondikeType;
    for (int i = 0; i < 200; ++i) {
        int id = -1;
        std::string name;
        ASSERT_TRUE(fnChooseRandomGame(kRandomFromAllGames, id, name));
        EXPECT_EQ(name, gMainGame->GameNameById(id));
        all.insert(id);
        klondikeType.insert(fnRandomGameOfType(5));
    }
    EXPECT_EQ(all, (std::set<int> {0, 150, 160, 170}));
    EXPECT_EQ(klondikeType, (std::set<int> {0, 170}));
    EXPECT_EQ(fnRandomGameOfType(19), -1);
    // Starting from 7 shows that a failed draw itself writes -1 into the id.
    int id = 7;
    std::string name = "x";
    EXPECT_FALSE(fnChooseRandomGame(-19, id, name));
    EXPECT_EQ(id, -1);
    EXPECT_TRUE(mMessages.Messages().empty());
}

TEST_F(RandomGame, FavouritesDrawAmongTheFavouriteGames)
{
    int id = -1;
    std::string name;
    // No favourites: the player is told and nothing is chosen.
    EXPECT_FALSE(fnChooseRandomGame(kRandomFromFavorites, id, name));
    EXPECT_EQ(mMessages.Messages().size(), 1u);

    // Characters three to six of an entry hold the id: -1 for the folder, 160 for Spiders and 999
    // for a game the catalogue lacks. Just one entry can be drawn, so each of the 20 draws must
    // give 160.
    C_TIni settings = fnSettingsFile();
    settings.WriteString(kFavoritesSection, "Game0000", "01-001Folder");
    settings.WriteString(kFavoritesSection, "Game0001", "020160Spiders");
    settings.WriteString(kFavoritesSection, "Game0002", "010999No such game");
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(fnChooseRandomGame(kRandomFromFavorites, id, name));
        EXPECT_EQ(id, 160);
        EXPECT_EQ(name, "Spiders");
    }
}

TEST_F(RandomGame, TheCommandSwitchesGamesAndStoresTheMode)
{
    // A negative mode names a type: -4 draws from type 4, whose single row is game 150, so the
    // result does not depend on the seed.
    fnStartRandomGame(-4);
    ASSERT_EQ(mSelected.size(), 1u);
    EXPECT_EQ(mSelected[0].Id, 150);
    EXPECT_EQ(mSelected[0].Name, "Free Cells");
    EXPECT_EQ(mSelected[0].NumberMode, 2);
    EXPECT_TRUE(mSelected[0].WritePreferences);
    EXPECT_EQ(gMainGame->Random_Game_Type, -4);

    // A type without games, and Cancel at the quit question, keep the game and the stored mode.
    fnStartRandomGame(-19);
    gMainGame->ConfirmQuitGame = 1;
    fnSetFlag(kFlagGameInProgress, true);
    TScopedMessageRecorder cancel(TMessageResult::Cancel);
    fnStartRandomGame(kRandomFromAllGames);
    EXPECT_EQ(cancel.Texts(), std::vector<std::string> {"Quit this game?"});
    EXPECT_EQ(mSelected.size(), 1u);
    EXPECT_EQ(gMainGame->Random_Game_Type, -4);
    EXPECT_TRUE(fnGetFlag(kFlagGameInProgress));
}
