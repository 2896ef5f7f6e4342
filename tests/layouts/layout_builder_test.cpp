/*
 * Checks a layout run from the outside: the frame of edges, gaps and row tops it derives from the
 * window, the outcome chosen by the tableau code, and the rules that hold whatever the input. A
 * layout test starts from fnSampleLayoutInput, changes window values or rules, sets codes and
 * counts with fnSetGroups, then calls fnRunLayout and reads the result. Most expected values are
 * plain pixels for that sample window and cards 96 high, so a change to either means working them
 * out again.
 */
#include "layout_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace {

// The frame is read after the whole run, not after its measuring step alone, so it includes what
// the chosen layouts changed in it.
TLayoutFrame frameOf(const TLayoutInput& in)
{
    return fnRunLayout(in).Frame;
}

TEST(LayoutFrame, SampleWindowGivesTheDocumentedBands)
{
    TLayoutInput in = fnSampleLayoutInput();
    fnSetGroups(in, {.Tableau = "2001", .TableauCount = 7});
    const TLayoutFrame f = frameOf(in);
    EXPECT_EQ(f.AreaWidth, 1000);
    EXPECT_EQ(f.RowGap, 10);
    EXPECT_EQ(f.FoundationGap, 15);
    EXPECT_EQ(f.LeftMargin, 20);
    EXPECT_EQ(f.TopMargin, 112);
    // Bands 1 to 4 step by a card and the row gap, 96 + 10. Band 5 is the bottom band, and band 6
    // the middle band half a step below band 2: 216 + 53 = 269.
    EXPECT_EQ((std::array {f.Band(1), f.Band(2), f.Band(3), f.Band(4), f.Band(5), f.Band(6)}),
        (std::array {110, 216, 322, 428, 603, 269}));
    // Indexes outside 1 to 6 read as 0, so a bad row digit still yields a defined Y.
    EXPECT_EQ(f.Band(0), 0);
    EXPECT_EQ(f.Band(7), 0);
    EXPECT_EQ(f.SmallGap, 13);
    // Rows step by 96 + 13 and each set is centred near Y 400: three rows take 3 x 96 + 2 x 13 =
    // 314, and 243 + 157 = 400.
    EXPECT_EQ((std::array {f.ThreeRowTop1, f.ThreeRowTop2, f.ThreeRowTop3}), (std::array {243, 352, 461}));
    EXPECT_EQ((std::array {f.FourRowTop1, f.FourRowTop2, f.FourRowTop3, f.FourRowTop4}),
        (std::array {188, 297, 406, 515}));
    EXPECT_EQ(f.LeftX, 5);
    EXPECT_EQ(f.Gap, 13);
}

TEST(LayoutFrame, FormHeightBelow500NarrowsTheAreaAndTheRowGap)
{
    struct Case {
        int FormHeight;
        int AreaWidth;
        int RowGap;
    };
    // The limit is tested on both sides: 499 takes another 10 off the width and halves the row
    // gap, 500 does neither.
    for (const Case c : {Case {499, 990, 5}, Case {500, 1000, 10}}) {
        TLayoutInput in = fnSampleLayoutInput();
        in.FormHeight = c.FormHeight;
        const TLayoutFrame f = frameOf(in);
        EXPECT_EQ(f.AreaWidth, c.AreaWidth) << c.FormHeight;
        EXPECT_EQ(f.RowGap, c.RowGap) << c.FormHeight;
        EXPECT_EQ(f.RowBand1, 100 + c.RowGap) << c.FormHeight;
    }
}

TEST(LayoutFrame, ScreenHeightChoosesTheFoundationGapAndTheSmallGap)
{
    struct Case {
        int ScreenHeight;
        int Foundations;
        int StockPiles;
        int FoundationGap;
        int SmallGap;
    };
    // The foundation gap drops to 5 only when three conditions meet: a screen below 500, more than
    // four foundations and more than one stock pile. Rows two to four each break one of them. The
    // small gap depends on the height alone, with its limit at 700.
    const Case cases[] = {
        {499, 5, 2, 5, 10},
        {500, 5, 2, 15, 10},
        {499, 4, 2, 15, 10},
        {499, 5, 1, 15, 10},
        {699, 8, 3, 15, 10},
        {700, 8, 3, 15, 13},
    };
    for (const Case& c : cases) {
        TLayoutInput in = fnSampleLayoutInput();
        in.ScreenHeight = c.ScreenHeight;
        fnSetGroups(in, {.StockCount = c.StockPiles, .FoundationCount = c.Foundations});
        const TLayoutFrame f = frameOf(in);
        EXPECT_EQ(f.FoundationGap, c.FoundationGap) << c.ScreenHeight << " " << c.Foundations;
        EXPECT_EQ(f.SmallGap, c.SmallGap) << c.ScreenHeight;
    }
}

TEST(LayoutFrame, LeftEdgeFollowsTheStockGroup)
{
    struct Case {
        const char* Name;
        int AreaWidth;
        int AreaLeft;
        int StockPiles;
        int Shadow;
        const char* StockCode;
        const char* FifthCode;
        int LeftX;
    };
    // Without a stock group the edge is 5, or 3 in the narrow area, plus AreaLeft; the first case
    // shows that shadow and codes then count for nothing. With a group, the edge is at least 16, a
    // shadow of 20 gives 5 + 20, and stock layouts 004 and 019 or fifth layout 004 give 16 more
    // than the plain edge, as in 3 + 16 = 19.
    const Case cases[] = {
        {"no stock group", 1002, 0, 0, 30, "0004", "0004", 5},
        {"no stock group, narrow", 600, 0, 0, 0, "0000", "0000", 3},
        {"no stock group, area left", 1002, 7, 0, 0, "0000", "0000", 12},
        {"stock group raised to 16", 1002, 0, 1, 0, "0001", "0000", 16},
        {"shadow", 1002, 0, 1, 20, "0001", "0000", 25},
        {"stock layout 004", 1002, 0, 2, 0, "0004", "0000", 21},
        {"stock layout 019", 600, 0, 2, 0, "0019", "0000", 19},
        {"fifth layout 004", 1002, 0, 1, 0, "0001", "0004", 21},
    };
    for (const Case& c : cases) {
        TLayoutInput in = fnSampleLayoutInput();
        in.AreaWidth = c.AreaWidth;
        in.AreaLeft = c.AreaLeft;
        in.ShadowSize = c.Shadow;
        fnSetGroups(in, {.Stock = c.StockCode, .StockCount = c.StockPiles, .Fifth = c.FifthCode});
        EXPECT_EQ(frameOf(in).LeftX, c.LeftX) << c.Name;
    }
}

// The band the stock lies in leaves room above it for the stock's thickest edge; the bands below move
// down with it.
TEST(LayoutFrame, StockRowWidensItsBand)
{
    struct Case {
        const char* StockCode;
        int Band1;
        int Band2;
        int Band3;
        int Band4;
    };
    // The extra room is 16, added once at the stock's row and carried down: row 2 leaves band 1 at
    // 110 and turns 216 into 232. Number 003 counts as row 2 even with a row digit of 0.
    for (const Case c : {Case {"1001", 126, 232, 338, 444}, Case {"2001", 110, 232, 338, 444},
             Case {"0003", 110, 232, 338, 444}, Case {"3001", 110, 216, 338, 444},
             Case {"4001", 110, 216, 322, 444}}) {
        TLayoutInput in = fnSampleLayoutInput();
        fnSetGroups(in, {.Stock = c.StockCode, .StockCount = 1});
        const TLayoutFrame f = frameOf(in);
        EXPECT_EQ(f.RowBand1, c.Band1) << c.StockCode;
        EXPECT_EQ(f.RowBand2, c.Band2) << c.StockCode;
        EXPECT_EQ(f.RowBand3, c.Band3) << c.StockCode;
        EXPECT_EQ(f.RowBand4, c.Band4) << c.StockCode;
    }
}

TEST(LayoutFrame, TableauLayout015ClosesTheFirstBandsUp)
{
    TLayoutInput in = fnSampleLayoutInput();
    fnSetGroups(in, {.Stock = "1001", .StockCount = 1, .Tableau = "2015", .TableauCount = 7});
    const TLayoutFrame f = frameOf(in);
    // The first band becomes 100 + 16, and the next two follow at a card and 5: 116 + 101 = 217,
    // then 318.
    EXPECT_EQ(f.RowBand1, 116);
    EXPECT_EQ(f.RowBand2, 217);
    EXPECT_EQ(f.RowBand3, 318);
    // The bands computed before keep the stock row's values.
    EXPECT_EQ(f.RowBand4, 444);
    EXPECT_EQ(f.MiddleBand, 232 + 53);
    EXPECT_EQ(f.BottomBand, 603);
}

TEST(LayoutFrame, BandsAndRowTopsKeepTheirFloors)
{
    TLayoutInput in = fnSampleLayoutInput();
    in.ClientHeight = 400;
    in.AreaBottom = 300;
    const TLayoutFrame f = frameOf(in);
    // The status bar leaves less room than four rows and a half.
    EXPECT_EQ(f.BottomBand, 428 + 144);
    // Three or four rows do not fit between 100 and 300.
    EXPECT_EQ(f.ThreeRowTop1, 102);
    // The later tops are counted from the raised first one, so rows that do not fit run past the
    // bottom instead of overlapping.
    EXPECT_EQ(f.FourRowTop1, 102);
    EXPECT_EQ(f.FourRowTop2, 102 + 96 + 13);
}

TEST(LayoutDispatch, SpecialNumbersPlaceNothingUntilTheirRecipeExists)
{
    struct Case {
        const char* Tableau;
        TLayoutOutcome Outcome;
    };
    // The last code has no readable number and still ends as Generic.
    const Case cases[] = {
        {"2001", TLayoutOutcome::Generic},
        {"2050", TLayoutOutcome::Generic},
        {"2102", TLayoutOutcome::Generic},
        {"2242", TLayoutOutcome::Generic},
        {"2341", TLayoutOutcome::Generic},
        {"2abc", TLayoutOutcome::Generic},
    };
    for (const Case& c : cases) {
        TLayoutInput in = fnSampleLayoutInput();
        fnSetStockFlags(in, true, true);
        fnSetGroups(in,
            {.Stock = "1004",
                .StockCount = 2,
                .Foundation = "1007",
                .FoundationCount = 4,
                .Tableau = c.Tableau,
                .TableauCount = 7});
        const TLayoutResult r = fnRunLayout(in);
        EXPECT_EQ(r.Outcome, c.Outcome) << c.Tableau;
        if (c.Outcome == TLayoutOutcome::SpecialNotBuilt) {
            EXPECT_EQ(r.Positions, TPilePositions()) << c.Tableau;
        }
    }
}

TEST(LayoutDispatch, UnknownGenericNumberPlacesOnlyTheFirstTableauRow)
{
    TLayoutInput in = fnSampleLayoutInput();
    fnSetGroups(in, {.Tableau = "2049", .TableauCount = 5});
    const TLayoutResult r = fnRunLayout(in);
    // Pile 0 gets its Y from the row digit although number 049 gives it no X, so a Y other than
    // the sentinel does not prove that a pile was placed.
    EXPECT_EQ(fnPileAt(r, TPileGroup::Tableau, 0), (TPoint {kTableauSentinel, 216}));
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(fnPileAt(r, TPileGroup::Tableau, i), (TPoint {kTableauSentinel, kTableauSentinel})) << i;
}

// After every run: the piles outside the game keep their sentinels; the caption copies equal the
// positions (the scrolled Y less the scroll position); the scroll offset is the scroll bar's position;
// and the same input lays out the same table.
void expectRunInvariant(const TLayoutInput& in, const TLayoutResult& r, const std::string& what)
{
    const auto expectUnplacedFrom = [&](TPileGroup group, int first) {
        const int sentinel = TPilePositions::Sentinel(group);
        // Counts come straight from the input: a negative one means the whole group must be
        // unplaced, and one at or above the capacity leaves nothing to check.
        for (int i = std::max(first, 0); i < TPilePositions::Capacity(group); ++i) {
            EXPECT_EQ(fnPileAt(r, group, i), (TPoint {sentinel, sentinel}))
                << what << " group " << static_cast<int>(group) << " pile " << i;
            EXPECT_EQ(r.Positions.Angle(group, i), 0) << what;
        }
    };
    expectUnplacedFrom(TPileGroup::Foundation, in.FoundationCount);
    expectUnplacedFrom(TPileGroup::Tableau, in.TableauCount);
    expectUnplacedFrom(TPileGroup::Reserve, in.ReserveCount);
    // The fifth group's pile is stored as stock pile 2, which a third stock pile uses as well.
    // Pile 2 must therefore be empty only when neither is present, and with a fifth group nothing
    // is claimed about the stock piles.
    if (in.StockGroupCount <= 0 && in.FifthGroupCount <= 0)
        expectUnplacedFrom(TPileGroup::Stock, 0);
    else if (in.StockGroupCount < 3 && in.FifthGroupCount <= 0)
        expectUnplacedFrom(TPileGroup::Stock, 2);
    // The loop covers unplaced piles too, so their sentinel Y is also reduced by the scroll
    // position. With a scroll of 40, a pile at 126 has a copy at 86.
    for (int i = 0; i < kStockGroupPiles; ++i) {
        const auto k = static_cast<std::size_t>(i);
        EXPECT_EQ(r.StockXCopy[k], r.Positions.X(TPileGroup::Stock, i)) << what;
        EXPECT_EQ(r.StockYUnscrolled[k], r.Positions.Y(TPileGroup::Stock, i)) << what;
        EXPECT_EQ(r.StockYCopy[k], r.Positions.Y(TPileGroup::Stock, i) - in.ScrollPosition) << what;
    }
    for (int i = 0; i < kFoundationPiles; ++i) {
        const auto k = static_cast<std::size_t>(i);
        EXPECT_EQ(r.FoundationXCopy[k], r.Positions.X(TPileGroup::Foundation, i)) << what;
        EXPECT_EQ(r.FoundationYUnscrolled[k], r.Positions.Y(TPileGroup::Foundation, i)) << what;
        EXPECT_EQ(r.FoundationYCopy[k], r.Positions.Y(TPileGroup::Foundation, i) - in.ScrollPosition) << what;
    }
    EXPECT_EQ(r.ScrollOffset, in.ScrollPosition) << what;
    EXPECT_EQ(fnRunLayout(in).Positions, r.Positions) << what;
}

std::string code(int row, int number)
{
    return fnMakeLayoutCode(row, number);
}

TEST(LayoutBuilder, EveryGenericCombinationKeepsTheRunInvariant)
{
    const int tableaus[] = {1, 2, 3, 10, 11, 12, 13, 14, 15, 18, 20, 21, 49};
    const int stocks[] = {3, 4, 5, 11, 13, 16, 19, 21, 22, 23, 24};
    const int foundations[] = {1, 2, 7, 8, 9, 13, 17, 22, 23};
    const int reserves[] = {4, 5, 6, 7, 11, 12, 23};
    const int fifths[] = {4, 6, 7, 8, 16};
    int variation = 0;
    for (const int t : tableaus) {
        for (const int s : stocks) {
            for (const int f : foundations) {
                for (const int r : reserves) {
                    // Counts, rows and flags vary from one combination to the next.
                    ++variation;
                    // A fresh input for each combination keeps the low window of one from leaking
                    // into the next.
                    TLayoutInput in = fnSampleLayoutInput();
                    if (variation % 3 == 0)
                        in.FormHeight = 480;
                    in.ScrollPosition = variation % 5 == 0 ? 40 : 0;
                    fnSetStockFlags(in, variation % 4 != 0, variation % 3 != 0);
                    in.Rules.Set(Rule::TableauRows, 1 + variation % 3);
                    const int tableauCount = 1 + variation % 12;
                    // Settings with the same divisor move together: each third combination has the
                    // low window, no waste, one tableau row and row digit 0 for stock and
                    // reserves. Variation 13 has the codes 1003 1002 2001 1012 2008, with two
                    // tableau piles, one stock pile, four foundations and three reserves. The
                    // index into fifths must stay below its five entries.
                    fnSetGroups(in,
                        {.Stock = code(variation % 3, s),
                            .StockCount = variation % 4,
                            .Foundation = code(variation % 2, f),
                            .FoundationCount = variation % 9,
                            .Tableau = code(1 + variation % 4, t),
                            .TableauCount = tableauCount,
                            .Reserve = code(variation % 3, r),
                            .ReserveCount = variation % 5,
                            .Fifth = code(1 + variation % 2, fifths[variation % 5]),
                            .FifthCount = variation % 2});
                    const std::string what = in.StockGroupCode + " " + in.FoundationCode + " "
                        + in.TableauCode + " " + in.ReserveCode + " " + in.FifthGroupCode;
                    expectRunInvariant(in, fnRunLayout(in), what);
                    // A failed EXPECT does not end the test, so this stops at the first bad
                    // combination instead of repeating the failure through thousands more.
                    if (HasFailure())
                        return;
                }
            }
        }
    }
}

TEST(LayoutBuilder, CatalogueValuesOutOfRangeDoNotReachBeyondThePiles)
{
    // Counts beyond what a group holds, negative counts, rows without bands, broken codes and a row
    // count of 0: the run places what it can and nothing crashes.
    TLayoutInput in = fnSampleLayoutInput();
    fnSetStockFlags(in, true, true);
    in.Rules.Set(Rule::TableauRows, 0);
    // Row digit 9 has no band and a minus sign is no digit; the row count of 0 set above applies
    // to all five codes.
    for (const char* tableau : {"1010", "1018", "1001", "9020", "-001"}) {
        fnSetGroups(in,
            {.Stock = "7004",
                .StockCount = 9,
                .Foundation = "1007",
                .FoundationCount = 40,
                .Tableau = tableau,
                .TableauCount = 99,
                .Reserve = "1007",
                .ReserveCount = -3,
                .Fifth = "9007",
                .FifthCount = 5});
        expectRunInvariant(in, fnRunLayout(in), tableau);
    }
    // Foundations 009, reserves 006 and fifth layout 007 each take their X from a tableau pile.
    // With no tableau there is none to stand over, so all three must keep their X sentinels rather
    // than index a pile that does not exist.
    fnSetGroups(in,
        {.Foundation = "1009",
            .FoundationCount = 4,
            .Tableau = "1001",
            .TableauCount = 0,
            .Reserve = "1006",
            .ReserveCount = 2,
            .Fifth = "1007",
            .FifthCount = 1});
    const TLayoutResult r = fnRunLayout(in);
    expectRunInvariant(in, r, "no tableau");
    EXPECT_EQ(r.Positions.X(TPileGroup::Foundation, 3), kFoundationSentinel);
    EXPECT_EQ(r.Positions.X(TPileGroup::Reserve, 0), kReserveSentinel);
    EXPECT_EQ(r.Positions.X(TPileGroup::Stock, 2), kStockSentinel);
}

TEST(LayoutBuilder, LayoutCodesComeFromTheRowTextAndThreeDigits)
{
    EXPECT_EQ(fnMakeLayoutCode(1, 4), "1004");
    EXPECT_EQ(fnMakeLayoutCode(0, 340), "0340");
    // Only the first character of the row's text is used, so row 12 becomes 1. A number of four
    // digits makes the code too long, and parsing it gives -1, as it does for an empty code.
    EXPECT_EQ(fnMakeLayoutCode(12, 7), "1007");
    EXPECT_EQ(TLayoutCode::Parse(fnMakeLayoutCode(2, 1000)).Number, -1);
    EXPECT_EQ(TLayoutCode::Parse(fnMakeLayoutCode(-1, 1)).Row, -1);
    EXPECT_EQ(TLayoutCode::Parse("").Number, -1);
}

} // namespace
