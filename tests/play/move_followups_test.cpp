#include "play/moves/move_followups.h"

#include "foundation/text_routines.h"
#include "model/game_ids.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "play/moves/move_executor.h"
#include "play_fixture.h"

namespace {

using MoveFollowUps = PlayFixture;

// A joker on a foundation of build rule 72 gives its place to the card it stands for.
TEST_F(MoveFollowUps, TheJokerChangesPlacesWithTheCardItStandsFor)
{
    deal(13);
    gGameRules.Set(Rule::JokersEnabled, 1);
    gGameRules.Set(Rule::JokerCount, 2);
    gGameRules.Set(Rule::FoundationBuildCode, 72);
    gGameRules.Set(Rule::FoundationStartRank, 1);
    struct Case {
        const char* Foundation;
        const char* Card;
        const char* Expected;
    };
    const Case cases[] = {
        {"AH JK", "2H", "AH 2H JK"}, // the card under the joker is the ace
        {"AH JK", "3H", "AH JK 3H"}, // the joker stands for the two, not the three
        {"AH JK 3H", "4H", "AH JK 3H 4H"}, // the four follows the three
        {"AH 2H JK 4H JK", "6H", "AH 2H JK 4H JK 6H"}, // only the first joker is looked at
    };
    for (const Case& c : cases) {
        table(std::string("Dest1: ") + c.Foundation + "\nFila1: " + c.Card + "\n");
        EXPECT_TRUE(fnMoveToPile(fnPileTopCode(gFilaPiles.line(0)), "Dest1"));
        EXPECT_EQ(fnDumpPile(gDestPiles.line(0)), c.Expected) << c.Foundation << " + " << c.Card;
    }
}

// The game that keeps its gaps: a card's slot becomes gaps, no pile starts with a gap and no run of gaps
// is longer than five.
TEST_F(MoveFollowUps, RemovalKeepsAtMostFiveGapsAndNoLeadingGap)
{
    deal(13);
    struct Case {
        const char* Pile;
        const char* Card;
        const char* Expected;
    };
    const Case cases[] = {
        {"AH .. .. .. .. .. 2H 3H", "2H", "AH .. .. .. .. .. 3H"},
        {"AH 2H", "AH", "2H"},
        {"AH 2H 3H", "2H", "AH .. .. .. .. .. 3H"},
    };
    for (const Case& c : cases) {
        table(std::string("Fila1: ") + c.Pile + "\nFila2: " + c.Card + "\n");
        const int card = fnPileTopCode(gFilaPiles.line(1));
        gFilaPiles.setLine(1, "");
        // Put the card back into its place in the first pile.
        std::string line = gFilaPiles.line(0);
        const std::string dump = c.Pile;
        const std::size_t token = dump.find(c.Card) / 3;
        line.replace(token * 3, 3, fnZeroPad(card, 3));
        gFilaPiles.setLine(0, line);
        EXPECT_EQ(fnRemoveCardKeepingGaps(card), TPileKind::Tableau);
        EXPECT_EQ(fnDumpPile(gFilaPiles.line(0)), c.Expected) << c.Pile;
    }
    table("Mazzo_Vis: AH\n");
    EXPECT_EQ(fnRemoveCardKeepingGaps(1), TPileKind::None);
    EXPECT_EQ(gMazzoPiles.line(kWasteLine), "001");
}

// The capacity game's third variant: once its waste runs out, whether its last card went onto a pile or
// to a foundation, the covered tableau cards turn face down and the waste is out of use; while the waste
// still holds cards nothing turns.
TEST_F(MoveFollowUps, TheCapacityWasteRunningOutTurnsTheCoveredCardsDown)
{
    deal(306);
    struct Case {
        const char* Waste;
        const char* Target;
        const char* Covered;
        int Phase;
    } const cases[] = {
        // First the case that keeps the waste on the table: the others take it off.
        {"AH 4D", "Fila3", "Fila1: 2S 3S", 0},
        {"AH", "Dest1", "Fila1: 2s 3S", 1},
        {"4D", "Fila3", "Fila1: 2s 3S", 1},
    };
    for (const Case& c : cases) {
        table(std::string("Mazzo_Vis: ") + c.Waste + "\nFila1: 2S 3S\nFila2: 9C\n");
        gMainGame->GameValue1 = 0;
        gGameRules.Set(Rule::WasteInUse, 1);
        ASSERT_TRUE(fnMoveToPile(fnPileTopCode(gMazzoPiles.line(kWasteLine)), c.Target)) << c.Waste;
        EXPECT_NE(fnDumpTable().find(c.Covered), std::string::npos) << c.Waste << " to " << c.Target;
        EXPECT_EQ(gMainGame->GameValue1, c.Phase) << c.Waste << " to " << c.Target;
        EXPECT_EQ(gGameRules[Rule::WasteInUse], 1 - c.Phase) << c.Waste << " to " << c.Target;
    }
}

// A card of a pile's start rank takes the place of the card that held it, which goes back where the moved
// card came from: onto the waste, or onto the tableau pile it left.
TEST_F(MoveFollowUps, TheHeldPlaceCardGoesBackWhereItsSuccessorCameFrom)
{
    struct Case {
        const char* Table;
        const char* Source;
        const char* Waste;
        const char* Left;
    };
    constexpr int kFiveOfHearts = 5;
    const Case cases[] = {
        {"Fila2: 9D\nMazzo_Vis: 2C 5H\n", "Mazzo_Vis", "2C 9D", ""},
        {"Fila2: 9D\nFila4: KC 5H\nMazzo_Vis: 2C\n", "Fila4", "2C", "KC 9D"},
    };
    for (const Case& c : cases) {
        deal(GameId::GuardedPilesOfFour);
        table(c.Table);
        EXPECT_TRUE(fnMoveToPile(kFiveOfHearts, "Fila2")) << c.Source;
        EXPECT_EQ(fnDumpPile(gFilaPiles.line(1)), "5H") << c.Source;
        EXPECT_EQ(fnDumpPile(gMazzoPiles.line(kWasteLine)), c.Waste) << c.Source;
        EXPECT_EQ(fnDumpPile(gFilaPiles.line(3)), c.Left) << c.Source;
    }
}

// The game won by filling every pile keeps no score; the move that fills the last pile wins it.
TEST_F(MoveFollowUps, FillingTheLastEmptyPileWinsTheGameWithoutScore)
{
    deal(GameId::FillEveryPile);
    table("Fila1: AH\nFila2: 2S\nFila3: 3H\nFila4: 4S\nFila5: 5H\nFila7: 9C\nFila8: 9D\nFila9: 9H\n"
          "Fila10: 9S\nFila11: TC\nFila12: TD 6C\n");
    EXPECT_TRUE(fnMoveToPile(fnPileTopCode(gFilaPiles.line(11)), "Fila6"));
    EXPECT_TRUE(fnGetFlag(kFlagGameWon));
}

// The game that keeps its gaps plays on the last card of a pile as its top, whatever gaps lie above it: the
// card turns face up, is taken and built on; a card it covers is not; the pile's last card takes the gaps.
TEST_F(MoveFollowUps, TheLastCardBeforeTheGapsIsThePilesTop)
{
    deal(114);
    table("Fila1: 9c AH\nFila2: 8D\nFila3: TH\nFila4: KS\nFila5: 9S\n");
    const auto play = [](const char* line) {
        TPlayMove move;
        std::string error;
        EXPECT_TRUE(fnParsePlayMove(line, move, error)) << line << ": " << error;
        return fnApplyPlayMove(move);
    };
    const auto listed = [](const char* text) {
        for (const TPlayMove& move : fnListPlayMoves()) {
            if (fnPlayMoveText(move) == text)
                return true;
        }
        return false;
    };
    ASSERT_TRUE(play("Fila1 -> Dest1"));
    EXPECT_EQ(fnDumpPile(gFilaPiles.line(0)), "9C .. .. .. .. ..");
    EXPECT_TRUE(listed("Fila2 -> Fila1"));
    ASSERT_TRUE(play("Fila2 -> Fila1"));
    EXPECT_EQ(fnDumpPile(gFilaPiles.line(0)), "9C .. .. .. .. .. 8D");
    EXPECT_FALSE(play("Fila1:1 -> Fila3")) << "a covered card stays";
    ASSERT_TRUE(play("Fila1 -> Fila5"));
    EXPECT_TRUE(listed("Fila1 -> Fila3"));
    ASSERT_TRUE(play("Fila1 -> Fila3"));
    EXPECT_EQ(gFilaPiles.line(0), "") << "the gaps go with the last card";
    EXPECT_TRUE(play("Fila4 -> Fila1"));
    EXPECT_EQ(fnDumpPile(gFilaPiles.line(0)), "KS");
}

} // namespace
