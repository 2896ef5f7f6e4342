#include "click_game_fixture.h"

#include "interaction/undo_redo.h"
#include "model/game_ids.h"
#include "model/pile_reading.h"
#include "model/score_caption.h"
#include "rules/won_test.h"

#include <gtest/gtest.h>

#include <string>

// The point game on a small stock of its own (the stock's top is its last card): the stock deals a hand of
// two cards and then a third, the third pile banks the hand face down with its points, and every click is
// one undo step.

namespace {

class PointClicks : public ClickGameTest { };

constexpr int kNotScored = 1;

TEST_F(PointClicks, StockDealsHandsAndTheThirdPileBanksThem)
{
    struct Step {
        const char* Line;
        bool Accepted;
        const char* Hand; // the first three tableau piles afterwards
        const char* Banked; // the third stock-group pile afterwards, face down
        int Score; // the stored score afterwards; kNotScored: none yet
    } const steps[] = {
        {"click Waste", false, "", "", kNotScored},
        {"click Mazzo", true, "9H 8S", "", kNotScored},
        {"click Mazzo", true, "9H 8S 3C", "", kNotScored},
        {"click Mazzo", false, "9H 8S 3C", "", kNotScored},
        // 9 and 8 count 7, and the three over 9 brings the hand to nothing.
        {"click Waste", true, "", "9h 8s 3c", -52},
        {"click Mazzo", true, "5D KH", "9h 8s 3c", kNotScored},
        // The last hand leaves the stock and the piles empty: the game is over, and won.
        {"click Waste", true, "", "9h 8s 3c 5d kh", -47},
    };
    deal(GameId::Baccarat, "Mazzo: KH 5D 3C 8S 9H\n");
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Line);
        const std::string before = fnDumpTable();
        EXPECT_EQ(click(step.Line), step.Accepted);
        std::string hand;
        for (int i = 0; i < 3; ++i) {
            const std::string pile = fnDumpPile(gFilaPiles.line(i));
            hand += hand.empty() || pile.empty() ? pile : " " + pile;
        }
        EXPECT_EQ(hand, step.Hand);
        EXPECT_EQ(fnDumpPile(gMazzoPiles.line(kThirdStockLine)), step.Banked);
        if (step.Score != kNotScored) {
            EXPECT_EQ(fnReadStoredScore(), step.Score);
        }
        // A won game is over: its last click has nothing to undo.
        if (!step.Accepted || fnIsGameWon())
            continue;
        const std::string after = fnDumpTable();
        fnUndoRedo(true);
        EXPECT_EQ(fnDumpTable(), before);
        fnUndoRedo(false);
        EXPECT_EQ(fnDumpTable(), after);
    }
    EXPECT_TRUE(fnIsGameWon());
}

} // namespace
