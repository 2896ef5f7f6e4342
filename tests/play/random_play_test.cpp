#include "model/cards_table.h"
#include "model/pile_reading.h"
#include "play_fixture.h"

#include <random>
#include <vector>

namespace {

using RandomPlay = PlayFixture;

int cardsLaidOut()
{
    int count = 0;
    for (const TPileList* list : {&gMazzoPiles, &gDestPiles, &gFilaPiles, &gAppoggPiles}) {
        for (const std::string& line : list->lines())
            count += fnPileCardCount(line);
    }
    return count;
}

// A move the rules may well refuse: any pile onto any pile.
TPlayMove anyMove(std::mt19937& random)
{
    static const char* const kPiles[]
        = {"Fila1", "Fila2", "Fila5", "Fila8", "Dest1", "Dest4", "Appogg1", "Appogg3", "Mazzo_Vis"};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kPiles) - 1);
    TPlayMove move;
    move.Source = kPiles[pick(random)];
    move.Target = kPiles[pick(random)];
    return move;
}

// Plays random moves through the driver's routine and checks after each that no card was lost or doubled,
// that an accepted move left exactly one undo step and at least one counted move, that a refused one changed
// nothing, and now and then that one undo restores the table as it was.
void playRandomly(int id, const std::vector<std::string>& numbers, int movesPerDeal, std::mt19937& random)
{
    for (const std::string& number : numbers) {
        SCOPED_TRACE("game " + std::to_string(id) + " number " + number);
        std::string reason;
        ASSERT_TRUE(fnDealGameHeadless(id, number, reason)) << reason;
        gMainGame->FillTableausCount = 0;
        gMainGame->StockPressed = 0;
        fnSetFlag(kFlagGameInProgress, true);
        const int cards = cardsLaidOut();
        const int jokers = gGameRules[Rule::JokersEnabled] != 0 ? gGameRules[Rule::JokerCount] : 0;
        for (int step = 0; step < movesPerDeal; ++step) {
            const std::vector<TPlayMove> moves = fnListPlayMoves();
            if (moves.empty())
                break;
            const bool wild = random() % 5 == 0;
            const TPlayMove move = wild ? anyMove(random) : moves[random() % moves.size()];
            const StringList before = PlayFixture::snapshotNow();
            const int steps = fnSnapshotStepCount(1);
            const int counted = fnGetIntValue(kIntMoves);

            const bool ok = fnApplyPlayMove(move);
            std::string problem;
            ASSERT_TRUE(fnCheckDeckInvariant(gGameRules[Rule::CardCount], jokers, &problem))
                << fnPlayMoveText(move) << problem;
            ASSERT_EQ(cardsLaidOut(), cards) << fnPlayMoveText(move);
            if (!ok) {
                ASSERT_EQ(PlayFixture::snapshotNow(), before) << "refused " << fnPlayMoveText(move);
                ASSERT_EQ(fnSnapshotStepCount(1), steps) << fnPlayMoveText(move);
                continue;
            }
            ASSERT_EQ(fnSnapshotStepCount(1), steps + 1) << fnPlayMoveText(move);
            // A run completed by the move and sent to its foundation counts a move of its own.
            ASSERT_GE(fnGetIntValue(kIntMoves), counted + 1) << fnPlayMoveText(move);
            if (step % 7 == 0) {
                ASSERT_TRUE(fnPopSnapshotStep(1));
                ASSERT_EQ(PlayFixture::snapshotNow(), before) << "undo of " << fnPlayMoveText(move);
                fnApplyPlayMove(move);
            }
        }
    }
}

TEST_F(RandomPlay, ConservesTheCardsAndLeavesOneUndoStepPerAction)
{
    std::mt19937 random(20240513);
    playRandomly(0, {"1", "1234567890123", "42", "7777777"}, 200, random);
    playRandomly(6, {"1", "1234567890123", "99", "5150"}, 200, random);
    playRandomly(13, {"1", "1234567890123", "31337", "8"}, 200, random);
}

// The grid games clear, collapse and refill inside the player's action.
TEST_F(RandomPlay, GridGamesConserveTheCardsAndLeaveOneUndoStepPerAction)
{
    std::mt19937 random(20261217);
    playRandomly(89, {"1", "1234567890123", "42"}, 200, random);
    playRandomly(127, {"1", "1234567890123", "42"}, 200, random);
    playRandomly(145, {"1", "1234567890123", "42"}, 200, random);
}

} // namespace
