#include "layout_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Expected positions are worked out by hand from the sample window of layout_fixture.h (AreaWidth
// 1000, 71 x 96 cards); the comments give the arithmetic.

namespace {

constexpr int kOff = kStockSentinel;

// The X of piles 0 .. count-1 of a group.
std::vector<int> rowX(const TLayoutResult& r, TPileGroup group, int count)
{
    std::vector<int> xs;
    for (int i = 0; i < count; ++i)
        xs.push_back(r.Positions.X(group, i));
    return xs;
}

std::vector<int> steps(int first, int step, int count)
{
    std::vector<int> xs;
    for (int i = 0; i < count; ++i)
        xs.push_back(first + i * step);
    return xs;
}

struct TableauCase {
    const char* Code;
    int Count;
    int FirstX;
    int Step;
    int Y;
};

TEST(GenericTableau, OneRowLayouts)
{
    const TableauCase cases[] = {
        // g = Trunc((1000 - 497) / 8) = 62, at most 20; X0 = Trunc((1000 - 497 - 120) / 2) = 191.
        {"2001", 7, 191, kW + 20, 216},
        {"2014", 7, 191, kW + 20, 216},
        // 015 moves the second band up to 100 + 16 + 5 + 96.
        {"2015", 7, 191, kW + 20, 217},
        // g = 10; X0 = Trunc((1000 - 497 - 60) / 2).
        {"2002", 7, 221, kW + 10, 216},
        // 003: g = Trunc((1000 - 568 - 30 - 16) / 11) = 35, above 20 gives 15;
        // X0 = Trunc((1000 - 16 - 30 - 568 - 105) / 2) = 140, then + 71 + 16 + 30.
        {"2003", 7, 257, kW + 15, 216},
        // 012: as 003, one foundation gap further right.
        {"2012", 7, 272, kW + 15, 216},
        // 011: g = Trunc((1000 - 639 - 15 - 32) / 11) = 28 gives 15;
        // X0 = Trunc((1000 - 32 - 15 - 639 - 105) / 2) = 104, then + 142 + 32 + 15, + 15.
        {"2011", 7, 308, kW + 15, 216},
        // 021: g = 4; X0 = Trunc((1000 - 32 - 15 - 639 - 24) / 2) = 145, then + 189.
        {"2021", 7, 334, kW + 4, 216},
        // 013: no shadow counts as 9: X0 = 2 x 9 + 32, gap 4.
        {"2013", 7, 50, kW + 4, 216},
    };
    for (const TableauCase& c : cases) {
        TLayoutInput in = fnSampleLayoutInput();
        fnSetGroups(in, {.Tableau = c.Code, .TableauCount = c.Count});
        const TLayoutResult r = fnRunLayout(in);
        EXPECT_EQ(rowX(r, TPileGroup::Tableau, c.Count), steps(c.FirstX, c.Step, c.Count)) << c.Code;
        for (int i = 0; i < c.Count; ++i)
            EXPECT_EQ(r.Positions.Y(TPileGroup::Tableau, i), c.Y) << c.Code << " pile " << i;
        EXPECT_EQ(r.Positions.X(TPileGroup::Tableau, c.Count), kTableauSentinel) << c.Code;
    }
}

TEST(GenericTableau, RowLayoutsSpreadOverTheRowCount)
{
    TLayoutInput in = fnSampleLayoutInput();
    in.Rules.Set(Rule::TableauRows, 2);
    // 010: four piles a row, gap Trunc(71 x 0.85) = 60 from X 15; the rows in bands 1 and 2.
    fnSetGroups(in, {.Tableau = "2010", .TableauCount = 8});
    TLayoutResult r = fnRunLayout(in);
    EXPECT_EQ(rowX(r, TPileGroup::Tableau, 8), (std::vector {15, 146, 277, 408, 15, 146, 277, 408}));
    EXPECT_EQ(fnPileAt(r, TPileGroup::Tableau, 0), (TPoint {15, 110}));
    EXPECT_EQ(fnPileAt(r, TPileGroup::Tableau, 3), (TPoint {408, 110}));
    EXPECT_EQ(fnPileAt(r, TPileGroup::Tableau, 4), (TPoint {15, 216}));

    // 018: g = Trunc((1000 - 284 - 2) / 5) = 142 from LeftX + 10; rows at the four-row tops 1 and 2.
    fnSetGroups(in, {.Tableau = "1018", .TableauCount = 8});
    r = fnRunLayout(in);
    EXPECT_EQ(rowX(r, TPileGroup::Tableau, 8), (std::vector {15, 228, 441, 654, 15, 228, 441, 654}));
    EXPECT_EQ(r.Positions.Y(TPileGroup::Tableau, 3), 188);
    EXPECT_EQ(r.Positions.Y(TPileGroup::Tableau, 4), 297);
    // The gap is at least a card and four horizontal fan steps; row digit 2 starts at the second top.
    in.FanStepX = 40;
    fnSetGroups(in, {.Tableau = "2018", .TableauCount = 8});
    r = fnRunLayout(in);
    EXPECT_EQ(r.Positions.X(TPileGroup::Tableau, 1), 15 + kW + 231);
    EXPECT_EQ(r.Positions.Y(TPileGroup::Tableau, 0), 297);
    EXPECT_EQ(r.Positions.Y(TPileGroup::Tableau, 7), 406);

    // One row: every pile at the first three-row top.
    in.Rules.Set(Rule::TableauRows, 1);
    fnSetGroups(in, {.Tableau = "2010", .TableauCount = 4});
    r = fnRunLayout(in);
    EXPECT_EQ(fnPileAt(r, TPileGroup::Tableau, 0), (TPoint {15, 243}));
    EXPECT_EQ(fnPileAt(r, TPileGroup::Tableau, 3), (TPoint {408, 243}));

    // No rows, or more rows than piles: nothing beyond the first pile's band is placed.
    for (const int rows : {0, -2, 9}) {
        in.Rules.Set(Rule::TableauRows, rows);
        fnSetGroups(in, {.Tableau = "2010", .TableauCount = 8});
        r = fnRunLayout(in);
        EXPECT_EQ(fnPileAt(r, TPileGroup::Tableau, 0), (TPoint {kTableauSentinel, 216})) << rows;
        EXPECT_EQ(fnPileAt(r, TPileGroup::Tableau, 1), (TPoint {kTableauSentinel, kTableauSentinel})) << rows;
    }
}

TEST(GenericTableau, NarrowWindowsSqueezeTheRow)
{
    struct Case {
        const char* Code;
        int FirstX;
        int Gap;
    };
    // AreaWidth 618: g = Trunc(-92 / 11) gives 4; X0 = Trunc((618 - 710 - 36) / 2) = -64 < LeftX 3.
    const Case cases[] = {
        {"2015", 16, 3}, // ten piles in a window narrower than 650
        {"2014", 1, 4}, // LeftX - 2
        {"2001", 3, 4}, // LeftX
    };
    for (const Case& c : cases) {
        TLayoutInput in = fnSampleLayoutInput();
        in.FormWidth = 640;
        in.AreaWidth = 620;
        fnSetGroups(in, {.Tableau = c.Code, .TableauCount = 10});
        const TLayoutResult r = fnRunLayout(in);
        EXPECT_EQ(rowX(r, TPileGroup::Tableau, 10), steps(c.FirstX, kW + c.Gap, 10)) << c.Code;
    }
}

TEST(GenericTableau, ThirteenPilesInALowWindowShareTheirSqueeze)
{
    for (const char* code : {"2001", "2014", "2015"}) {
        TLayoutInput in = fnSampleLayoutInput();
        in.FormHeight = 650;
        in.AreaWidth = 2002;
        fnSetGroups(in, {.Tableau = code, .TableauCount = 13, .Reserve = "1005", .ReserveCount = 2});
        const TLayoutResult r = fnRunLayout(in);
        EXPECT_EQ(r.Positions.X(TPileGroup::Tableau, 1) - r.Positions.X(TPileGroup::Tableau, 0), kW + 2)
            << code;
        // The left edge of 2 serves the reserves too.
        EXPECT_EQ(r.Frame.LeftX, 2) << code;
        EXPECT_EQ(rowX(r, TPileGroup::Reserve, 2), (std::vector {2, 2 + 2 + kW})) << code;
    }
}

TEST(GenericTableau, StockLayout004KeepsRoomBetweenTheFirstPiles)
{
    struct Case {
        const char* Tableau;
        int StockPiles;
        int FirstGap;
        int LaterGap;
    };
    // Ten piles: g = Trunc(290 / 11) = 26, 20, then at most 14 for 9 to 12 piles.
    const Case cases[] = {
        {"2001", 2, 16, 16},
        {"2014", 2, 16, 14},
        {"2014", 1, 14, 14},
        {"2015", 3, 16, 14},
    };
    for (const Case& c : cases) {
        TLayoutInput in = fnSampleLayoutInput();
        fnSetStockFlags(in, true, true);
        fnSetGroups(
            in, {.Stock = "1004", .StockCount = c.StockPiles, .Tableau = c.Tableau, .TableauCount = 10});
        const TLayoutResult r = fnRunLayout(in);
        const std::vector<int> xs = rowX(r, TPileGroup::Tableau, 10);
        EXPECT_EQ(xs[1] - xs[0] - kW, c.FirstGap) << c.Tableau << " " << c.StockPiles;
        EXPECT_EQ(xs[3] - xs[2] - kW, c.LaterGap) << c.Tableau << " " << c.StockPiles;
    }
}

TEST(GenericTableau, SideColumnGapAbove20Becomes15)
{
    struct Case {
        int AreaWidth;
        int FirstX;
        int Gap;
    };
    // Four piles: g = Trunc((AreaWidth - 355 - 30 - 16) / 8) is 25 at 601 and 20 at 561.
    for (const Case c : {Case {603, 187, 15}, Case {563, 157, 20}}) {
        TLayoutInput in = fnSampleLayoutInput();
        in.AreaWidth = c.AreaWidth;
        fnSetGroups(in, {.Tableau = "2003", .TableauCount = 4});
        const TLayoutResult r = fnRunLayout(in);
        EXPECT_EQ(rowX(r, TPileGroup::Tableau, 4), steps(c.FirstX, kW + c.Gap, 4)) << c.AreaWidth;
    }
}

// Klondike's table through the whole generic chain: tableau 001, then stock 004 over its first piles,
// foundations 007 over its last.
TEST(GenericLayouts, StockOverTheFirstPilesFoundationsOverTheLast)
{
    TLayoutInput in = fnSampleLayoutInput();
    fnSetStockFlags(in, true, true);
    fnSetGroups(in,
        {.Stock = "1004",
            .StockCount = 2,
            .Foundation = "1007",
            .FoundationCount = 4,
            .Tableau = "2001",
            .TableauCount = 7});
    const TLayoutResult r = fnRunLayout(in);
    // Stock row 1: bands 126 and 232.
    EXPECT_EQ(rowX(r, TPileGroup::Tableau, 7), steps(191, kW + 20, 7));
    EXPECT_EQ(r.Positions.Y(TPileGroup::Tableau, 6), 232);
    EXPECT_EQ(fnPileAt(r, TPileGroup::Stock, 0), (TPoint {191, 126}));
    EXPECT_EQ(fnPileAt(r, TPileGroup::Stock, 1), (TPoint {282, 126}));
    EXPECT_EQ(fnPileAt(r, TPileGroup::Stock, 2), (TPoint {kOff, kOff}));
    EXPECT_EQ(rowX(r, TPileGroup::Foundation, 4), (std::vector {464, 555, 646, 737}));
    EXPECT_EQ(r.Positions.Y(TPileGroup::Foundation, 3), 126);
    EXPECT_EQ(r.Outcome, TLayoutOutcome::Generic);
    EXPECT_FALSE(r.ReserveOverlapRetried);
}

struct StockCase {
    const char* Code;
    int StockPiles;
    bool Stock;
    bool Waste;
    TPoint Pile0;
    TPoint Pile1;
    TPoint Pile2;
};

TEST(GenericStockGroup, EveryNumber)
{
    // Tableau 001 of seven piles in row 2 from X 191 (step 91); stock row 1 puts band 1 at 126.
    const StockCase cases[] = {
        // 191 - 71 - 2 x 15; the waste under it in band 2 (232 + 16 for number 003).
        {"1003", 2, true, true, {90, 126}, {90, 248}, {kOff, kOff}},
        {"1004", 2, true, true, {191, 126}, {282, 126}, {kOff, kOff}},
        {"1004", 2, false, true, {kOff, 126}, {191, 126}, {kOff, kOff}},
        {"1004", 2, true, false, {191, 126}, {kOff, kOff}, {kOff, kOff}},
        // LeftX 21; each next pile LeftX + W further right.
        {"1005", 3, true, true, {21, 126}, {113, 126}, {205, 126}},
        // Waste 191 - 71 - 45; stock 75 - 71 - 15.
        {"1011", 2, true, true, {-11, 126}, {75, 126}, {kOff, kOff}},
        // No shadow: 16; the waste a card and 16 further right.
        {"1013", 2, true, true, {16, 126}, {103, 126}, {kOff, kOff}},
        {"1013", 1, true, false, {16, 126}, {kOff, 126}, {kOff, kOff}},
        {"1016", 2, true, true, {90, 126}, {kOff, kOff}, {kOff, kOff}},
        {"1016", 2, false, true, {kOff, 126}, {90, 126}, {kOff, kOff}},
        {"1019", 2, true, true, {60, 126}, {kOff, kOff}, {kOff, kOff}},
        // Waste 191 - 71 - 15; stock 105 - 71 - 5 - 16.
        {"1021", 2, true, true, {13, 126}, {105, 126}, {kOff, kOff}},
        {"1022", 2, true, true, {16, 126}, {105, 126}, {kOff, kOff}},
        {"1023", 2, true, true, {191, 126}, {281, 126}, {kOff, kOff}},
        {"1023", 2, true, false, {kOff, 126}, {kOff, kOff}, {kOff, kOff}},
        // Waste alone: centred, at the first four-row top.
        {"1024", 2, false, true, {kOff, 126}, {464, 188}, {kOff, kOff}},
        {"1024", 2, true, true, {kOff, 126}, {kOff, kOff}, {kOff, kOff}},
    };
    for (const StockCase& c : cases) {
        TLayoutInput in = fnSampleLayoutInput();
        fnSetStockFlags(in, c.Stock, c.Waste);
        fnSetGroups(in, {.Stock = c.Code, .StockCount = c.StockPiles, .Tableau = "2001", .TableauCount = 7});
        const TLayoutResult r = fnRunLayout(in);
        const std::string what
            = std::string(c.Code) + " stock " + std::to_string(c.Stock) + " waste " + std::to_string(c.Waste);
        ASSERT_EQ(r.Positions.X(TPileGroup::Tableau, 0), 191) << what;
        EXPECT_EQ(fnPileAt(r, TPileGroup::Stock, 0), c.Pile0) << what;
        EXPECT_EQ(fnPileAt(r, TPileGroup::Stock, 1), c.Pile1) << what;
        EXPECT_EQ(fnPileAt(r, TPileGroup::Stock, 2), c.Pile2) << what;
    }
}

TEST(GenericStockGroup, ShadowMovesTheCornerStock)
{
    TLayoutInput in = fnSampleLayoutInput();
    in.ShadowSize = 10;
    fnSetStockFlags(in, true, true);
    fnSetGroups(in, {.Stock = "1013", .StockCount = 2, .Tableau = "2001", .TableauCount = 7});
    TLayoutResult r = fnRunLayout(in);
    EXPECT_EQ(r.Positions.X(TPileGroup::Stock, 0), 5 + 16);
    // A low window with eight foundations pulls it to the edge.
    in.FormHeight = 480;
    fnSetGroups(
        in, {.Stock = "1013", .StockCount = 2, .FoundationCount = 8, .Tableau = "2001", .TableauCount = 7});
    r = fnRunLayout(in);
    EXPECT_EQ(r.Positions.X(TPileGroup::Stock, 0), -3 + 16);
}

struct FoundationCase {
    const char* Code;
    std::vector<int> Xs;
    int Y;
};

TEST(GenericFoundations, EveryNumber)
{
    // Tableau 001 of eight piles in row 2: 146 + 91 i; its gap of 20 gives a foundation step of 6.
    const FoundationCase cases[] = {
        // g = Trunc((1000 - 284 - 2) / 5) = 142, from X g.
        {"1001", {142, 355, 568, 781}, 110},
        // g = max(Trunc(20 / 2), 4) = 10, centred: Trunc((1000 - 284 - 30) / 2) = 343.
        {"1002", {343, 424, 505, 586}, 110},
        {"1007", {510, 601, 692, 783}, 110},
        // The last at 1000 - 71 - 5 - 5, each earlier W + LeftX to the left.
        {"1008", {691, 767, 843, 919}, 110},
        // The last over the last tableau pile, each earlier W + 6 to the left.
        {"1009", {552, 629, 706, 783}, 110},
        {"1013", {510, 601, 692, 783}, 110},
        {"1022", {146, 237, 328, 419}, 110},
        // Only the first: 146 + Trunc((783 + 71 - 146) / 2) - 35.
        {"1023", {465, kFoundationSentinel, kFoundationSentinel, kFoundationSentinel}, 110},
        // Row digit 0 is the first row; row 3 its own band.
        {"0007", {510, 601, 692, 783}, 110},
        {"3007", {510, 601, 692, 783}, 322},
    };
    for (const FoundationCase& c : cases) {
        TLayoutInput in = fnSampleLayoutInput();
        fnSetGroups(in, {.Foundation = c.Code, .FoundationCount = 4, .Tableau = "2001", .TableauCount = 8});
        const TLayoutResult r = fnRunLayout(in);
        ASSERT_EQ(r.Positions.X(TPileGroup::Tableau, 7), 783) << c.Code;
        EXPECT_EQ(rowX(r, TPileGroup::Foundation, 4), c.Xs) << c.Code;
        EXPECT_EQ(r.Positions.Y(TPileGroup::Foundation, 0), c.Y) << c.Code;
    }
}

TEST(GenericFoundations, LowWindowAndStockRowVariants)
{
    // 013 in a window lower than 500: AreaWidth 990, tableau from 141, the last pile at 778; each
    // earlier foundation W + 2 to the left.
    TLayoutInput in = fnSampleLayoutInput();
    in.FormHeight = 499;
    fnSetGroups(in, {.Foundation = "1013", .FoundationCount = 4, .Tableau = "2001", .TableauCount = 8});
    TLayoutResult r = fnRunLayout(in);
    EXPECT_EQ(rowX(r, TPileGroup::Foundation, 4), (std::vector {559, 632, 705, 778}));
    EXPECT_EQ(r.Positions.Y(TPileGroup::Foundation, 2), 105);

    // 017: beside the waste of stock layout 013 (X 103), at the stock's Y, step 4.
    in = fnSampleLayoutInput();
    fnSetStockFlags(in, true, true);
    fnSetGroups(in,
        {.Stock = "1013",
            .StockCount = 2,
            .Foundation = "2017",
            .FoundationCount = 4,
            .Tableau = "2001",
            .TableauCount = 8});
    r = fnRunLayout(in);
    EXPECT_EQ(rowX(r, TPileGroup::Foundation, 4), steps(103 + kW + 17, kW + 4, 4));
    EXPECT_EQ(r.Positions.Y(TPileGroup::Foundation, 3), 126);
    // Without a waste, beside the stock.
    fnSetStockFlags(in, true, false);
    r = fnRunLayout(in);
    EXPECT_EQ(r.Positions.X(TPileGroup::Foundation, 0), 16 + kW + 17);

    // 001 with a row wider than the window: the foundations still keep their edges apart.
    in = fnSampleLayoutInput();
    fnSetGroups(in, {.Foundation = "1001", .FoundationCount = 16, .Tableau = "2001", .TableauCount = 8});
    r = fnRunLayout(in);
    EXPECT_EQ(rowX(r, TPileGroup::Foundation, 3), steps(kFoundationEdgeMax, kW + kFoundationEdgeMax, 3));

    // More foundations than tableau piles over the tableau: nothing to stand over.
    in = fnSampleLayoutInput();
    fnSetGroups(in, {.Foundation = "1007", .FoundationCount = 4, .Tableau = "2001", .TableauCount = 3});
    r = fnRunLayout(in);
    EXPECT_EQ(r.Positions.X(TPileGroup::Foundation, 0), kFoundationSentinel);
}

TEST(GenericFoundations, StepFollowsTheTableauGap)
{
    // Tableau 013 chooses no gap: the step is 4.
    TLayoutInput in = fnSampleLayoutInput();
    fnSetGroups(in, {.Foundation = "1009", .FoundationCount = 3, .Tableau = "2013", .TableauCount = 7});
    const TLayoutResult r = fnRunLayout(in);
    const int last = 50 + 6 * (kW + 4);
    EXPECT_EQ(rowX(r, TPileGroup::Foundation, 3), (std::vector {last - 2 * (kW + 4), last - kW - 4, last}));
}

TEST(GenericTableau, Layout020CentresUnderTheFoundationRow)
{
    // Foundations 001 at 142 .. 781; the tableau row of four with gap 10:
    // 142 + Trunc((781 + 71 - 142 - 284 - 30) / 2) = 340.
    TLayoutInput in = fnSampleLayoutInput();
    fnSetGroups(in, {.Foundation = "1001", .FoundationCount = 4, .Tableau = "2020", .TableauCount = 4});
    const TLayoutResult r = fnRunLayout(in);
    EXPECT_EQ(rowX(r, TPileGroup::Tableau, 4), steps(340, kW + 10, 4));
    EXPECT_EQ(r.Positions.Y(TPileGroup::Tableau, 3), 216);
}

struct ReserveCase {
    const char* Stock;
    const char* Foundation;
    const char* Reserve;
    int TableauCount;
    std::vector<int> Xs;
    int Y;
};

TEST(GenericReserves, EveryNumber)
{
    // Tableau 001 of eight piles from 146 (seven piles: from 191).
    const ReserveCase cases[] = {
        {"0000", "0000", "1004", 8, {146, 237}, 110},
        {"0000", "0000", "1005", 8, {5, 81}, 110},
        // Over the first tableau pile, then W + the foundation step 6.
        {"0000", "0000", "1006", 8, {146, 223}, 110},
        // After foundations 001 the step is their gap of 142.
        {"0000", "1001", "1006", 8, {146, 359}, 110},
        {"0000", "0000", "1007", 8, {692, 783}, 110},
        // The waste of stock layout 013; stock row 1 moves band 1 to 126.
        {"1013", "0000", "1011", 8, {103, kReserveSentinel}, 126},
        // Eight piles: 146 - 71 - Trunc(1.5 x 15); seven: 191 - 71 - 3 x 15.
        {"0000", "0000", "1012", 8, {53, kReserveSentinel}, 110},
        {"0000", "0000", "1012", 7, {75, kReserveSentinel}, 110},
        {"1013", "0000", "1023", 8, {16, kReserveSentinel}, 126},
        // A reserve row digit of 0 is the top edge.
        {"0000", "0000", "0005", 8, {5, 81}, 0},
    };
    for (const ReserveCase& c : cases) {
        TLayoutInput in = fnSampleLayoutInput();
        fnSetStockFlags(in, true, true);
        const bool stock = std::string(c.Stock) != "0000";
        fnSetGroups(in,
            {.Stock = c.Stock,
                .StockCount = stock ? 2 : 0,
                .Foundation = c.Foundation,
                .FoundationCount = 4,
                .Tableau = "2001",
                .TableauCount = c.TableauCount,
                .Reserve = c.Reserve,
                .ReserveCount = 2});
        const TLayoutResult r = fnRunLayout(in);
        const std::string what = std::string(c.Reserve) + " after " + c.Stock + " " + c.Foundation;
        EXPECT_EQ(rowX(r, TPileGroup::Reserve, 2), c.Xs) << what;
        EXPECT_EQ(r.Positions.Y(TPileGroup::Reserve, 0), c.Y) << what;
    }
}

TEST(GenericReserves, OverlappingReservesMoveTheTableauRowOnce)
{
    // Reserves 005 and tableau 002 share band 2: the last reserve (233 .. 304) meets tableau pile 0
    // widened to 258 .. 499. The second run starts the row at 233 + 71 + 86.
    TLayoutInput in = fnSampleLayoutInput();
    fnSetGroups(in, {.Tableau = "2002", .TableauCount = 4, .Reserve = "2005", .ReserveCount = 4});
    TLayoutResult r = fnRunLayout(in);
    EXPECT_TRUE(r.ReserveOverlapRetried);
    EXPECT_EQ(rowX(r, TPileGroup::Reserve, 4), steps(5, kW + 5, 4));
    EXPECT_EQ(rowX(r, TPileGroup::Tableau, 4), steps(390, kW + 10, 4));

    // Apart by one pixel more than the widening: no second run.
    in.AreaWidth = 2 * (304 + 85 + 1) + 284 + 30 + 2;
    r = fnRunLayout(in);
    EXPECT_FALSE(r.ReserveOverlapRetried);
    EXPECT_EQ(r.Positions.X(TPileGroup::Tableau, 0), 305 + 85);

    // A tableau layout that does not move still ends after the second run, with the same table.
    in = fnSampleLayoutInput();
    fnSetGroups(in, {.Tableau = "2001", .TableauCount = 7, .Reserve = "2005", .ReserveCount = 4});
    r = fnRunLayout(in);
    EXPECT_TRUE(r.ReserveOverlapRetried);
    EXPECT_EQ(rowX(r, TPileGroup::Tableau, 7), steps(191, kW + 20, 7));
}

struct FifthCase {
    const char* Code;
    TPoint Pile;
};

TEST(GenericFifthGroup, EveryNumber)
{
    // Tableau 001 of eight piles from 146; stock layout 005 puts the stock at LeftX 21 in band 1.
    const FifthCase cases[] = {
        {"2006", {237, 216}},
        {"3007", {783, 322}},
        {"1008", {253, 110}},
        // Band 1 + H + 21.
        {"2016", {21, 110 + 96 + 21}},
        // Band 0 reads 0.
        {"1016", {21, 96 + 21}},
        {"0006", {237, 0}},
        {"2004", {kOff, kOff}},
    };
    for (const FifthCase& c : cases) {
        TLayoutInput in = fnSampleLayoutInput();
        fnSetStockFlags(in, true, false);
        fnSetGroups(in,
            {.Stock = "0005",
                .StockCount = 1,
                .Tableau = "2001",
                .TableauCount = 8,
                .Fifth = c.Code,
                .FifthCount = 1});
        const TLayoutResult r = fnRunLayout(in);
        EXPECT_EQ(fnPileAt(r, TPileGroup::Stock, 0), (TPoint {21, 110})) << c.Code;
        EXPECT_EQ(fnPileAt(r, TPileGroup::Stock, 2), c.Pile) << c.Code;
    }
}

TEST(GenericLayouts, Game133Variant3LowersTheTableauAndCentresTheWaste)
{
    TLayoutInput in = fnSampleLayoutInput();
    in.Rules.Set(Rule::GameId, 133);
    in.Rules.Set(Rule::Variant, 3);
    fnSetStockFlags(in, false, true);
    fnSetGroups(in, {.Stock = "1004", .StockCount = 2, .Tableau = "2001", .TableauCount = 8});
    TLayoutResult r = fnRunLayout(in);
    // Band 2 is 232 with stock row 1; 30 lower. The waste 2.5 cards under the row, between piles 4 and 5.
    EXPECT_EQ(r.Positions.Y(TPileGroup::Tableau, 0), 262);
    EXPECT_EQ(r.Positions.Y(TPileGroup::Tableau, 7), 262);
    EXPECT_EQ(fnPileAt(r, TPileGroup::Stock, 1), (TPoint {510 + 45, 262 + 240}));

    in.Rules.Set(Rule::Variant, 2);
    r = fnRunLayout(in);
    EXPECT_EQ(r.Positions.Y(TPileGroup::Tableau, 0), 232);
    EXPECT_EQ(fnPileAt(r, TPileGroup::Stock, 1), (TPoint {146, 126}));
}

} // namespace
