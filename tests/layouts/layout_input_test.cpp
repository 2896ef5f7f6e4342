/*
 * Checks both directions of the adapter between the game's global state and the layout code. The
 * first test fills the rules, card tables, spacings and a window description, then gathers them
 * into one layout input; the second builds a layout and writes its result back to the globals and
 * the main game. Both directions go through shared globals, so the fixture resets them around a
 * test, and values must be set before the gather or apply call that reads them.
 */
#include "layout_fixture.h"

#include "foundation/settings_store.h"
#include "layouts/layout_input.h"
#include "model/cards_table.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "rendering/pile_drawing.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

class LayoutInputAdapter : public ::testing::Test {
protected:
    // The main game is created anew here because the tests write its spacings and read its
    // positions through gMainGame, which must not be null by then.
    void SetUp() override
    {
        fnInitSettings(true);
        gGameRules.Clear();
        gFilaPiles.clear();
        gMainGame = std::make_unique<TMainGame>();
    }

    // The card size globals are set by a test and not by SetUp, so they go back to 0 here;
    // otherwise 71 x 96 would carry over into later tests.
    void TearDown() override
    {
        gMainGame.reset();
        gGameRules.Clear();
        gFilaPiles.clear();
        gCardWidth = 0;
        gCardHeight = 0;
    }
};

TEST_F(LayoutInputAdapter, GathersCodesAreaAndSpacingsFromTheGame)
{
    // Klondike's codes and counts.
    const int values[][2] = {{374, 4}, {375, 1}, {376, 7}, {377, 1}, {378, 1}, {379, 2}, {381, 5}, {382, 0},
        {383, 16}, {384, 2}, {385, 2}, {386, 4}, {387, 7}, {388, 1}, {389, 1}, {10, 1}, {11, 1}};
    for (const auto& [row, value] : values)
        gGameRules.Set(row, value);
    gCardWidth = 71;
    gCardHeight = 96;
    fnSetSetting(TSettingsStore::CardSizeLetter, "S");
    // The nine spacings from here to ShadowSize all differ, so two fields exchanged by the adapter
    // would show up in the comparison below.
    gMainGame->FanUpX = 11;
    gMainGame->FanUpY = 17;
    gMainGame->FanDownY = 9;
    gMainGame->FanHorizUpStep = 7;
    gMainGame->WasteFanStep = 6;
    gMainGame->HorizCardSpacing = 5;
    gMainGame->GridGapX = 12;
    gMainGame->GridGapY = 8;
    gMainGame->ShadowSize = 15;
    gFilaPiles.setLine(2, "001002000");
    // Below pile 4's top card: a face-up card, a face-down one and an empty slot.
    fnFillCardsTable(gCardsTable);
    fnSetCardFace(gCardsTable, 5, "0");
    // The line holds three-character card numbers from the bottom up: 004 is face up, 005 was just
    // turned face down, 000 is an empty slot and 006 is the top card, which the fan counts leave
    // out.
    gFilaPiles.setLine(3, "004005000006");

    TLayoutWindow window;
    window.ClientWidth = 1008;
    window.ClientHeight = 729;
    window.FormWidth = 1024;
    window.FormHeight = 768;
    window.ScrollBarVisible = true;
    window.ScrollBarWidth = 17;
    window.ScrollPosition = 30;
    window.StatusBarShown = true;
    window.StatusBarTop = 706;
    window.StatusBarHeight = 23;
    window.TableAreaTop = 96;
    window.ScreenWidth = 1920;
    window.ScreenHeight = 1080;
    TLayoutInput in = fnGatherLayoutInput(window);

    // A code joins two rules values, the second as its first digit and the first padded to three
    // digits: rows 374 and 375 hold 4 and 1 and give 1004, rows 383 and 384 hold 16 and 2 and give
    // 2016.
    EXPECT_EQ(in.StockGroupCode, "1004");
    EXPECT_EQ(in.FoundationCode, "1007");
    EXPECT_EQ(in.TableauCode, "2001");
    EXPECT_EQ(in.ReserveCode, "0005");
    EXPECT_EQ(in.FifthGroupCode, "2016");
    EXPECT_EQ((std::array {in.StockGroupCount, in.FoundationCount, in.TableauCount, in.ReserveCount,
                  in.FifthGroupCount}),
        (std::array {2, 4, 7, 1, 1}));
    // A visible scroll bar takes its width from the client area: 1008 - 17 = 991.
    EXPECT_EQ(in.AreaWidth, 1008 - 17);
    EXPECT_EQ((std::array {in.AreaBottom, in.StatusBarHeight, in.AreaTop, in.AreaLeft}),
        (std::array {706, 23, 96, 0}));
    EXPECT_EQ((std::array {in.CardWidth, in.CardHeight}), (std::array {71, 96}));
    EXPECT_EQ(in.CardSizeLetter, 'S');
    EXPECT_EQ((std::array {in.FanStepX, in.FanStepY, in.FanStepYDown, in.FanStepAlt, in.RowCardGap,
                  in.SlotGap, in.GridGapX, in.GridGapY, in.ShadowSize}),
        (std::array {11, 17, 9, 7, 6, 5, 12, 8, 15}));
    // The slot count includes empty slots: 001002000 has three entries, the last one empty.
    EXPECT_EQ(in.TableauSlotCount[2], 3);
    EXPECT_EQ((std::array {in.TableauFannedCards[3].FaceUp, in.TableauFannedCards[3].FaceDown,
                  in.TableauFannedCards[3].Gaps}),
        (std::array {1, 1, 1}));
    // The fixture does not reset the cards table, so the face-down card 5 is undone here.
    fnFillCardsTable(gCardsTable);
    EXPECT_EQ(in.Rules[Rule::StockInUse], 1);

    // Without the status bar the area ends one pixel above the client's bottom.
    window.StatusBarShown = false;
    in = fnGatherLayoutInput(window);
    // 729 - 1 = 728. The height reads 0 although the window still carries 23.
    EXPECT_EQ((std::array {in.AreaBottom, in.StatusBarHeight}), (std::array {728, 0}));
}

TEST_F(LayoutInputAdapter, AppliesTheResultToTheGameState)
{
    TLayoutInput in = fnSampleLayoutInput();
    in.ScrollPosition = 30;
    fnSetStockFlags(in, true, true);
    fnSetGroups(in,
        {.Stock = "1004",
            .StockCount = 2,
            .Foundation = "1007",
            .FoundationCount = 4,
            .Tableau = "2001",
            .TableauCount = 7,
            .Reserve = "0005",
            .ReserveCount = 1});
    TLayoutResult r = fnRunLayout(in);
    // The angle is set by hand so that a nonzero value has to reach gFilaAngle.
    r.Positions.SetAngle(TPileGroup::Tableau, 3, 90);
    fnApplyLayoutResult(r);

    // Index 6 is the last of the seven tableau piles; index 7 lies past the count and must keep
    // the sentinel.
    EXPECT_EQ((std::array {gFilaX[6], gFilaY[6], gFilaAngle[3], gFilaX[7]}),
        (std::array<std::int16_t, 4> {737, 232, 90, kTableauSentinel}));
    const TMainGame& game = *gMainGame;
    EXPECT_EQ(game.ScrollOffset, 30);
    // The getters give the scrolled Y.
    EXPECT_EQ((std::array {game.GetStockX(1), game.GetStockY(1)}), (std::array {282, 126 - 30}));
    EXPECT_EQ((std::array {game.GetFoundationX(3), game.GetFoundationY(3)}), (std::array {737, 126 - 30}));
    // The reserve's unscrolled Y is 0, so a scroll of 30 puts it at -30.
    EXPECT_EQ((std::array {game.GetReserveX(0), game.GetReserveY(0)}), (std::array {21, -30}));
    EXPECT_EQ((std::array {game.StockFaceX[0], game.StockFaceY[0], game.StockFaceYUnscrolled[0]}),
        (std::array<std::int16_t, 3> {191, 126 - 30, 126}));
    EXPECT_EQ(
        (std::array {game.FoundationFaceX[0], game.FoundationFaceY[0], game.FoundationFaceYUnscrolled[0]}),
        (std::array<std::int16_t, 3> {464, 126 - 30, 126}));
}

} // namespace
