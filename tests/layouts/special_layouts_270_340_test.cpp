#include "layout_fixture.h"

#include "model/game_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The special tableau layouts 270 to 340: a few recipes place their piles where their arithmetic says,
// and counts no game has never break a run.

namespace {


// A pile and where the arithmetic puts it.
// A run of one recipe on the sample window of layout_fixture.h (AreaWidth 1000 after the builder's
// reduction, AreaTop 100, AreaBottom 700, client 1002 x 730 so LeftMargin 20 and TopMargin 112,
// RowBand1 110, outer height 768, screen 1920 x 1080, 71 x 96 cards) with a few values changed.
struct THandCase {
    const char* What;
    int Layout;
    int StockCount = 0;
    int FoundationCount = 0;
    int TableauCount = 0;
    int ReserveCount = 0;
    bool Stock = false;
    bool Waste = false;
    int AreaWidth = 1002; // as passed
    int AreaBottom = 700;
    int FormHeight = 768;
    int CardWidth = 71;
    int FanStepY = 0;
    int ScreenHeight = 1080;
    int CardCount = 0; // rules parameter 390
    std::vector<TExpectedPile> Expected {};
};

TEST(SpecialLayouts270To340, PlacePilesWhereTheirArithmeticSays)
{
    const THandCase cases[] = {
        // g = v = 10. F0 = (max(Trunc((1000 - 497 - 60) / 2), 71 + 60 + 26), max(100 + Trunc((600 - 480 -
        // 50) / 2), 105)) = (221, 135); tableau rows at 135 + 96 + 20 = 251, then 357, 463, 569.
        // S0 = (max(221 - 71 - 60 - 16, 26), 251 + 48 - 16) = (74, 283); S1.y = 463 - 48 + 16 = 431.
        {.What = "270",
            .Layout = 270,
            .StockCount = 2,
            .FoundationCount = 7,
            .TableauCount = 28,
            .Stock = true,
            .Waste = true,
            .Expected = {{kF, 0, {221, 135}}, {kF, 6, {221 + 6 * 81, 135}}, {kT, 0, {221, 251}},
                {kT, 27, {707, 569}}, {kS, 0, {74, 283}}, {kS, 1, {74, 431}}}},
        // A window one pixel lower takes the gaps of 6: F0 = (Trunc((1000 - 497 - 36) / 2), 100 + Trunc((600
        // -
        // 480 - 30) / 2)) = (233, 145), the first tableau row 96 + 12 lower.
        {.What = "270 at 609",
            .Layout = 270,
            .StockCount = 2,
            .FoundationCount = 7,
            .TableauCount = 28,
            .Stock = true,
            .Waste = true,
            .FormHeight = 609,
            .Expected = {{kF, 0, {233, 145}}, {kT, 0, {233, 253}}}},
        // Too narrow for the rows: with AreaWidth 300, Trunc((300 - 497) / 2) = -98 lies below 5, and X0 is 5,
        // or 2 on a screen lower than 700. Y0 = Trunc((200 + 700 - 4 x 96 - 16 - 100) / 2) = 200 with n = 4.
        {.What = "272 narrow",
            .Layout = 272,
            .TableauCount = 4,
            .AreaWidth = 302,
            .Expected = {{kT, 0, {5, 200}}}},
        {.What = "272 narrow on a low screen",
            .Layout = 272,
            .TableauCount = 4,
            .AreaWidth = 302,
            .ScreenHeight = 600,
            .Expected = {{kT, 0, {2, 200}}}},
        // v = 20, x0 = Trunc((1000 - 852) / 2) = 74; y0 = 100 + Trunc((682 - 100 - 480 - 80) / 2) = 111 is
        // above AreaTop + 10 but a game of 104 cards starts no higher than AreaTop + 12.
        {.What = "301",
            .Layout = 301,
            .TableauCount = 17,
            .AreaBottom = 682,
            .Expected = {{kT, 0, {74, 111}}}},
        {.What = "301 with 104 cards",
            .Layout = 301,
            .TableauCount = 17,
            .AreaBottom = 682,
            .CardCount = 104,
            .Expected = {{kT, 0, {74, 112}}, {kT, 1, {74, 112 + 96 + 20}}}},
        // Windows from 500 to 699 take the smallest gap, 3: c = 37, x = Trunc((1000 - 426 - 21) / 2) = 276,
        // Y0 = 100 + Trunc((600 - 480 - 12) / 2) = 154. Pile 0 at 276 + 74 + 37; row 2 (piles 3 to 5) at 352
        // from 313; row 3 from 276, so pile 9 at 498 and the foundation at 498 + 142 + 12, 57 above and
        // the stock 57 below row 2.
        {.What = "311 at 650",
            .Layout = 311,
            .StockCount = 1,
            .FoundationCount = 1,
            .TableauCount = 13,
            .Stock = true,
            .FormHeight = 650,
            .Expected = {{kT, 0, {387, 154}}, {kT, 1, {350, 253}}, {kT, 3, {313, 352}}, {kF, 0, {652, 295}},
                {kS, 0, {652, 409}}}},
        // g = 11. x = Trunc((1000 - 568 - 77) / 2) = 177; Y0 = 100 + Trunc((700 - 384 - 77 - 100 - 16) / 2)
        // = 161. Tableau from 177 + 82 = 259; row 2 at 161 + 107 = 268; foundations from 259 - 82 = 177 at
        // 268 + 96 + 33 = 397. S0 = (F3 423 - 13, 397 + 96 + 33 + 16) = (410, 542), S1 = (F4 505 + 13, 542).
        {.What = "322",
            .Layout = 322,
            .StockCount = 2,
            .FoundationCount = 8,
            .TableauCount = 12,
            .Stock = true,
            .Waste = true,
            .Expected = {{kT, 0, {259, 161}}, {kT, 5, {669, 161}}, {kT, 6, {259, 268}}, {kF, 0, {177, 397}},
                {kF, 7, {751, 397}}, {kS, 0, {410, 542}}, {kS, 1, {518, 542}}}},
        // a = max(35, 46) = 46, b = 32. X0 = Trunc((1000 - 355 - 128) / 2) = 258; Y0 = 100 + Trunc((600 - 288
        // - 92) / 2) = 210. S2 = (258 + 206, 210 + 96 + 46) = (464, 352); second row at 352 + 142 = 494.
        {.What = "313 keeps a gap of 46",
            .Layout = 313,
            .StockCount = 3,
            .TableauCount = 10,
            .Expected
            = {{kT, 0, {258, 210}}, {kS, 2, {464, 352}}, {kT, 5, {258, 494}}, {kT, 9, {258 + 412, 494}}}},
        // g = 11, v = 16, f = 20. x = Trunc((1000 - 639 - 88 - 16) / 2) = 128, y = max(126, 121) = 126.
        // F0 at 128 + 98 = 226, F1 at 308 and 20 lower; tableau 1 at 146 + 96 + 16, the even ones 16 lower.
        // Tableau 8 has the X of foundation 8, which stays unplaced.
        {.What = "325",
            .Layout = 325,
            .StockCount = 2,
            .FoundationCount = 8,
            .TableauCount = 9,
            .Stock = true,
            .Waste = true,
            .FanStepY = 20,
            .Expected = {{kS, 0, {128, 126}}, {kF, 0, {226, 126}}, {kF, 1, {308, 146}}, {kT, 0, {226, 274}},
                {kT, 1, {308, 258}}, {kT, 8, {kFoundationSentinel, 274}}, {kS, 1, {128, 274}}}},
        // W = 49: g = 16; F0 = (Trunc((1000 - 196 - 48) / 2), 100 + Trunc((600 - 384 - 80 - 16) / 2)) = (378,
        // 160); tableau 0 at 160 + 128 = 288; tableau 1 at (443 + 32, 288 + 56) = (475, 344); tableau 3 at
        // 400. d = Trunc(66 / 2) = 33: S0 = (442, 400 + 96 + 32), S1 = (508, 528).
        {.What = "329 with W 49",
            .Layout = 329,
            .StockCount = 2,
            .FoundationCount = 4,
            .TableauCount = 4,
            .Stock = true,
            .Waste = true,
            .CardWidth = 49,
            .Expected = {{kF, 0, {378, 160}}, {kT, 0, {378, 288}}, {kT, 1, {475, 344}}, {kS, 0, {442, 528}},
                {kS, 1, {508, 528}}}},
        // W = 50: F0.x = Trunc((1000 - 200 - 48) / 2) = 376, tableau 1 at 376 + 66 + 33 = 475 and
        // d = Trunc((50 + 8 + 16) / 2) = 37.
        {.What = "329 with W 50",
            .Layout = 329,
            .StockCount = 2,
            .FoundationCount = 4,
            .TableauCount = 4,
            .Stock = true,
            .Waste = true,
            .CardWidth = 50,
            .Expected = {{kF, 0, {376, 160}}, {kT, 1, {475, 344}}, {kS, 0, {438, 528}}, {kS, 1, {512, 528}}}},
        // y = 100 + Trunc((536 - 100 - 384 - 16) / 2) = 118 stays; the stock row is at y. x0 = Trunc((1000 -
        // 852 - 48) / 2) = 50, s = Trunc(77 / 2) = 38: tableau 1 at 50 + 38, the stock 11 left of it; the
        // second staircase from 126 + 426 + 24 = 576 ends at 576 - 6 x 38 = 348, the third pile 7W + 6e
        // right of that.
        {.What = "304 top of AreaTop + 18",
            .Layout = 304,
            .StockCount = 3,
            .TableauCount = 10,
            .Stock = true,
            .Waste = true,
            .AreaBottom = 536,
            .Expected = {{kS, 0, {77, 118}}}},
        // 100 + Trunc(30 / 2) = 115 is raised to AreaTop + 17.
        {.What = "304 top below AreaTop + 18",
            .Layout = 304,
            .StockCount = 3,
            .TableauCount = 10,
            .Stock = true,
            .Waste = true,
            .AreaBottom = 530,
            .Expected = {{kS, 2, {881, 117}}}},
        // X0 = Trunc((1000 - 568 - 133) / 2) = 149, Y0 = 100 + Trunc((600 - 384) / 2) = 208; S0 = (X3 419 -
        // 9,
        // 208 + 288), S2 = (X4 509 + 9, 496).
        {.What = "330",
            .Layout = 330,
            .StockCount = 3,
            .TableauCount = 8,
            .Stock = true,
            .Expected = {{kT, 0, {149, 208}}, {kS, 0, {410, 496}}, {kS, 2, {518, 496}}}},
        // A width of 701 centres the row at exactly 0, which stays.
        {.What = "330 at X 0",
            .Layout = 330,
            .StockCount = 3,
            .TableauCount = 8,
            .Stock = true,
            .AreaWidth = 703,
            .Expected = {{kT, 0, {0, 208}}}},
        // Trunc((600 - 701) / 2) = -50 becomes LeftMargin.
        {.What = "330 narrow",
            .Layout = 330,
            .StockCount = 3,
            .TableauCount = 8,
            .Stock = true,
            .AreaWidth = 602,
            .Expected = {{kT, 0, {20, 208}}}},
        // The second band moves down by Trunc(1.5 x 16) to 216 + 24 = 240, where the generic tableau row
        // lies; the lone waste is centred at Trunc((1000 - 71) / 2) and 240 + 96 + 17 lower, plus Trunc(96 /
        // 3)
        // above a window height of 700, Trunc(96 / 5) above 500 and nothing at 500. The generic row of ten
        // has a gap of 14 from Trunc((1000 - 710 - 126) / 2) = 82.
        {.What = "310 at 768",
            .Layout = 310,
            .StockCount = 1,
            .TableauCount = 10,
            .Waste = true,
            .Expected = {{kS, 1, {464, 385}}, {kT, 0, {82, 240}}}},
        {.What = "310 at 700",
            .Layout = 310,
            .StockCount = 1,
            .TableauCount = 10,
            .Waste = true,
            .FormHeight = 700,
            .Expected = {{kS, 1, {464, 372}}}},
        {.What = "310 at 500",
            .Layout = 310,
            .StockCount = 1,
            .TableauCount = 10,
            .Waste = true,
            .FormHeight = 500,
            .Expected = {{kS, 1, {464, 353}}}},
        // g = 11, v = 16. The foundations are raised to LeftMargin (Trunc((700 - 568 - 110) / 2) = 11), the
        // tableau row below them is centred on the bare width: Trunc((700 - 355 - 44) / 2) = 150, at 160 + 2
        // x
        // 96 + 16 + 32.
        {.What = "327 narrow",
            .Layout = 327,
            .StockCount = 2,
            .FoundationCount = 16,
            .TableauCount = 5,
            .Stock = true,
            .Waste = true,
            .AreaWidth = 702,
            .Expected = {{kF, 0, {20, 160}}, {kF, 8, {20, 272}}, {kT, 0, {150, 400}}}},
        // g = 7, R0.x = Trunc((1000 - 568 - 70) / 2) = 181; R0.y = 100 + Trunc((600 - 480 - 35 - 16) / 2) =
        // 134. With AreaBottom 650 the top 109 lies below TopMargin + 16 = 128 and becomes AreaTop + 16.
        {.What = "334",
            .Layout = 334,
            .StockCount = 2,
            .TableauCount = 28,
            .ReserveCount = 4,
            .Stock = true,
            .Waste = true,
            .Expected = {{kR, 0, {181, 134}}, {kT, 0, {181 + 71 + 28, 134}}}},
        {.What = "334 low",
            .Layout = 334,
            .StockCount = 2,
            .TableauCount = 28,
            .ReserveCount = 4,
            .Stock = true,
            .Waste = true,
            .AreaBottom = 650,
            .Expected = {{kR, 0, {181, 116}}}},
        // Row tops: b = Trunc(0.8 x 24) = 19, row 1 at max(119, 112) = 119, row 2 at 119 + 96 + 19 = 234. The
        // spread gap is Trunc((1002 - 497) / 10) = 50 from Trunc((1002 - 497 - 300) / 2) = 102; the
        // foundations stand over tableau piles 3 to 6, the stock and waste over piles 0 and 1.
        {.What = "340",
            .Layout = 340,
            .StockCount = 2,
            .FoundationCount = 4,
            .TableauCount = 7,
            .Stock = true,
            .Waste = true,
            .Expected = {{kT, 0, {102, 234}}, {kT, 6, {828, 234}}, {kF, 0, {465, 119}}, {kF, 3, {828, 119}},
                {kS, 0, {102, 119}}, {kS, 1, {223, 119}}}},
        // Without a waste the stock and waste get their row but no X.
        {.What = "340 without a waste",
            .Layout = 340,
            .StockCount = 1,
            .FoundationCount = 4,
            .TableauCount = 7,
            .Stock = true,
            .Expected = {{kS, 0, {kStockSentinel, 119}}, {kS, 1, {kStockSentinel, 119}}}},
    };
    for (const THandCase& c : cases) {
        TLayoutInput in = fnSampleLayoutInput();
        fnSetGroups(in,
            {.StockCount = c.StockCount,
                .FoundationCount = c.FoundationCount,
                .Tableau = "1" + std::to_string(c.Layout),
                .TableauCount = c.TableauCount,
                .ReserveCount = c.ReserveCount});
        fnSetStockFlags(in, c.Stock, c.Waste);
        in.AreaWidth = c.AreaWidth;
        in.AreaBottom = c.AreaBottom;
        in.FormHeight = c.FormHeight;
        in.CardWidth = c.CardWidth;
        in.FanStepY = c.FanStepY;
        in.ScreenHeight = c.ScreenHeight;
        in.Rules.Set(Rule::CardCount, c.CardCount);
        const TLayoutResult r = fnRunLayout(in);
        for (const TExpectedPile& e : c.Expected)
            EXPECT_EQ(fnPileAt(r, e.Group, e.Index), e.At)
                << c.What << ": pile " << static_cast<int>(e.Group) << "/" << e.Index;
    }
}

// A designed layout larger than the play area keeps its left edge at the margin and its top 5 pixels
// below the area's, and runs past the right and the bottom, where the table scrolls; even when centring
// alone would have taken piles past the off-table mark. One that fits is centred as drawn.
TEST(SpecialLayouts270To340, DesignsLargerThanTheAreaStartAtItsMargins)
{
    struct TCase {
        char Letter;
        int Width;
        int Height;
        int AreaWidth; // as passed
        int AreaBottom;
        TPoint TopLeft; // the X of tableau pile 0, the leftmost, and the Y of pile 28, the highest
    };
    // 284 spans design x 62..998 and y 70..901: 936 x 831 units, 1924 x 1714 pixels at Z. LeftMargin 20,
    // AreaTop 100.
    const TCase cases[] = {
        // Centring alone would put the left edge at Trunc((800 - 1924) / 2) = -562 and the top at
        // 100 + Trunc((300 - 1714) / 2) = -607.
        {'Z', 146, 198, 802, 400, {20, 105}},
        {'B', 71, 96, 802, 400, {20, 105}},
        // Trunc((1000 - 936) / 2) = 32, 100 + Trunc((900 - 831) / 2) = 134.
        {'B', 71, 96, 1002, 1000, {32, 134}},
    };
    for (const TCase& c : cases) {
        TLayoutInput in = fnSampleLayoutInput();
        fnSetGroups(in, {.StockCount = 2, .Tableau = "1284", .TableauCount = 33});
        fnSetStockFlags(in, true, true);
        in.CardSizeLetter = c.Letter;
        in.CardWidth = c.Width;
        in.CardHeight = c.Height;
        in.AreaWidth = c.AreaWidth;
        in.AreaBottom = c.AreaBottom;
        const TLayoutResult r = fnRunLayout(in);
        const std::string what = std::string(1, c.Letter) + " in " + std::to_string(c.AreaWidth);
        EXPECT_EQ((TPoint {fnPileAt(r, kT, 0).X, fnPileAt(r, kT, 28).Y}), c.TopLeft) << what;
        for (int i = 0; i < 33; ++i)
            EXPECT_TRUE(TPilePositions::IsPlaced(fnPileAt(r, kT, i).Y)) << what << " pile " << i;
    }
}

// Catalogue values are outside input: no piles at all, more piles than any group holds, negative counts
// and a row count of 0 lay out a table (whatever it looks like) without a fault.
TEST(SpecialLayouts270To340, CountsNoGameHasNeverBreakARun)
{
    for (int layout = 270; layout <= 340; ++layout) {
        for (const int count : {0, 99, -5}) {
            TLayoutInput in = fnSampleLayoutInput();
            fnSetGroups(in,
                {.StockCount = count,
                    .FoundationCount = count,
                    .Tableau = "1" + std::to_string(layout),
                    .TableauCount = count,
                    .ReserveCount = count,
                    .FifthCount = count});
            fnSetStockFlags(in, true, true);
            in.Rules.Set(Rule::TableauRows, 0);
            in.Rules.Set(Rule::FoundationCount, count);
            const TLayoutResult r = fnRunLayout(in);
            EXPECT_NE(r.Outcome, TLayoutOutcome::SpecialNotBuilt) << layout << " with " << count;
        }
    }
}

} // namespace
