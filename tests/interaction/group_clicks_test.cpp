/*
 * Plays games in which cards are chosen by clicking, on tables given as text dumps and on full
 * random deals. A click goes through the fixture's move syntax to the table; a choice shows only
 * in the selection line, while a completed group or a stock action changes the piles and is
 * recorded for undo. The tests therefore compare the table without its selection line to decide
 * whether a click must have made an undo step. The total number of cards is checked after the
 * clicks, since a group that leaves is moved to another pile and not destroyed.
 */
#include "click_game_fixture.h"

#include "interaction/undo_redo.h"
#include "model/game_ids.h"
#include "model/pile_reading.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

// The games of selecting groups of cards, on small tables of the tests' own: a click toggles a card, a
// refused one changes nothing, a complete group leaves as one undo step, and the stock does each game's
// own work.

namespace {

class GroupClicks : public ClickGameTest { };

struct TGroupClickCase {
    const char* What;
    int Game;
    const char* Table;
    std::vector<TClick> Clicks;
    // The removed cards in the order they arrive, which for a chosen pair is the order of the
    // clicks: 3S and then 3H gives "3S 3H".
    const char* Discards;
    const char* Tableau; // the tableau piles afterwards, "Fila1: 5H\n..."; empty: not looked at
};

// Empty piles are left out but the others keep their numbers, so "Fila2: 5D" alone also says that
// pile 1 is empty.
std::string tableauLines()
{
    std::string out;
    for (int i = 0; i < fnTableauPilesInPlay(); ++i) {
        if (!gFilaPiles.line(i).empty())
            out += "Fila" + std::to_string(i + 1) + ": " + fnDumpPile(gFilaPiles.line(i)) + "\n";
    }
    return out;
}

TEST_F(GroupClicks, SelectionsAcceptedRefusedAndRemoved)
{
    // An accepted click need not complete a group. In the thirteens square 7S on pile 4 may be
    // chosen with 6D on pile 2, but they do not touch, so nothing leaves; a second click puts 7S
    // back, and 7C on pile 7 completes the pair. In eighteens 9D is refused beside 9S because two
    // cards already reach 18, while 9 + 5 + 4 gets there with three. The stock deals from the end
    // of its line: "2C 3C" puts 3C on pile 1 and 2C on pile 2.
    const TGroupClickCase cases[] = {
        {"equal ranks that touch leave; a card of another rank is refused; the gap stays", GameId::MonteCarlo,
            "Mazzo: 2C\nFila1: 3H\nFila2: 5D\nFila7: 3S\n",
            {{"click Fila1", true}, {"click Fila2", false}, {"click Fila7", true}}, "3H 3S", "Fila2: 5D\n"},
        {"a chosen card clicked again leaves the selection", GameId::MonteCarlo,
            "Fila1: 3H\nFila2: 3S\nFila5: 9C\n",
            {{"click Fila1", true}, {"click Fila1", true}, {"click Fila2", true}, {"click Fila1", true}},
            "3S 3H", ""},
        {"the stock closes the square up and fills it", GameId::MonteCarlo,
            "Mazzo: 2C 4D\nFila2: 5D\nFila4: 6H\n", {{"click Mazzo", true}}, "",
            "Fila1: 5D\nFila2: 6H\nFila3: 4D\nFila4: 2C\n"},
        {"a king goes alone; a pair to thirteen must touch", GameId::MonteCarloThirteens,
            "Fila1: KH\nFila2: 6D\nFila4: 7S\nFila7: 7C\n",
            {{"click Fila1", true}, {"click Fila2", true}, {"click Fila4", true}, {"click Fila4", true},
                {"click Fila7", true}},
            "KH 6D 7C", "Fila4: 7S\n"},
        {"elevens: the stock refills the places of a pair at once", GameId::Elevens,
            "Mazzo: 2C 3C\nFila1: 5H\nFila2: 6S\nFila3: JH\n",
            {{"click Fila3", true}, {"click Fila1", false}, {"click Fila3", true}, {"click Fila1", true},
                {"click Fila2", true}},
            "5H 6S", "Fila1: 3C\nFila2: 2C\nFila3: JH\n"},
        {"eighteens: a court card and three cards adding up to 18", GameId::Eighteens,
            "Fila1: KH\nFila2: 9S\nFila3: 5C\nFila4: 9D\nFila5: 4D\n",
            {{"click Fila1", true}, {"click Fila2", true}, {"click Fila4", false}, {"click Fila3", true},
                {"click Fila5", true}},
            "KH 9S 5C 4D", "Fila4: 9D\n"},
        {"thirteens: only top cards are chosen, and a king goes alone", GameId::Thirteens,
            "Fila1: 6H KS\nFila2: 7C\nFila3: 2D\n",
            {{"click Fila1:1", false}, {"click Fila1", true}, {"click Fila1", true}, {"click Fila2", true}},
            "KS 6H 7C", "Fila3: 2D\n"},
        {"three blocks: a pair takes the further pile and the one between", GameId::ThreeBlocksOfSeven,
            "Fila1: 5H\nFila2: 9C 2D\nFila3: 5S\nFila4: 8H\nFila8: 4C\n",
            {{"click Fila1", true}, {"click Fila2", false}, {"click Fila3", true}}, "5S 2D 9C",
            "Fila1: 5H\nFila2: 8H\nFila8: 4C\n"},
        {"turn up pairs: a covered face-up card pairs; a face-down one is refused", GameId::FaceDownRankPairs,
            "Fila1: 4c 5H 9C\nFila2: 5D\n",
            {{"click Fila1:1", false}, {"click Fila1:2", true}, {"click Fila2", true}}, "5H 5D",
            "Fila1: 4c 9C\n"},
    };
    for (const TGroupClickCase& c : cases) {
        SCOPED_TRACE(c.What);
        deal(c.Game, c.Table);
        // Counted after the dump is laid, since these small tables hold far fewer cards than a
        // deck.
        const int cards = cardsOnTable();
        for (const TClick& step : c.Clicks) {
            SCOPED_TRACE(step.Line);
            // Taken without the selection line, so a click that only chooses or releases a card
            // counts as no change and skips the undo checks below.
            const std::string before = tableWithoutSelection();
            // Earlier clicks of the same case may have left steps behind, so the check is for one
            // more than before and not for exactly one.
            const int steps = fnSnapshotStepCount(1);
            EXPECT_EQ(click(step.Line), step.Accepted) << fnDumpTable();
            EXPECT_EQ(cardsOnTable(), cards);
            if (tableWithoutSelection() == before)
                continue;
            // An action that changes the table is one step, and one undo gives it back.
            EXPECT_EQ(fnSnapshotStepCount(1), steps + 1);
            const std::string after = fnDumpTable();
            fnUndoRedo(true);
            // The selection line is left out here because undo does not restore it, but the redo
            // below must give back the complete dump.
            EXPECT_EQ(tableWithoutSelection(), before);
            // Besides being checked, the redo puts the table back where the next click of the case
            // expects it.
            fnUndoRedo(false);
            EXPECT_EQ(fnDumpTable(), after);
        }
        // Cards that leave are kept on a line of the stock list, which is why cardsOnTable() still
        // counts them.
        EXPECT_EQ(fnDumpPile(gMazzoPiles.line(kThirdStockLine)), c.Discards);
        if (*c.Tableau) {
            EXPECT_EQ(tableauLines(), c.Tableau);
        }
    }
}

// The swap game: any two face-up cards change places, covered ones and two of one pile too; when the first
// cards of thirteen neighbouring piles (going on from the last pile to the first) run from Ace to King, they
// leave face down for the second foundation.
TEST_F(GroupClicks, SwapsTakeCoveredCardsAndCollectTheRunOfFirstCards)
{
    struct TSwapCase {
        const char* What;
        const char* Table;
        std::vector<TClick> Clicks;
        const char* Tableau;
        const char* Collected;
    };
    // In the last case the first cards run from AH on pile 12 through 2H on pile 13 and 3H on pile
    // 1 to KH on pile 11, except that pile 4 shows 9S before 6H. Swapping these two closes the
    // run, and 9S stays behind. The collected cards are listed from pile 1 upwards, so they begin
    // with 3h and end with ah 2h; the small suit letters mean face down.
    const TSwapCase cases[] = {
        {"a covered card and another pile's first card", "Fila1: 5H 9C 2D\nFila2: 7S 4C\n",
            {{"click Fila1:2", true}, {"click Fila2:1", true}}, "Fila1: 5H 7S 2D\nFila2: 9C 4C\n", ""},
        {"two cards of one pile; a chosen card clicked again is put back", "Fila1: 5H 9C 2D\n",
            {{"click Fila1:2", true}, {"click Fila1:2", true}, {"click Fila1:1", true}, {"click Fila1:3", true}},
            "Fila1: 2D 9C 5H\n", ""},
        {"a run from the twelfth pile round to the eleventh is collected",
            "Fila12: AH\nFila13: 2H\nFila1: 3H\nFila2: 4H\nFila3: 5H\nFila4: 9S 6H\nFila5: 7H\nFila6: 8H\n"
            "Fila7: 9H\nFila8: TH\nFila9: JH\nFila10: QH\nFila11: KH\n",
            {{"click Fila4:2", true}, {"click Fila4:1", true}}, "Fila4: 9S\n",
            "3h 4h 5h 6h 7h 8h 9h th jh qh kh ah 2h"},
    };
    for (const TSwapCase& c : cases) {
        SCOPED_TRACE(c.What);
        deal(GameId::SwapCollection, c.Table);
        // playSteps() also undoes and redoes each click that changes the piles, so the tableau
        // compared below has been through a redo.
        playSteps(c.Clicks);
        EXPECT_EQ(tableauPiles(), c.Tableau);
        EXPECT_EQ(fnDumpPile(gDestPiles.line(1)), c.Collected);
    }
}

TEST_F(GroupClicks, RandomClicksKeepEveryCard)
{
    for (const int game :
        {GameId::MonteCarlo, GameId::MonteCarloThirteens, GameId::Elevens, GameId::Nines, GameId::Eighteens,
            GameId::Thirteens, GameId::Fifteens, GameId::FaceDownPairs, GameId::StockAndWastePairs,
            GameId::FaceDownRankPairs, GameId::FaceDownElevens, GameId::AcesSquare, GameId::FourSums,
            GameId::MagicSquare, GameId::Triplets, GameId::FiveColumnRunsOfFour, GameId::OddPairs,
            GameId::ThreeBlocksOfSeven, GameId::SwapCollection}) {
        SCOPED_TRACE(game);
        deal(game);
        const int cards = cardsOnTable();
        // Seeded with the game's number, so a failing run of clicks comes out the same on the next
        // run.
        std::mt19937 random(static_cast<unsigned>(game));
        for (int i = 0; i < 300; ++i) {
            // One more than the number of piles: 0 stands for the stock and 1 to n for the piles,
            // which matches their numbering in the move syntax.
            const int pick = static_cast<int>(random() % (fnTableauPilesInPlay() + 1));
            const std::string line = pick == 0 ? "click Mazzo" : "click Fila" + std::to_string(pick);
            // The answer is ignored because many random clicks are rightly refused; what counts is
            // that no card is lost or doubled either way.
            click(line);
            // Stops at the first wrong count, so the line shown is the click that caused it and
            // not a later one.
            ASSERT_EQ(cardsOnTable(), cards) << line;
        }
    }
}

} // namespace
