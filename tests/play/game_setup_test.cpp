/*
 * Checks how a game is prepared before it is dealt: fnSetupGame loads the rules of the game named
 * in the settings, unplaces the piles and chooses the card size, and fnStartGame then deals and
 * lays out. The card size has a memory in the settings: a narrow screen puts the player's letter,
 * set and customized file aside, and a wide one brings them back. The tests reach that choice
 * directly through fnChooseSetupCardSize, or through fnSetupGame with hooks that stand in for the
 * screen and the card set.
 */
#include "play/session/game_setup.h"

#include "model/pile_geometry.h"
#include "model/undo_snapshots.h"
#include "play/installed_game_fixture.h"
#include "play/session/game_start.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The hooks are program-wide, so they are emptied before and after the test; a screen width left
// at 640 could change the card size in a later one.
class GameSetup : public InstalledGameFixture {
protected:
    void SetUp() override
    {
        InstalledGameFixture::SetUp();
        gGameSetupHooks = {};
    }

    void TearDown() override
    {
        gGameSetupHooks = {};
        InstalledGameFixture::TearDown();
    }

    static void sizeSetting(const char* letter, const char* set)
    {
        fnSetSetting(TSettingsStore::CardSizeLetter, letter);
        fnSetSetting(TSettingsStore::CardSet, set);
    }
    static std::string letter() { return fnGetSetting(TSettingsStore::CardSizeLetter); }
    // Empty means that nothing is put aside.
    static std::string kept() { return fnGetSetting(TSettingsStore::SavedCardSizeLetter); }
    static std::string cardSet() { return fnGetSetting(TSettingsStore::CardSet); }
};

} // namespace

TEST_F(GameSetup, SetsUpACatalogueGameAndLaysItsTableOut)
{
    fnSetSetting(TSettingsStore::GameId, "6");
    fnSetSetting(TSettingsStore::CardSizeLetter, "B");
    // 123 is a mark to recognise: if it survived the set-up, a pile would keep its place from the
    // game before.
    gMainGame->SetFoundationX(0, 123);
    ASSERT_TRUE(fnSetupGame());
    EXPECT_EQ(gGameRules[Rule::GameId], 6);
    EXPECT_GT(gGameRules[Rule::CardCount], 0);
    EXPECT_EQ(gMainGame->PokerPanelX, -1);
    EXPECT_EQ(gMainGame->LoadedSuitCount, gGameRules[Rule::SuitCount]);
    EXPECT_NE(gMainGame->GetFoundationX(0), 123) << "the set-up unplaces every pile";
    // A rule value of 1 turns off undo and saving together. The expected states come from the
    // loaded rules, so the check does not depend on what the catalogue says about this game.
    EXPECT_EQ(gCommandStates.UndoRedoEnabled, gGameRules[Rule::NoSaveNoUndo] != 1);
    EXPECT_EQ(gCommandStates.SaveEnabled, gGameRules[Rule::NoSaveNoUndo] != 1);
    EXPECT_EQ(gCommandStates.AutoplayEnabled, gGameRules[Rule::AutoplayAvailable] != 0);

    // The start deals, lays the table out for the window and resets the counters of the game.
    fnSetIntValue(kIntMoves, 9);
    fnSetIntValue(kIntUndos, 2);
    fnSetSetting(TSettingsStore::Score, "17");
    ASSERT_TRUE(fnStartGame({.Animate = false}));
    EXPECT_EQ(fnGetIntValue(kIntMoves), 0);
    EXPECT_EQ(fnGetIntValue(kIntUndos), 0);
    EXPECT_EQ(fnGetSetting(TSettingsStore::Score), "0");
    EXPECT_EQ(gMainGame->StockPass, 1);
    const int piles = gGameRules[Rule::TableauCount];
    // With fewer than two piles the left-to-right check below would compare nothing.
    ASSERT_GT(piles, 1);
    for (int i = 0; i < piles; ++i) {
        EXPECT_GE(fnTableauX(i), 0) << i;
        EXPECT_LT(fnTableauX(i), kHeadlessClientWidth) << i;
        if (i > 0) {
            EXPECT_GT(fnTableauX(i), fnTableauX(i - 1)) << i;
        }
        EXPECT_FALSE(gFilaPiles.line(i).empty()) << i;
    }
}

TEST_F(GameSetup, AGameTheCatalogueDoesNotKnowIsNotSetUp)
{
    fnSetSetting(TSettingsStore::GameId, "7998");
    EXPECT_FALSE(fnSetupGame());
    EXPECT_EQ(gGameRules[Rule::CardCount], 0);
}

TEST_F(GameSetup, ANarrowScreenKeepsTheLargeChoiceUntilAWideOneRestoresIt)
{
    settings().WriteString("Preference", "Customized_Cards_Set", "big.dat");
    sizeSetting("X", "012");
    fnSetSetting(TSettingsStore::HasCustomizedCardsSet, "Y");
    fnChooseSetupCardSize(1024, 2);
    EXPECT_EQ(letter(), "B");
    EXPECT_EQ(kept(), "X");
    // The set number stays the same at this width but is saved with the letter, so that the whole
    // choice can return together.
    EXPECT_EQ(cardSet(), "012");
    EXPECT_EQ(fnGetSetting(TSettingsStore::SavedCardSet), "012");
    EXPECT_EQ(fnGetSetting(TSettingsStore::SavedCustomizedCardsSet), "Y");
    EXPECT_EQ(fnGetSetting(TSettingsStore::HasCustomizedCardsSet), "N");
    EXPECT_EQ(settings().ReadString("Preference", "Customized_Cards_Set_Old_Big", ""), "big.dat");

    // A second narrow set-up does not overwrite the kept choice.
    fnChooseSetupCardSize(700, 2);
    EXPECT_EQ(letter(), "M");
    EXPECT_EQ(kept(), "X");

    fnChooseSetupCardSize(1280, 2);
    EXPECT_EQ(letter(), "X");
    EXPECT_EQ(cardSet(), "012");
    EXPECT_EQ(fnGetSetting(TSettingsStore::HasCustomizedCardsSet), "Y");
    EXPECT_EQ(kept(), "");
    EXPECT_EQ(fnGetSetting(TSettingsStore::SavedCardSet), "");
    EXPECT_EQ(settings().ReadString("Preference", "Customized_Cards_Set", ""), "big.dat");
    // The default "x" would come back if the key were gone, so the empty result shows that it is
    // still there with an empty value.
    EXPECT_EQ(settings().ReadString("Preference", "Customized_Cards_Set_Old_Big", "x"), "");
}

// Width alone does not decide: at 640 a B becomes M in size class 1 but N in class 2, and at 700
// an X becomes B in class 1 but S in class 0. In these rows a change to M or N also moves the set
// from 012 to 003, while a change to B or S leaves it at 012. Kept is empty where the letter
// stays.
TEST_F(GameSetup, TheForcedSizeFollowsTheFirstRuleThatApplies)
{
    struct Case {
        int Width;
        int SizeClass;
        const char* Letter;
        const char* NewLetter;
        const char* NewSet;
        const char* Kept;
    };
    const Case cases[] = {
        {1024, 2, "M", "M", "012", ""},
        {640, 1, "B", "M", "003", "B"},
        {640, 2, "B", "N", "003", "B"},
        {800, 3, "M", "N", "003", "M"},
        {1000, 3, "N", "M", "003", "N"},
        {700, 1, "X", "B", "012", "X"},
        {700, 0, "X", "S", "012", "X"},
        {1280, 3, "B", "B", "012", ""},
    };
    for (const Case& c : cases) {
        // A kept letter is not overwritten by the next narrow set-up, so without the reset the row
        // with 800 and M would still find the B of the row before.
        fnResetSettings();
        sizeSetting(c.Letter, "012");
        fnChooseSetupCardSize(c.Width, c.SizeClass);
        EXPECT_EQ(letter(), c.NewLetter) << c.Width << " " << c.SizeClass << " " << c.Letter;
        EXPECT_EQ(cardSet(), c.NewSet) << c.Width << " " << c.SizeClass << " " << c.Letter;
        EXPECT_EQ(kept(), c.Kept) << c.Width << " " << c.SizeClass << " " << c.Letter;
    }
}

// The screen is 640 wide in all three set-ups, and the last one is the control: with a plain card
// set and the automatic choice on, the letter does change, so the first two did not pass merely
// because the width went unnoticed.
TEST_F(GameSetup, AScalableCardSetKeepsItsSizeOnAnyScreen)
{
    fnSetSetting(TSettingsStore::GameId, "0");
    sizeSetting("X", "012");
    gGameSetupHooks.ScreenWidth = [] { return 640; };
    gGameSetupHooks.IsScalableCardSet = [] { return true; };
    ASSERT_TRUE(fnSetupGame());
    EXPECT_EQ(letter(), "X");

    // The game object carries its own mark for a scalable set, so it is cleared along with the
    // hook's answer.
    gMainGame->ScalableCardSet = 0;
    gGameSetupHooks.IsScalableCardSet = [] { return false; };
    settings().WriteString("Preference", "Automatic_Card_Size", "N");
    ASSERT_TRUE(fnSetupGame());
    EXPECT_EQ(letter(), "X") << "the automatic choice is switched off";

    settings().WriteString("Preference", "Automatic_Card_Size", "Y");
    ASSERT_TRUE(fnSetupGame());
    EXPECT_NE(letter(), "X");
}
