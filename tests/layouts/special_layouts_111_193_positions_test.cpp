#include "layout_fixture.h"

#include "layouts/layout_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Positions of a few special tableau layouts between 111 and 193, worked out by hand on the sample
// window of layout_fixture.h: frame AreaWidth 1000 (1002 passed), AreaTop 100, AreaBottom 700,
// FormHeight 768, screen 1920 x 1080, 71 x 96 cards, LeftMargin 20, TopMargin 112.

namespace {


struct TPositionCase {
    const char* What;
    TGroupSetup Groups;
    std::vector<TExpectedPile> Piles;
    int AreaWidth = 1002; // as passed
    int CardWidth = 71;
    int FanStepX = 0;
};

TEST(SpecialLayoutPositions, MatchTheHandWorkedArithmetic)
{
    const TPoint stockSentinel {kStockSentinel, kStockSentinel};
    const TPositionCase cases[] = {
        // 125, no fifth pile: g = 6 (FormHeight below 800), five cards and three gaps centred:
        // X0 = Trunc((1000 - 355 - 18) / 2) = 313; Y0 = Trunc((600 - 480 - 24) / 2) + 100 = 148.
        // Pile 24 = (313 + 4 x 77, 148 + 4 x 102).
        {"125 without a fifth pile", {.Tableau = "1125", .TableauCount = 25},
            {{kT, 0, {313, 148}}, {kT, 24, {621, 556}}, {kS, 2, stockSentinel}}},
        // With one fifth pile seven cards and four gaps: X0 = Trunc((1000 - 497 - 24) / 2) = 239;
        // S2 = (X4 + 6 + 142, Y10) = (547 + 148, 148 + 204).
        {"125 with a fifth pile", {.Tableau = "1125", .TableauCount = 25, .FifthCount = 1},
            {{kT, 0, {239, 148}}, {kT, 24, {547, 556}}, {kS, 2, {695, 352}}}},
        // Two fifth piles centre as for one but place no third pile.
        {"125 with two fifth piles", {.Tableau = "1125", .TableauCount = 25, .FifthCount = 2},
            {{kT, 0, {239, 148}}, {kS, 2, stockSentinel}}},
        // 142: u = 10 on a screen 1080 high; X0 = Trunc((1000 - 451) / 2) = 274, Y0 = 93 + 100 = 193;
        // piles 0 to 15 four to a row, 81 and 106 apart, pile 16 alone in a fifth row under pile 0;
        // S0 = (X3 + 71 + 66, Y4 - 16), S2 = (S0.x, Y8 + 16).
        {"142", {.Stock = "0000", .StockCount = 1, .Tableau = "1142", .TableauCount = 17, .FifthCount = 1},
            {{kT, 15, {517, 511}}, {kT, 16, {274, 617}}, {kT, 17, {kTableauSentinel, kTableauSentinel}},
                {kS, 0, {654, 283}}, {kS, 2, {654, 421}}}},
        // 153 with four tableau piles: S0 = (Trunc((1000 - 639 - 100) / 2), 126) = (130, 126),
        // foundations from 130 + 71 + 30 = 231 with step 81, rows at 126 and 248; the tableau at
        // 248 + 122 = 370 under foundations 2 to 5; the waste takes the stock's place.
        {"153 with four tableau piles",
            {.Stock = "0000", .StockCount = 2, .Tableau = "1153", .TableauCount = 4},
            {{kS, 0, {-1000, -1000}}, {kS, 1, {130, 126}}, {kT, 0, {393, 370}}, {kT, 3, {636, 370}},
                {kF, 15, {798, 248}}}},
        {"153 with eight tableau piles",
            {.Stock = "0000", .StockCount = 2, .Tableau = "1153", .TableauCount = 8},
            {{kS, 0, {130, 126}}, {kS, 1, stockSentinel}, {kT, 0, {231, 370}}, {kT, 7, {798, 370}}}},
        // 162 with 31 piles and a fan step of 11: g = 9, v = 19, c = max(149, 126) + 7 = 156;
        // F0 = (Trunc(369 / 2), TopMargin) = (184, 112); X0 = max(Trunc(-92 / 2), 20) = 20,
        // Y0 = 112 + 96 + 38 = 246, rows 115 apart; piles 28 to 30 in a fifth row.
        {"162 with a fifth row",
            {.Foundation = "0000", .FoundationCount = 8, .Tableau = "1162", .TableauCount = 31},
            {{kF, 0, {184, 112}}, {kT, 0, {20, 246}}, {kT, 27, {956, 591}}, {kT, 28, {20, 706}},
                {kT, 30, {332, 706}}},
            1002, 71, 11},
        {"162 with 28 piles",
            {.Foundation = "0000", .FoundationCount = 8, .Tableau = "1162", .TableauCount = 28},
            {{kT, 27, {956, 591}}, {kT, 28, {kTableauSentinel, kTableauSentinel}}}, 1002, 71, 11},
        // 169 with a card width of 85: v = 9 gives S0.x = Trunc(203 / 2) = 101 and F0.x = 101 + 13 x 9
        // - 28 = 190; 101 + 85 is not beyond 190 - 4, so the first pass stands. S0.y = 52 + 100.
        {"169, card width 85", {.Stock = "0000", .StockCount = 1, .Tableau = "1169", .TableauCount = 24},
            {{kS, 0, {101, 152}}, {kF, 0, {190, 152}}, {kT, 0, {222, 252}}}, 1002, 85},
        // Width 86: v = 9 gives 97 + 86 > 186 - 4, so v = 10: S0.x = Trunc(182 / 2) = 91, F0.x = 193.
        {"169, card width 86", {.Stock = "0000", .StockCount = 1, .Tableau = "1169", .TableauCount = 24},
            {{kS, 0, {91, 152}}, {kF, 0, {193, 152}}, {kT, 0, {217, 252}}}, 1002, 86},
        // 179 without tableau or waste, fan step 11: s = 143 + 71 = 214; F0 = (Trunc(628 / 2), 93 + 100);
        // S0 = (314 + 71 + 214 + 16, F1.y - 9); the waste and the tableau stay unplaced.
        {"179 without tableau or waste",
            {.Stock = "0000", .StockCount = 1, .FoundationCount = 4, .Tableau = "1179"},
            {{kF, 0, {314, 193}}, {kS, 0, {615, 290}}, {kS, 1, stockSentinel},
                {kT, 0, {kTableauSentinel, kTableauSentinel}}},
            1002, 71, 11},
        // With three tableau piles: s = 285, u = 81; F0.x = Trunc(476 / 2) = 238; S0.x = 610; the row at
        // F2.y + 9 = 414 from 610 - 81.
        {"179 with a tableau row",
            {.Stock = "0000", .StockCount = 1, .FoundationCount = 4, .Tableau = "1179", .TableauCount = 3},
            {{kF, 0, {238, 193}}, {kS, 0, {610, 290}}, {kT, 0, {529, 414}}, {kT, 2, {691, 414}}}, 1002, 71,
            11},
        // 183: S0.x = Trunc((1000 - 461.5 - 30) / 2) = 254, y = Trunc((600 - 144 - 16) / 2) + 100 = 320;
        // X0 = 254 + Trunc(106.5) = 360, X1 = 441, X2 = 532, S2 = 532 + 142.
        {"183", {.Stock = "0000", .StockCount = 1, .Tableau = "1183", .TableauCount = 3, .FifthCount = 1},
            {{kS, 0, {254, 320}}, {kT, 0, {360, 320}}, {kT, 2, {532, 320}}, {kS, 2, {674, 320}}}},
        // 192 with stock and waste: g = 10, X0 = Trunc(595 / 2) = 297, d = 70 (297 - 71 - 70 - 26 is not
        // negative), Y0 = 40 + 100, Y10 = 352; S0 = (156, 352 - 48 - 16), S1 = S0 + (0, 96 + 48 - 16),
        // S2 = (X4 + 71 + 70, 352) with X4 = 297 + 324; the foundations go off by X only.
        {"192 with stock and waste",
            {.Stock = "0000",
                .StockCount = 2,
                .FoundationCount = 4,
                .Tableau = "1192",
                .TableauCount = 25,
                .FifthCount = 1},
            {{kT, 0, {297, 140}}, {kS, 0, {156, 288}}, {kS, 1, {156, 416}}, {kS, 2, {762, 352}},
                {kF, 0, {kOffTable, kFoundationSentinel}}, {kF, 3, {kOffTable, kFoundationSentinel}}}},
        // 192 in a narrowing window, one stock-group pile: the stock level with pile 10, the waste off.
        // Frame width 739: X0 = 167 keeps d = 70 (167 - 167 = 0).
        {"192, d = 70 at the limit",
            {.Stock = "0000", .StockCount = 1, .Tableau = "1192", .TableauCount = 25},
            {{kT, 0, {167, 140}}, {kS, 0, {26, 352}}, {kS, 1, {kOffTable, kStockSentinel}}}, 741},
        // Frame width 737: X0 = 166 is one short, so d = 35.
        {"192, d = 35", {.Stock = "0000", .StockCount = 1, .Tableau = "1192", .TableauCount = 25},
            {{kT, 0, {166, 140}}, {kS, 0, {60, 352}}}, 739},
        // Frame width 645: X0 = 120; 120 - 71 - 35 - 26 < 0, 120 - 71 - 15 - 26 is not, so d = 15.
        {"192, d = 15", {.Stock = "0000", .StockCount = 1, .Tableau = "1192", .TableauCount = 25},
            {{kT, 0, {120, 140}}, {kS, 0, {34, 352}}}, 647},
        // Frame width 600: X0 = 97 does not fit even d = 15, so X0 = LeftX 16 + 71 + 31 = 118 and the
        // stock stands at LeftX + 16; S2 = (118 + 324 + 86, 352).
        {"192, too narrow",
            {.Stock = "0000", .StockCount = 1, .Tableau = "1192", .TableauCount = 25, .FifthCount = 1},
            {{kT, 0, {118, 140}}, {kS, 0, {32, 352}}, {kS, 2, {528, 352}}}, 602},
    };
    for (const TPositionCase& c : cases) {
        TLayoutInput in = fnSampleLayoutInput();
        fnSetGroups(in, c.Groups);
        fnSetStockFlags(in, c.Groups.StockCount > 0, c.Groups.StockCount > 1);
        in.AreaWidth = c.AreaWidth;
        in.CardWidth = c.CardWidth;
        in.FanStepX = c.FanStepX;
        const TLayoutResult r = fnRunLayout(in);
        EXPECT_EQ(r.Outcome, TLayoutOutcome::Special) << c.What;
        for (const TExpectedPile& pile : c.Piles)
            EXPECT_EQ(fnPileAt(r, pile.Group, pile.Index), pile.At)
                << c.What << ": group " << static_cast<int>(pile.Group) << " pile " << pile.Index;
    }
}

TEST(SpecialLayoutPositions, TableauRowOfThirteenWidensItsGapsOnWideScreensAndAskewCards)
{
    struct Case {
        int ScreenWidth;
        bool PilesTT;
        int Gap;
        int X0; // max(Trunc((1000 - 923 - 12g) / 2), 3)
    };
    // The screen width wins over the preference; its thresholds are strict.
    const Case cases[] = {
        {1000, false, 2, 26},
        {1000, true, 4, 14},
        {1001, false, 5, 8},
        {1200, true, 5, 8},
        {1201, false, 10, 3},
    };
    for (const Case& c : cases) {
        TLayoutInput in = fnSampleLayoutInput();
        fnSetGroups(in, {.Tableau = "1141", .TableauCount = 13, .FifthCount = 1});
        in.ScreenWidth = c.ScreenWidth;
        in.PilesTT = c.PilesTT;
        const TLayoutResult r = fnRunLayout(in);
        const std::string what = std::to_string(c.ScreenWidth) + (c.PilesTT ? " askew" : " straight");
        // The row stands at AreaTop + 21 + H + 10, the third stock pile over its last pile.
        EXPECT_EQ(fnPileAt(r, kT, 0), (TPoint {c.X0, 227})) << what;
        EXPECT_EQ(fnPileAt(r, kT, 1), (TPoint {c.X0 + 71 + c.Gap, 227})) << what;
        EXPECT_EQ(fnPileAt(r, kS, 2), (TPoint {c.X0 + 12 * (71 + c.Gap), 121})) << what;
    }
}

// Catalogue values are outside input: counts far out of range, no rows, no card size or no room must
// neither crash nor hang any of these layouts.
TEST(SpecialLayoutPositions, ImpossibleInputsPlaceWithoutFailing)
{
    struct Case {
        const char* What;
        int Count;
        int CardWidth;
        int CardHeight;
        int AreaWidth;
        int AreaBottom;
    };
    const Case cases[] = {
        {"too many piles", 999, 71, 96, 1002, 700},
        {"negative counts", -7, 71, 96, 1002, 700},
        {"no card size", 4, 0, 0, 1002, 700},
        {"no room", 4, 71, 96, 0, 100},
        {"cards wider than the table", 4, 3000, 4000, 1002, 700},
    };
    for (int layout = 111; layout <= 193; ++layout) {
        for (const Case& c : cases) {
            TLayoutInput in = fnSampleLayoutInput();
            const std::string code = "1" + std::to_string(layout);
            fnSetGroups(in,
                {.Stock = "0000",
                    .StockCount = c.Count,
                    .Foundation = "0000",
                    .FoundationCount = c.Count,
                    .Tableau = code,
                    .TableauCount = c.Count,
                    .Reserve = "0000",
                    .ReserveCount = c.Count,
                    .Fifth = "0000",
                    .FifthCount = c.Count});
            fnSetStockFlags(in, true, true);
            in.Rules.Set(Rule::TableauRows, 0);
            in.CardWidth = c.CardWidth;
            in.CardHeight = c.CardHeight;
            in.AreaWidth = c.AreaWidth;
            in.AreaBottom = c.AreaBottom;
            EXPECT_EQ(fnRunLayout(in).Outcome, TLayoutOutcome::Special) << layout << " " << c.What;
        }
    }
}

} // namespace
