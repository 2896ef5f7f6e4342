/*
 * Checks fnJumpMove by comparing the whole board before and after a call. The fixture deals game
 * 13 with forty tableau piles, and board() reads them back as text with the third stock pile last.
 * One test spells out single jumps and refusals, the other checks on random boards that no card is
 * lost. Both set the rules, lay out the cards and read the board before they call.
 */
#include "play/special/jump_move.h"

#include "model/game_ids.h"
#include "model/pile_reading.h"
#include "play_fixture.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

class JumpMove : public PlayFixture {
protected:
    void SetUp() override
    {
        PlayFixture::SetUp();
        deal(13);
        gGameRules.Set(Rule::TableauCount, 40);
    }

    // Every tableau line and the third stock pile.
    static std::vector<std::string> board()
    {
        // Copies the lines, so a board read earlier keeps the old cards after a jump. Index i is
        // cell i, and the third pile is found with back().
        std::vector<std::string> lines(gFilaPiles.lines().begin(), gFilaPiles.lines().end());
        lines.push_back(gMazzoPiles.line(kThirdStockLine));
        return lines;
    }
};

// The card jumped over, and only that card, leaves its cell for the third stock pile.
TEST_F(JumpMove, RemovesExactlyTheJumpedCard)
{
    struct Case {
        const char* why;
        int game;
        int variant;
        const char* table;
        // Counted from 1, while target and jumpedCell count from 0: source 13 is cell 12, and its
        // jump to cell 2 passes cell 7, which is Fila8.
        int source;
        int target;
        int jumpedCell; // -1: no jump
    };
    // The moving card already lies on the target and the source is empty at the call: in the first
    // case AH is on Fila3 and Fila13 has nothing.
    const Case cases[] = {
        {"grid of five: cell 12 up to cell 2", 13, 0, "Fila3: AH\nFila8: 2H\nFila9: 3H", 13, 2, 7},
        {"grid of five: no wrap into the next row", 13, 0, "Fila6: AH\nFila5: 2H", 4, 5, -1},
        {"diamond: cell 0 to cell 5", GameId::PegSolitaire, 0, "Fila6: AH\nFila3: 2H\nFila4: 3H", 1, 5, 2},
        {"cross: cell 4 to cell 16", GameId::PegSolitaire, 1, "Fila17: AH\nFila10: 2H\nFila11: 3H", 5, 16, 9},
        {"a variant without a board", GameId::PegSolitaire, 2, "Fila17: AH\nFila10: 2H", 5, 16, -1},
        {"over an empty cell", GameId::PegSolitaire, 0, "Fila6: AH\nFila4: 3H", 1, 5, -1},
    };
    for (const Case& c : cases) {
        gGameRules.Set(Rule::GameId, c.game);
        gGameRules.Set(Rule::Variant, c.variant);
        gGameRules.Set(Rule::BoardGridWidth, 5);
        // The king is there first, so the comparison also shows that the jumped card goes on after
        // it.
        table(std::string("Waste: KS\n") + c.table);
        std::vector<std::string> expected = board();
        if (c.jumpedCell >= 0) {
            std::string& thirdPile = expected.back();
            thirdPile += expected[static_cast<std::size_t>(c.jumpedCell)];
            expected[static_cast<std::size_t>(c.jumpedCell)].clear();
        }
        EXPECT_EQ(fnJumpMove(c.source, c.target), c.jumpedCell >= 0) << c.why;
        EXPECT_EQ(board(), expected) << c.why;
    }
}

// On random boards a jump keeps every card: the jumped one lies on the third stock pile, every other
// cell is as it was; a move that is no jump changes nothing.
TEST_F(JumpMove, ConservesTheCardsOnRandomBoards)
{
    std::mt19937 random(20261217);
    for (int round = 0; round < 300; ++round) {
        const int variant = static_cast<int>(random() % 3);
        gGameRules.Set(Rule::GameId, variant == 2 ? 13 : GameId::PegSolitaire);
        gGameRules.Set(Rule::Variant, variant);
        gGameRules.Set(Rule::BoardGridWidth, 5);
        std::string dump;
        for (int cell = 0; cell < 33; ++cell) {
            if (random() % 3 != 0)
                dump += "Fila" + std::to_string(cell + 1) + ": " + "A23456789TJQK"[cell % 13]
                    + "HDCS"[cell / 13] + "\n";
        }
        table(dump);
        const std::vector<std::string> before = board();
        // Source can be 0 or 34, which counted from 1 means cells -1 and 33, both outside the 33
        // cells filled above.
        const int source = static_cast<int>(random() % 35);
        const int target = static_cast<int>(random() % 34);
        const bool jumped = fnJumpMove(source, target);
        const std::vector<std::string> after = board();
        int changed = 0;
        for (std::size_t i = 0; i + 1 < before.size(); ++i) {
            if (before[i] != after[i]) {
                ++changed;
                EXPECT_TRUE(after[i].empty());
                EXPECT_EQ(after.back(), before.back() + before[i]);
            }
        }
        EXPECT_EQ(changed, jumped ? 1 : 0) << source << " to " << target;
        // The loop skips the third pile, so a refused move needs this separate check.
        if (changed == 0) {
            EXPECT_EQ(after.back(), before.back());
        }
    }
}

} // namespace
