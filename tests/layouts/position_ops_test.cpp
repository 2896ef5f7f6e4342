/*
 * Tests the building blocks that layouts use to place piles: storing positions, margins and row
 * tops, spreading and aligning piles, measuring the occupied box, and moving, scaling and centring
 * it. The helpers work on a shared table of pile positions in which a sentinel marks a coordinate
 * as unplaced, so many checks confirm that such values survive a step untouched. Expected numbers
 * come from the 71 x 96 sample card and can be followed by hand. The margin, row and spread tests
 * run BuildLayout on the object before asking it for values, while the static helpers need just an
 * input and a position table.
 */
#include "layout_fixture.h"

#include <gtest/gtest.h>

#include <array>

namespace {


// The highest index of each group is written, so a reset that stopped at a game's pile counts
// would leave something behind. The sentinel differs by group, from -10000 for stock to -10003 for
// reserve, and angles return to 0.
TEST(PilePositions, ResetClearsEveryPileWhateverTheCounts)
{
    TPilePositions p;
    p.Set(TPileGroup::Stock, 2, 5, 6);
    p.SetAngle(TPileGroup::Foundation, 15, 90);
    p.Set(TPileGroup::Tableau, 39, 7, 8);
    p.Set(TPileGroup::Reserve, 15, 9, 10);
    C_TLayouts::ResetPilePositions(p);
    EXPECT_EQ(p, TPilePositions());
    EXPECT_EQ(p.X(TPileGroup::Stock, 2), -10000);
    EXPECT_EQ(p.Y(TPileGroup::Foundation, 15), -10001);
    EXPECT_EQ(p.X(TPileGroup::Tableau, 39), -10002);
    EXPECT_EQ(p.Y(TPileGroup::Reserve, 15), -10003);
    EXPECT_EQ(p.Angle(TPileGroup::Foundation, 15), 0);
}

// Valid indexes run from 0 to 2 for stock, 0 to 39 for tableau and 0 to 15 for reserve. A write
// outside them is dropped, and a read gives the group's sentinel, or 0 for an angle, so callers
// can probe past the end.
TEST(PilePositions, IndexesOutsideAGroupReadUnplacedAndStoreNothing)
{
    TPilePositions p;
    p.Set(TPileGroup::Tableau, 40, 1, 2);
    p.Set(TPileGroup::Stock, -1, 1, 2);
    p.SetAngle(TPileGroup::Reserve, 16, 45);
    EXPECT_EQ(p, TPilePositions());
    EXPECT_EQ(p.X(TPileGroup::Tableau, 40), kTableauSentinel);
    EXPECT_EQ(p.Y(TPileGroup::Stock, 3), kStockSentinel);
    EXPECT_EQ(p.Angle(TPileGroup::Reserve, -5), 0);
    // Stored values are 16-bit.
    p.SetX(TPileGroup::Tableau, 0, 40000);
    // 40000 does not fit a signed 16-bit value and wraps to 40000 - 65536 = -25536.
    EXPECT_EQ(p.X(TPileGroup::Tableau, 0), -25536);
}

// The left margin steps up at a client height of 650, the top margin at 650 and again at 800. The
// cases sit on both sides of these limits.
TEST(LayoutMargins, ClientHeightThresholds)
{
    struct Case {
        int ClientHeight;
        int Left;
        int Top;
    };
    const Case cases[] = {{649, 10, 8}, {650, 20, 12}, {799, 20, 12}, {800, 20, 20}};
    for (const Case& c : cases) {
        TLayoutInput in = fnSampleLayoutInput();
        in.ClientHeight = c.ClientHeight;
        // A nonzero left edge shows that margins are measured from the play area: at height 649
        // the left margin is 10 + 3 = 13 and the top margin 8 + 100 = 108.
        in.AreaLeft = 3;
        C_TLayouts layouts;
        layouts.BuildLayout(in);
        EXPECT_EQ(layouts.LeftMargin(in), c.Left + 3) << c.ClientHeight;
        EXPECT_EQ(layouts.TopMargin(in), c.Top + 100) << c.ClientHeight;
    }
}

// The gap b above row 1 is also the gap between the rows, so row 2 lies one card height and b
// below row 1. In the first case that is 112 + 96 + 12 = 220.
TEST(LayoutMargins, RowTopScalesItsGapWithTheClientHeight)
{
    struct Case {
        int AreaTop;
        int ClientHeight;
        int Row1;
        int Row2;
    };
    const Case cases[] = {
        // b = 24 halved to 12; 100 + 12 is above the top margin of 108.
        {100, 600, 112, 112 + kH + 12},
        // b = Trunc(24 x 0.8) = 19; the top margin 12 + 100 is lower.
        {100, 700, 119, 119 + kH + 19},
        // b = 24; 24 is above the top margin of 20.
        {0, 900, 24, 24 + kH + 24},
        // b = 12; raised to 17.
        {0, 600, 17, 17 + kH + 12},
    };
    for (const Case& c : cases) {
        TLayoutInput in = fnSampleLayoutInput();
        in.AreaTop = c.AreaTop;
        in.ClientHeight = c.ClientHeight;
        C_TLayouts layouts;
        layouts.BuildLayout(in);
        EXPECT_EQ(layouts.RowTop(in, 1), c.Row1) << c.AreaTop << " " << c.ClientHeight;
        // Row 3 gives the same top as row 1; of the rows tried here, row 2 alone lies lower.
        EXPECT_EQ(layouts.RowTop(in, 3), c.Row1) << c.AreaTop << " " << c.ClientHeight;
        EXPECT_EQ(layouts.RowTop(in, 2), c.Row2) << c.AreaTop << " " << c.ClientHeight;
    }
}

// The gap between tableau piles follows the free width but is held between the two limits. The
// three pile counts below reach the middle, the lower limit and the upper limit in turn.
TEST(LayoutSpread, GapStaysWithinTheLimits)
{
    TLayoutInput in = fnSampleLayoutInput();
    in.SelectionOverlayMargin = 5;
    int minGap = 0;
    int maxGap = 0;
    C_TLayouts::GetTableauGapLimits(in, minGap, maxGap);
    EXPECT_EQ(minGap, 10);
    EXPECT_EQ(maxGap, 56);

    C_TLayouts layouts;
    layouts.BuildLayout(in);
    // Seven piles: gap Trunc((1002 - 497) / 10) = 50, first X Trunc((1002 - 497 - 300) / 2) = 102.
    in.TableauCount = 7;
    TPilePositions p;
    layouts.SpreadTableau(in, p);
    EXPECT_EQ(p.X(TPileGroup::Tableau, 0), 102);
    // The last pile starts at 102 + 6 x 121 = 828 and ends at 899, which leaves 103 pixels on the
    // right against 102 on the left because the half pixel is cut off.
    EXPECT_EQ(p.X(TPileGroup::Tableau, 6), 102 + 6 * (kW + 50));
    // Spreading sets X alone, so Y stays unplaced until another step gives it.
    EXPECT_EQ(p.Y(TPileGroup::Tableau, 0), kTableauSentinel);
    // Twenty piles: the smallest gap, past the right edge, from the left margin.
    in.TableauCount = 20;
    // Twenty cards need 1420 pixels without any gap, more than the 1002 there are. The last pile
    // starts at 20 + 19 x 81 = 1559, so a caller must expect piles past the right edge.
    layouts.SpreadTableau(in, p);
    EXPECT_EQ(p.X(TPileGroup::Tableau, 0), 20);
    EXPECT_EQ(p.X(TPileGroup::Tableau, 19), 20 + 19 * (kW + 10));
    // Three piles: the largest gap.
    in.TableauCount = 3;
    layouts.SpreadTableau(in, p);
    // Three cards leave 789 pixels free, so the gap is cut to 56. Piles 3 to 19 still hold values
    // from the previous spread, since the same table is reused.
    EXPECT_EQ(p.X(TPileGroup::Tableau, 1) - p.X(TPileGroup::Tableau, 0), kW + 56);
}

TEST(LayoutAlign, FoundationsOverTheLastTableauPilesInRowOne)
{
    TLayoutInput in = fnSampleLayoutInput();
    in.TableauCount = 7;
    in.FoundationCount = 4;
    TPilePositions p;
    for (int i = 0; i < 7; ++i)
        p.SetX(TPileGroup::Tableau, i, 100 * i);
    // With 2 as the last argument the call leaves the foundations unplaced; with 1 it places them.
    C_TLayouts::AlignFoundationsToTableau(in, p, 2);
    EXPECT_EQ(p.X(TPileGroup::Foundation, 0), kFoundationSentinel);
    C_TLayouts::AlignFoundationsToTableau(in, p, 1);
    // Four foundations stand over the last four of seven piles, so foundation 0 takes the X of
    // tableau pile 7 - 4 = 3, which is 300.
    EXPECT_EQ(p.X(TPileGroup::Foundation, 0), 300);
    EXPECT_EQ(p.X(TPileGroup::Foundation, 3), 600);
    // More foundations than tableau piles: nothing to stand over.
    TPilePositions q;
    // A start index of 7 - 8 = -1 would lie before the first pile, so the whole table must stay
    // unplaced. The fresh table q makes that visible.
    in.FoundationCount = 8;
    C_TLayouts::AlignFoundationsToTableau(in, q, 1);
    EXPECT_EQ(q, TPilePositions());
}

// Stock takes the X of tableau pile 0 and waste that of pile 1, provided the two cards do not come
// too close. Here 1 as the last argument changes nothing and 2 does the alignment.
TEST(LayoutAlign, StockAndWasteOverTheFirstTableauPiles)
{
    TLayoutInput in = fnSampleLayoutInput();
    fnSetStockFlags(in, true, true);
    TPilePositions p;
    p.SetX(TPileGroup::Tableau, 0, 100);
    p.SetX(TPileGroup::Tableau, 1, 110);
    C_TLayouts::AlignStockToTableau(in, p, 1);
    EXPECT_EQ(p.X(TPileGroup::Stock, 0), kStockSentinel);
    C_TLayouts::AlignStockToTableau(in, p, 2);
    EXPECT_EQ(p.X(TPileGroup::Stock, 0), 100);
    // Tableau pile 1 at 110 would put the waste on top of the stock, so the waste moves out to 100
    // + 71 + 17 = 188. Once that pile stands at 300, beyond 188, its own X is used.
    EXPECT_EQ(p.X(TPileGroup::Stock, 1), 100 + kW + 17);
    p.SetX(TPileGroup::Tableau, 1, 300);
    C_TLayouts::AlignStockToTableau(in, p, 2);
    EXPECT_EQ(p.X(TPileGroup::Stock, 1), 300);
    fnSetStockFlags(in, true, false);
    TPilePositions q;
    // Without a waste the stock is not aligned either, so nothing in the table changes.
    C_TLayouts::AlignStockToTableau(in, q, 2);
    EXPECT_EQ(q, TPilePositions());
}

// Keeps one input, one position table and the four measured edges for a test. A test changes the
// input or a pile and calls bounds() again, so settings from its earlier steps stay in force.
class LayoutBounds : public ::testing::Test {
protected:
    LayoutBounds()
    {
        in.ScreenWidth = 1920;
        in.ScreenHeight = 1080;
    }

    void bounds() { C_TLayouts::GetLayoutBounds(in, p, minX, maxX, minY, maxY); }

    TLayoutInput in = fnSampleLayoutInput();
    TPilePositions p;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
};

// Piles in use but not placed do not count towards the box. The X limits then come back in rising
// order, 71 and 1920, but the Y limits in falling order, 1080 and 96, so a height taken from them
// would be negative.
TEST_F(LayoutBounds, NothingPlacedGivesTheSwappedScreenBox)
{
    in.FoundationCount = 4;
    in.TableauCount = 7;
    bounds();
    EXPECT_EQ(minX, kW);
    EXPECT_EQ(maxX, 1920);
    EXPECT_EQ(minY, 1080);
    EXPECT_EQ(maxY, kH);
}

TEST_F(LayoutBounds, FarEdgesOfTheOutermostCards)
{
    in.FoundationCount = 1;
    in.TableauCount = 1;
    p.Set(TPileGroup::Foundation, 0, 100, 50);
    p.Set(TPileGroup::Tableau, 0, 300, 200);
    // Piles beyond the counts do not count.
    p.Set(TPileGroup::Tableau, 1, 1500, 900);
    bounds();
    EXPECT_EQ((std::array {minX, maxX, minY, maxY}), (std::array {100, 300 + kW, 50, 200 + kH}));
    // A turned foundation widens the box by a card height.
    p.SetAngle(TPileGroup::Foundation, 0, 30);
    bounds();
    // The turned foundation stands at 100, yet the right edge is measured from the tableau pile at
    // 300: one turned foundation makes the outermost card count as 96 wide, giving 396.
    EXPECT_EQ(maxX, 300 + kH);
}

TEST_F(LayoutBounds, StockGroupDepthEdgeFifthPileAndLoneWaste)
{
    in.StockGroupCount = 1;
    fnSetStockFlags(in, true, false);
    p.Set(TPileGroup::Stock, 0, 50, 60);
    p.Set(TPileGroup::Stock, 1, 800, 20);
    p.Set(TPileGroup::Stock, 2, 900, 600);
    bounds();
    // The stock's depth edge moves the left limit 16 pixels out, from 50 to 34. Stock-group piles
    // 1 and 2 are placed but not in use, so neither widens the box.
    EXPECT_EQ((std::array {minX, maxX, minY, maxY}), (std::array {34, 50 + kW, 60, 60 + kH}));
    // The fifth group's pile is stock-group pile 2.
    in.FifthGroupCount = 1;
    bounds();
    EXPECT_EQ((std::array {maxX, maxY}), (std::array {900 + kW, 600 + kH}));
    // A waste that is the game's only stock-group pile.
    in.FifthGroupCount = 0;
    fnSetStockFlags(in, false, true);
    bounds();
    // Pile 0 still sets the left limit of 50 and the bottom of 60 + 96 = 156, though without the
    // depth edge, while the waste at (800, 20) sets the right and top.
    EXPECT_EQ((std::array {minX, maxX, minY, maxY}), (std::array {50, 800 + kW, 20, 60 + kH}));
}

// The steps build on one another: a single reserve and a single tableau pile stay placed while the
// fan style changes, so the outermost pile differs from step to step.
TEST_F(LayoutBounds, FansRowsAndGrids)
{
    in.ReserveCount = 1;
    in.TableauCount = 1;
    p.Set(TPileGroup::Reserve, 0, 500, 100);
    p.Set(TPileGroup::Tableau, 0, 10, 10);
    in.ReserveFanDepth[0] = 150;
    in.TableauFannedCards[0] = {.FaceUp = 2};
    in.FanStepX = 20;

    // A downward reserve fan reaches below its pile; a sideways tableau fan ends at its top card.
    in.Rules.Set(Rule::ReserveFanStyle, 1);
    in.Rules.Set(Rule::TableauFanStyle, 2);
    bounds();
    // The reserve gives both limits: 500 + 71 = 571 on the right and 100 + 150 + 96 = 346 at the
    // bottom. The tableau fan ends at 10 + 2 x 20 + 71 = 121, so it shows in the box once the
    // reserve has moved to X 5.
    EXPECT_EQ((std::array {maxX, maxY}), (std::array {500 + kW, 250 + kH}));
    p.SetX(TPileGroup::Reserve, 0, 5);
    bounds();
    EXPECT_EQ(maxX, 50 + kW);

    // A row of 13 slots ends at its last slot.
    in.Rules.Set(Rule::TableauFanStyle, 9);
    in.SlotGap = 2;
    in.TableauSlotCount[0] = 13;
    bounds();
    EXPECT_EQ(maxX, 10 + 12 * (kW + 2) + kW);

    // A grid reaches nine cards right, and its bottom sets the box's bottom even below the reserve.
    in.Rules.Set(Rule::TableauFanStyle, 8);
    in.GridGapX = 12;
    in.GridGapY = 8;
    bounds();
    EXPECT_EQ(maxX, 10 + 9 * kW + 8 * 12 + kW);
    // The grid's bottom is 10 + 192 + 24 + 96 = 322, and it replaces the reserve fan's 346 instead
    // of being compared with it.
    EXPECT_EQ(maxY, 10 + 2 * kH + 3 * 8 + kH);

    // Game 112 reaches its eleven grid columns.
    in.Rules.Set(Rule::TableauFanStyle, 1);
    in.Rules.Set(Rule::GameId, 112);
    in.GridColumnCount = 11;
    bounds();
    // The game number decides here, as fan style 1 alone adds no width: 781 + 10 + 120 + 71 = 982.
    EXPECT_EQ(maxX, 11 * kW + 10 + 10 * 12 + kW);
}

TEST_F(LayoutBounds, SidewaysFansReachTheirTopCardByFace)
{
    // A pile at X 100 over 3 face-up cards, 2 face-down cards and 1 empty slot below its top card.
    in.TableauCount = 1;
    p.Set(TPileGroup::Tableau, 0, 100, 10);
    in.TableauFannedCards[0] = {.FaceUp = 3, .FaceDown = 2, .Gaps = 1};
    in.FanStepX = 15;
    in.FanStepXDown = 4;
    in.FanStepAlt = 9;
    in.FanStepAltDown = 5;
    in.RowCardGap = 6;
    struct Case {
        int Style;
        int MinX;
        int MaxX;
    };
    // Styles treat the six cards below the top differently. Style 2 steps by face and skips the
    // empty slot, 45 + 8 = 53; style 4 gives each a full card and gap, 6 x 77 = 462; style 6
    // counts the empty slot as face up, 36 + 10 = 46. Style 10 opens to the left, so the left
    // limit drops to 47, and style 1 does not spread sideways.
    const Case cases[] = {
        {2, 100, 100 + 3 * 15 + 2 * 4 + kW},
        {4, 100, 100 + 6 * (kW + 6) + kW},
        {6, 100, 100 + 4 * 9 + 2 * 5 + kW},
        {10, 100 - 3 * 15 - 2 * 4, 100 + kW},
        {1, 100, 100 + kW},
    };
    for (const Case& c : cases) {
        in.Rules.Set(Rule::TableauFanStyle, c.Style);
        bounds();
        EXPECT_EQ((std::array {minX, maxX}), (std::array {c.MinX, c.MaxX})) << "style " << c.Style;
    }
}

// X and Y are tested for the sentinel separately, so foundation 1 moves in Y while its X stays
// unplaced. Adding 5 to a sentinel would turn it into an ordinary looking coordinate. Foundation 2
// is past the count and stays, but stock-group pile 2 moves although the input has no stock-group
// piles.
TEST(LayoutTranslate, MovesPlacedCoordinatesOfTheGamesPiles)
{
    TLayoutInput in = fnSampleLayoutInput();
    in.FoundationCount = 2;
    in.TableauCount = 1;
    TPilePositions p;
    p.Set(TPileGroup::Foundation, 0, 10, 20);
    p.SetY(TPileGroup::Foundation, 1, 30);
    p.Set(TPileGroup::Foundation, 2, 40, 50);
    p.Set(TPileGroup::Stock, 2, 60, 70);
    C_TLayouts::TranslateLayout(in, p, 5, -7);
    EXPECT_EQ(fnPileAt(p, TPileGroup::Foundation, 0), (TPoint {15, 13}));
    EXPECT_EQ(fnPileAt(p, TPileGroup::Foundation, 1), (TPoint {kFoundationSentinel, 23}));
    EXPECT_EQ(fnPileAt(p, TPileGroup::Foundation, 2), (TPoint {40, 50}));
    EXPECT_EQ(fnPileAt(p, TPileGroup::Stock, 2), (TPoint {65, 63}));
    EXPECT_EQ(fnPileAt(p, TPileGroup::Tableau, 0), (TPoint {kTableauSentinel, kTableauSentinel}));
}

TEST(LayoutScale, DesignCardToCurrentSize)
{
    TLayoutInput in = fnSampleLayoutInput();
    in.FoundationCount = 3;
    TPilePositions design;
    design.Set(TPileGroup::Foundation, 0, 171, 196);
    design.Set(TPileGroup::Foundation, 1, 110, 101);
    design.Set(TPileGroup::Foundation, 2, 93, 50);

    TPilePositions p = design;
    C_TLayouts::ScaleLayout(in, p, 100, 100);
    // The sample card has the design size of 71 x 96, so scaling must give back exactly the same
    // positions.
    EXPECT_EQ(p, design);

    in.CardSizeLetter = 'L';
    in.CardWidth = 25;
    in.CardHeight = 32;
    C_TLayouts::ScaleLayout(in, p, 100, 100);
    // 100 + Trunc(71 x 25 / 71), 100 + Trunc(96 x 32 / 96); the product is taken first, so 10 pixels
    // scale to Trunc(250 / 71) = 3; and the quotient truncates toward zero: Trunc(-175 / 71) = -2.
    EXPECT_EQ(fnPileAt(p, TPileGroup::Foundation, 0), (TPoint {125, 132}));
    EXPECT_EQ(fnPileAt(p, TPileGroup::Foundation, 1), (TPoint {103, 100}));
    // The third pile lies above and left of the fixed point (100, 100). Its Y is 100 + Trunc(-50 x
    // 32 / 96) = 100 - 16 = 84; rounding down would give 83.
    EXPECT_EQ(fnPileAt(p, TPileGroup::Foundation, 2), (TPoint {98, 84}));
    EXPECT_EQ(p.X(TPileGroup::Foundation, 3), kFoundationSentinel);
}

// Scaling has to come first, because the box to be centred depends on the scaled distances and on
// the current card size.
TEST(LayoutCentre, ScalesAroundTheTopLeftThenCentres)
{
    TLayoutInput in = fnSampleLayoutInput();
    in.FoundationCount = 2;
    TPilePositions design;
    design.Set(TPileGroup::Foundation, 0, 0, 0);
    design.Set(TPileGroup::Foundation, 1, 200, 100);

    // "B": only centred. Box 271 x 196 in a 1000 wide area from 100 to 700.
    TPilePositions p = design;
    C_TLayouts::CentreLayout(in, p, 1000, 768, 700, 20, 100, 20);
    // The spare space is halved on both axes: (1000 - 271) / 2 gives 364, and 100 + (600 - 196) /
    // 2 gives 302.
    EXPECT_EQ(fnPileAt(p, TPileGroup::Foundation, 0), (TPoint {364, 302}));
    EXPECT_EQ(fnPileAt(p, TPileGroup::Foundation, 1), (TPoint {564, 402}));

    // "X" (102 x 138): pile 1 scales to (Trunc(20400 / 71), Trunc(13800 / 96)) = (287, 143), the box to
    // 389 x 281, centred at (305, 100 + 159).
    in.CardSizeLetter = 'X';
    in.CardWidth = 102;
    in.CardHeight = 138;
    p = design;
    C_TLayouts::CentreLayout(in, p, 1000, 768, 700, 20, 100, 20);
    EXPECT_EQ(fnPileAt(p, TPileGroup::Foundation, 0), (TPoint {305, 259}));
    EXPECT_EQ(fnPileAt(p, TPileGroup::Foundation, 1), (TPoint {592, 402}));
}

TEST(LayoutCentre, TopNeverAboveFivePixelsBelowTheArea)
{
    TLayoutInput in = fnSampleLayoutInput();
    in.FoundationCount = 2;
    TPilePositions p;
    p.Set(TPileGroup::Foundation, 0, 0, 0);
    p.Set(TPileGroup::Foundation, 1, 200, 400);
    C_TLayouts::CentreLayout(in, p, 1000, 768, 300, 20, 100, 20);
    // The box is 496 high in an area of 200, so centring would put its top at 100 - 148 = -48. It
    // is held at 105 instead, and pile 1 keeps its distance of 400 even though it then runs past
    // the bottom at 300.
    EXPECT_EQ(p.Y(TPileGroup::Foundation, 0), 105);
    EXPECT_EQ(p.Y(TPileGroup::Foundation, 1), 505);
}

} // namespace
