#include "play/special/calculation_games.h"

#include "interaction/undo_redo.h"
#include "model/game_ids.h"
#include "model/pile_reading.h"
#include "model/undo_snapshots.h"
#include "play/commands/click_moves.h"
#include "play/commands/play_moves.h"
#include "play_fixture.h"

#include <algorithm>

#include <vector>

namespace {

using CalculationGames = PlayFixture;

std::string pile(const TPileList& list, int index)
{
    return fnDumpPile(list.line(index));
}

std::string discards()
{
    return pile(gMazzoPiles, kThirdStockLine);
}

TEST(Operators, CombineTwoValuesAndGiveZeroForAZeroOperand)
{
    struct Case {
        int A;
        int B;
        TOperator Op;
        int Result;
    };
    const Case cases[] = {
        {7, 2, TOperator::Add, 9},
        {7, 2, TOperator::Subtract, 5},
        {2, 7, TOperator::Subtract, -5},
        {7, 2, TOperator::Multiply, 14},
        {7, 2, TOperator::Divide, 3},
        {-7, 2, TOperator::Divide, -3}, // truncated toward zero
        {7, 0, TOperator::Add, 0},
        {7, 0, TOperator::Divide, 0},
        {0, 5, TOperator::Add, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fnApplyOperator(c.A, c.B, static_cast<int>(c.Op)), c.Result) << c.A << " " << c.B;
    EXPECT_EQ(fnApplyOperator(7, 2, 4), 0);
    EXPECT_EQ(fnApplyOperator(7, 2, -1), 0);
}

class OperatorGame : public CalculationGames {
protected:
    void SetUp() override
    {
        CalculationGames::SetUp();
        deal(GameId::GridRunsOfFive);
        gGameRules.Set(Rule::GameId, GameId::OperatorPuzzle);
        gGameRules.Set(Rule::ReserveCount, 2);
        gGameRules.Set(Rule::TableauCount, 11);
        gGameRules.Set(Rule::FillRule, 25);
    }
};

// The target is the two reserve cards read as tens and units; the four operand cards are combined from
// left to right, an empty pile ending the sum.
TEST_F(OperatorGame, TheOperandsAreCombinedLeftToRightAgainstTheTarget)
{
    struct Case {
        const char* Operands;
        std::array<int, 3> Operators;
        int Result;
    };
    const Case cases[] = {
        {"Fila8: 7H\nFila9: 2H\nFila10: 3H\nFila11: 4H\n", {0, 0, 0}, 16},
        {"Fila8: 7H\nFila9: 2H\nFila10: 3H\nFila11: 4H\n", {3, 2, 1}, 5}, // 7 / 2 = 3, x 3 = 9, - 4
        {"Fila8: 7H\nFila9: 2H\nFila10: 3H\nFila11: 4H\n", {2, 2, 2}, 168},
        {"Fila8: 7H\nFila10: 3H\nFila11: 4H\n", {2, 2, 2}, 7}, // pile 9 empty: pile 8 alone
        {"Fila8: 7H\nFila9: 2H\nFila11: 4H\n", {0, 0, 0}, 9},
        {"Fila9: 2H\nFila10: 3H\n", {0, 0, 0}, 5},
    };
    for (const Case& c : cases) {
        table(std::string(c.Operands) + "Appogg1: AS\nAppogg2: 5S\n");
        gOperatorChoices = c.Operators;
        EXPECT_EQ(fnCalculationResult(), c.Result) << c.Operands;
        EXPECT_EQ(fnCalculationTarget(), 15);
    }
    table("Appogg2: 5S\n");
    EXPECT_EQ(fnCalculationTarget(), 5);
}

// A missed target changes nothing; a met one sends the operands, then the other piles, then the two target
// cards off face down, and the tableau is dealt anew from the stock.
TEST_F(OperatorGame, AMetTargetClearsTheCardsInPlayAndDealsAgain)
{
    const std::string cards = "Fila1: 9C\nFila8: 7H\nFila9: 2H\nFila10: 3H\nFila11: 3C\nAppogg1: AS\nAppogg2: 5S\n";
    table(cards + "Mazzo: KD QD JD TD 9D 8D 7D 6D 5D 4D 3D 2D\n");
    gOperatorChoices = {2, 0, 0};
    EXPECT_FALSE(fnCheckCalculationTarget()) << "7 x 2 + 3 + 3 = 20";
    gOperatorChoices = {0, 2, 1};
    EXPECT_FALSE(fnCheckCalculationTarget()) << "(7 + 2) x 3 - 3 = 24";
    EXPECT_EQ(discards(), "");
    gOperatorChoices = {0, 0, 0};
    EXPECT_TRUE(fnCheckCalculationTarget());
    EXPECT_EQ(discards(), "7h 2h 3h 3c 9c as 5s");
    EXPECT_EQ(gOperatorChoices, (std::array<int, 3> {0, 0, 0})) << "the boxes are reset";
    // The two target cards and the seven cards to choose from are dealt anew.
    EXPECT_EQ(pile(gAppoggPiles, 0), "2D");
    EXPECT_EQ(pile(gAppoggPiles, 1), "3D");
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(gFilaPiles.line(i).empty(), i >= 7) << "pile " << i + 1;
    EXPECT_EQ(fnDumpPile(gMazzoPiles.line(kStockLine)), "KD QD JD");
}

// A recorded line picks an operator as "operator BOX OP"; the text reads back as it was written.
TEST(OperatorPicks, LinesReadBackAsWritten)
{
    struct Case {
        const char* Line;
        TOperatorPick Pick;
        const char* Text;
    };
    const Case cases[] = {
        {"operator 1 +", {1, 0}, "operator 1 +"},
        {"  operator   2   - ", {2, 1}, "operator 2 -"},
        {"operator 3 *", {3, 2}, "operator 3 *"},
        {"operator 2 /", {2, 3}, "operator 2 /"},
    };
    for (const Case& c : cases) {
        TPlayMove move;
        std::string error;
        ASSERT_TRUE(fnParsePlayMove(c.Line, move, error)) << c.Line << ": " << error;
        ASSERT_TRUE(move.Pick.has_value()) << c.Line;
        EXPECT_EQ(*move.Pick, c.Pick) << c.Line;
        EXPECT_FALSE(move.Stock || move.Click.has_value() || !move.Source.empty()) << c.Line;
        EXPECT_EQ(fnPlayMoveText(move), c.Text);
    }
    for (const char* bad : {"operator", "operator 1", "operator 0 +", "operator 4 +", "operator 12 +",
             "operator 1 x", "operator 1 ++", "operator + 1", "operator1 +"}) {
        TPlayMove move;
        std::string error;
        EXPECT_FALSE(fnParsePlayMove(bad, move, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

// The operator game as the catalogue deals it, with a table of its own.
class OperatorRow : public CalculationGames {
protected:
    void SetUp() override
    {
        CalculationGames::SetUp();
        deal(GameId::OperatorPuzzle);
        gOperatorChoices = {};
    }

    static bool play(const std::string& line)
    {
        TPlayMove move;
        std::string error;
        EXPECT_TRUE(fnParsePlayMove(line, move, error)) << line << ": " << error;
        return fnApplyPlayMove(move);
    }
};

// A pick that misses the target only changes the box; the pick that meets it clears the table as one step,
// which one undo gives back. A pick of the operator a box shows already is refused.
TEST_F(OperatorRow, PicksAreMadeAsTheBoxesMakeThem)
{
    const std::string cards = "Fila1: 9C\nFila8: 7H\nFila9: 2H\nFila10: 3H\nFila11: 3C\nAppogg1: AS\nAppogg2: 5S\n"
                              "Mazzo: KD QD JD TD 9D 8D 7D 6D 5D 4D 3D 2D\n";
    table(cards);
    const StringList before = snapshot();
    EXPECT_FALSE(play("operator 1 +")) << "the box shows + already";
    ASSERT_TRUE(play("operator 1 *")) << "7 x 2 + 3 + 3 = 20";
    EXPECT_EQ(gOperatorChoices, (std::array<int, 3> {2, 0, 0}));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(fnSnapshotStepCount(1), 0);
    ASSERT_TRUE(play("operator 1 +")) << "7 + 2 + 3 + 3 = 15";
    EXPECT_EQ(discards(), "7h 2h 3h 3c 9c as 5s");
    EXPECT_EQ(fnSnapshotStepCount(1), 1);
    fnUndoRedo(true);
    EXPECT_EQ(snapshot(), before);
}

// The move list offers every other operator of each box; the drags into the operand places take the cards
// of the row above, never a target card.
TEST_F(OperatorRow, TheMoveListOffersThePicksAndOnlyRowCardsBecomeOperands)
{
    table("Fila1: 9C\nFila2: 4D\nAppogg1: AS\nAppogg2: 5S\nMazzo: KD QD\n");
    gOperatorChoices = {0, 3, 0};
    const std::vector<TPlayMove> moves = fnListPlayMoves();
    for (int box = 1; box <= 3; ++box) {
        for (int item = 0; item < 4; ++item) {
            TPlayMove pick;
            pick.Pick = TOperatorPick {box, item};
            const bool listed = std::find(moves.begin(), moves.end(), pick) != moves.end();
            EXPECT_EQ(listed, gOperatorChoices[static_cast<std::size_t>(box - 1)] != item) << box << " " << item;
        }
    }
    struct Case {
        const char* Line;
        bool Taken;
    };
    const Case cases[] = {
        {"Appogg1 -> Fila8", false},
        {"Appogg2 -> Fila9", false},
        {"Fila1 -> Fila8", true},
        {"Fila8 -> Fila1", false}, // an operand does not go back
        {"Fila2 -> Fila8", false}, // an operand place holds one card
        {"Fila8 -> Fila11", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(play(c.Line), c.Taken) << c.Line << "\n" << fnDumpTable();
    EXPECT_EQ(pile(gFilaPiles, 10), "9C");
    EXPECT_EQ(pile(gAppoggPiles, 0), "AS");
}

// A game without operator boxes refuses a pick.
TEST_F(CalculationGames, APickOutsideTheOperatorGameIsRefused)
{
    deal(GameId::GridRunsOfFive);
    gOperatorChoices = {};
    TPlayMove move;
    move.Pick = TOperatorPick {1, 2};
    EXPECT_FALSE(fnApplyPlayMove(move));
    EXPECT_EQ(gOperatorChoices, (std::array<int, 3> {0, 0, 0}));
}

// The sum game: the first three tableau cards against the next three.
TEST_F(CalculationGames, SixCardsGoWhenBothSidesAddUpAlike)
{
    deal(GameId::GridRunsOfFive);
    gGameRules.Set(Rule::GameId, GameId::SumEquation);
    gGameRules.Set(Rule::TableauCount, 6);
    gGameRules.Set(Rule::FillRule, 3);
    struct Case {
        const char* Table;
        const char* Discards;
    };
    const Case cases[] = {
        {"Fila1: 2H\nFila2: 3H\nFila3: 4H\nFila4: 5S\nFila5: AS\nFila6: 3S\n", "5s as 3s 2h 3h 4h"},
        {"Fila1: 2H\nFila2: 3H\nFila3: 4H\nFila4: 5S\nFila5: AS\nFila6: 4S\n", ""},
        {"Fila1: KH\nFila4: 6S\nFila5: 7S\n", "6s 7s kh"}, // empty piles count 0
        {"", ""}, // the right side all empty never matches
        {"Fila4: KH 2H\nFila1: KS\n", "kh ks"}, // the bottom cards count
    };
    for (const Case& c : cases) {
        table(c.Table);
        EXPECT_EQ(fnCheckSumEquation(), std::string(c.Discards) != "") << c.Table;
        EXPECT_EQ(discards(), c.Discards) << c.Table;
    }
    // With more than four cards left in the stock and the waste the piles are dealt anew.
    table("Fila1: 2H\nFila2: 3H\nFila3: 4H\nFila4: 5S\nFila5: AS\nFila6: 3S\nMazzo: KD QD JD\nMazzo_Vis: TD 9D\n");
    ASSERT_TRUE(fnCheckSumEquation());
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(gFilaPiles.line(i).empty()) << i;
    table("Fila1: 2H\nFila2: 3H\nFila3: 4H\nFila4: 5S\nFila5: AS\nFila6: 3S\nMazzo: KD QD JD TD\n");
    ASSERT_TRUE(fnCheckSumEquation());
    EXPECT_EQ(fnDumpPile(gMazzoPiles.line(kStockLine)), "KD QD JD TD");
}

// The run game: the selection must climb by one, the ace after the king.
TEST_F(CalculationGames, ASelectedRunGoesAndAnythingElseIsRefusedWithItsReason)
{
    deal(GameId::GridRunsOfFive);
    gGameRules.Set(Rule::GameId, GameId::RunDiscard);
    struct Case {
        const char* Selection;
        bool Went;
        const char* Message;
    };
    const Case cases[] = {
        {"KH AS 2D", true, ""},
        {"5H 6H 7H 8C", true, ""},
        {"2D AS", false, kNotInSequenceText},
        {"5H 7H", false, kNotInSequenceText},
        {"5H", false, kTooFewSelectedText},
        {"", false, kTooFewSelectedText},
    };
    for (const Case& c : cases) {
        std::string cards = "Fila1:";
        const std::string tokens = c.Selection;
        for (std::size_t at = 0; at < tokens.size(); at += 3)
            cards += " " + tokens.substr(at, 2);
        // A card left in the stock keeps the game from ending won.
        table(cards + "\nMazzo: 9C\n");
        // The selection refers to the cards where they lie.
        gDestPiles.setLine(0, gFilaPiles.line(0));
        mMessages.Clear();
        EXPECT_EQ(fnCheckSelectedRun(), c.Went) << c.Selection;
        EXPECT_EQ(gFilaPiles.line(0).empty(), c.Went || tokens.empty()) << c.Selection;
        const std::vector<std::string> expected
            = std::string(c.Message).empty() ? std::vector<std::string> {} : std::vector<std::string> {c.Message};
        EXPECT_EQ(mMessages.Texts(), expected) << c.Selection;
    }
}

// A recorded line presses the run game's button as "button": the selection goes when it climbs, and the
// press is offered to the searches only then; any other press, and the move in any other game, is refused.
TEST_F(CalculationGames, TheButtonMoveSendsOffOnlyAClimbingSelection)
{
    deal(GameId::GridRunsOfFive);
    TPlayMove press;
    std::string error;
    ASSERT_TRUE(fnParsePlayMove("  button ", press, error)) << error;
    ASSERT_TRUE(press.Button);
    EXPECT_EQ(fnPlayMoveText(press), "button");
    const auto offered = [] {
        const std::vector<TPlayMove> moves = fnListClickMoves();
        return std::any_of(moves.begin(), moves.end(), [](const TPlayMove& m) { return m.Button; });
    };
    struct Case {
        int Game;
        const char* Pile;
        bool Went;
    };
    const Case cases[] = {
        {GameId::RunDiscard, "QS KH AD", true},
        {GameId::RunDiscard, "AD KH", false},
        {GameId::GridRunsOfFive, "QS KH AD", false},
    };
    for (const Case& c : cases) {
        gGameRules.Set(Rule::GameId, c.Game);
        table(std::string("Fila1: ") + c.Pile + "\nMazzo: 9C\n");
        gDestPiles.setLine(0, gFilaPiles.line(0));
        EXPECT_EQ(offered(), c.Went) << c.Pile;
        EXPECT_EQ(fnApplyPlayMove(press), c.Went) << c.Pile;
        EXPECT_EQ(gFilaPiles.line(0).empty(), c.Went) << c.Pile;
    }
}

} // namespace
