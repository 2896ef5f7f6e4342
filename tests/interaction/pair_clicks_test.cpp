/*
 * Runs lists of clicks against small tables and checks after each click whether it was accepted,
 * that no card was lost, and what reached the discards. The third stock line holds the removed
 * cards, so a change there is how the test knows that a click made a match. Such a click is then
 * undone and redone. The second test drops the fixed tables and clicks at random on full deals,
 * checking only the number of cards.
 */
#include "click_game_fixture.h"

#include "interaction/undo_redo.h"
#include "model/game_ids.h"
#include "model/pile_reading.h"

#include <random>

// The pairing games played by clicking cards, on small tables of the tests' own: which cards a click may
// choose, which selections make a match, and what a match leaves behind.

namespace {

class PairClicks : public ClickGameTest { };

// Each click carries the answer expected of it. Discards is the third stock line after the last
// click, with cards in the order in which they left the table.
struct TPairCase {
    const char* What;
    int Game;
    const char* Table;
    std::vector<TClick> Clicks;
    const char* Discards;
};

TEST_F(PairClicks, FreeCardsAndMatchesOfEachGame)
{
    const char* const kPyramid = "Mazzo_Vis: 6C\nFila1: 6H\nFila2: 7C KD\nFila3: 5S 8D AH\n";
    // A pyramid card is covered by the cards at its own slot and the next one in the row below: 7C
    // at Fila2:1 lies under slots 1 and 2 of Fila3. In the king case it stays refused after KS has
    // gone, because QH still covers it, and is free once QH and AC (12 + 1) leave. True means only
    // that the click was accepted: choosing 7C and then 2D adds up to 9 and removes nothing.
    const TPairCase cases[] = {
        {"a covered card is refused; two free cards adding up to 13 leave", GameId::Pyramid, kPyramid,
            {{"click Fila2:2", false}, {"click Fila3:1", true}, {"click Fila3:2", true}}, "5S 8D"},
        {"a card clicked twice leaves the selection", GameId::Pyramid, kPyramid,
            {{"click Fila3:2", true}, {"click Fila3:2", true}, {"click Fila3:1", true},
                {"click Fila3:2", true}},
            "5S 8D"},
        {"the waste card pairs with a free card", GameId::Pyramid,
            "Mazzo_Vis: 6C\nFila1: 6H\nFila2: 7C 2D\nFila3: 7S QH AC\n",
            {{"click Mazzo_Vis", true}, {"click Fila3:1", true}}, "6C 7S"},
        {"a king goes alone; cards freed by a match may be chosen", GameId::Pyramid,
            "Fila1: 6H\nFila2: 7C 2D\nFila3: KS QH AC\n",
            {{"click Fila3:1", true}, {"click Fila2:1", false}, {"click Fila3:2", true},
                {"click Fila3:3", true}, {"click Fila2:1", true}, {"click Fila2:2", true},
                {"click Fila1", false}},
            "KS QH AC"},
        {"while a card is chosen the stock's top card joins the selection and the stock move deals nothing; "
         "without one the stock deals",
            GameId::Pyramid, "Mazzo: 9s 4d 7d\nFila1: 6H\nFila2: 7C KD\nFila3: 5S 8D 6S\n",
            {{"click Fila3:3", true}, {"stock", false}, {"click Mazzo", true}, {"click Mazzo", true},
                {"click Mazzo_Vis", true}, {"click Mazzo", true}},
            "6S 7D 4D 9S"},
        {"fourteen out: a queen and a two match, a lone king does not, a third card is refused",
            GameId::FourteenOut, "Fila1: 5H QD\nFila2: 2C\nFila3: KS\n",
            {{"click Fila3", true}, {"click Fila3", true}, {"click Fila1:1", false}, {"click Fila1", true},
                {"click Fila3", true}, {"click Fila2", false}, {"click Fila3", true}, {"click Fila2", true}},
            "QD 2C"},
        {"sevens: a seven alone, then three cards adding up to 14", GameId::SevensPyramid,
            "Fila1: 6H\nFila2: 7C 2D\nFila3: 3S 5D 6D 7H\n",
            {{"click Fila3:4", true}, {"click Fila3:1", true}, {"click Fila3:2", true},
                {"click Fila3:3", true}},
            "7H 3S 5D 6D"},
        {"covering pyramid: a card with one card on it pairs only with that card, chosen first",
            GameId::CoveringPyramid, "Fila1: 6H\nFila2: 7C 2D\nFila3: .. 6S AC\n",
            {{"click Fila2:1", false}, {"click Fila3:2", true}, {"click Fila2:1", true}}, "6S 7C"},
    };
    for (const TPairCase& c : cases) {
        SCOPED_TRACE(c.What);
        deal(c.Game, c.Table);
        const int cards = cardsOnTable();
        for (const TClick& step : c.Clicks) {
            SCOPED_TRACE(step.Line);
            // Earlier clicks of the case may have left a card chosen. The comparison after the
            // undo ignores the selection, so only the places of the cards count.
            const std::string before = tableWithoutSelection();
            const int steps = fnSnapshotStepCount(1);
            const std::string discardsBefore = fnDumpPile(gMazzoPiles.line(kThirdStockLine));
            EXPECT_EQ(click(step.Line), step.Accepted) << fnDumpTable();
            // The removed cards have to be part of this count, or every match would fail here.
            EXPECT_EQ(cardsOnTable(), cards);
            // Clicks that only choose a card, drop it, deal or are refused leave the discards
            // alone and skip the undo check.
            if (fnDumpPile(gMazzoPiles.line(kThirdStockLine)) == discardsBefore)
                continue;
            // A click that removes cards is one step, and one undo gives them back.
            EXPECT_EQ(fnSnapshotStepCount(1), steps + 1);
            const std::string after = fnDumpTable();
            fnUndoRedo(true);
            EXPECT_EQ(tableWithoutSelection(), before);
            fnUndoRedo(false);
            EXPECT_EQ(fnDumpTable(), after);
        }
        EXPECT_EQ(fnDumpPile(gMazzoPiles.line(kThirdStockLine)), c.Discards);
    }
}

TEST_F(PairClicks, RandomClicksKeepEveryCard)
{
    for (const int game :
        {GameId::FourteenOut, GameId::Pyramid, GameId::CoveringPyramid, GameId::SevensPyramid}) {
        SCOPED_TRACE(game);
        deal(game);
        const int cards = cardsOnTable();
        // Seeding with the game's id repeats the same clicks on every run.
        std::mt19937 random(static_cast<unsigned>(game));
        const char* const piles[] = {"Mazzo", "Mazzo_Vis"};
        for (int i = 0; i < 400; ++i) {
            // Picks 0 and 1 are the stock and the waste; from 2 on, pick - 1 is the pile number,
            // so 2 gives Fila1.
            const int pick = static_cast<int>(random() % (fnTableauPilesInPlay() + 2));
            std::string line
                = pick < 2 ? std::string("click ") + piles[pick] : "click Fila" + std::to_string(pick - 1);
            if (pick >= 2 && random() % 2 == 0)
                line += ":" + std::to_string(1 + random() % 7);
            // The answer is ignored, since a slot from 1 to 7 may be covered or beyond the end of
            // its row.
            click(line);
            ASSERT_EQ(cardsOnTable(), cards) << line;
        }
    }
}

} // namespace
