#include "play/moves/automatic_discards.h"

#include "interaction/undo_redo.h"
#include "model/game_ids.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "play/commands/stock_play_through.h"
#include "play/moves/move_executor.h"
#include "play_fixture.h"

#include <string>

// The discards that follow a move on their own, and the stock that plays its card through the table, on
// small tables worked out by hand.

namespace {


using AutomaticDiscards = PlayFixture;

// Four of a kind on top of a pile go to the third stock pile after the move that completed them; three
// stay, and a fifth below the four stays. One undo takes back the move and the discard.
TEST_F(AutomaticDiscards, TopFourOfAKindGoAfterTheMove)
{
    struct Case {
        const char* Pile;
        const char* Left;
        int Discarded;
    };
    const Case cases[] = {
        {"5C 5H 5D", "", 4},
        {"5C 5H", "5C 5H 5S", 0},
        {"5C 5C 5H 5D", "5C", 4},
        {"5C 6H 5D", "5C 6H 5D 5S", 0},
    };
    for (const Case& c : cases) {
        deal(kLucas);
        gGameRules.Set(Rule::GameId, GameId::PerpetualMotion);
        table(std::string("Fila1: ") + c.Pile + "\nFila2: 9H 5S\n");
        const StringList before = snapshot();
        ASSERT_TRUE(fnMoveToPile(fnPileTopCode(gFilaPiles.line(1)), "Fila1")) << c.Pile;
        EXPECT_EQ(fnDumpPile(gFilaPiles.line(0)), c.Left) << c.Pile;
        EXPECT_EQ(fnPileCardCount(gMazzoPiles.line(kThirdStockLine)), c.Discarded) << c.Pile;
        EXPECT_TRUE(fnCheckDeckInvariant(104, 0));
        fnUndoRedo(true);
        EXPECT_EQ(snapshot(), before) << c.Pile;
    }
}

// Ten single cards running up a rank at a time (king then ace, a joker for any rank) are discarded; one
// mismatch or a pile of two cards keeps them all.
TEST_F(AutomaticDiscards, TenCardSequenceIsDiscarded)
{
    struct Case {
        const char* Name;
        const char* Cards; // the first cards of piles 1..10
        bool Discarded;
    };
    const Case cases[] = {
        {"plain", "3H 4S 5D 6C 7H 8S 9D TC JH QS", true},
        {"king then ace", "QH KS AD 2C 3H 4S 5D 6C 7H 8S", true},
        {"joker inside", "3H 4S JK 6C 7H 8S 9D TC JK QS", true},
        {"joker first", "JK 5S 6D 7C 8H 9S TD JC QH KS", true},
        {"joker first, wrong run", "JK 5S 7D 8C 9H TS JD QC KH AS", false},
        {"mismatch", "3H 4S 5D 6C 7H 8S 9D TC JH KS", false},
    };
    for (const Case& c : cases) {
        deal(kLucas);
        gGameRules.Set(Rule::TableauBuildCode, 69);
        gGameRules.Set(Rule::JokersEnabled, 1);
        gGameRules.Set(Rule::JokerCount, 2);
        std::string dump;
        const std::string cards = c.Cards;
        for (int pile = 0; pile < 10; ++pile)
            dump += "Fila" + std::to_string(pile + 1) + ": "
                + cards.substr(static_cast<std::size_t>(pile) * 3, 2) + "\n";
        table(dump + "Fila11: 2D 3D\n");
        fnPushUndoState(1, 1);
        fnDiscardTenCardSequence();
        const int expected = c.Discarded ? 11 : 0; // the ten and the first card of pile 11
        EXPECT_EQ(fnPileCardCount(gMazzoPiles.line(kThirdStockLine)), expected) << c.Name;
        EXPECT_EQ(fnDumpPile(gFilaPiles.line(10)), c.Discarded ? "3D" : "2D 3D") << c.Name;
        EXPECT_EQ(fnSnapshotStepCount(1), 1) << c.Name << ": the discards leave no step of their own";
    }
    deal(kLucas);
    gGameRules.Set(Rule::TableauBuildCode, 69);
    table("Fila1: 3H\nFila2: 4S\nFila3: 5D\nFila4: 6C\nFila5: 7H 7S\nFila6: 8S\nFila7: 9D\nFila8: TC\nFila9: "
          "JH\n"
          "Fila10: QS\n");
    const StringList before = snapshot();
    fnDiscardTenCardSequence();
    EXPECT_EQ(snapshot(), before) << "a pile of two cards blocks the discard";
}

class PlayThrough : public PlayFixture {
protected:
    void SetUp() override
    {
        PlayFixture::SetUp();
        deal(kLucas);
        gGameRules.Set(Rule::GameId, GameId::PlayThroughClock);
        gGameRules.Set(Rule::TableauCount, 12);
        gGameRules.Set(Rule::FoundationCount, 4);
        gGameRules.Set(Rule::ReserveCount, 1);
        for (int f = 0; f < 4; ++f) {
            gGameRules.Set(Rule::FoundationStartRank + f, 1);
            gGameRules.Set(Rule::FoundationDirection + f, 1);
            gGameRules.Set(Rule::FoundationBuildCode + f, 0);
        }
    }
};

// The stock card plays through the table: under the pile of its rank, whose top card plays on; a king
// goes to the reserve, a card a foundation takes goes there, the uncovered card is offered to the
// foundations, and a pile whose top card already has its rank ends the play. One click, one undo step.
TEST_F(PlayThrough, StockCardPlaysThroughThePiles)
{
    struct Case {
        const char* Name;
        const char* Table;
        const char* Expected; // "Pile: cards" lines of the piles looked at
    };
    const Case cases[] = {
        {"king", "Mazzo: KH\n", "Appogg1: KH\nMazzo: \n"},
        {"foundation", "Mazzo: AH\n", "Dest1: AH\n"},
        {"through three piles", "Mazzo: 3C\nFila3: 9d 5d\nFila5: 2c 7c\n",
            "Fila3: 3C 9D\nFila5: 5D 2C\nFila7: 7C\n"},
        {"bounce", "Mazzo: 3C\nFila3: 3d\n", "Fila3: 3C 3D\n"},
        {"uncovered ace", "Mazzo: 4C\nFila4: AH 9s\n", "Dest1: AH\nFila4: 4C\nFila9: 9S\n"},
    };
    for (const Case& c : cases) {
        table(c.Table);
        const StringList before = snapshot();
        fnPlayStockCard();
        const std::string expected = c.Expected;
        for (std::size_t at = 0; at < expected.size();) {
            const std::size_t end = expected.find('\n', at);
            const std::string line = expected.substr(at, end - at);
            const std::string pile = line.substr(0, line.find(':'));
            const std::string cards = line.substr(line.find(':') + 2);
            const TPileRef ref = pile == "Mazzo" ? kStockPile : TPileRef::Parse(pile);
            const std::string& actual = ref.Kind == TPileKind::Stock ? gMazzoPiles.line(kStockLine)
                : ref.Kind == TPileKind::Tableau                     ? gFilaPiles.line(ref.Index)
                : ref.Kind == TPileKind::Foundation                  ? gDestPiles.line(ref.Index)
                                                                     : gAppoggPiles.line(ref.Index);
            EXPECT_EQ(fnDumpPile(actual), cards) << c.Name << ": " << pile;
            at = end + 1;
        }
        EXPECT_TRUE(fnCheckDeckInvariant(104, 0)) << c.Name;
        EXPECT_EQ(fnSnapshotStepCount(1), 1) << c.Name;
        fnUndoRedo(true);
        EXPECT_EQ(snapshot(), before) << c.Name;
    }
}

// A card code below 1 and a card no foundation takes stay where they are.
TEST_F(PlayThrough, FoundationOfferRefusesWhatNoFoundationTakes)
{
    table("Fila2: 5H\n");
    EXPECT_FALSE(fnSendCardToFoundation(-1, -1, 0, 0));
    EXPECT_FALSE(fnSendCardToFoundation(fnPileTopCode(gFilaPiles.line(1)), 1, 0, 0));
    EXPECT_EQ(fnDumpPile(gFilaPiles.line(1)), "5H");
}

} // namespace
