#include "ui/card_size_choice.h"

#include "engine/game_setup.h"
#include "engine/installed_game_fixture.h"
#include "rendering/card_images.h"
#include "rendering/cards.h"
#include "rendering/pile_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Klondike over the installed catalogue with a loader that records the size letter of every load of
// the card images instead of decoding them.
class CardSizeChoice : public InstalledGameFixture {
protected:
    void SetUp() override
    {
        InstalledGameFixture::SetUp();
        gGameSetupHooks = {};
        gGameSetupHooks.ScreenWidth = [] { return 1280; };
        gGameSetupHooks.IsScalableCardSet = [] { return true; };
        gGameSetupHooks.ReloadCards = [this] {
            if (fnGetSetting(TSettingsStore::CardSizeLetter).empty())
                fnSetSetting(TSettingsStore::CardSizeLetter, "Z");
            mLoads.push_back(fnGetSetting(TSettingsStore::CardSizeLetter));
            gMainGame->Cards->ApplyCardSize();
            gCardBitmaps[0] = QImage(gCardWidth, gCardHeight, QImage::Format_RGB32);
        };
        fnSetSetting(TSettingsStore::GameId, "0");
        fnSetSetting(TSettingsStore::CardSet, "012");
    }

    void TearDown() override
    {
        gGameSetupHooks = {};
        gCardBitmaps[0] = QImage();
        InstalledGameFixture::TearDown();
    }

    // A run of the program up to its first table: the size letter read from the settings file as the
    // start-up reads it, no card images yet, then the set-up and the automatic size of the game start.
    void startRun()
    {
        mLoads.clear();
        gCardBitmaps[0] = QImage();
        gCardWidth = 0;
        gCardHeight = 0;
        gMainGame->ScalableCardSet = 0;
        gMainGame->LoadedSuitCount = 0;
        fnSetSetting(TSettingsStore::CardSizeLetter, settings().ReadString("Preference", "Card_Size", ""));
        ASSERT_TRUE(fnSetupGame());
        fnAutoSelectCardSizeForWindow();
    }

    std::vector<std::string> mLoads;
};

} // namespace

TEST_F(CardSizeChoice, TheNextRunLoadsTheCardsOnceAtTheChosenSize)
{
    // The first run ever knows no size: the set-up loads the largest, the choice then the one that fits
    // the window, and that one is kept for the next run.
    startRun();
    const std::string chosen = fnGetSetting(TSettingsStore::CardSizeLetter);
    ASSERT_EQ(mLoads.size(), 2U);
    EXPECT_EQ(mLoads.front(), "Z");
    EXPECT_NE(chosen, "Z") << "Klondike at the largest size does not fit a window of 800 x 600";
    EXPECT_EQ(mLoads.back(), chosen);
    EXPECT_EQ(settings().ReadString("Preference", "Card_Size", ""), chosen);

    startRun();
    EXPECT_EQ(mLoads, std::vector<std::string> {chosen});
    EXPECT_EQ(fnGetSetting(TSettingsStore::CardSizeLetter), chosen);
}

TEST_F(CardSizeChoice, AGameOfItsOwnSizeKeepsThatSizeForTheNextRun)
{
    ASSERT_TRUE(C_TIni(gDataFolder + "Crd_sz.dat").WriteString("Games", "0000", "M"));
    startRun();
    EXPECT_EQ(mLoads.back(), "M");
    EXPECT_EQ(settings().ReadString("Preference", "Card_Size", ""), "M");

    startRun();
    EXPECT_EQ(mLoads, std::vector<std::string> {"M"});
}

TEST_F(CardSizeChoice, ASizeANarrowScreenForcesOnAFixedSetIsNotKept)
{
    // The player's size stays the preference; the smaller one is only for this screen.
    fnSetSetting(TSettingsStore::CardSet, "003");
    gGameSetupHooks.IsScalableCardSet = [] { return false; };
    gGameSetupHooks.ScreenWidth = [] { return 640; };
    ASSERT_TRUE(settings().WriteString("Preference", "Card_Size", "X"));
    startRun();
    ASSERT_EQ(mLoads.size(), 1U);
    EXPECT_NE(mLoads.front(), "X");
    EXPECT_EQ(settings().ReadString("Preference", "Card_Size", ""), "X");
}
