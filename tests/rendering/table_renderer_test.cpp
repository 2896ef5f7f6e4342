/*
 * Pins down which piles a deal visits and in what order, where the dealt cards start from, and how
 * a pile with gaps is redrawn. The tests place piles by writing coordinates, with -10000 for a
 * pile that is not on the table, and fill them with lines of three digits per card. Rules, pile
 * lines and tableau positions are globals, so the fixture sets them up for each test and resets
 * them afterwards.
 */
#include "rendering/table_renderer.h"

#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "rendering/pile_drawing.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Three tableau piles of 2, 0 and 1 cards and two reserves of 1 and 0 cards, every pile placed.
class DealOrderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gGameRules.Clear();
        fnClearPileLists();
        gMainGame = std::make_unique<TMainGame>();
        gGameRules.Set(Rule::TableauCount, 3);
        gGameRules.Set(Rule::ReserveCount, 2);
        for (int i = 0; i < 3; ++i) {
            gFilaX[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(10 + 100 * i);
            gFilaY[static_cast<std::size_t>(i)] = 200;
        }
        for (int i = 0; i < 2; ++i) {
            gMainGame->SetReserveX(i, 400 + 100 * i);
            gMainGame->SetReserveY(i, 20);
        }
        gFilaPiles.setLine(0, "001002");
        gFilaPiles.setLine(2, "003");
        gAppoggPiles.setLine(0, "004");
        gCardWidth = 71;
        gCardHeight = 96;
    }
    void TearDown() override
    {
        gMainGame.reset();
        gGameRules.Clear();
        fnClearPileLists();
        // The tableau positions live outside gMainGame, so dropping the game does not reset them.
        gFilaX.fill(0);
        gFilaY.fill(0);
    }
};

TEST_F(DealOrderTest, LayerByLayerOrPileByPile)
{
    // A visit is a pile kind, a pile index and a layer, and goes one layer past the cards. Reserve
    // 0 holds one card and gets layers 0 and 1, the empty reserve 1 gets layer 0. In the tableau
    // the longest pile decides for all: two cards give layers 0 to 2, even for the empty pile 1.
    const std::vector<TDealVisit> layered
        = {{TPileKind::Reserve, 0, 0}, {TPileKind::Reserve, 0, 1}, {TPileKind::Reserve, 1, 0},
            {TPileKind::Tableau, 0, 0}, {TPileKind::Tableau, 1, 0}, {TPileKind::Tableau, 2, 0},
            {TPileKind::Tableau, 0, 1}, {TPileKind::Tableau, 1, 1}, {TPileKind::Tableau, 2, 1},
            {TPileKind::Tableau, 0, 2}, {TPileKind::Tableau, 1, 2}, {TPileKind::Tableau, 2, 2}};
    EXPECT_EQ(fnDealVisitOrder(TPileKind::Stock), layered);

    // The rule swaps only the two tableau loops; the reserves come first and pile by pile either
    // way.
    gGameRules.Set(Rule::PileByPileOrder, 1);
    const std::vector<TDealVisit> pileByPile
        = {{TPileKind::Reserve, 0, 0}, {TPileKind::Reserve, 0, 1}, {TPileKind::Reserve, 1, 0},
            {TPileKind::Tableau, 0, 0}, {TPileKind::Tableau, 0, 1}, {TPileKind::Tableau, 0, 2},
            {TPileKind::Tableau, 1, 0}, {TPileKind::Tableau, 1, 1}, {TPileKind::Tableau, 1, 2},
            {TPileKind::Tableau, 2, 0}, {TPileKind::Tableau, 2, 1}, {TPileKind::Tableau, 2, 2}};
    EXPECT_EQ(fnDealVisitOrder(TPileKind::Stock), pileByPile);
}

TEST_F(DealOrderTest, SkipsTheOriginPileAndUnplacedPiles)
{
    // Moving tableau pile 1 off the table removes all its visits. The origin removes just the
    // first pile of its kind, so reserve 1 is still visited when reserve 0 deals.
    gFilaY[1] = -10000;
    EXPECT_EQ(fnDealVisitOrder(TPileKind::Reserve),
        (std::vector<TDealVisit> {{TPileKind::Reserve, 1, 0}, {TPileKind::Tableau, 0, 0},
            {TPileKind::Tableau, 2, 0}, {TPileKind::Tableau, 0, 1}, {TPileKind::Tableau, 2, 1},
            {TPileKind::Tableau, 0, 2}, {TPileKind::Tableau, 2, 2}}));
    // Pile 2 holds one card but keeps three layers, because the skipped origin pile 0 still counts
    // as the longest.
    EXPECT_EQ(fnDealVisitOrder(TPileKind::Tableau),
        (std::vector<TDealVisit> {{TPileKind::Reserve, 0, 0}, {TPileKind::Reserve, 0, 1},
            {TPileKind::Reserve, 1, 0}, {TPileKind::Tableau, 2, 0}, {TPileKind::Tableau, 2, 1},
            {TPileKind::Tableau, 2, 2}}));
}

TEST_F(DealOrderTest, OriginCascade)
{
    struct Case {
        const char* what;
        int stockX;
        const char* stock;
        const char* waste;
        int wasteX;
        int thirdX;
        int foundationX;
        int id;
        TDealOrigin origin;
    };
    // The stock wins if it has cards, then a waste with cards. If both are empty, a placed stock
    // is still the origin, and without one the choice falls to the first reserve. Game 137 starts
    // from a point below the 600 pixel high window, centred for a card: (800 - 71) / 2 = 364.
    const Case cases[] = {
        {"the stock", 30, "005", "", 130, -10000, -10000, 0, {TPileKind::Stock, 30, 5, false}},
        {"an empty stock", 30, "", "", 130, -10000, -10000, 0, {TPileKind::Stock, 30, 5, true}},
        {"the waste when the stock is empty", 30, "", "005", 130, -10000, -10000, 0,
            {TPileKind::Waste, 130, 5, false}},
        {"the waste when there is no stock", -10000, "", "005", 130, -10000, -10000, 0,
            {TPileKind::Waste, 130, 5, false}},
        {"the first reserve", -10000, "", "", -10000, -10000, -10000, 0, {TPileKind::Reserve, 400, 20, true}},
        {"from below the window in game 137", -10000, "", "", 130, 0, 0, 137,
            {TPileKind::Waste, 364, 610, false}},
    };
    // Each row writes every position, line and rule that differs between rows, so nothing carries
    // over from the row before.
    for (const Case& c : cases) {
        gMainGame->SetStockX(0, c.stockX);
        gMainGame->SetStockY(0, 5);
        gMainGame->SetStockX(1, c.wasteX);
        gMainGame->SetStockY(1, 5);
        gMainGame->SetStockX(2, c.thirdX);
        gMainGame->SetFoundationX(0, c.foundationX);
        gMazzoPiles.setLine(kStockLine, c.stock);
        gMazzoPiles.setLine(kWasteLine, c.waste);
        gGameRules.Set(Rule::GameId, c.id);
        EXPECT_EQ(fnChooseDealOrigin(800, 600), c.origin) << c.what;
    }
}

TEST_F(DealOrderTest, AFullFirstReserveIsPassedOverForTheThirdPileThenTheFoundation)
{
    // Stock and waste leave the table first, as either one would end the search before the reserve
    // is looked at.
    for (int i = 0; i < 2; ++i)
        gMainGame->SetStockX(i, -10000);
    // Two cards make the first reserve unfit as origin; with the fixture's single card it was
    // chosen.
    gAppoggPiles.setLine(0, "004006");
    gMainGame->SetStockX(2, 60);
    EXPECT_EQ(fnChooseDealOrigin(800, 600).kind, TPileKind::ThirdStock);
    gMainGame->SetStockX(2, -10000);
    gMainGame->SetFoundationX(0, 70);
    EXPECT_EQ(fnChooseDealOrigin(800, 600).kind, TPileKind::Foundation);
    gMainGame->SetFoundationX(0, -10000);
    // With nothing else placed, the first tableau pile deals from its own position.
    EXPECT_EQ(fnChooseDealOrigin(800, 600), (TDealOrigin {TPileKind::Tableau, 10, 200, true}));
    // Game 46 keeps the tableau as the origin's kind but takes the centred point below the window
    // instead of the pile's position.
    gGameRules.Set(Rule::GameId, 46);
    EXPECT_EQ(fnChooseDealOrigin(800, 600), (TDealOrigin {TPileKind::Tableau, 364, 610, true}));
}

// A row pile (tableau style 12) keeps its gaps as "000" slots: redrawing it wipes each gap and draws the
// pile's top card again, and must come back (it once redrew every slot from the gap, for ever).
TEST_F(DealOrderTest, AGapInARowPileRedrawsOnlyTheTopCard)
{
    gGameRules.Set(Rule::TableauFanStyle, 12);
    gFilaPiles.setLine(0, "001000002");
    StringList trace;
    // The trace points to a local list, so it must be switched off before the list goes out of
    // scope.
    fnSetDrawingTrace(&trace);
    fnRedrawPileCards("Fila01", DrawSurface::BackBuffer);
    fnSetDrawingTrace(nullptr);
    int redraws = 0;
    // The line is compared as a whole, so drawings of other piles or with other values do not
    // count.
    for (int i = 0; i < trace.count(); ++i)
        redraws += trace.at(i) == "fnDrawPileByName Fila01 4 0 back" ? 1 : 0;
    EXPECT_EQ(redraws, 1);
}

} // namespace
