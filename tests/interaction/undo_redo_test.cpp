#include "interaction/undo_redo.h"

#include "foundation/history_log.h"
#include "interaction/stock_clicks.h"
#include "interaction/table_mouse.h"
#include "model/game_ids.h"
#include "model/score_caption.h"
#include "play/play_fixture.h"

#include <random>

namespace {

using UndoRedo = PlayFixture;

// Everything an undo or redo must give back besides the piles.
struct TGameState {
    StringList Table;
    int Pass = 0;
    int StockDeals = 0;
    std::string UndoLog;
    std::string RedoLog;
    bool FirstMoveMade = false;

    bool operator==(const TGameState&) const = default;
};

TGameState stateNow()
{
    return {PlayFixture::snapshotNow(), gMainGame->StockPass, fnGetIntValue(kIntStockDeals), fnHistoryGet(1),
        fnHistoryGet(2), gMainGame->FillTableausCount != 0};
}

// Random play through the mouse's move routines, the stock included, so that passes through the stock and
// stock deals appear in the history.
int playRandomly(std::mt19937& random, int moves)
{
    int made = 0;
    for (int step = 0; step < moves; ++step) {
        const std::vector<TPlayMove> candidates = fnListPlayMoves();
        if (candidates.empty())
            break;
        made += fnApplyPlayMove(candidates[random() % candidates.size()]) ? 1 : 0;
    }
    return made;
}

TEST_F(UndoRedo, UndoThenRedoIsTheIdentityAndUndoingEverythingGivesTheDeal)
{
    std::mt19937 random(7);
    for (const int id : {0, 6}) {
        for (const char* number : {"1234567890123", "42", "987654321"}) {
            SCOPED_TRACE(std::to_string(id) + " / " + number);
            deal(id, number);
            const StringList dealt = snapshot();
            const int made = playRandomly(random, 60);
            ASSERT_GT(made, 3);

            // Undo then redo at every depth on the way back gives back the same state; the undos counter
            // counts the undo only.
            int steps = 0;
            while (fnSnapshotStepCount(1) > 0) {
                const TGameState before = stateNow();
                const int undos = fnGetIntValue(kIntUndos);
                const int moves = fnGetIntValue(kIntMoves);
                fnUndoRedo(true);
                ASSERT_NE(PlayFixture::snapshotNow(), before.Table) << "step " << steps;
                fnUndoRedo(false);
                ASSERT_EQ(stateNow(), before) << "step " << steps;
                EXPECT_EQ(fnGetIntValue(kIntUndos), undos + 1);
                EXPECT_EQ(fnGetIntValue(kIntMoves), moves);
                fnUndoRedo(true);
                ++steps;
            }
            EXPECT_EQ(snapshot(), dealt);
            EXPECT_EQ(gMainGame->StockPass, 1);
            EXPECT_EQ(fnGetIntValue(kIntStockDeals), 0);
            EXPECT_TRUE(fnHistoryGet(1).empty());
            EXPECT_EQ(gMainGame->FirstMoveMark, -1);
            EXPECT_EQ(gMainGame->FillTableausCount, 0) << "the first move is to come again";

            // Redo all the way forward ends where the play ended, step for step.
            for (int i = 0; i < steps; ++i)
                fnUndoRedo(false);
            EXPECT_EQ(fnSnapshotStepCount(2), 0);
            EXPECT_EQ(fnSnapshotStepCount(1), steps);
        }
    }
}

TEST_F(UndoRedo, NothingToTakeBackOrNoGameBeepsAndChangesNothing)
{
    deal(0);
    const StringList dealt = snapshot();
    fnUndoRedo(true);
    fnUndoRedo(false);
    EXPECT_EQ(snapshot(), dealt);
    EXPECT_EQ(fnGetIntValue(kIntUndos), 0);

    TPlayMove stock;
    stock.Stock = true;
    ASSERT_TRUE(fnApplyPlayMove(stock));
    const StringList played = snapshot();
    fnSetFlag(kFlagGameInProgress, false);
    fnUndoRedo(true);
    EXPECT_EQ(snapshot(), played);
    fnSetFlag(kFlagGameInProgress, true);

    // A new move after an undo ends the redo history.
    fnUndoRedo(true);
    ASSERT_TRUE(fnApplyPlayMove(stock));
    const StringList afterNewMove = snapshot();
    fnUndoRedo(false);
    EXPECT_EQ(snapshot(), afterNewMove);
}

TEST_F(UndoRedo, TheTurnOverOfTheWasteIsOnePassBackAndForth)
{
    deal(0);
    TPlayMove stock;
    stock.Stock = true;
    // Deal the whole stock, then turn the waste over.
    while (!gMazzoPiles.line(kStockLine).empty())
        ASSERT_TRUE(fnApplyPlayMove(stock));
    ASSERT_EQ(gMainGame->StockPass, 1);
    ASSERT_TRUE(fnApplyPlayMove(stock));
    ASSERT_EQ(gMainGame->StockPass, 2);
    const TGameState turned = stateNow();

    fnUndoRedo(true);
    EXPECT_EQ(gMainGame->StockPass, 1);
    EXPECT_TRUE(gMazzoPiles.line(kStockLine).empty());
    fnUndoRedo(false);
    EXPECT_EQ(stateNow(), turned);
}

// Cribbage keeps a running total that the table cannot give back: undoing the lay-away that scored a round
// takes the round's points off, redoing it adds them again, and undoing the deal of the next round keeps
// every point counted.
TEST_F(UndoRedo, CribbageCarriesItsTotalAcrossUndoAndRedo)
{
    deal(76, "1");
    // The stock click takes the table's own press path.
    fnInstallTableMouseHooks();
    const auto play = [](const char* text) {
        TPlayMove move;
        std::string error;
        ASSERT_TRUE(fnParsePlayMove(text, move, error)) << error;
        ASSERT_TRUE(fnApplyPlayMove(move)) << text;
    };
    const auto score = [] { return fnReadStoredScore(); };
    play("Fila7 -> Fila3");
    ASSERT_EQ(score(), 0);
    play("Fila10 -> Fila4");
    const int round = score();
    ASSERT_GT(round, 0) << "the line's first round scores";
    play("click Mazzo");
    ASSERT_EQ(score(), round);

    fnUndoRedo(true);
    EXPECT_EQ(score(), round) << "undoing the deal";
    fnUndoRedo(true);
    EXPECT_EQ(score(), 0) << "undoing the lay-away that scored";
    fnUndoRedo(false);
    EXPECT_EQ(score(), round) << "redoing it";
    fnUndoRedo(false);
    EXPECT_EQ(score(), round) << "redoing the deal";
}

// The one deal of the waste to the cells, made by a press on the empty stock, is a step of its own: its
// undo gives back the waste and the chance to deal, and its redo makes it again.
TEST_F(UndoRedo, TheOneDealToTheCellsIsTakenBackWithItsMark)
{
    deal(GameId::CourtCardColumns);
    fnInstallTableMouseHooks();
    TPlayMove stock;
    stock.Stock = true;
    while (!gMazzoPiles.line(kStockLine).empty())
        ASSERT_TRUE(fnApplyPlayMove(stock));
    const TGameState dealtOut = stateNow();
    ASSERT_TRUE(fnStockPress());
    const TGameState toCells = stateNow();
    ASSERT_FALSE(gAppoggPiles.line(0).empty());

    fnUndoRedo(true);
    EXPECT_EQ(stateNow().Table, dealtOut.Table);
    EXPECT_EQ(fnHistoryCountCode(1, kHistoryModeFlag), 0);
    fnUndoRedo(false);
    EXPECT_EQ(stateNow(), toCells);
    fnUndoRedo(true);
    EXPECT_TRUE(fnStockPress());
    EXPECT_EQ(stateNow().Table, toCells.Table);
}

} // namespace
