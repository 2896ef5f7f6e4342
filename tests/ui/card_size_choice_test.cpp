#include "ui/card_size_choice.h"

#include "card_loads_fixture.h"
#include "rendering/pile_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CardSizeChoice : public CardLoadsFixture {
protected:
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
