#include "click_game_fixture.h"

#include "foundation/program_state.h"
#include "interaction/undo_redo.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/undo_snapshots.h"
#include "play/commands/play_moves.h"
#include "rules/won_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

// The gap games on rows of the tests' own: which card a gap takes by drag and drop, what the right button
// plays, and that each move is one undo step that gives the table back.

namespace {

using GapClicks = ClickGameTest;

// Rows for the neighbour rules: gaps at the left end, after a 2, after a 6, after a 3 and after a gap.
constexpr const char* kRows = "Fila1: .. 3H 4H\nFila2: 2H .. 9C\nFila3: 5H 6H .. 4C\nFila4: 2C 3C .. ..\n";
// Rows for the ring: row 1's first gap follows the last card of row 4, row 2's last gap leads into row 3,
// and row 2's first gap follows the queen that ends row 1.
constexpr const char* kRing
    = "Fila1: .. 6H 7H QS\nFila2: .. 2D 9C ..\nFila3: 7C 8C 4H 6C\nFila4: 3D 4D AC 3H\n";

TEST_F(GapClicks, AGapTakesOnlyTheCardItsRuleAllows)
{
    struct Case {
        const char* What;
        int Game;
        const char* Table;
        const char* Line;
        bool Accepted;
    };
    const Case cases[] = {
        {"a 2 opens a row", GameId::Montana, kRows, "Fila2:1 -> Fila1:1", true},
        {"only a 2 opens a row", GameId::Montana, kRows, "Fila4:2 -> Fila1:1", false},
        {"the next card of the left neighbour's suit", GameId::Montana, kRows, "Fila1:2 -> Fila2:2", true},
        {"the next rank in another suit", GameId::Montana, kRows, "Fila4:2 -> Fila2:2", false},
        {"nothing follows a gap", GameId::Montana, kRows, "Fila3:4 -> Fila4:4", false},
        {"the same card after its predecessor", GameId::Montana, kRows, "Fila3:4 -> Fila4:3", true},
        {"the right neighbour does not count", GameId::Montana, kRows, "Fila4:2 -> Fila3:3", false},
        {"a slot that holds a card", GameId::Montana, kRows, "Fila2:1 -> Fila1:2", false},
        {"two-way: before the right neighbour", GameId::TwoSidedMontana, kRows, "Fila4:2 -> Fila3:3", true},
        {"two-way: the left rule still holds", GameId::TwoSidedMontana, kRows, "Fila1:2 -> Fila2:2", true},
        {"two-way: neither neighbour", GameId::TwoSidedMontana, kRows, "Fila2:3 -> Fila3:3", false},
        {"ring: row 1's first slot follows row 4's last", GameId::CircularMontana, kRing,
            "Fila3:3 -> Fila1:1", true},
        {"ring: neither neighbour", GameId::CircularMontana, kRing, "Fila3:4 -> Fila1:1", false},
        {"ring: a row's last slot leads into the next row", GameId::CircularMontana, kRing,
            "Fila3:4 -> Fila2:4", true},
        {"ring: an ace after a queen of another suit", GameId::CircularMontana, kRing, "Fila4:3 -> Fila2:1",
            true},
        {"ring: an ace after no queen", GameId::CircularMontana, kRing, "Fila4:3 -> Fila2:4", false},
        {"ring: row 4's last slot leads into row 1", GameId::CircularMontana,
            "Fila1: 5S 6H\nFila2: 7H 4S\nFila3: 2D 3D\nFila4: 9C ..\n", "Fila2:2 -> Fila4:2", true},
        {"sums: any card into any gap", GameId::ColumnsToThirty, kRows, "Fila2:3 -> Fila3:3", true},
        {"sums: never onto a card", GameId::ColumnsToThirty, kRows, "Fila2:3 -> Fila1:2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        deal(c.Game, c.Table);
        expectMove(c.Line, c.Accepted);
    }
}

TEST_F(GapClicks, TheRightButtonPlaysIntoTheFirstGapItsSearchAllows)
{
    struct Case {
        const char* What;
        int Game;
        const char* Table;
        const char* Line;
        const char* Row; // the row that receives the card, after the click
    };
    const Case cases[] = {
        {"a 2 goes to the first left end", GameId::Montana, kRows, "right Fila2:1", "Fila1: 2H 3H 4H"},
        {"a card finds its predecessor's gap", GameId::Montana, kRows, "right Fila3:4", "Fila4: 2C 3C 4C .."},
        {"two-way: the search looks only left", GameId::TwoSidedMontana, kRows, "right Fila4:2", nullptr},
        {"ring: the search wraps round", GameId::CircularMontana, kRing, "right Fila3:3",
            "Fila1: 4H 6H 7H QS"},
        {"sums: the right button moves nothing", GameId::ColumnsToThirty, kRows, "right Fila2:3", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        deal(c.Game, c.Table);
        if (c.Row == nullptr) {
            expectMove(c.Line, false);
            continue;
        }
        ASSERT_TRUE(click(c.Line));
        EXPECT_NE(fnDumpTable().find(std::string(c.Row) + "\n"), std::string::npos) << fnDumpTable();
        fnUndoRedo(true);
        EXPECT_EQ(fnDumpTable(), c.Table);
    }
}

TEST_F(GapClicks, TheMoveThatCompletesTheRowsWinsAndEndsTheGame)
{
    deal(GameId::Montana,
        "Fila1: 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH ..\n"
        "Fila2: 2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD ..\n"
        "Fila3: 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC ..\n"
        "Fila4: 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS .. KS\n");
    ASSERT_TRUE(click("right Fila4:13"));
    EXPECT_TRUE(fnIsGameWon());
    EXPECT_FALSE(fnGetFlag(kFlagGameInProgress));
}

// Random drags and right clicks on a dealt game: every card stays on the table exactly once, and each
// accepted move is taken back whole by one undo.
TEST_F(GapClicks, RandomMovesKeepEveryCard)
{
    for (const int game : {GameId::Montana, GameId::CircularMontana, GameId::ColumnsToThirty}) {
        SCOPED_TRACE(game);
        deal(game);
        std::string error;
        ASSERT_TRUE(fnCheckDeckInvariant(52, 0, &error)) << error;
        const auto cards = [] {
            std::vector<int> codes;
            for (int row = 0; row < 4; ++row) {
                for (int k = 0; k < fnPileSlotCount(gFilaPiles.line(row)); ++k) {
                    if (const int code = fnPileSlotCode(gFilaPiles.line(row), k); code > 0)
                        codes.push_back(code);
                }
            }
            std::sort(codes.begin(), codes.end());
            return codes;
        };
        const std::vector<int> dealt = cards();
        ASSERT_EQ(dealt.size(), 48U);
        std::mt19937 random(static_cast<unsigned>(game));
        std::uniform_int_distribution<int> row(1, 4);
        std::uniform_int_distribution<int> slot(1, 13);
        // A random card, dropped on a random gap or right-clicked.
        const auto randomGap = [&] {
            std::vector<std::string> gaps;
            for (int r = 0; r < 4; ++r) {
                for (int k = 0; k < fnPileSlotCount(gFilaPiles.line(r)); ++k) {
                    if (fnPileSlotCode(gFilaPiles.line(r), k) == 0)
                        gaps.push_back("Fila" + std::to_string(r + 1) + ":" + std::to_string(k + 1));
                }
            }
            return gaps[std::uniform_int_distribution<std::size_t>(0, gaps.size() - 1)(random)];
        };
        int accepted = 0;
        for (int step = 0; step < 200; ++step) {
            const std::string from
                = "Fila" + std::to_string(row(random)) + ":" + std::to_string(slot(random));
            const std::string line = step % 3 == 0 ? "right " + from : from + " -> " + randomGap();
            const std::string before = fnDumpTable();
            if (!click(line))
                continue;
            ++accepted;
            EXPECT_EQ(cards(), dealt) << line;
            fnUndoRedo(true);
            EXPECT_EQ(fnDumpTable(), before) << line;
            ASSERT_TRUE(click(line)) << line;
        }
        EXPECT_GT(accepted, 0);
    }
}

} // namespace
