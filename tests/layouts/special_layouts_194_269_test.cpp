#include "layout_fixture.h"
#include "special_layout_checks.h"

#include "layouts/layout_input.h"
#include "layouts/layout_run.h"
#include "model/game_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The fixed tableau arrangements 194 to 269: every arrangement sound for the pile counts of its games,
// hand-computed positions for a few, and counts that no game has.

namespace {


// Consecutive piles of a group that overlap on purpose, each with the next.
std::vector<std::pair<TLayoutPile, TLayoutPile>> eachWithNext(TPileGroup group, int first, int last)
{
    std::vector<std::pair<TLayoutPile, TLayoutPile>> pairs;
    for (int i = first; i < last; ++i)
        pairs.push_back({{group, i}, {group, i + 1}});
    return pairs;
}

std::vector<std::pair<TLayoutPile, TLayoutPile>> diagonals()
{
    auto pairs = eachWithNext(kT, 0, 4);
    const auto second = eachWithNext(kT, 5, 9);
    pairs.insert(pairs.end(), second.begin(), second.end());
    return pairs;
}

// A fixture row from its pile counts (stock group, foundations, tableau, reserves, fifth group) and the
// stock-group piles the game uses: "S" the stock, "W" the waste.
TSpecialLayoutFixture row(const char* what, int layout, std::array<int, 5> counts, std::string_view used)
{
    return {.What = what,
        .Layout = layout,
        .StockGroupCount = counts[0],
        .FoundationCount = counts[1],
        .TableauCount = counts[2],
        .ReserveCount = counts[3],
        .FifthGroupCount = counts[4],
        .Stock = used.find('S') != std::string_view::npos,
        .Waste = used.find('W') != std::string_view::npos};
}

// A row with piles that the recipe takes off the table on purpose.
TSpecialLayoutFixture off(TSpecialLayoutFixture fixture, std::vector<TLayoutPile> piles)
{
    fixture.Off = std::move(piles);
    return fixture;
}

// A row with pairs of piles that the recipe lays over each other on purpose.
TSpecialLayoutFixture stacked(
    TSpecialLayoutFixture fixture, std::vector<std::pair<TLayoutPile, TLayoutPile>> pairs)
{
    fixture.Stacked = std::move(pairs);
    return fixture;
}

// A row with further rules parameters: the fan styles that give the recipe its fan steps, slot gaps
// and grid gaps, or the deal counts it reads.
TSpecialLayoutFixture ruled(TSpecialLayoutFixture fixture, std::vector<std::pair<int, int>> rules)
{
    fixture.Rules = std::move(rules);
    return fixture;
}

// Tableau fan styles: cards fanned down, fanned to the right, one grid, a row of card slots.
constexpr int kFanDown = 1;
constexpr int kFanRight = 2;
constexpr int kGrid = 8;
constexpr int kSlots = 9;

const std::vector<TSpecialLayoutFixture>& fixtures()
{
    // Stock and waste are two stock-group piles with both in use; the fifth group's pile is stock-group
    // pile 2.
    static const std::vector<TSpecialLayoutFixture> rows = {
        row("steps of four", 194, {2, 4, 4, 0, 0}, "SW"),
        row("stock and fifth over nine", 195, {1, 0, 9, 0, 1}, "S"),
        row("stock and fifth over one", 195, {1, 0, 1, 0, 1}, "S"),
        row("four over thirteen", 196, {1, 4, 13, 0, 0}, "S"),
        row("stock and waste over seven", 197, {2, 0, 7, 0, 0}, "SW"),
        row("one row of six", 198, {2, 0, 3, 0, 1}, "SW"),
        row("ring around a grid", 199, {2, 4, 26, 0, 0}, "SW"),
        row("stock beside four foundations", 200, {2, 4, 0, 0, 0}, "SW"),
        row("eight foundations over four", 201, {2, 8, 4, 0, 0}, "SW"),
        row("eight columns with reserves", 202, {2, 8, 8, 8, 0}, "SW"),
        ruled(
            row("slot rows over foundations", 203, {1, 4, 4, 0, 0}, "S"), {{Rule::TableauFanStyle, kSlots}}),
        row("pyramid of 25", 204, {2, 8, 25, 0, 0}, "SW"),
        row("diamond of 21", 205, {1, 0, 21, 0, 1}, "S"),
        row("reserves and foundations over ten", 206, {0, 8, 10, 8, 0}, ""),
        row("stock, waste and foundations over ten", 207, {2, 8, 10, 0, 0}, "SW"),
        row("stock and foundations over eight", 207, {1, 8, 8, 0, 0}, "S"),
        ruled(row("columns around reserves", 208, {2, 8, 8, 3, 0}, "SW"),
            {{Rule::TableauFanStyle, kFanDown}, {Rule::ReserveFanStyle, kFanDown}}),
        row("twelve reserves and foundations", 209, {0, 12, 12, 12, 0}, ""),
        row("four over six with sides", 210, {1, 0, 11, 0, 1}, "S"),
        row("six foundation pairs over twelve", 211, {2, 12, 12, 0, 0}, "SW"),
        row("stock beside four by four", 212, {2, 0, 16, 0, 0}, "SW"),
        row("twelve foundations over eleven", 213, {0, 12, 11, 0, 0}, ""),
        row("stock and two under a row", 214, {1, 0, 10, 0, 0}, "S"),
        row("foundations over three rows of twelve", 215, {2, 8, 36, 0, 0}, "SW"),
        row("foundation columns around ten", 216, {1, 8, 10, 0, 0}, "S"),
        row("oval of thirteen", 217, {2, 13, 0, 2, 0}, "SW"),
        row("arch with columns", 218, {3, 8, 13, 3, 0}, "SW"),
        ruled(row("three rows at thirds", 219, {0, 8, 9, 1, 0}, ""), {{Rule::TableauFanStyle, kFanRight}}),
        row("cross in a foundation frame", 220, {2, 8, 7, 0, 0}, "SW"),
        row("eight over the bottom band", 221, {2, 0, 8, 4, 0}, "SW"),
        row("foundations over five with reserves", 222, {1, 8, 5, 5, 0}, "S"),
        ruled(row("fan grid of eighteen", 223, {0, 0, 18, 0, 1}, ""), {{Rule::TableauFanStyle, kFanRight}}),
        // With seventeen piles the fifth group's pile has no row to stand in.
        off(ruled(row("fan grid of seventeen", 223, {0, 0, 17, 0, 1}, ""),
                {{Rule::TableauFanStyle, kFanRight}}),
            {{kS, 2}}),
        row("foundations over four by eight", 224, {1, 8, 32, 4, 0}, "S"),
        row("foundations between two grids", 225, {2, 8, 32, 0, 0}, "SW"),
        row("six centred under eight", 226, {1, 8, 6, 0, 0}, "W"),
        off(row("four column grid", 227, {3, 4, 16, 0, 0}, "SW"), {{kF, 0}, {kF, 1}, {kF, 2}, {kF, 3}}),
        row("stock, waste, six and fifth", 228, {3, 0, 6, 0, 0}, "SW"),
        // Pile 0 lays its cards side by side: the next step starts under its second card.
        stacked(ruled(row("staircase", 229, {3, 0, 11, 0, 0}, "SW"),
                    {{Rule::TableauDealCount, 3}, {Rule::TableauDealCount + 1, 4}}),
            eachWithNext(kT, 0, 10)),
        off(row("five column grid", 230, {2, 4, 20, 0, 0}, "SW"), {{kF, 1}, {kF, 2}, {kF, 3}}),
        row("ring with reserves", 231, {2, 8, 12, 4, 0}, "SW"),
        row("row of eight over fifth", 232, {0, 0, 8, 0, 1}, ""),
        row("foundation over two rows of five", 233, {1, 1, 10, 0, 0}, "S"),
        row("cross of twelve", 234, {2, 1, 12, 0, 0}, "SW"),
        row("row under two blocks", 235, {0, 16, 14, 14, 0}, ""),
        row("eight foundation pairs over thirteen", 236, {2, 16, 13, 0, 0}, "SW"),
        off(row("foundation over six and seven", 237, {2, 2, 13, 0, 0}, "SW"), {{kF, 0}}),
        row("eight foundation pairs over ten", 238, {1, 16, 10, 0, 0}, "S"),
        row("arch of eleven", 239, {2, 1, 13, 0, 0}, "SW"),
        row("foundation over stock and four", 240, {2, 1, 4, 0, 0}, "SW"),
        row("two by four between stock and foundation", 241, {2, 1, 8, 0, 0}, "SW"),
        row("eight foundations over six", 243, {2, 8, 6, 1, 0}, "SW"),
        row("ten foundations over ten", 243, {2, 10, 10, 1, 0}, "SW"),
        row("stock and foundations over five", 244, {1, 4, 10, 0, 0}, "S"),
        row("star of twelve", 245, {2, 12, 0, 0, 0}, "SW"),
        off(row("four by four with side piles", 246, {0, 4, 17, 0, 1}, ""),
            {{kF, 0}, {kF, 1}, {kF, 2}, {kF, 3}}),
        row("nested U shapes", 247, {1, 16, 32, 0, 0}, "S"),
        ruled(row("stock beside sixteen foundations", 248, {1, 16, 1, 0, 0}, "S"),
            {{Rule::TableauFanStyle, kGrid}}),
        ruled(row("column of slot rows", 249, {0, 0, 4, 0, 0}, ""), {{Rule::TableauFanStyle, kSlots}}),
        ruled(row("four rows of ten", 250, {0, 0, 40, 0, 0}, ""), {{Rule::TableauFanStyle, kFanRight}}),
        row("foundations over three rows of thirteen", 251, {2, 13, 39, 0, 0}, "SW"),
        row("row of thirteen over fifth", 252, {0, 0, 13, 0, 1}, ""),
        row("ten between foundation columns", 253, {1, 8, 10, 0, 0}, "S"),
        row("four by six between foundation columns", 254, {1, 8, 24, 0, 0}, "S"),
        row("diamond of thirteen", 255, {0, 0, 13, 0, 1}, ""),
        row("three small pyramids", 256, {2, 8, 18, 0, 0}, "SW"),
        row("mirrored hooks", 257, {1, 8, 12, 0, 0}, "S"),
        stacked(row("two diagonals", 258, {1, 0, 10, 0, 1}, "S"), diagonals()),
        row("reserve square beside foundations", 259, {2, 8, 0, 4, 0}, "SW"),
        row("nested squares", 260, {2, 1, 8, 0, 0}, "SW"),
        row("forty in five rows", 261, {0, 0, 40, 0, 1}, ""),
        row("square around a foundation", 262, {2, 1, 4, 0, 0}, "SW"),
        row("stock beside a row of seven", 263, {2, 0, 7, 0, 0}, "SW"),
        row("reserves over two rows", 264, {1, 0, 11, 2, 1}, "S"),
        row("three columns of four", 265, {2, 4, 8, 0, 0}, "SW"),
        ruled(row("fan grid of fourteen", 266, {0, 0, 14, 0, 1}, ""), {{Rule::TableauFanStyle, kFanRight}}),
        row("hexagon around a foundation", 267, {2, 1, 6, 0, 0}, "SW"),
        ruled(row("stock and fifth over one pile", 268, {1, 0, 1, 0, 1}, "S"),
            {{Rule::TableauFanStyle, kGrid}}),
        // The pile beside the stock is there for a game with exactly one fifth-group pile.
        off(ruled(row("stock over one pile, two fifth piles", 268, {1, 0, 1, 0, 2}, "S"),
                {{Rule::TableauFanStyle, kGrid}}),
            {{kS, 2}}),
        row("ring of sixteen", 269, {2, 4, 16, 2, 0}, "SW"),
    };
    return rows;
}

TEST(SpecialLayouts194To269, FixtureRowsAreSoundAtEveryWindowAndCardSize)
{
    for (const TSpecialLayoutFixture& fixture : fixtures())
        fnExpectSoundSpecialLayout(fixture);
}

TEST(SpecialLayouts194To269, FixtureRowsCoverEveryNumberOfTheRange)
{
    std::vector<int> missing;
    for (int number = 194; number <= 269; ++number) {
        if (!fnIsSpecialLayoutNumber(number))
            continue;
        bool found = false;
        for (const TSpecialLayoutFixture& fixture : fixtures())
            found = found || fixture.Layout == number;
        if (!found)
            missing.push_back(number);
    }
    EXPECT_EQ(missing, std::vector<int> {}) << "numbers without a fixture row";
}

// Positions worked out by hand from the sample window of layout_fixture.h: AreaWidth 1000 (1002
// passed), AreaTop 100, AreaBottom 700, outer height 768, screen height 1080, 71 x 96 cards.
struct PositionCase {
    const char* What;
    int Layout;
    int CardWidth;
    TGroupSetup Groups;
    TLayoutPile Pile;
    TPoint At;
};

TEST(SpecialLayouts194To269, PlacePilesWhereTheArithmeticPutsThem)
{
    const TGroupSetup four13 {.StockCount = 1, .FoundationCount = 4, .TableauCount = 13};
    const TGroupSetup ten {.StockCount = 1, .FoundationCount = 1, .TableauCount = 10};
    const TGroupSetup blocks {.FoundationCount = 16, .TableauCount = 14, .ReserveCount = 14};
    const TGroupSetup stairs {.StockCount = 3, .TableauCount = 11};
    const PositionCase cases[] = {
        // 196: g 15, u 25. F0.x = max(Trunc((1000 - 284 - 45) / 2), 142 + 15 + 19) = 335;
        // F0.y = max(100 + Trunc((600 - 384 - 25 - 30) / 2), 119) = 180.
        {"196 first foundation", 196, 71, four13, {kF, 0}, {335, 180}},
        {"196 last foundation", 196, 71, four13, {kF, 3}, {335 + 3 * 86, 180}},
        // S0 = (335 - 142 - 15, 180).
        {"196 stock", 196, 71, four13, {kS, 0}, {178, 180}},
        // Y[0] = 180 + 96 + 25 = 301, under F2.
        {"196 tableau 2", 196, 71, four13, {kT, 2}, {335 + 2 * 86, 301}},
        // Row of five from X[0] - Trunc(86 / 2) = 292 at 301 + 96 + 15 = 412.
        {"196 tableau 4", 196, 71, four13, {kT, 4}, {292, 412}},
        {"196 tableau 8", 196, 71, four13, {kT, 8}, {292 + 4 * 86, 412}},
        // Under piles 0 to 3 at 412 + 111 = 523.
        {"196 tableau 12", 196, 71, four13, {kT, 12}, {335 + 3 * 86, 523}},
        // 233: g 15, u 36. x0 = Trunc((1000 - 355 - 60) / 2) = 292;
        // y0 = 100 + Trunc((600 - 384 - 72 - 15) / 2) = 164; F0 = (292 + 142 + 30, 164).
        {"233 foundation", 233, 71, ten, {kF, 0}, {464, 164}},
        {"233 tableau 4", 233, 71, ten, {kT, 4}, {292 + 4 * 86, 296}},
        {"233 tableau 5", 233, 71, ten, {kT, 5}, {292, 296 + 111}},
        // S0 = (F0.x, 407 + 96 + 36).
        {"233 stock", 233, 71, ten, {kS, 0}, {464, 539}},
        // 235 with 80-wide cards, k 3, m 5, t 10. Gap 9: X[0] = Trunc((1000 - 1120 - 117) / 2) < 1, so the
        // reserves start at 2 and the tableau at 1; R6.x + W = 2 + 6 x 83 + 80 = 580 > F0.x - 3 =
        // 1 + 13 x 89 - 7 x 83 - 3 = 574, so the gap grows to 10: F0.x = 1 + 1170 - 581 = 590 and
        // 580 <= 587 ends the passes.
        {"235 reserve 6", 235, 80, blocks, {kR, 6}, {500, 110}},
        {"235 reserve 13", 235, 80, blocks, {kR, 13}, {500, 110 + 106}},
        {"235 foundation 0", 235, 80, blocks, {kF, 0}, {590, 110}},
        {"235 foundation 15", 235, 80, blocks, {kF, 15}, {1171, 216}},
        {"235 tableau 13", 235, 80, blocks, {kT, 13}, {1 + 13 * 90, 216 + 96 + 5}},
        // 229 with 4 cards dealt to pile 0: v -4, d 38, q Trunc(38.4) = 38.
        // S0.y = max(100 + Trunc((600 - 96 - 342 - 40) / 2), 121) = 161. X[0] starts at
        // Trunc((1000 - 284 - 18) / 2) = 349 and grows by 3 until X[10] = X[0] - 380 >= 10: 391, where
        // S0.x = Trunc((391 - 266 - 71) / 2) = 27 >= 21.
        {"229 pile 0", 229, 71, stairs, {kT, 0}, {391, 161}},
        {"229 pile 10", 229, 71, stairs, {kT, 10}, {11, 161 + 10 * 42}},
        {"229 stock", 229, 71, stairs, {kS, 0}, {27, 161}},
        {"229 waste", 229, 71, stairs, {kS, 1}, {27, 161 + 96 + 26}},
        {"229 third pile", 229, 71, stairs, {kS, 2}, {2 * 391 - 27, 161}},
    };
    for (const PositionCase& c : cases) {
        TLayoutInput in = fnSampleLayoutInput();
        TGroupSetup groups = c.Groups;
        groups.Tableau = "1" + std::to_string(c.Layout);
        fnSetGroups(in, groups);
        fnSetStockFlags(in, true, true);
        in.Rules.Set(Rule::TableauDealCount, 4);
        in.Rules.Set(Rule::TableauDealCount + 1, 5);
        in.CardWidth = c.CardWidth;
        const TLayoutResult r = fnRunLayout(in);
        EXPECT_EQ(fnPileAt(r, c.Pile.Group, c.Pile.Index), c.At) << c.What;
    }
}

// Arrangements that stand one group over part of another, by the game's pile counts: the two piles
// of each case share their X.
TEST(SpecialLayouts194To269, StandGroupsOverTheRightPiles)
{
    struct Case {
        const char* What;
        int Layout;
        TGroupSetup Groups;
        TLayoutPile Upper;
        TLayoutPile Lower;
    };
    const Case cases[] = {
        // The foundations stand over the last six (211) or eight (236, 238) tableau piles.
        {"211, 12 piles", 211, {.StockCount = 2, .FoundationCount = 12, .TableauCount = 12}, {kF, 0},
            {kT, 6}},
        {"236, 13 piles", 236, {.StockCount = 2, .FoundationCount = 16, .TableauCount = 13}, {kF, 0},
            {kT, 5}},
        {"238, 10 piles", 238, {.StockCount = 1, .FoundationCount = 16, .TableauCount = 10}, {kF, 8},
            {kT, 2}},
        // Six piles centred under eight foundations start under foundation 1.
        {"226, 6 under 8", 226, {.StockCount = 1, .FoundationCount = 8, .TableauCount = 6}, {kF, 1}, {kT, 0}},
        // The last tableau pile ends under foundation 8 - 1 - Trunc(2 / 2) = 6.
        {"243, 6 under 8", 243, {.StockCount = 2, .FoundationCount = 8, .TableauCount = 6}, {kF, 6}, {kT, 5}},
        // With more than eight foundations the row ends under the last one.
        {"243, 10 under 10", 243, {.StockCount = 2, .FoundationCount = 10, .TableauCount = 10}, {kF, 9},
            {kT, 9}},
    };
    for (const Case& c : cases) {
        TLayoutInput in = fnSampleLayoutInput();
        TGroupSetup groups = c.Groups;
        groups.Tableau = "1" + std::to_string(c.Layout);
        fnSetGroups(in, groups);
        fnSetStockFlags(in, true, true);
        const TLayoutResult r = fnRunLayout(in);
        EXPECT_EQ(r.Positions.X(c.Upper.Group, c.Upper.Index), r.Positions.X(c.Lower.Group, c.Lower.Index))
            << c.What;
        EXPECT_LT(r.Positions.Y(c.Upper.Group, c.Upper.Index), r.Positions.Y(c.Lower.Group, c.Lower.Index))
            << c.What;
    }
}

// The gaps of 231 follow the window's outer height: the foundations stand g apart in their rows and v
// apart between the rows.
TEST(SpecialLayouts194To269, RingGapsSwitchAtTheirWindowHeights)
{
    struct Case {
        int FormHeight;
        int G;
        int V;
    };
    for (const Case c : {Case {499, 16, 8}, Case {500, 24, 10}, Case {609, 24, 10}, Case {610, 20, 20}}) {
        TLayoutInput in = fnSampleLayoutInput();
        in.FormHeight = c.FormHeight;
        fnSetGroups(in,
            {.StockCount = 2,
                .FoundationCount = 8,
                .Tableau = "1231",
                .TableauCount = 12,
                .ReserveCount = 4});
        const TLayoutResult r = fnRunLayout(in);
        EXPECT_EQ(r.Positions.X(kF, 1) - r.Positions.X(kF, 0), 71 + c.G) << c.FormHeight;
        EXPECT_EQ(r.Positions.Y(kF, 4) - r.Positions.Y(kF, 0), 96 + c.V) << c.FormHeight;
        // The ring is centred: its top reserve and its bottom reserve's lower edge lie as far from
        // AreaTop and AreaBottom (to a pixel).
        const int above = r.Positions.Y(kR, 0) - in.AreaTop;
        const int below = in.AreaBottom - (r.Positions.Y(kR, 2) + 96);
        EXPECT_LE(std::abs(above - below), 1) << c.FormHeight;
    }
}

// Counts that no game has, a play area upside down and deal counts far out of range: every
// arrangement still runs to its end and writes nothing outside its piles.
TEST(SpecialLayouts194To269, ImpossibleCountsNeverCrash)
{
    struct Case {
        const char* What;
        int Stock;
        int Foundations;
        int Tableau;
        int Reserves;
        int Fifth;
        int Deal;
        int AreaBottom;
    };
    const Case cases[] = {
        {"nothing", 0, 0, 0, 0, 0, 0, 700},
        {"everything", 3, 16, 40, 16, 1, 13, 700},
        {"too many", 99, 99, 99, 99, 99, INT_MAX, 700},
        {"negative", -5, -5, -5, -5, -5, INT_MIN, 700},
        {"area upside down", 2, 8, 1, 2, 1, -1, 50},
    };
    for (int number = 194; number <= 269; ++number) {
        if (!fnIsSpecialLayoutNumber(number))
            continue;
        for (const Case& c : cases) {
            TLayoutInput in = fnSampleLayoutInput();
            fnSetGroups(in,
                {.StockCount = c.Stock,
                    .FoundationCount = c.Foundations,
                    .Tableau = "1" + std::to_string(number),
                    .TableauCount = c.Tableau,
                    .ReserveCount = c.Reserves,
                    .FifthCount = c.Fifth});
            fnSetStockFlags(in, true, true);
            in.Rules.Set(Rule::TableauDealCount, c.Deal);
            in.AreaBottom = c.AreaBottom;
            const TLayoutResult r = fnRunLayout(in);
            EXPECT_EQ(r.Outcome, TLayoutOutcome::Special) << number << " " << c.What;
        }
    }
}

} // namespace
