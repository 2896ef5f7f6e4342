/*
 * Checks how fan styles 8 (a grid) and 9 (a row of slots) turn cells, card codes and character
 * positions in a pile's line into screen coordinates. The functions read global state, so the
 * fixture sets the card size, gaps, scroll offset and the origin of pile 0, and each test then
 * chooses its rules and, where needed, writes a pile line of three-digit codes. In a grid line the
 * code 000 ends a cell; in a row each code takes one slot.
 */
#include "model/grid_slots.h"

#include "model/window_metrics.h"

#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "rendering/pile_drawing.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kW = 71;
constexpr int kH = 96;
// The 2 and 8 must equal the GridGapX and GridGapY that SetUp stores, giving a pitch of 73 by 104
// pixels.
constexpr int kPitchX = kW + 2;
constexpr int kPitchY = kH + 8;

class GridSlotsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gGameRules.Clear();
        gMainGame = std::make_unique<TMainGame>();
        gMainGame->GridGapX = 2;
        gMainGame->GridGapY = 8;
        gMainGame->HorizCardSpacing = 4;
        // Drawn positions lie this far above the stored ones, so pile 0 stored at y 60 is expected
        // at 55.
        gMainGame->ScrollOffset = 5;
        savedWidth = gCardWidth;
        savedHeight = gCardHeight;
        savedWindow = gWindowMetrics.Width;
        gCardWidth = kW;
        gCardHeight = kH;
        fnClearPileLists();
        gFilaX.fill(0);
        gFilaY.fill(0);
        gFilaX[0] = 40;
        gFilaY[0] = 60;
    }

    // Card size and window width are globals shared with other tests in the same program, so the
    // saved values go back.
    void TearDown() override
    {
        fnClearPileLists();
        gGameRules.Clear();
        gMainGame.reset();
        gCardWidth = savedWidth;
        gCardHeight = savedHeight;
        gWindowMetrics.Width = savedWindow;
    }

    int savedWidth = 0;
    int savedHeight = 0;
    int savedWindow = 0;
};

TEST_F(GridSlotsTest, CellsRunInASerpentine)
{
    gGameRules.Set(Rule::GridFanColumns, 10);
    struct Case {
        int cell, column, row;
    };
    // Row 1 runs right to left: cell 10 lies at the right edge, cell 19 back at the left.
    const Case cases[] = {{0, 0, 0}, {9, 9, 0}, {10, 9, 1}, {11, 8, 1}, {19, 0, 1}, {20, 0, 2}, {25, 5, 2}};
    for (const Case& c : cases) {
        int x = 0;
        int y = 0;
        fnGridCellPosition(c.cell, x, y);
        EXPECT_EQ(x, 40 + c.column * kPitchX) << c.cell;
        EXPECT_EQ(y, 60 - 5 + c.row * kPitchY) << c.cell;
    }
}

TEST_F(GridSlotsTest, ColumnCount)
{
    gGameRules.Set(Rule::GridFanColumns, 7);
    EXPECT_EQ(fnGridColumnCount(), 7);
    gGameRules.Set(Rule::GridFanColumns, -1);
    // The width is 453, one pixel short of 16 + 6 * 73, so a sixth column does not fit.
    gWindowMetrics.Width = 16 + 5 * kPitchX + kPitchX - 1;
    EXPECT_EQ(fnGridColumnCount(), 5);
    // A window narrower than one card, or a damaged parameter, still gives one column.
    gWindowMetrics.Width = 10;
    EXPECT_EQ(fnGridColumnCount(), 1);
    gGameRules.Set(Rule::GridFanColumns, 0);
    EXPECT_EQ(fnGridColumnCount(), 1);
    // Game 112 gets 11 columns although the parameter says 4.
    gGameRules.Set(Rule::GameId, 112);
    gGameRules.Set(Rule::GridFanColumns, 4);
    EXPECT_EQ(fnGridColumnCount(), 11);
}

TEST_F(GridSlotsTest, GridCardPositionCountsEmptyCellsBeforeTheCard)
{
    gGameRules.Set(Rule::TableauFanStyle, 8);
    gGameRules.Set(Rule::GridFanColumns, 2);
    // Cells: 0 = {1, 2}, 1 = {}, 2 = {3}: card 3 lies in cell 2, the first cell of row 1, at the right.
    gFilaPiles.setLine(0, "001002000000003");
    int x = 7;
    int y = 7;
    ASSERT_TRUE(fnGridCardPosition(0, 3, x, y));
    EXPECT_EQ(x, 40 + kPitchX);
    EXPECT_EQ(y, 55 + kPitchY);
    ASSERT_TRUE(fnGridCardPosition(0, 2, x, y));
    EXPECT_EQ(x, 40);
    // A card that is not in the line fails and sets both coordinates to -1, overwriting the last
    // result.
    EXPECT_FALSE(fnGridCardPosition(0, 4, x, y));
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);

    // The place at a character position: the card just before it and its cell.
    int card = 9;
    // Character positions count from 1. Nothing precedes position 1, hence -1; before 7 stands
    // 002; before 13 stands the second 000, hence card 0 in cell 2.
    fnGridSlotPosition(x, y, card, 1, 0);
    EXPECT_EQ(card, -1);
    EXPECT_EQ(x, 40);
    fnGridSlotPosition(x, y, card, 7, 0);
    EXPECT_EQ(card, 2);
    fnGridSlotPosition(x, y, card, 13, 0);
    EXPECT_EQ(card, 0);
    EXPECT_EQ(x, 40 + kPitchX);
    EXPECT_EQ(y, 55 + kPitchY);
}

TEST_F(GridSlotsTest, RowPilesSpreadTheirSlotsToTheRight)
{
    gGameRules.Set(Rule::TableauFanStyle, 9);
    gFilaX[2] = 100;
    gFilaY[2] = 300;
    // Digits that straddle two codes ("12" "3") never pass for card 123.
    gFilaPiles.setLine(2, "012301123");
    EXPECT_EQ(fnTableauSlotX(0, 2), 100);
    EXPECT_EQ(fnTableauSlotX(3, 2), 100 + 3 * (kW + 4));
    int x = 0;
    ASSERT_TRUE(fnRowCardSlot(x, 123, 2));
    EXPECT_EQ(x, 100 + 2 * (kW + 4));
    EXPECT_FALSE(fnRowCardSlot(x, 999, 2));
    EXPECT_EQ(x, -1);
    int y = 0;
    ASSERT_TRUE(fnGridCardPosition(2, 301, x, y));
    EXPECT_EQ(x, 100 + kW + 4);
    EXPECT_EQ(y, 295);

    int card = 0;
    // A row reports the code that starts at the position itself: 4 is 301 in slot 1. Position 10
    // is past the end, so it gives card 0 and slot 3.
    fnGridSlotPosition(x, y, card, 4, 2);
    EXPECT_EQ(card, 301);
    EXPECT_EQ(x, 100 + kW + 4);
    EXPECT_EQ(y, 295);
    fnGridSlotPosition(x, y, card, 10, 2);
    EXPECT_EQ(card, 0);
    EXPECT_EQ(x, 100 + 3 * (kW + 4));
}

TEST_F(GridSlotsTest, OtherStylesLeaveThePositionAlone)
{
    gGameRules.Set(Rule::TableauFanStyle, 1);
    gFilaPiles.setLine(0, "001");
    int x = 7;
    int y = 8;
    // Any output written here would show, since x and y start at values no layout gives.
    EXPECT_FALSE(fnGridCardPosition(0, 1, x, y));
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, 8);
}

} // namespace
