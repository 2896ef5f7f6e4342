/*
 * Checks how an undealt or empty pile is shown: how many pixels the edge of a pile grows with its
 * cards, and which marker stands in for a pile without cards. The depth and foundation-code tests
 * call pure lookups with tables of values. The others go through global state, so a test first
 * sets numbered rules, pile lines and fields of gMainGame, then asks fnEmptyPileMarkerFor or reads
 * back the position that fnDrawPileDepth stored. The fixture resets these globals around a test.
 */
#include "rendering/pile_drawing.h"

#include "foundation/history_log.h"
#include "foundation/program_state.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Look = TPileMarker::Look;

TPileMarker named(const char* name)
{
    return {Look::Image, name};
}

// Rules, pile lists and the history list are globals that outlive a test, so they are cleared both
// before and after. Otherwise a "004," entry or a waste line left by one test could change the
// marker another one expects.
class PileMarkersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gGameRules.Clear();
        fnClearPileLists();
        gMainGame = std::make_unique<TMainGame>();
        gHistoryList1.clear();
    }
    void TearDown() override
    {
        gMainGame.reset();
        gGameRules.Clear();
        fnClearPileLists();
        gHistoryList1.clear();
    }
};

// From two cards on, the group 0 depth is 2 + 2 * (cards / 14) in whole numbers, capped at 16: 27
// cards give 2 + 2 * 1 = 4, and 98 give 2 + 2 * 7 = 16. Group 5 stays at 2 even for 52 cards.
TEST(PileDepth, GrowsTwoPixelsPerFourteenCardsUpToTheCap)
{
    struct Case {
        int cards;
        int group;
        int depth;
    };
    const Case cases[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 2}, {13, 0, 2}, {14, 0, 4}, {27, 0, 4}, {28, 0, 6},
        {97, 0, 14}, {98, 0, 16}, {200, 0, 16}, {1, 5, 0}, {2, 5, 2}, {52, 5, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(fnPileDepthPixels(c.cards, c.group), c.depth) << c.cards << " cards, group " << c.group;
}

TEST_F(PileMarkersTest, DepthMovesTheStoredPositionAndNothingForRotatedFoundations)
{
    gMainGame->StockFaceX[0] = 100;
    gMainGame->StockFaceYUnscrolled[0] = 50;
    gMainGame->ScrollOffset = 10;
    // The last argument is the length of the pile line, three characters a card, so 14 * 3 stands
    // for 14 cards and a depth of 4. No surface is given, yet the stored position still moves: x
    // is 100 - 4, and y also loses the scroll offset of 10.
    fnDrawPileDepth(std::nullopt, 0, 0, 14 * 3);
    EXPECT_EQ(gMainGame->GetStockX(0), 96);
    EXPECT_EQ(gMainGame->GetStockY(0), 50 - 10 - 4);

    gMainGame->FoundationFaceX[1] = 300;
    gMainGame->FoundationFaceYUnscrolled[1] = 40;
    // Storing 300 first gives the rotated case a known value that must survive the call. With
    // rotation off, the same two cards move it by 2 to 298.
    gMainGame->SetFoundationX(1, 300);
    gMainGame->RotatedFoundations = 1;
    fnDrawPileDepth(std::nullopt, 5, 1, 6);
    EXPECT_EQ(gMainGame->GetFoundationX(1), 300);
    gMainGame->RotatedFoundations = 0;
    fnDrawPileDepth(std::nullopt, 5, 1, 6);
    EXPECT_EQ(gMainGame->GetFoundationX(1), 298);
}

TEST(PileMarkers, FoundationCodeTable)
{
    struct Case {
        int code;
        TPileMarker marker;
    };
    // Several codes share one picture, such as 13, 64 and 84. Codes without a picture (0, 14 and
    // -1) must give the default marker, which differs from the Background look of code 94.
    const Case cases[] = {{1, named("FoundationA")}, {85, named("FoundationA")}, {2, named("Foundation2")},
        {90, named("Foundation2")}, {3, named("Foundation3")}, {12, named("Foundation12")},
        {13, named("Foundation13")}, {64, named("Foundation13")}, {84, named("Foundation13")},
        {94, {Look::Background, ""}}, {0, {}}, {14, {}}, {-1, {}}};
    for (const Case& c : cases)
        EXPECT_EQ(fnFoundationMarkerFor(c.code), c.marker) << c.code;
}

TEST_F(PileMarkersTest, StockMarkerFollowsRedealsAndPasses)
{
    struct Case {
        const char* what;
        int id;
        int redeals;
        int kind;
        int pass;
        const char* waste;
        TPileMarker marker;
    };
    // With a redeal kind set, a redeal is left while the pass is below the allowed number: with 2
    // allowed, pass 1 shows StockUp and pass 2 StockStop. A limit of -1 never runs out, so pass 5
    // still shows StockUp.
    const Case cases[] = {
        {"unlimited redeals", 0, -1, 1, 5, "001002", named("StockUp")},
        {"a redeal left", 0, 2, 1, 1, "001002", named("StockUp")},
        {"passes used up", 0, 2, 1, 2, "001002", named("StockStop")},
        {"no redeal kind, waste of one", 0, 0, 0, 0, "001", named("StockStop")},
        {"no redeal kind, no redeals allowed", 0, 0, 0, 0, "001002", named("StockStop")},
        {"game without redeal markers", 8, -1, 1, 0, "", named("clicktofill")},
        {"game 134 with an empty stock", 134, -1, 1, 0, "", named("stockvisible")},
        {"game 73 before its exchange", 73, -1, 1, 0, "", named("clicktofill")},
    };
    for (const Case& c : cases) {
        gGameRules.Set(Rule::GameId, c.id);
        gGameRules.Set(Rule::StockPasses, c.redeals);
        gGameRules.Set(Rule::RedealKind, c.kind);
        gMainGame->StockPass = static_cast<std::int16_t>(c.pass);
        gMazzoPiles.setLine(kWasteLine, c.waste);
        EXPECT_EQ(fnEmptyPileMarkerFor(TPileKind::Stock, 0), c.marker) << c.what;
    }
    // These checks build on the values the last row left behind: unlimited redeals, kind 1 and an
    // empty waste. Only the history entry changes the answer for game 73, so reordering the rows
    // can break them.
    gGameRules.Set(Rule::GameId, 73);
    fnHistoryAppend(1, "004,");
    EXPECT_EQ(fnEmptyPileMarkerFor(TPileKind::Stock, 0), named("StockUp")) << "game 73 after its exchange";
    gGameRules.Set(Rule::GameId, 134);
    gMazzoPiles.setLine(kStockLine, "001");
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(fnEmptyPileMarkerFor(TPileKind::Stock, 0), (TPileMarker {Look::StockBack, ""}));
}

TEST_F(PileMarkersTest, WasteReserveTableauAndThirdPileMarkers)
{
    struct Case {
        const char* what;
        TPileKind kind;
        int index;
        // Pairs of rule number and value. An initializer_list does not own its elements; they live
        // as long as the cases array, so a copied row must not outlive it.
        std::initializer_list<std::pair<int, int>> parameters;
        TPileMarker marker;
    };
    // In the foundation and tableau rows the rule number follows the pile index: 59 or 60 for
    // foundations 0 and 1, 139 or 141 for tableau piles 0 and 2.
    const Case cases[] = {
        {"waste shown as a pile", TPileKind::Waste, 0, {{10, 1}}, named("stockvisible")},
        {"waste without redeals", TPileKind::Waste, 0, {}, named("StockStop")},
        {"waste of game 133", TPileKind::Waste, 0, {{57, 133}}, named("stockvisible")},
        {"waste with redeals left", TPileKind::Waste, 0, {{16, 3}, {17, 1}}, named("StockUp")},
        {"waste with redeals but no kind", TPileKind::Waste, 0, {{16, 3}}, {}},
        {"foundation by its base rank", TPileKind::Foundation, 1, {{60, 13}}, named("Foundation13")},
        {"foundation with code 10", TPileKind::Foundation, 0, {{91, 10}, {59, 1}}, named("Foundation12")},
        {"foundation without a code", TPileKind::Foundation, 0, {}, named("Foundation")},
        {"reserve position", TPileKind::Reserve, 1, {{340, 4}}, named("Position")},
        {"reserve of jacks, queens and kings", TPileKind::Reserve, 1, {{339, 9}}, named("emptypositionjqk")},
        {"reserve for aces", TPileKind::Reserve, 0, {{339, 147}}, named("FoundationA")},
        {"plain reserve", TPileKind::Reserve, 0, {}, named("EmptyPosition")},
        {"tableau with a king start", TPileKind::Tableau, 2, {{141, 13}}, named("Foundation13")},
        {"tableau with another code", TPileKind::Tableau, 0, {{139, 55}}, named("FirstTableauAll")},
        {"tableau of any card", TPileKind::Tableau, 0, {}, named("Position")},
        {"third stock pile", TPileKind::ThirdStock, 0, {}, named("stockvisible")},
        {"no kind", TPileKind::None, 0, {}, {}},
    };
    for (const Case& c : cases) {
        // A row sets only its own rules, so leftovers from the row before must go first; "waste
        // with redeals but no kind" would otherwise depend on its neighbour.
        gGameRules.Clear();
        for (const auto& [n, v] : c.parameters)
            gGameRules.Set(n, v);
        EXPECT_EQ(fnEmptyPileMarkerFor(c.kind, c.index), c.marker) << c.what;
    }
}

} // namespace
