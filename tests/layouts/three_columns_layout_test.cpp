#include "built_catalogue_fixture.h"
#include "layout_fixture.h"
#include "special_layout_checks.h"

#include "foundation/card_sizes.h"
#include "foundation/files.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "layouts/card_metrics.h"
#include "layouts/layout_input.h"
#include "layouts/layout_run.h"
#include "model/catalogue.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "platform/message_box.h"
#include "platform/one_based.h"
#include "rendering/auto_card_size.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// Special layout 067: tableau piles 0 to 3 in a column at the left margin, the four foundations in a
// column in the middle and tableau piles 4 to 7 in a column beside them, every pile fanned to the right.
// Expected positions come from the sample window of layout_fixture.h (AreaWidth 1000, AreaTop 100,
// AreaBottom 700, client height 730, 71 x 96 cards): LeftMargin 20, TopMargin 112.

namespace {


TLayoutInput castleInput()
{
    TLayoutInput in = fnSampleLayoutInput();
    fnSetGroups(in, {.Foundation = "0000", .FoundationCount = 4, .Tableau = "1067", .TableauCount = 8});
    in.FanStepX = 11;
    return in;
}

struct ColumnCase {
    const char* What;
    int AreaWidth; // as passed; the frame's AreaWidth is 2 less
    int AreaBottom;
    int FanStepX;
    int Top; // Y of tableau pile 0 and foundation 0
    int MiddleX; // X of the foundations
};

TEST(ThreeColumnsLayout, PlacesTwoColumnsOfTableauAroundTheFoundations)
{
    const ColumnCase cases[] = {
        // g = 24; top = 100 + Trunc((600 - 384 - 72) / 2) = 172; middle = 500 - 35 = 465.
        {"sample window", 1002, 700, 11, 172, 465},
        // The middle column keeps nine fan steps after the left column: 20 + 71 + 9 x 11 = 190 > 149 - 35.
        {"narrow window", 300, 700, 11, 172, 190},
        // A wider fan step moves the middle column out further: 20 + 71 + 9 x 50 = 541.
        {"wide fan", 1002, 700, 50, 172, 541},
        // Too low for the centred column: 100 + Trunc((300 - 456) / 2) = 22 is raised to TopMargin 112.
        {"low window", 1002, 400, 11, 112, 465},
    };
    for (const ColumnCase& c : cases) {
        TLayoutInput in = castleInput();
        in.AreaWidth = c.AreaWidth;
        in.AreaBottom = c.AreaBottom;
        in.FanStepX = c.FanStepX;
        const TLayoutResult r = fnRunLayout(in);
        EXPECT_EQ(r.Outcome, TLayoutOutcome::Special) << c.What;
        for (int row = 0; row < 4; ++row) {
            const int y = c.Top + row * (96 + 24);
            EXPECT_EQ(fnPileAt(r, kT, row), (TPoint {20, y})) << c.What << " row " << row;
            EXPECT_EQ(fnPileAt(r, kF, row), (TPoint {c.MiddleX, y})) << c.What << " row " << row;
            EXPECT_EQ(fnPileAt(r, kT, 4 + row), (TPoint {c.MiddleX + 71 + 30, y}))
                << c.What << " row " << row;
            EXPECT_EQ(r.Positions.Angle(kT, row), 0);
        }
    }
}

TEST(ThreeColumnsLayout, LeavesTheOtherPilesUnplaced)
{
    TLayoutInput in = castleInput();
    // Counts beyond what the layout places change nothing: the extra piles keep their sentinels.
    fnSetGroups(in,
        {.Stock = "1004",
            .StockCount = 2,
            .Foundation = "1002",
            .FoundationCount = 8,
            .Tableau = "1067",
            .TableauCount = 10,
            .Reserve = "1004",
            .ReserveCount = 2});
    fnSetStockFlags(in, true, true);
    const TLayoutResult r = fnRunLayout(in);
    EXPECT_EQ(r.Outcome, TLayoutOutcome::Special);
    for (int i = 0; i < kStockGroupPiles; ++i)
        EXPECT_EQ(fnPileAt(r, TPileGroup::Stock, i), (TPoint {kStockSentinel, kStockSentinel})) << i;
    for (int i = 4; i < kFoundationPiles; ++i)
        EXPECT_EQ(fnPileAt(r, kF, i), (TPoint {kFoundationSentinel, kFoundationSentinel})) << i;
    for (int i = 8; i < kTableauPiles; ++i)
        EXPECT_EQ(fnPileAt(r, kT, i), (TPoint {kTableauSentinel, kTableauSentinel})) << i;
    for (int i = 0; i < kReservePiles; ++i)
        EXPECT_EQ(fnPileAt(r, TPileGroup::Reserve, i), (TPoint {kReserveSentinel, kReserveSentinel})) << i;
    // The caption copies follow the foundations the layout placed.
    EXPECT_EQ(r.FoundationXCopy[0], r.Positions.X(kF, 0));
    EXPECT_EQ(r.FoundationYUnscrolled[3], r.Positions.Y(kF, 3));
}

TEST(ThreeColumnsLayout, FixtureRowIsSoundAtEveryWindowAndCardSize)
{
    fnExpectSoundSpecialLayout({.What = "Beleaguered Castle", .Layout = 67, .FoundationCount = 4, .TableauCount = 8});
}

// The catalogue's games on this layout, in the windows the catalogue tests use.
class ThreeColumnsCatalogue : public TBuiltCatalogueTest { };

struct TRect {
    int Left;
    int Top;
    int Right; // exclusive
    int Bottom; // exclusive
};

bool overlap(const TRect& a, const TRect& b)
{
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// The rectangles the dealt table covers: each tableau pile with its dealt cards fanned to the right by
// the face-up step, and each foundation as one card.
std::vector<std::pair<std::string, TRect>> dealtRectangles(const TLayoutInput& in, const TLayoutResult& r)
{
    std::vector<std::pair<std::string, TRect>> rects;
    const int w = in.CardWidth;
    const int h = in.CardHeight;
    for (int i = 0; i < in.TableauCount; ++i) {
        const int x = r.Positions.X(kT, i);
        const int y = r.Positions.Y(kT, i);
        const int dealt = in.Rules[Rule::TableauDealCount + i];
        rects.push_back({"tableau " + std::to_string(i), {x, y, x + w + (dealt - 1) * in.FanStepX, y + h}});
    }
    for (int i = 0; i < in.FoundationCount; ++i) {
        const int x = r.Positions.X(kF, i);
        const int y = r.Positions.Y(kF, i);
        rects.push_back({"foundation " + std::to_string(i), {x, y, x + w, y + h}});
    }
    return rects;
}

TEST_F(ThreeColumnsCatalogue, DealtTablesStayApartAndFitAtTheChosenCardSize)
{
    const std::pair<int, int> windows[] = {{800, 600}, {1024, 768}, {1920, 1080}};
    int games = 0;
    for (const std::string& row : *gMainGame->CatalogueRows) {
        int id = -1;
        ASSERT_TRUE(fnTryStrToInt(fnTrimRight(Copy(row, 5, 3)), id)) << row;
        fnSetSetting(TSettingsStore::GameId, std::to_string(id));
        gGameRules.Clear();
        ASSERT_TRUE(fnLoadGameParameters()) << row;
        if (gGameRules[Rule::TableauLayout] != 67)
            continue;
        ++games;
        for (const auto& [width, height] : windows) {
            const TLayoutWindow window = fnHeadlessWindow(width, height);
            const TLayoutInput game = fnGatherLayoutInput(window);
            const TCardSizeWindow sizeWindow {window.FormWidth, window.FormHeight, window.ClientWidth,
                window.ClientHeight, window.StatusBarHeight, window.TableAreaTop};
            const TCardSizeChoice chosen = fnChooseCardSize(sizeWindow, game.Rules, false,
                [&game](char letter) { return fnProbeLayout(game, letter, false); });
            EXPECT_TRUE(chosen.Result) << row << " window " << width;
            for (const TCardSize& size : kCardSizes) {
                TLayoutInput in = game;
                ASSERT_TRUE(fnApplyCardSizeToLayoutInput(in, size.Letter));
                const TLayoutResult r = C_TLayouts().BuildLayout(in);
                const std::string what = row + " card " + size.Letter + " window " + std::to_string(width);
                ASSERT_EQ(r.Outcome, TLayoutOutcome::Special) << what;
                const auto rects = dealtRectangles(in, r);
                for (std::size_t a = 0; a < rects.size(); ++a) {
                    for (std::size_t b = a + 1; b < rects.size(); ++b)
                        EXPECT_FALSE(overlap(rects[a].second, rects[b].second))
                            << what << ": " << rects[a].first << " and " << rects[b].first;
                }
                if (size.Letter != chosen.Letter)
                    continue;
                for (const auto& [name, rect] : rects) {
                    EXPECT_TRUE(rect.Left >= 0 && rect.Right <= in.AreaWidth && rect.Top >= in.AreaTop
                        && rect.Bottom <= in.AreaBottom)
                        << what << ": " << name << " leaves the play area";
                }
            }
        }
    }
    // Beleaguered Castle, Streets and Alleys and Citadel.
    EXPECT_GE(games, 3);
    EXPECT_TRUE(messages.Messages().empty());
}

} // namespace
