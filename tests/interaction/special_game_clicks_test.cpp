#include "click_game_fixture.h"

#include "model/game_ids.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "play/commands/click_moves.h"
#include "play/commands/play_moves.h"

#include <random>

// The games whose presses have rules of their own: the golf games sending a free card to the discard pile,
// the chain across a grid, and the pairing of two halves onto the foundations. Each step is a click or a
// drag of the move syntax, which goes through the table's own press and drop.

namespace {

class SpecialGameClicks : public ClickGameTest {
protected:
    static std::string discards() { return fnDumpPile(gMazzoPiles.line(kThirdStockLine)); }
};

TEST_F(SpecialGameClicks, FreeCardsOneRankAwayGoToTheDiscardPile)
{
    const struct {
        const char* What;
        int Game;
        const char* Table;
        std::vector<TClick> Clicks;
        const char* Discards;
    } cases[] = {
        {"golf: one rank up or down in any suit; covered cards and other ranks are refused", GameId::Golf,
            "Waste: 8H\nFila1: 3C 9S\nFila2: KD 7C\nFila3: TD\n",
            {{"click Fila1:1", false}, {"click Fila1", true}, {"click Fila3", true}, {"click Fila2", false},
                {"click Fila1", false}},
            "8H 9S TD"},
        {"golf: a king does not follow an ace", GameId::Golf, "Waste: AS\nFila1: KH\nFila2: 2C\n",
            {{"click Fila1", false}, {"click Fila2", true}}, "AS 2C"},
        {"black hole: kings and aces follow each other", GameId::BlackHole,
            "Waste: AS\nFila1: 3D KH\nFila2: QC\nFila3: 5H\n",
            {{"click Fila3", false}, {"click Fila1:1", false}, {"click Fila1", true}, {"click Fila2", true},
                {"click Fila1", false}},
            "AS KH QC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        deal(c.Game, c.Table);
        playSteps(c.Clicks);
        EXPECT_EQ(discards(), c.Discards);
    }
}

TEST_F(SpecialGameClicks, ChainAcrossTheGrid)
{
    // Four rows of seven; the stock refills the places a discarded chain leaves.
    std::string grid = "Mazzo: 9S TS JS QS KS AC 2C\n";
    const char* const cells[28] = {"KH", "AH", "2H", "3H", "4H", "5H", "6H", //
        "KD", "AS", "9C", "TC", "JC", "QC", "7H", //
        "AD", "2D", "3D", "4D", "5D", "6D", "7D", //
        "8D", "9D", "TD", "JD", "QD", "8C", "3C"};
    for (int n = 0; n < 28; ++n)
        grid += "Fila" + std::to_string(n + 1) + ": " + cells[n] + "\n";
    deal(GameId::GridChain, grid);
    playSteps({
        {"click Fila2", false}, // not in the first column
        {"click Fila1", true}, {"click Fila3", false}, // does not touch the king
        {"right Fila9", true}, // the right button chooses as well: the ace on the diagonal
        {"click Fila9", true}, // and takes it back
        {"click Fila2", true}, {"click Fila3", true}, {"click Fila4", true}, {"click Fila5", true},
        {"click Fila6", true},
        {"click Fila14", false}, // the 7 would touch the last column, but from the 5 it does not touch
        {"click Fila7", true}, // the chain reaches the last column and leaves
    });
    EXPECT_EQ(discards(), "KH AH 2H 3H 4H 5H 6H");
    EXPECT_EQ(gDestPiles.line(0), "");
    EXPECT_EQ(fnDumpPile(gFilaPiles.line(0)), "2C") << "the stock fills the places row by row";
    EXPECT_EQ(fnDumpPile(gFilaPiles.line(6)), "9S");
}

TEST_F(SpecialGameClicks, PairsOfTheTwoHalvesGoToTheirFoundations)
{
    deal(GameId::PairedHalves,
        "Mazzo_Vis: 9D\nDest1: KH\nDest5: AS\nFila3: 2S\nFila7: 5C\nFila25: QH\nFila26: 3D\n");
    // The moves offered to the driver and the solver are the pairs the drop would make.
    std::vector<std::string> offered;
    for (const TPlayMove& move : fnListPlayMoves()) {
        if (!move.Stock && fnIsPileOfKind(move.Source, TPileKind::Tableau)
            && fnIsPileOfKind(move.Target, TPileKind::Tableau))
            offered.push_back(fnPlayMoveText(move));
    }
    EXPECT_EQ(offered, (std::vector<std::string> {"Fila3 -> Fila25", "Fila25 -> Fila3"}));
    playSteps({
        {"Fila3 -> Fila7", false}, // the same half
        {"Fila26 -> Fila7", false}, // the other half, but neither card can go to a foundation
        {"Mazzo_Vis -> Fila25", false}, // a waste card never lands on a card
        {"Fila3 -> Fila25", true},
        {"Fila26 -> Fila3", false}, // a tableau card never fills an empty pile
        {"Mazzo_Vis -> Fila3", true},
    });
    EXPECT_EQ(fnDumpPile(gDestPiles.line(0)), "KH QH");
    EXPECT_EQ(fnDumpPile(gDestPiles.line(4)), "AS 2S");
    EXPECT_EQ(fnDumpPile(gFilaPiles.line(2)), "9D");
    EXPECT_EQ(fnDumpPile(gFilaPiles.line(24)), "");
}

TEST_F(SpecialGameClicks, RankExchangeOffersAndPlaysItsFoundationClicks)
{
    deal(GameId::RankFoundationsExchange, "Appogg1: 3H 5C\nDest2: 2S 2D\nDest3: 3S\n");
    // The walking and searching tools see a click on each foundation that holds a card.
    std::vector<std::string> offered;
    for (const TPlayMove& move : fnListClickMoves())
        offered.push_back(fnPlayMoveText(move));
    EXPECT_EQ(offered, (std::vector<std::string> {"click Dest2", "click Dest3"}));
    expectMove("click Dest2", true);
    expectMove("click Dest7", false);
}

TEST_F(SpecialGameClicks, RandomPlayKeepsEveryCard)
{
    for (const int game : {GameId::Golf, GameId::BlackHole, GameId::GridChain, GameId::PairedHalves}) {
        SCOPED_TRACE(game);
        deal(game);
        const int cards = cardsOnTable();
        std::mt19937 random(static_cast<unsigned>(game));
        const int piles = fnTableauPilesInPlay();
        for (int i = 0; i < 300; ++i) {
            const int pick = static_cast<int>(random() % (piles + 1));
            const std::string pile = pick == piles ? "Mazzo" : "Fila" + std::to_string(pick + 1);
            std::string line;
            if (game == GameId::PairedHalves && pick < piles)
                line = pile + " -> Fila" + std::to_string(1 + random() % piles);
            else
                line = (random() % 2 == 0 ? "click " : "right ") + pile;
            click(line);
            ASSERT_EQ(cardsOnTable(), cards) << line;
        }
    }
}

} // namespace
