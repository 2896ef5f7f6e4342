/*
 * Drives C_TScrollBar through the global state it works on: the settings and gGameRules decide
 * whether a game may scroll, and a position moves pile coordinates held in gMainGame. The bar
 * takes none of these as arguments, so the fixture builds a new game and clears the rules around
 * each test. Each test then sets the globals first and asks the bar afterwards.
 */
#include "play/session/scroll_bar.h"

#include "foundation/settings_store.h"
#include "model/game_rules.h"
#include "model/main_game.h"

#include <gtest/gtest.h>

namespace {

class ScrollBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fnInitSettings(true);
        gGameRules.Clear();
        gMainGame = std::make_unique<TMainGame>();
    }
    void TearDown() override
    {
        gMainGame.reset();
        gGameRules.Clear();
    }
    C_TScrollBar mBar;
};

TEST_F(ScrollBarTest, OnlyGamesThatFanDownwardsOrAreListedMayScroll)
{
    struct Case {
        const char* preference;
        int tableauStyle;
        int reserveStyle;
        const char* gameId;
        bool can;
    };
    // The first three rows pass by tableau style, the fourth by reserve style 13, the next two by
    // game id. Tableau 13 with reserve 1 fails, so a style counts only for its own group. In the
    // last row N overrules three values that would each pass.
    for (const Case c :
        {Case {"Y", 1, 0, "1", true}, Case {"Y", 8, 0, "1", true}, Case {"Y", 12, 0, "1", true},
            Case {"Y", 2, 13, "1", true}, Case {"Y", 2, 0, "53", true}, Case {"Y", 2, 0, "121", true},
            Case {"Y", 2, 0, "1", false}, Case {"Y", 13, 1, "1", false}, Case {"N", 1, 13, "53", false}}) {
        fnSetSetting(TSettingsStore::VertScrollBar, c.preference);
        fnSetSetting(TSettingsStore::GameId, c.gameId);
        gGameRules.Set(Rule::TableauFanStyle, c.tableauStyle);
        gGameRules.Set(Rule::ReserveFanStyle, c.reserveStyle);
        EXPECT_EQ(mBar.TableCanScroll(), c.can)
            << c.preference << " " << c.tableauStyle << " " << c.reserveStyle << " " << c.gameId;
    }
}

TEST_F(ScrollBarTest, ThePositionMovesTheScrolledCopiesOfThePilePositions)
{
    TMainGame& game = *gMainGame;
    game.StockFaceYUnscrolled = {100, 110, 120, 130};
    game.FoundationFaceYUnscrolled[15] = 300;
    game.PokerPanelTop = 50;
    int changes = 0;
    mBar.OnChanged = [&] { ++changes; };
    // Has to come before the position, which is held to it: 500 further down ends as an offset of
    // 200.
    mBar.Maximum = 200;
    mBar.SetPosition(40);
    EXPECT_EQ(game.ScrollOffset, 40);
    // A scrolled place is the unscrolled one less the offset: 100 - 40 = 60, and 300 - 40 = 260
    // for the foundation.
    EXPECT_EQ(game.StockFaceY[0], 60);
    EXPECT_EQ(game.StockFaceY[2], 80);
    // Only the three piles of the stock group scroll.
    EXPECT_EQ(game.StockFaceY[3], 0);
    EXPECT_EQ(game.FoundationFaceY[15], 260);
    EXPECT_EQ(game.PokerPanelY, 10);
    EXPECT_EQ(changes, 1);
    // The player cannot scroll past the maximum.
    mBar.SetPosition(500);
    EXPECT_EQ(game.ScrollOffset, 200);
    mBar.HideScrollBar();
    EXPECT_EQ(mBar.Position, 0);
    EXPECT_FALSE(mBar.Visible);
}

TEST_F(ScrollBarTest, AHiddenBarStaysHiddenWhenTheTableFits)
{
    // The preference and fan style 1 both allow scrolling, so only the fit of the table can keep
    // the bar hidden.
    gMainGame->TableBottom = 100;
    fnSetSetting(TSettingsStore::VertScrollBar, "Y");
    gGameRules.Set(Rule::TableauFanStyle, 1);
    EXPECT_FALSE(mBar.UpdateScrollBar());
    EXPECT_FALSE(mBar.Visible);
}

} // namespace
