#include "board_places.h"
#include "headless_catalogue_fixture.h"
#include "run_search.h"
#include "solve_score.h"
#include "solve_search.h"
#include "solve_table.h"
#include "waste_search.h"

#include "foundation/files.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "model/cards_table.h"
#include "model/catalogue.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/undo_snapshots.h"
#include "platform/message_box.h"
#include "play/commands/click_moves.h"
#include "play/commands/play_moves.h"
#include "play/moves/tableau_fill.h"
#include "play/session/headless_game.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The solver's own logic: the key under which it remembers positions, going back to a position, and a
// search that ends in a line which replays from a fresh deal.

namespace {

constexpr int kFreeCell = 6;
constexpr int kPyramid = 4;
constexpr int kKlondike = 0;
constexpr int kSpiderOneSuit = 13;
constexpr int kSpiderFourSuits = 161;
constexpr int kLucas = 177;
constexpr int kMaria = 178;
constexpr int kNumberTen = 179;
constexpr int kCorona = 298;
constexpr int kOpenGargantua = 463;
constexpr int kPutThemInOrder = 34;
constexpr int kOnlyOneLeft = 35;
constexpr int kPegDiamond = 102;
constexpr int kGridChain = 33;
constexpr int kPlayThroughClock = 56;
constexpr int kFreeBaseCanfield = 68;
constexpr int kCanfield = 173;

class SolveSearch : public THeadlessCatalogueTest<> {
protected:
    void deal(int id, const std::string& number)
    {
        std::string reason;
        ASSERT_TRUE(fnDealGameHeadless(id, number, reason)) << reason;
        fnLayOutHeadlessTable();
        fnSetFlag(kFlagGameInProgress, true);
        fnSetFlag(kFlagGameWon, false);
    }

    static void swapLines(TPileList& list, int a, int b)
    {
        std::string first = list.line(a);
        list.setLine(a, list.line(b));
        list.setLine(b, std::move(first));
    }

    static std::uint64_t keyNow() { return fnSolveStateKey(fnPackSolveTable(), 0); }
};

TEST_F(SolveSearch, KeyIgnoresTheOrderOfInterchangeablePilesOnly)
{
    deal(kFreeCell, "0000000000001");
    ASSERT_TRUE(fnApplyPlayMove({false, "Fila1", 0, "Appogg1", {}}));
    ASSERT_TRUE(fnApplyPlayMove({false, "Fila2", 0, "Appogg3", {}}));
    const std::uint64_t dealt = keyNow();
    EXPECT_EQ(keyNow(), dealt) << "the same table gives the same key";

    // Free cells, and tableau piles of equal rules once no stock is left, are interchangeable.
    swapLines(gAppoggPiles, 0, 3);
    EXPECT_EQ(keyNow(), dealt);
    swapLines(gFilaPiles, 2, 5);
    EXPECT_EQ(keyNow(), dealt);
    // A card in another place is another table.
    ASSERT_TRUE(fnApplyPlayMove({false, "Fila4", 0, "Appogg2", {}}));
    EXPECT_NE(keyNow(), dealt);

    // While the stock deals, which pile holds what matters: the piles are not interchangeable.
    deal(kKlondike, "0000000000001");
    const std::uint64_t klondike = keyNow();
    swapLines(gFilaPiles, 1, 4);
    EXPECT_NE(keyNow(), klondike);
}

TEST_F(SolveSearch, FoundationsThatAnyCardStartsAreInterchangeable)
{
    deal(kFreeBaseCanfield, "1234567890123");
    // A card may start any empty foundation, but the search tries only one of them.
    const std::vector<TPlayMove> moves = fnSolveMoves();
    EXPECT_EQ(std::count_if(moves.begin(), moves.end(),
                  [](const TPlayMove& m) { return m.Source == "Fila1" && m.Target.rfind("Dest", 0) == 0; }),
        1);
    ASSERT_TRUE(fnApplyPlayMove({false, "Fila1", 0, "Dest1", {}}));
    ASSERT_TRUE(fnApplyPlayMove({false, "Fila2", 0, "Dest2", {}}));
    const std::uint64_t started = keyNow();
    swapLines(gDestPiles, 0, 1);
    EXPECT_EQ(keyNow(), started);
    swapLines(gDestPiles, 1, 3);
    EXPECT_EQ(keyNow(), started);

    // Where the deal sets the foundations' first rank they stay apart, as other games' foundations do.
    deal(kCanfield, "1234567890123");
    const std::uint64_t canfield = keyNow();
    swapLines(gDestPiles, 0, 2);
    EXPECT_NE(keyNow(), canfield);
}

TEST_F(SolveSearch, SearchWithoutAWinKeepsTheLineToItsBestPosition)
{
    // This grid leaves one chain to discard and then none: the search runs out of positions, and its best
    // line replays from a fresh deal to a discard pile holding as many cards as the search reports.
    const std::string number = "1000000000246";
    deal(kGridChain, number);
    const TSolveResult result = fnSolveCurrentDeal(TSolveBudget());
    ASSERT_FALSE(result.Won);
    EXPECT_EQ(result.StopReason, "no moves left");
    ASSERT_GT(result.MostCardsHome, 0);
    deal(kGridChain, number);
    for (const TPlayMove& move : result.BestLine)
        ASSERT_TRUE(fnApplyPlayMove(move)) << fnPlayMoveText(move);
    EXPECT_EQ(fnPileCardCount(gMazzoPiles.line(kThirdStockLine)), result.MostCardsHome);
}

TEST_F(SolveSearch, RestoringGivesBackTablesAndFaces)
{
    deal(kSpiderOneSuit, "0000000000003");
    StringList before;
    fnSnapshotTable(before);
    const std::string start = fnPackSolveTable();
    // A move that turns a card up and a stock click that deals ten cards face up.
    bool moved = false;
    for (const TPlayMove& move : fnListPlayMoves()) {
        if (!move.Stock && fnApplyPlayMove(move)) {
            moved = true;
            break;
        }
    }
    ASSERT_TRUE(moved);
    ASSERT_TRUE(fnApplyPlayMove({true, "", 0, "", {}}));
    const std::string later = fnPackSolveTable();
    ASSERT_NE(later, start);

    fnRestoreSolveTable(start, later);
    StringList restored;
    fnSnapshotTable(restored);
    EXPECT_EQ(restored.lines(), before.lines());
    EXPECT_EQ(fnPackSolveTable(), start);
}

TEST_F(SolveSearch, GamesPlayedByClickingAreSearchedByClicks)
{
    deal(kPyramid, "0000000000001");
    // Every card of the rows and the stock may be clicked; the stock is also offered as a stock click.
    const std::vector<TPlayMove> moves = fnSolveMoves();
    EXPECT_EQ(std::count_if(moves.begin(), moves.end(), [](const TPlayMove& m) { return m.Click.has_value(); }),
        28 + 1);
    EXPECT_TRUE(std::any_of(moves.begin(), moves.end(), [](const TPlayMove& m) { return m.Stock; }));
}

TEST_F(SolveSearch, PlayThroughClockStockIsSearchedByItsClick)
{
    deal(kPlayThroughClock, "1234567890123");
    // Its cards move by drags; the stock plays by a click of its own, offered while it holds cards.
    const auto clickedPiles = [] {
        std::vector<std::string> piles;
        for (const TPlayMove& move : fnListClickMoves()) {
            if (move.Click.has_value())
                piles.push_back(move.Source);
        }
        return piles;
    };
    ASSERT_FALSE(gMazzoPiles.line(kStockLine).empty());
    EXPECT_EQ(clickedPiles(), std::vector<std::string> {"Mazzo"});
    gMazzoPiles.setLine(kStockLine, "");
    EXPECT_TRUE(clickedPiles().empty());
}

TEST_F(SolveSearch, FoundLineReplaysFromAFreshDealAndTheTableIsLeftAsFound)
{
    deal(kSpiderOneSuit, "0000000000003");
    const std::string start = fnPackSolveTable();
    TSolveBudget budget;
    budget.Dive = true;
    budget.MaxExpanded = 2000;
    budget.MaxSeconds = 120;
    const TSolveResult result = fnSolveCurrentDeal(budget);
    ASSERT_TRUE(result.Won) << result.StopReason << " after " << result.Expanded;
    EXPECT_FALSE(result.Line.empty());
    EXPECT_EQ(fnPackSolveTable(), start);

    std::string problem;
    EXPECT_TRUE(fnReplayWinningLine(kSpiderOneSuit, "0000000000003", result.Line, problem)) << problem;
    // One move short of the line is no win.
    std::vector<TPlayMove> shorter = result.Line;
    shorter.pop_back();
    EXPECT_FALSE(fnReplayWinningLine(kSpiderOneSuit, "0000000000003", shorter, problem));
    EXPECT_EQ(problem, "the game is not won after the last move");
}

TEST_F(SolveSearch, BoardPlacesCountStepsFromTheWantedPlacesAndLoneCards)
{
    // The four-by-four sliding board with every tile on its place and the hole at the end, then two tiles
    // of the first row exchanged and one tile moved two rows down into the hole's row.
    deal(kPutThemInOrder, "0000000000001");
    const int piles = fnTableauPilesInPlay();
    ASSERT_EQ(piles, 16);
    for (int pile = 0; pile < piles; ++pile) {
        const int code = pile < 13 ? pile + 1 : pile + 14;
        gFilaPiles.setLine(pile, pile == 15 ? std::string() : fnZeroPad(code, 3));
    }
    EXPECT_EQ(fnBoardGoalDistance(), 0);
    EXPECT_EQ(fnLoneBoardCards(), 0);
    swapLines(gFilaPiles, 0, 1);
    EXPECT_EQ(fnBoardGoalDistance(), 2);
    swapLines(gFilaPiles, 7, 15);
    EXPECT_EQ(fnBoardGoalDistance(), 4) << "two rows down is two steps";

    // The peg board: a card with no card beside it (across or down) is lone.
    deal(kOnlyOneLeft, "0000010000000");
    for (int pile = 0; pile < piles; ++pile)
        gFilaPiles.setLine(pile, std::string());
    for (const int pile : {0, 1, 10, 15})
        gFilaPiles.setLine(pile, fnZeroPad(pile + 1, 3));
    EXPECT_EQ(fnLoneBoardCards(), 2);
    EXPECT_EQ(fnBoardGoalDistance(), 0) << "any place will do for a peg";
}

TEST_F(SolveSearch, PegBoardsOfOneCardPlacesAreSolved)
{
    // The cells of the diamond hold one card each: a card jumping into an empty cell is a move to try,
    // not a pile moved into an empty pile.
    for (const auto& [id, number] : {std::pair {kPegDiamond, "0000000000001"}, {kOnlyOneLeft, "0000010000000"}}) {
        deal(id, number);
        TSolveBudget budget;
        budget.Dive = true;
        budget.MaxExpanded = 5000;
        const TSolveResult result = fnSolveCurrentDeal(budget);
        ASSERT_TRUE(result.Won) << id << ": " << result.StopReason << " after " << result.Expanded;
        std::string problem;
        EXPECT_TRUE(fnReplayWinningLine(id, number, result.Line, problem)) << id << ": " << problem;
    }
}

TEST_F(SolveSearch, RunBuildingSearchWinsFourSuitsAndLeavesTheTableAsFound)
{
    // The search plays on a copy of its own and learns the stock's cards by clicking it: the line must
    // still replay through the move routine from a fresh deal, and the table must be as it was dealt.
    deal(kSpiderFourSuits, "0000000000001");
    const std::string start = fnPackSolveTable();
    const std::int16_t pass = gMainGame->StockPass;
    TSolveBudget budget;
    budget.BeamWidth = 50;
    budget.MaxSeconds = 120;
    const TSolveResult result = fnSolveRunBuildingDeal(budget);
    ASSERT_TRUE(result.Won) << result.StopReason << " after " << result.Expanded;
    EXPECT_EQ(result.MostCardsHome, 104);
    EXPECT_EQ(fnPackSolveTable(), start);
    EXPECT_EQ(gMainGame->StockPass, pass);
    EXPECT_FALSE(fnGetFlag(kFlagGameWon));
    std::string problem;
    EXPECT_TRUE(fnReplayWinningLine(kSpiderFourSuits, "0000000000001", result.Line, problem)) << problem;
}

TEST_F(SolveSearch, RunBuildingSearchRefusesOtherKindsOfGame)
{
    // Klondike's stock deals to the waste and its foundations take single cards; FreeCell has no stock.
    for (const int id : {kKlondike, kFreeCell}) {
        deal(id, "0000000000001");
        const std::string start = fnPackSolveTable();
        const TSolveResult result = fnSolveRunBuildingDeal(TSolveBudget());
        EXPECT_FALSE(result.Won) << id;
        EXPECT_EQ(result.StopReason, "unsupported") << id;
        EXPECT_EQ(fnPackSolveTable(), start) << id;
    }
}

TEST_F(SolveSearch, WasteSearchWinsAndLeavesTheTableAsFound)
{
    // The stock is learned by clicking it on the table: the table and the stock pass must be as dealt
    // afterwards, and the line must replay through the move routine from a fresh deal. Lucas starts with
    // the aces home, which the copy must read; Maria builds in alternating colours; Number Ten deals
    // face-down cards, moves runs and turns its waste over once; Corona fills its spaces from the waste;
    // Open Gargantua lets only kings into its spaces (searched with beams ever wider).
    const std::pair<int, int> cases[] = {
        {kLucas, 200}, {kMaria, 200}, {kNumberTen, 100}, {kCorona, 100}, {kOpenGargantua, 0}};
    for (const auto& [id, width] : cases) {
        deal(id, "0000000000001");
        const std::string start = fnPackSolveTable();
        const std::int16_t pass = gMainGame->StockPass;
        TSolveBudget budget;
        budget.BeamWidth = width;
        budget.MaxSeconds = 120;
        const TSolveResult result = fnSolveWasteDeal(budget);
        ASSERT_TRUE(result.Won) << id << ": " << result.StopReason << " after " << result.Expanded;
        EXPECT_EQ(result.MostCardsHome, 104) << id;
        EXPECT_EQ(fnPackSolveTable(), start) << id;
        EXPECT_EQ(gMainGame->StockPass, pass) << id;
        EXPECT_FALSE(fnGetFlag(kFlagGameWon)) << id;
        std::string problem;
        EXPECT_TRUE(fnReplayWinningLine(id, "0000000000001", result.Line, problem)) << id << ": " << problem;
    }
}

TEST_F(SolveSearch, WasteSearchRefusesOtherKindsOfGame)
{
    // Klondike deals face-down cards and redeals its waste; FreeCell has reserves and no stock; Spider
    // deals its stock onto the tableau.
    for (const int id : {kKlondike, kFreeCell, kSpiderOneSuit}) {
        deal(id, "0000000000001");
        const std::string start = fnPackSolveTable();
        const TSolveResult result = fnSolveWasteDeal(TSolveBudget());
        EXPECT_FALSE(result.Won) << id;
        EXPECT_EQ(result.StopReason, "unsupported") << id;
        EXPECT_EQ(fnPackSolveTable(), start) << id;
    }
}

} // namespace
