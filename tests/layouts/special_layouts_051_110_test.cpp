/*
 * Three table-driven tests run the special tableau recipes from complementary sides. The first
 * hands realistic pile counts to fnExpectSoundSpecialLayout, which judges general properties such
 * as overlaps and outcome without knowing exact positions. The second pins exact coordinates on
 * one sample window, so a shifted formula shows even where the table still looks sound. The third
 * feeds absurd counts and asks only for a finished run with the Special outcome. The last two
 * start each run from a new fnSampleLayoutInput, then set groups, stock flags and rules before
 * calling fnRunLayout, so no case depends on an earlier one.
 */
#include "layout_fixture.h"
#include "special_layout_checks.h"

#include "layouts/layout_run.h"
#include "model/game_ids.h"

#include <gtest/gtest.h>

#include <vector>

// Special tableau layouts 051 to 110: a fixture rules row per recipe (and per shape a recipe takes for
// other counts) through the sound-table checks, hand-computed positions for a few recipes, and
// impossible counts that must not crash.

namespace {


// Shorthands that keep the tables below readable. In the stock group the index is a role, not a
// running position: the expected positions put the stock at S(0), the waste at S(1) and the third
// pile at S(2). S(2) can therefore be on the table in a game whose stock count is 1, as in the 051
// cases, where a fifth-group count of 1 brings it in.
constexpr TLayoutPile S(int i) { return {kS, i}; }
constexpr TLayoutPile F(int i) { return {kF, i}; }
// Tableau indices run on from row to row. In the four-column grid of 051, T(5) is the second pile
// of the second row: one step of 81 right of 338 and one step of 106 below 193, which gives (419,
// 299).
constexpr TLayoutPile T(int i) { return {kT, i}; }

// Neighbouring tableau piles from `first` to `last`, each pair overlapping on purpose.
std::vector<std::pair<TLayoutPile, TLayoutPile>> neighbours(int first, int last)
{
    std::vector<std::pair<TLayoutPile, TLayoutPile>> pairs;
    // Stops before `last`, because each pair already reaches one pile ahead: neighbours(0, 6)
    // gives the six pairs (0,1) to (5,6) for seven piles, and equal arguments give none. Piles
    // further apart are deliberately not excused. In the worked 054 case each pile stands 38 right
    // of and 52 below the one before, so neighbours overlap on a 71 x 96 card, while piles two
    // apart differ by 76 and 104 and must stay clear of each other.
    for (int i = first; i < last; ++i)
        pairs.push_back({T(i), T(i + 1)});
    return pairs;
}

// For the recipes whose game counts four foundations but shows none of them: the rows of layouts
// 51, 93, 94 and 95. Without this list the check that each used pile is on the table would fail
// for them.
const std::vector<TLayoutPile> kFirstFourFoundationsOff {F(0), F(1), F(2), F(3)};

// A layout number comes back in several rows where its recipe takes another shape for other
// counts, flags or rules. Layout 82 has five: with and without stock, with four or eight
// foundations, and with different tableau sizes. When a recipe gains a new branch, a row whose
// values reach that branch is what brings it under these checks.
TEST(SpecialLayouts051To110, FixtureRowsAreSoundAtEveryWindowAndCardSize)
{
    // Fields left out keep the defaults of TSpecialLayoutFixture, and those named must follow its
    // declaration order, as designated initializers require. The stock-group count and the two
    // flags are separate facts: a count of 1 with only Waste set means a waste without a stock,
    // which several recipes place differently. No row sets Outcome, so each one expects the run to
    // end as Special and not to be handed on to the generic layouts. Off and Stacked excuse only
    // the piles they name.
    const TSpecialLayoutFixture fixtures[] = {
        {.What = "grid of 16", .Layout = 51, .StockGroupCount = 1, .FoundationCount = 4, .TableauCount = 16,
            .FifthGroupCount = 1, .Stock = true, .Off = kFirstFourFoundationsOff},
        {.What = "cross", .Layout = 52, .StockGroupCount = 2, .FoundationCount = 4, .TableauCount = 5,
            .Stock = true, .Waste = true},
        {.What = "two rows of four", .Layout = 53, .TableauCount = 8, .FifthGroupCount = 1,
            .Rules = {{Rule::TableauRows, 2}}},
        {.What = "three rows of four", .Layout = 53, .TableauCount = 12, .FifthGroupCount = 1,
            .Rules = {{Rule::TableauRows, 3}}},
        {.What = "slant to the right", .Layout = 54, .StockGroupCount = 3, .TableauCount = 7, .Stock = true,
            .Waste = true, .Rules = {{Rule::TableauDealCount, 7}, {Rule::TableauDealCount + 1, 6}},
            .Stacked = neighbours(0, 6)},
        {.What = "slant to the left", .Layout = 54, .StockGroupCount = 3, .TableauCount = 7, .Stock = true,
            .Waste = true, .Rules = {{Rule::TableauDealCount, 1}, {Rule::TableauDealCount + 1, 2}},
            .Stacked = neighbours(0, 6)},
        {.What = "three columns", .Layout = 55, .StockGroupCount = 2, .FoundationCount = 4, .TableauCount = 4,
            .Stock = true, .Waste = true},
        {.What = "eight foundations, two reserves", .Layout = 56, .StockGroupCount = 1, .FoundationCount = 8,
            .TableauCount = 12, .ReserveCount = 2, .Stock = true},
        {.What = "four foundations, stock and waste", .Layout = 56, .StockGroupCount = 2, .FoundationCount = 4,
            .TableauCount = 12, .Stock = true, .Waste = true},
        {.What = "waste alone", .Layout = 56, .StockGroupCount = 1, .FoundationCount = 8, .TableauCount = 12,
            .Waste = true},
        // The largest cards make the rows wider than a 640 window, and the stock meets a foundation.
        {.What = "two rows of six", .Layout = 57, .StockGroupCount = 2, .FoundationCount = 4, .TableauCount = 12,
            .Stock = true, .Waste = true, .Sizes = "YXSBMNL"},
        {.What = "grid of 20", .Layout = 58, .StockGroupCount = 2, .FoundationCount = 4, .TableauCount = 20,
            .Stock = true, .Waste = true},
        {.What = "foundation columns", .Layout = 59, .StockGroupCount = 2, .FoundationCount = 8,
            .TableauCount = 8, .Stock = true, .Waste = true},
        {.What = "reserves over tableau", .Layout = 60, .FoundationCount = 4, .TableauCount = 8,
            .ReserveCount = 8},
        {.What = "foundation ring", .Layout = 61, .FoundationCount = 12, .TableauCount = 8},
        {.What = "foundation diamond", .Layout = 62, .StockGroupCount = 2, .FoundationCount = 12, .Stock = true,
            .Waste = true,
            .Stacked = {{F(8), F(9)}, {F(9), F(10)}, {F(10), F(11)}, {F(11), F(8)}}},
        {.What = "two rows of five", .Layout = 63, .StockGroupCount = 1, .TableauCount = 10, .FifthGroupCount = 1,
            .Stock = true},
        {.What = "reserve block", .Layout = 64, .StockGroupCount = 2, .FoundationCount = 4, .TableauCount = 4,
            .ReserveCount = 4, .Stock = true, .Waste = true},
        {.What = "foundation column", .Layout = 65, .FoundationCount = 4, .TableauCount = 7, .ReserveCount = 7},
        {.What = "grid of 25, stock and third", .Layout = 66, .StockGroupCount = 1, .TableauCount = 25,
            .FifthGroupCount = 1, .Stock = true},
        {.What = "grid of 25, stock, waste and third", .Layout = 66, .StockGroupCount = 2, .TableauCount = 25,
            .FifthGroupCount = 1, .Stock = true, .Waste = true},
        {.What = "grid of 25, waste-fed capacity piles", .Layout = 66, .StockGroupCount = 2, .TableauCount = 25,
            .ReserveCount = 1, .FifthGroupCount = 1, .Stock = true, .Waste = true,
            .Rules = {{Rule::GameId, GameId::CapacityPiles}, {Rule::Variant, 4}}, .Off = {{kR, 0}}},
        {.What = "narrow grid", .Layout = 68, .StockGroupCount = 1, .TableauCount = 25, .Waste = true},
        {.What = "foundation row over five", .Layout = 69, .StockGroupCount = 1, .FoundationCount = 8,
            .TableauCount = 5, .ReserveCount = 1, .Waste = true},
        {.What = "cross with foundations", .Layout = 70, .StockGroupCount = 2, .FoundationCount = 5,
            .TableauCount = 8, .Stock = true, .Waste = true},
        {.What = "rows with pairs", .Layout = 71, .TableauCount = 17, .FifthGroupCount = 1},
        {.What = "three rows under foundations", .Layout = 72, .FoundationCount = 8, .TableauCount = 26,
            .ReserveCount = 8},
        {.What = "foundations between tableau columns", .Layout = 73, .StockGroupCount = 2, .FoundationCount = 9,
            .TableauCount = 8, .Stock = true, .Waste = true},
        {.What = "stock over a row of four", .Layout = 74, .StockGroupCount = 1, .FoundationCount = 1,
            .TableauCount = 4, .Stock = true},
        {.What = "sixteen foundations over stock", .Layout = 75, .StockGroupCount = 2, .FoundationCount = 16,
            .Stock = true, .Waste = true},
        {.What = "sixteen foundations over stock and discard pile", .Layout = 75, .StockGroupCount = 3,
            .FoundationCount = 16, .Stock = true, .Waste = true},
        {.What = "sixteen foundations over nine", .Layout = 76, .StockGroupCount = 1, .FoundationCount = 16,
            .TableauCount = 9, .Stock = true},
        {.What = "row of eight over four", .Layout = 77, .TableauCount = 12, .FifthGroupCount = 1},
        {.What = "columns under foundations", .Layout = 78, .StockGroupCount = 1, .FoundationCount = 4,
            .TableauCount = 15, .Stock = true},
        {.What = "columns under foundations, 18 piles", .Layout = 78, .StockGroupCount = 1,
            .FoundationCount = 4, .TableauCount = 18, .Stock = true},
        {.What = "columns beside eight foundations", .Layout = 78, .StockGroupCount = 2, .FoundationCount = 8,
            .TableauCount = 17, .Stock = true, .Waste = true, .Rules = {{Rule::CardCount, 104}}},
        {.What = "columns without stock", .Layout = 78, .FoundationCount = 4, .TableauCount = 16},
        {.What = "grid of nine between stocks", .Layout = 79, .StockGroupCount = 2, .TableauCount = 9,
            .FifthGroupCount = 1, .Stock = true, .Waste = true},
        {.What = "stock beside eight foundations", .Layout = 80, .StockGroupCount = 2, .FoundationCount = 8,
            .Stock = true, .Waste = true},
        {.What = "grid of 20 with stock", .Layout = 81, .StockGroupCount = 1, .FoundationCount = 8,
            .TableauCount = 20, .Stock = true},
        {.What = "grid of 20 with waste", .Layout = 81, .StockGroupCount = 1, .FoundationCount = 8,
            .TableauCount = 20, .Waste = true},
        {.What = "ten and ten, eight foundations", .Layout = 82, .StockGroupCount = 2, .FoundationCount = 8,
            .TableauCount = 20, .Stock = true, .Waste = true},
        {.What = "seven and six", .Layout = 82, .StockGroupCount = 2, .FoundationCount = 4, .TableauCount = 13,
            .Stock = true, .Waste = true},
        {.What = "six and six without stock", .Layout = 82, .FoundationCount = 4, .TableauCount = 12},
        {.What = "seven and six, stock, eight foundations", .Layout = 82, .StockGroupCount = 1,
            .FoundationCount = 8, .TableauCount = 13, .Stock = true},
        {.What = "waste-fed capacity piles", .Layout = 82, .StockGroupCount = 1, .FoundationCount = 4,
            .TableauCount = 13, .Waste = true, .Rules = {{Rule::GameId, GameId::CapacityPiles}, {Rule::Variant, 2}}},
        {.What = "foundation row between, nine", .Layout = 83, .StockGroupCount = 2, .FoundationCount = 8,
            .TableauCount = 9, .ReserveCount = 1, .Stock = true, .Waste = true},
        {.What = "foundation row between, eight", .Layout = 83, .StockGroupCount = 2, .FoundationCount = 8,
            .TableauCount = 8, .ReserveCount = 1, .Stock = true, .Waste = true},
        {.What = "tableau ring", .Layout = 84, .StockGroupCount = 1, .FoundationCount = 8, .TableauCount = 12,
            .Stock = true},
        {.What = "stock and reserves at the bottom", .Layout = 85, .StockGroupCount = 1, .FoundationCount = 4,
            .TableauCount = 8, .ReserveCount = 3, .Stock = true},
        {.What = "reserves on the bottom band", .Layout = 86, .StockGroupCount = 1, .FoundationCount = 8,
            .TableauCount = 8, .ReserveCount = 6, .Stock = true},
        {.What = "five under eight foundations", .Layout = 87, .StockGroupCount = 2, .FoundationCount = 8,
            .TableauCount = 5, .ReserveCount = 1, .Stock = true, .Waste = true},
        {.What = "five under eight foundations, waste alone", .Layout = 87, .StockGroupCount = 1,
            .FoundationCount = 8, .TableauCount = 5, .ReserveCount = 1, .Waste = true},
        {.What = "wide rows", .Layout = 88, .TableauCount = 18, .FifthGroupCount = 1},
        {.What = "grid of 16 with foundation column", .Layout = 89, .StockGroupCount = 2, .FoundationCount = 4,
            .TableauCount = 16, .Stock = true, .Waste = true},
        {.What = "two foundation columns", .Layout = 90, .FoundationCount = 8, .TableauCount = 8},
        {.What = "grid beside sixteen foundations", .Layout = 91, .StockGroupCount = 2, .FoundationCount = 16,
            .TableauCount = 9, .Stock = true, .Waste = true},
        {.What = "grid of 20 with foundation columns", .Layout = 92, .StockGroupCount = 2, .FoundationCount = 8,
            .TableauCount = 20, .Stock = true, .Waste = true},
        {.What = "rows of five, five and three", .Layout = 93, .StockGroupCount = 1, .FoundationCount = 4,
            .TableauCount = 13, .FifthGroupCount = 1, .Stock = true, .Off = kFirstFourFoundationsOff},
        {.What = "grid of nine", .Layout = 94, .StockGroupCount = 1, .FoundationCount = 4, .TableauCount = 9,
            .FifthGroupCount = 1, .Stock = true, .Off = kFirstFourFoundationsOff},
        {.What = "grid of twelve", .Layout = 95, .StockGroupCount = 1, .FoundationCount = 4, .TableauCount = 12,
            .FifthGroupCount = 1, .Stock = true, .Off = kFirstFourFoundationsOff},
        {.What = "stock over one pile", .Layout = 96, .StockGroupCount = 1, .TableauCount = 1, .Stock = true},
        {.What = "stock over one pile, third pile, two decks", .Layout = 96, .StockGroupCount = 1,
            .TableauCount = 1, .FifthGroupCount = 1, .Stock = true, .Rules = {{Rule::CardCount, 104}}},
        {.What = "tableau between foundation columns", .Layout = 97, .StockGroupCount = 2, .FoundationCount = 8,
            .TableauCount = 9, .Stock = true, .Waste = true},
        {.What = "stock over two rows of six", .Layout = 98, .StockGroupCount = 1, .TableauCount = 12,
            .FifthGroupCount = 1, .Stock = true},
        {.What = "two rows of six over eight", .Layout = 99, .TableauCount = 20, .FifthGroupCount = 1},
        {.What = "row of seven over two rows", .Layout = 100, .TableauCount = 17, .FifthGroupCount = 1},
        {.What = "foundation over stock", .Layout = 101, .StockGroupCount = 2, .FoundationCount = 1,
            .Stock = true, .Waste = true},
        {.What = "stock under eight foundations", .Layout = 103, .StockGroupCount = 2, .FoundationCount = 8,
            .Stock = true, .Waste = true},
        {.What = "U", .Layout = 104, .StockGroupCount = 2, .FoundationCount = 1, .TableauCount = 7,
            .Stock = true, .Waste = true},
        {.What = "sixteen foundations over eight", .Layout = 105, .StockGroupCount = 1, .FoundationCount = 16,
            .TableauCount = 8, .Waste = true},
        {.What = "diamond over split row", .Layout = 106, .StockGroupCount = 2, .FoundationCount = 4,
            .TableauCount = 8, .ReserveCount = 1, .Stock = true, .Waste = true},
        {.What = "grid under eight foundations", .Layout = 107, .StockGroupCount = 2, .FoundationCount = 8,
            .TableauCount = 9, .Stock = true, .Waste = true},
        {.What = "twelve foundations over sixteen", .Layout = 108, .StockGroupCount = 2, .FoundationCount = 12,
            .TableauCount = 16, .Stock = true, .Waste = true},
        {.What = "grid and reserve between foundation columns", .Layout = 109, .StockGroupCount = 2,
            .FoundationCount = 8, .TableauCount = 12, .ReserveCount = 1, .Stock = true, .Waste = true},
        {.What = "corners around foundations", .Layout = 110, .StockGroupCount = 2, .FoundationCount = 4,
            .TableauCount = 4, .Stock = true, .Waste = true},
    };
    // Each row costs one run per window and card size: three windows times the eight letters of
    // the default Sizes make 24, or 21 for layout 57, which leaves out one size. The What text is
    // what tells the rows apart when a check fails, so rows sharing a layout number need different
    // texts.
    for (const TSpecialLayoutFixture& fixture : fixtures)
        fnExpectSoundSpecialLayout(fixture);
}

} // namespace

// Positions worked out by hand on the sample window of layout_fixture.h: AreaWidth 1000 (frame),
// AreaTop 100, AreaBottom 700, 71 x 96 cards, LeftMargin 20, RowBand1 110, RowBand2 216, LeftX 16 with
// stock-group piles, a form 768 high on a screen 1080 high.
struct TExpectedLayoutPile {
    // Group and index together, because the same index occurs in each group.
    TLayoutPile Pile;
    // Top left corner of the card, compared exactly in both coordinates. A pile that is not on the
    // table is expected by its marker values, and these tell two cases apart: {kTableauSentinel,
    // kTableauSentinel} is a pile the recipe never placed, while {kOffTable, kFoundationSentinel}
    // is one whose X was moved off and whose Y was left alone.
    TPoint At;
};

// One run and the piles worth checking in it. A case names its layout once, as a number, and the
// test loop turns that into the tableau code.
struct THandCase {
    const char* What;
    int Layout;
    TGroupSetup Groups; // codes are filled from Layout
    // Stock and Waste say which piles the count in Groups stands for. In "056 waste alone"
    // StockCount is 1 with Stock false and Waste true, so the single pile is S(1) and S(0) is
    // expected off the table.
    bool Stock;
    bool Waste;
    int AreaWidth; // as passed: the frame's AreaWidth is 2 less
    // Pairs of parameter and value, written over the sample input's rules. An empty list keeps the
    // sample's own values: "096 one deck" relies on a card count of no more than 52 there, and its
    // two-deck partner sets 104 to move the stock from 18 to 28.
    std::vector<std::pair<int, int>> Rules;
    // A selection, usually corner piles and those a special branch moves. Piles not listed are not
    // compared, so a case proves nothing about them.
    std::vector<TExpectedLayoutPile> Expected;
};

// Several recipes appear more than once so that both sides of a decision are pinned. Layout 51 is
// run at frame widths 1000, 600 and 400, where the room beside the grid shrinks from 70 to 35 and
// finally the grid itself gives way. Layout 83 is run with nine and with eight piles, which moves
// the first tableau pile from 140 to 180. When a formula changes on purpose, its arithmetic should
// be worked out anew, not copied from the program's result, or the test only confirms itself.
TEST(SpecialLayouts051To110, PlacePilesWhereTheArithmeticSays)
{
    // The larger constants in the arithmetic are multiples of the sample card: 284 is four widths
    // of 71, 568 eight widths, 384 four heights of 96, and 600 is the area height, 700 - 100. The
    // expected values hold for that window and card size only, so altering the sample input means
    // working them out again. Trunc drops the fraction, as in 083, where 281 / 2 becomes 140.
    const THandCase cases[] = {
        // 051: x0 = Trunc((1000 - 284 - 40) / 2) = 338, 338 - 71 - 70 - 10 >= 20 keeps the room at 70;
        // y0 = 100 + Trunc((600 - 384 - 30) / 2) = 193. Stock: 338 - 141, 299 + Trunc(106 / 2).
        {"051 wide", 51, {.StockCount = 1, .FoundationCount = 4, .TableauCount = 16, .FifthCount = 1}, true,
            false, 1002, {},
            {{T(0), {338, 193}}, {T(5), {419, 299}}, {T(15), {581, 511}}, {S(0), {197, 352}},
                {S(2), {722, 352}}, {F(0), {kOffTable, kFoundationSentinel}},
                {S(1), {kOffTable, kStockSentinel}}}},
        // 051 on 600: x0 = 138; 138 - 151 < 20, then 138 - 116 = 22 >= LeftX 16: room 35.
        {"051 room 35", 51, {.StockCount = 1, .FoundationCount = 4, .TableauCount = 16, .FifthCount = 1}, true,
            false, 602, {}, {{T(0), {138, 193}}, {S(0), {32, 352}}, {S(2), {138 + 243 + 106, 352}}}},
        // 051 on 400: x0 = 38 leaves no room even for 15: the grid moves to 71 + 15 + 16 = 102.
        {"051 grid moves", 51, {.StockCount = 1, .FoundationCount = 4, .TableauCount = 16, .FifthCount = 1},
            true, false, 402, {}, {{T(0), {102, 193}}, {S(0), {16, 352}}, {S(2), {102 + 243 + 86, 352}}}},
        // 054 dealing 13 cards to the first pile: x0 = Trunc((1000 - 923 - 72) / 2) = 2 moves right by 3
        // until the stock (Trunc((x0 - 71) / 2)) reaches 21: x0 = 113. Half a card: Trunc(77 / 2) = 38;
        // stock Y = 100 + Trunc((600 - 96 - 288 - 28) / 2) = 194, each pile 48 + 4 lower.
        {"054 slant moves right", 54, {.StockCount = 3, .TableauCount = 7}, true, true, 1002,
            {{Rule::TableauDealCount, 13}},
            {{T(0), {113, 194}}, {T(6), {113 + 228, 194 + 312}}, {S(0), {21, 194}}, {S(1), {21, 194 + 122}},
                {S(2), {2 * 341 - 21, 194}}}},
        // 056 with the waste alone: q = Trunc((1000 - 568 - 8) / 9) = 47 is held at 20; F0.X =
        // Trunc((1000 - 8 - 568 - 140) / 2) = 142 and F7.X = 779; the tableau ends under F7 (T0 at
        // 779 - 5 x 91); the waste takes the stock's place F2.X - 142 - 40 + Trunc(91 / 2), the stock
        // goes off.
        {"056 waste alone", 56, {.StockCount = 1, .FoundationCount = 8, .TableauCount = 12}, false, true, 1002, {},
            {{F(0), {142, 146}}, {T(0), {324, 308}}, {T(11), {779, 444}}, {S(1), {187, 308}},
                {S(0), {kOffTable, kOffTable}}}},
        // 078 with 16 piles and no stock: a = 71 (no fan step), x0 = Trunc((1000 - 355) / 2) = 322,
        // t = 100 + Trunc((600 - 480 - 80) / 2) = 120; rows 116 apart; the fourth row holds one pile.
        {"078 sixteen piles", 78, {.FoundationCount = 4, .TableauCount = 16}, false, false, 1002, {},
            {{F(0), {393, 120}}, {T(0), {322, 236}}, {T(15), {322, 584}},
                {T(16), {kTableauSentinel, kTableauSentinel}}}},
        // 083: T0.X = Trunc((1000 - 639 - 80) / 2) = 140, the foundations from 140 + 40 at 26 + 106 below
        // the stock; exactly eight piles start under the first foundation instead.
        {"083 nine piles", 83, {.StockCount = 2, .FoundationCount = 8, .TableauCount = 9, .ReserveCount = 1}, true,
            true, 1002, {}, {{F(0), {180, 232}}, {S(0), {261, 126}}, {T(0), {140, 338}}, {T(8), {788, 338}}}},
        {"083 eight piles", 83, {.StockCount = 2, .FoundationCount = 8, .TableauCount = 8, .ReserveCount = 1}, true,
            true, 1002, {}, {{T(0), {180, 338}}, {T(7), {747, 338}}}},
        // 082 with 20 piles and 8 foundations on a form below 800: g 14, a 40, b 2, no stock.
        // T0.X = Trunc((1000 - 852 - 70 - 40) / 2) = 19, raised to 20; T9.X = 20 + 9 x 85 = 785.
        // F0.X = 785 + 111 = 896; b2 = Trunc((700 - 110 - 384 - 110 + 100) / 3) = 65 puts F2 at 432 and
        // the second row at 480; then the foundations are spaced by 96 + 19.
        {"082 ten and ten", 82, {.FoundationCount = 8, .TableauCount = 20}, false, false, 1002, {},
            {{T(9), {785, 110}}, {T(10), {20, 480}}, {T(19), {785, 480}}, {F(0), {896, 110}},
                {F(3), {896, 110 + 3 * 115}}, {F(4), {896 + 85, 110}}, {F(7), {981, 455}}}},
        // 087 with the waste alone: F0.X = Trunc((1000 - 568 - 70) / 2) = 181; the waste takes the
        // stock's place (181 + 40, 110 + 122) and the stock goes to (-1000, -1000).
        {"087 waste alone", 87, {.StockCount = 1, .FoundationCount = 8, .TableauCount = 5, .ReserveCount = 1},
            false, true, 1002, {},
            {{S(1), {221, 232}}, {S(0), {-1000, -1000}}, {T(0), {424, 232}}, {{kR, 0}, {323, 232}}}},
        // 096: the stock at 18 (28 with more than 52 cards), its pile on RowBand2, the third pile 97 right.
        {"096 one deck", 96, {.StockCount = 1, .TableauCount = 1, .FifthCount = 1}, true, false, 1002, {},
            {{S(0), {18, 110}}, {T(0), {18, 216}}, {S(2), {115, 110}}}},
        {"096 two decks", 96, {.StockCount = 1, .TableauCount = 1}, true, false, 1002, {{Rule::CardCount, 104}},
            {{S(0), {28, 110}}, {T(0), {28, 216}}, {S(2), {kStockSentinel, kStockSentinel}}}},
        // 110: top = 100 + Trunc((600 - 288 - 10) / 2) = 251; the stock at LeftX 16, 251 + 96 + 5;
        // x = Trunc((1000 - 284 - 50) / 2) = 333 clears the waste (105 + 71).
        {"110 centred", 110, {.StockCount = 2, .FoundationCount = 4, .TableauCount = 4}, true, true, 1002, {},
            {{S(0), {16, 352}}, {S(1), {105, 352}}, {T(0), {333, 251}}, {T(2), {596, 453}}, {F(0), {424, 299}},
                {F(2), {424 + 81, 405}}}},
        // 110 on 300: x = Trunc(-34 / 2) = -17 lies under the waste: the block starts at 176 + 20.
        {"110 moved right", 110, {.StockCount = 2, .FoundationCount = 4, .TableauCount = 4}, true, true, 302,
            {}, {{T(0), {196, 251}}, {T(1), {196 + 263, 251}}, {F(0), {287, 299}}}},
    };
    for (const THandCase& c : cases) {
        // Built anew for each case. A narrow area or a card count of 104 would otherwise stay in
        // force for the cases that follow and shift their positions.
        TLayoutInput in = fnSampleLayoutInput();
        // A copy, because the table is const and the tableau code still has to be filled in.
        TGroupSetup groups = c.Groups;
        // The run learns which recipe to use from this code, so it has to be in place before
        // fnSetGroups passes the groups to the input.
        groups.Tableau = fnMakeLayoutCode(1, c.Layout);
        fnSetGroups(in, groups);
        fnSetStockFlags(in, c.Stock, c.Waste);
        for (const auto& [parameter, value] : c.Rules)
            in.Rules.Set(parameter, value);
        // The case's width replaces the sample's, and the client width follows it so that both
        // describe the same narrow or wide window. A passed 302 becomes a frame width of 300, the
        // figure used in the arithmetic of "110 moved right".
        in.AreaWidth = c.AreaWidth;
        in.ClientWidth = c.AreaWidth;
        const TLayoutResult r = fnRunLayout(in);
        // Fatal on purpose: once the run has ended some other way, comparing coordinates of this
        // recipe would only add noise. It leaves the whole test, so later cases are not run until
        // this one ends as Special.
        ASSERT_EQ(r.Outcome, TLayoutOutcome::Special) << c.What;
        // Not fatal, so one run reports each wrong pile of a case. That shows whether a whole
        // block has shifted or a single pile. The group is printed as its number.
        for (const TExpectedLayoutPile& e : c.Expected)
            EXPECT_EQ(fnPileAt(r, e.Pile.Group, e.Pile.Index), e.At) << c.What << " pile group "
                                                                     << static_cast<int>(e.Pile.Group) << " index "
                                                                     << e.Pile.Index;
    }
}

// Catalogue values are outside input: no pile counts, every group full, a row count of 0 or of more
// rows than piles, and deal counts far beyond a deck lay out without a crash or a hang.
TEST(SpecialLayouts051To110, ImpossibleCountsNeverCrash)
{
    // Some fields feed more than one setting in the loop below: Stock gives the stock-group count
    // and, by being odd or even, the stock flag, while Deal gives two deal counts of opposite
    // sign.
    struct TCounts {
        int Stock;
        int Foundations;
        int Tableau;
        int Reserves;
        int Fifth;
        int Rows;
        int Deal;
    };
    // The rows are, in order: nothing at all, large groups with as many rows as tableau piles,
    // counts of 99 with no rows, a single pile told to fill five rows, and negative counts with a
    // negative row count. The deal counts stop at two thousand million because the loop negates
    // them, and both signs of that value still fit a 32-bit int.
    const TCounts counts[] = {
        {0, 0, 0, 0, 0, 0, 0},
        {3, 16, 40, 16, 1, 40, 2'000'000'000},
        {99, 99, 99, 99, 99, 0, -2'000'000'000},
        {2, 8, 1, 2, 1, 5, 1},
        {1, -5, -5, -5, -5, -1, 104},
    };
    // Covers the whole range by number instead of by a list, so a recipe in this range is picked
    // up as soon as fnIsSpecialLayoutNumber accepts its number.
    for (int layout = 51; layout <= 110; ++layout) {
        // Numbers that are not special layouts are passed over, because the check at the end of
        // the loop demands the Special outcome.
        if (!fnIsSpecialLayoutNumber(layout))
            continue;
        for (const TCounts& c : counts) {
            // A new input for each pair of layout and counts, so a failure can be repeated with
            // that pair alone.
            TLayoutInput in = fnSampleLayoutInput();
            fnSetGroups(in,
                {.StockCount = c.Stock,
                    .FoundationCount = c.Foundations,
                    .Tableau = fnMakeLayoutCode(1, layout),
                    .TableauCount = c.Tableau,
                    .ReserveCount = c.Reserves,
                    .FifthCount = c.Fifth});
            // An odd count turns the stock on (3, 99 and 1), an even one leaves it off (0 and 2),
            // so both branches meet extreme counts. The waste flag stays on even when the count is
            // 0 or 1, which makes flags and counts contradict each other. The parity test relies
            // on Stock not being negative, since in C++ the remainder of a negative odd number is
            // -1.
            fnSetStockFlags(in, c.Stock % 2 == 1, true);
            in.Rules.Set(Rule::TableauRows, c.Rows);
            in.Rules.Set(Rule::TableauDealCount, c.Deal);
            // The second deal count is the first with its sign turned. Over the table the first is
            // thus sometimes far larger, sometimes far smaller and once equal (0 and 0), which
            // matters to a recipe that compares the two or steps by their size.
            in.Rules.Set(Rule::TableauDealCount + 1, -c.Deal);
            // Positions are not examined, as none are meaningful for such counts. Reaching this
            // line already shows that the run returned, and the outcome shows that the recipe was
            // still the one to place the table. The message gives the layout number but not the
            // row of counts.
            EXPECT_EQ(fnRunLayout(in).Outcome, TLayoutOutcome::Special) << layout;
        }
    }
}
