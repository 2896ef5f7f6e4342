/*
 * Plays scripted and random clicks on games whose cards lie in one row or on a small grid, and
 * compares the piles left behind. A test deals a table from text or from the game itself, sends
 * its clicks through the fixture, and then reads the tableau and the first foundation, which holds
 * the cards chosen so far. Slots count from 1 and ".." is an empty slot, so in a spaced row the
 * second card is at Fila1:3 and the fourth at Fila1:7.
 */
#include "click_game_fixture.h"

#include "interaction/undo_redo.h"
#include "model/game_ids.h"
#include "model/pile_reading.h"
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

// The games played on one row of cards: a click chooses a card of the row, a refused one changes
// nothing, and the cards that leave close the row up as one undo step.

namespace {

class RowSelectionClicks : public ClickGameTest { };

// One scripted game: the table to deal, the clicks with the answer expected from each, and the two
// results compared at the end. An empty Selection means that nothing stays chosen, either because
// the cards left or because a second click on the chosen card released it.
struct TRowClickCase {
    const char* What;
    int Game;
    const char* Table;
    std::vector<TClick> Clicks;
    const char* Tableau; // the tableau piles afterwards, "Fila1: 5H\n..."
    const char* Selection; // the cards chosen afterwards
};

TEST_F(RowSelectionClicks, CardsChosenRefusedAndRemoved)
{
    // The sums explain the outcomes. In the first decade case 5H, KS, 3C and 2D make 5 + 10 + 3 +
    // 2 = 20, so 4D alone remains. In the court card case 5H and 6D make 11, the value of the jack
    // on Dest2. In the cross case the king leaves alone, 6D and 7S move up to Fila1 and Fila2 and
    // make 13, and 4C closes up to Fila1.
    const TRowClickCase cases[] = {
        {"decade: a run worth 20 leaves once its middle card joins the two ends", GameId::Decade,
            "Mazzo: 4S\nFila1: 5H .. 3C .. 2D .. KS .. 4D\n",
            {{"click Fila1:1", true}, {"click Fila1:7", true}, {"click Fila1:3", true}, {"click Fila1:5", true}},
            "Fila1: 4D\n", ""},
        {"decade: a court card alone is worth ten but never leaves alone; the stock adds to the row",
            GameId::Decade, "Mazzo: 4S\nFila1: 5H .. KS\n",
            {{"click Fila1:3", true}, {"click Fila1:3", true}, {"click Mazzo", true}}, "Fila1: 5H .. KS .. 4S\n", ""},
        {"marriage: one card between cards of one suit leaves at once", GameId::OpenRoyalMarriage,
            "Fila1: 7C .. 9H .. 5C .. KH .. 7S .. 3C\n", {{"click Fila1:3", true}},
            "Fila1: 7C .. 5C .. KH .. 7S .. 3C\n", ""},
        {"marriage: two cards side by side between cards of one rank; a third card or a gap is refused",
            GameId::OpenRoyalMarriage, "Fila1: 7C .. 9H .. KH .. 7S .. 3D\n",
            {{"click Fila1:3", true}, {"click Fila1:9", false}, {"click Fila1:5", true}}, "Fila1: 7C .. 7S .. 3D\n",
            ""},
        {"marriage: the first card of the row has no left neighbour", GameId::OpenRoyalMarriage,
            "Fila1: 7C .. 9H .. 7S\n", {{"click Fila1:1", true}, {"click Fila1:5", false}}, "Fila1: 7C .. 9H .. 7S\n",
            "7C"},
        {"royal marriage: the queen and king of hearts are never chosen; the two cards between them go",
            GameId::RoyalMarriage, "Mazzo: 2C\nFila1: QH .. 4D .. 9S .. KH\n",
            {{"click Fila1:1", false}, {"click Fila1:7", false}, {"click Fila1:3", true}, {"click Fila1:5", true}},
            "Fila1: QH .. KH\n", ""},
        {"neighbours: one card at a time", GameId::BetweenNeighbours, "Fila1: 7C .. 9H .. 5D .. KH\n",
            {{"click Fila1:3", true}, {"click Fila1:5", false}, {"click Fila1:3", true}, {"click Fila1:5", true}},
            "Fila1: 7C .. 9H .. KH\n", ""},
        {"accordion: the later card jumps onto the card three places before it, whichever is chosen first",
            GameId::Accordion, "Fila1: 9H .. 4C .. 7D .. 9S .. 2S\n",
            {{"click Fila1:7", true}, {"click Fila1:1", true}}, "Fila1: 9S .. 4C .. 7D .. 2S\n", ""},
        {"accordion: two places apart, or nothing shared, is refused", GameId::Accordion,
            "Fila1: 9H .. 4C .. 7H .. 2S\n",
            {{"click Fila1:1", true}, {"click Fila1:5", false}, {"click Fila1:3", false},
                {"click Fila1:1", true}, {"click Fila1:3", true}, {"click Fila1:7", false}},
            "Fila1: 9H .. 4C .. 7H .. 2S\n", "4C"},
        {"grid marriage: touching cards of one rank leave; the queen of hearts never", GameId::GridRoyalMarriage,
            "Fila1: QH .. 5H .. 5S .. 8D .. KH\n",
            {{"click Fila1:1", false}, {"click Fila1:3", true}, {"click Fila1:5", true}}, "Fila1: QH .. 8D .. KH\n", ""},
        {"court card runs: a run that reaches the end of the row adds up to the court card", GameId::CourtCardRuns,
            "Dest2: JC\nDest3: QC\nFila1: 9D .. 5H .. 6D\n",
            {{"click Fila1:3", true}, {"click Dest2", true}, {"click Fila1:5", true}}, "Fila1: 9D\n", ""},
        {"fourteens: a pair of one row goes and the stock fills its places; a pair off the lines is refused",
            GameId::FourteensOnAGrid, "Mazzo: 2C 3C\nFila1: 5H\nFila2: 9C\nFila7: 9D\n",
            {{"click Fila1", true}, {"click Fila7", false}, {"click Fila2", true}}, "Fila1: 3C\nFila2: 2C\nFila7: 9D\n",
            ""},
        {"fourteens: the empty stock moves the last cards into the gaps", GameId::FourteensOnAGrid,
            "Fila2: 5H\nFila9: 9C\nFila25: 9D\n", {{"click Mazzo", true}}, "Fila1: 9D\nFila2: 5H\nFila3: 9C\n", ""},
        {"cross: a king goes alone and the cross closes up; then a pair of one row", GameId::CrossThirteens,
            "Fila1: KH\nFila2: 6D\nFila3: 7S\nFila9: 4C\n", {{"click Fila1", true}, {"click Fila1", true},
            {"click Fila3", false}, {"click Fila2", true}}, "Fila1: 4C\n", ""},
    };
    for (const TRowClickCase& c : cases) {
        SCOPED_TRACE(c.What);
        deal(c.Game, c.Table);
        // The clicks build on each other, so their order matters: a wrong answer to one leaves a
        // different selection for the next.
        playSteps(c.Clicks);
        EXPECT_EQ(tableauPiles(), c.Tableau);
        EXPECT_EQ(fnDumpPile(gDestPiles.line(0)), c.Selection);
    }
}

TEST_F(RowSelectionClicks, FourteensOfferOneExchangeAGame)
{
    // Answers Yes to the exchange question. 5H and 9D add up to 14 but do not share a line; the
    // table test above expects the same pair to be refused, without this answer in place.
    TScopedMessageRecorder yes(TMessageResult::Yes);
    deal(GameId::FourteensOnAGrid, "Fila1: 5H\nFila3: 2C\nFila7: 9D\n");
    const std::string before = tableWithoutSelection();
    EXPECT_TRUE(click("click Fila1"));
    EXPECT_TRUE(click("click Fila7"));
    ASSERT_EQ(yes.Messages().size(), 1U);
    EXPECT_EQ(tableauPiles(), "Fila1: 9D\nFila3: 2C\nFila7: 5H\n");
    EXPECT_EQ(gDestPiles.line(0), "");
    // GameValue1 records that the exchange is spent. It has to follow undo and redo along with the
    // cards, or the offer would be lost or could be used twice.
    EXPECT_EQ(gMainGame->GameValue1, 1);

    // The exchange is one step; taking it back offers it again.
    fnUndoRedo(true);
    EXPECT_EQ(tableWithoutSelection(), before);
    EXPECT_EQ(gMainGame->GameValue1, 0);
    fnUndoRedo(false);
    EXPECT_EQ(gMainGame->GameValue1, 1);

    // Once used, a wrong pair is only refused.
    EXPECT_TRUE(click("click Fila1"));
    // 9D now lies on Fila1, and with 2C it makes 11, not 14. The refusal leaves 9D chosen and the
    // message count at one.
    EXPECT_FALSE(click("click Fila3"));
    EXPECT_EQ(yes.Messages().size(), 1U);
    EXPECT_EQ(fnDumpPile(gDestPiles.line(0)), "9D");
}

TEST_F(RowSelectionClicks, RandomClicksKeepEveryCard)
{
    for (const int game : {GameId::Decade, GameId::OpenRoyalMarriage, GameId::RoyalMarriage, GameId::SevensRow,
             GameId::CourtCardRuns, GameId::Accordion, GameId::BetweenNeighbours, GameId::GridRoyalMarriage}) {
        SCOPED_TRACE(game);
        deal(game);
        // Counted after the deal, since the number of cards depends on the game.
        const int cards = cardsOnTable();
        // Seeding with the game's id gives each game its own click sequence, which repeats from
        // run to run, so a failure can be reproduced.
        std::mt19937 random(static_cast<unsigned>(game));
        for (int i = 0; i < 300; ++i) {
            // Read again before each click, because the row changes length as cards leave it or
            // arrive from the stock.
            const int slots = fnPileSlotCount(gFilaPiles.line(0));
            // The range runs from 0 to slots + 1: 0 clicks the stock, and the highest value is a
            // place just past the row. With 9 slots the pick is 0 to 10. The added 2 also keeps
            // the divisor above zero when the row is empty.
            const int pick = static_cast<int>(random() % static_cast<unsigned>(slots + 2));
            const std::string line = pick == 0 ? "click Mazzo" : "click Fila1:" + std::to_string(pick);
            // The answer is ignored, since many picks hit a gap or a card that may not be chosen.
            // What counts is that neither an accepted nor a refused click loses or doubles a card.
            click(line);
            // Cards that leave the row must therefore turn up on another pile. The check stops at
            // the first bad click and prints it.
            ASSERT_EQ(cardsOnTable(), cards) << line;
        }
    }
}

} // namespace
