#include "click_game_fixture.h"

#include "rules/score.h"

namespace {

constexpr const char* kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K"};

// The eight foundations of two decks, two of each suit, each an ace to a king in suit, but for the king
// of the last one, which lies on the first tableau pile. Mixed, the second and third foundations have
// exchanged their kings.
std::string foundationsAwaitingTheirLastKing(bool mixed)
{
    const std::string suits = "HHDDCCSS";
    std::string dump;
    for (int f = 0; f < 8; ++f) {
        dump += "Dest" + std::to_string(f + 1) + ":";
        for (int r = 0; r < (f == 7 ? 12 : 13); ++r) {
            char suit = suits[static_cast<std::size_t>(f)];
            if (mixed && r == 12 && (f == 1 || f == 2))
                suit = f == 1 ? 'D' : 'H';
            dump += std::string(" ") + kRanks[r] + suit;
        }
        dump += "\n";
    }
    return dump + "Fila1: KS\n";
}

} // namespace

// The last card to fill the foundations either wins the game (every foundation one suit) or gathers
// the foundations into the stock and deals the next pass, as part of the player's one move; the fourth
// pass is the last, and it scores its cards as the third does.
TEST_F(ClickGameTest, FullFoundationsAreRegatheredUnlessSorted)
{
    struct Case {
        const char* Name;
        bool Mixed;
        int Pass;
        bool Won;
        int StockCards;
        int Score;
    };
    const Case cases[] = {
        {"sorted in the first pass", false, 1, true, 0, 416},
        {"mixed in the first pass", true, 1, false, 96, 0},
        {"mixed in the second pass", true, 2, false, 96, 104},
        {"sorted in the third pass", false, 3, true, 0, 416},
        {"mixed in the third pass", true, 3, false, 96, 104},
        {"mixed in the fourth and last pass", true, 4, false, 0, 416},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        deal(GameId::RegatheredFoundations, foundationsAwaitingTheirLastKing(c.Mixed));
        gMainGame->StockPass = static_cast<std::int16_t>(c.Pass);

        const std::string before = fnDumpTable();
        EXPECT_TRUE(click("Fila1 -> Dest8"));
        EXPECT_EQ(fnGetFlag(kFlagGameWon), c.Won);
        EXPECT_EQ(fnPileSlotCount(gMazzoPiles.line(kStockLine)), c.StockCards);
        EXPECT_EQ(fnComputeScore(), c.Score);
        EXPECT_EQ(cardsOnTable(), 104);
        if (c.StockCards > 0) {
            EXPECT_EQ(gMainGame->StockPass, c.Pass + 1);
            for (int f = 0; f < 8; ++f)
                EXPECT_TRUE(gDestPiles.line(f).empty()) << f;
            for (int i = 0; i < 8; ++i)
                EXPECT_EQ(fnPileSlotCount(gFilaPiles.line(i)), 1) << i;
        }
        EXPECT_EQ(fnSnapshotStepCount(1), 1);
        fnUndoRedo(true);
        EXPECT_EQ(fnDumpTable(), before);
    }
}
