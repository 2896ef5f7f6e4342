#include "play/moves/move_validity.h"

#include "foundation/history_log.h"
#include "model/foundation_base_tests.h"
#include "model/game_ids.h"
#include "model/pile_reading.h"
#include "platform/message_box.h"
#include "rules/rules_fixture.h"

#include <random>

namespace {

// A table in the shape of the common patience: eight foundations building up in suit from the ace (at
// most 13 cards), ten tableau piles building down in alternating colours with kings on empty piles and
// no wrap, four reserves with the default reserve rule, any run may be taken.
class MoveValidityTest : public RulesTest {
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        for (int i = 0; i < 8; ++i)
            setParameters({{59 + i, 1}, {75 + i, 1}, {91 + i, 0}});
        for (int i = 0; i < 10; ++i)
            setParameters({{139 + i, 13}, {179 + i, 0}, {219 + i, 3}, {259 + i, 0}});
        setParameters({{34, 13}, {35, -1}, {14, -1}, {2, 0}});
        fnHistoryClear(1);
    }

    void TearDown() override
    {
        fnHistoryClear(1);
        gUndoMazzoPiles.clear();
        gUndoDestPiles.clear();
        gUndoFilaPiles.clear();
        gUndoAppoggPiles.clear();
        RulesTest::TearDown();
    }

    // Makes the move a run of `cards` cards (or a single card).
    static void dragCards(int cards) { gDragHeight = gCardHeight + (cards - 1) * 20; }

    static std::string pile(const TPileList& list, int index) { return fnDumpPile(list.line(index)); }
};

TEST_F(MoveValidityTest, TargetNamesDispatchToTheirPileGroupAndRefuseEverythingElse)
{
    load("Fila1: KS QH\nDest2: AH\nAppogg1: 5C");
    struct Case {
        std::string_view Card;
        std::string_view Pile;
        bool Expected;
    } const cases[] = {
        {"2H", "Dest2", true},
        {"2H", "Dest02", true},
        {"2H", "Dest1", false}, // empty foundation takes an ace only
        {"2H", "Dest17", false}, // beyond the sixteen foundations
        {"2H", "Dest_Autoplay02", false},
        {"JC", "Fila1", true},
        {"JC", "Fila01", true},
        {"JH", "Fila1", false},
        {"KD", "Fila2", true},
        {"JC", "Fila41", false},
        {"JC", "Fila0", false},
        {"7D", "Appogg2", true},
        {"7D", "Appogg1", false}, // default rule: only an empty reserve
        {"7D", "Appogg17", false},
        {"7D", "Mazzo_Vis", false},
        {"7D", "Waste", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fnCanDropOnPile(card(c.Card), c.Pile), c.Expected) << c.Card << " on " << c.Pile;
}

TEST_F(MoveValidityTest, FoundationTakesSingleCardsWithinItsLimit)
{
    load("Dest1: AH 2H 3H\nFila1: 4H");
    EXPECT_TRUE(fnCanDropOnPile(card("4H"), "Dest1"));
    // A run is refused before any build rule is asked.
    dragCards(3);
    EXPECT_FALSE(fnCanDropOnPile(card("4H"), "Dest1"));
    dragCards(1);
    gGameRules.Set(Rule::FoundationCardLimit, 3);
    EXPECT_FALSE(fnCanDropOnPile(card("4H"), "Dest1"));
    // Codes 20 and 29 ignore the limit (code 20 only up to 52 cards).
    gGameRules.Set(Rule::FoundationBuildCode, 20);
    EXPECT_TRUE(fnCanDropOnPile(card("4H"), "Dest1"));
}

TEST_F(MoveValidityTest, FoundationCodesOfTheirOwn)
{
    gGameRules.Set(Rule::FoundationBuildCode, 10);
    load("Fila1: QH\nFila2: JC\nDest2: AS");
    EXPECT_TRUE(fnCanDropOnPile(card("QH"), "Dest1"));
    EXPECT_FALSE(fnCanDropOnPile(card("JC"), "Dest1"));

    // Code 22: the card goes up only while a tableau pile shows a higher card of its suit, or an ace.
    gGameRules.Set(Rule::FoundationBuildCode + 1, 22);
    load("Fila1: 9D\nFila2: 4C\nFila3: AC\nDest2: AS");
    EXPECT_TRUE(fnCanDropOnPile(card("5D"), "Dest2"));
    EXPECT_FALSE(fnCanDropOnPile(card("TD"), "Dest2"));
    EXPECT_TRUE(fnCanDropOnPile(card("7C"), "Dest2"));
    EXPECT_FALSE(fnCanDropOnPile(card("AD"), "Dest2"));
}

TEST_F(MoveValidityTest, TableauLimitsFaceDownTopsAndTheHeldRun)
{
    load("Fila1: KS QH\nFila2: 8c\nFila3: 9C 8H");
    EXPECT_TRUE(fnCanDropOnPile(card("JC"), "Fila1"));

    gGameRules.Set(Rule::TableauCardLimit, 2);
    EXPECT_FALSE(fnCanDropOnPile(card("JC"), "Fila1"));
    gGameRules.Set(Rule::TableauCardLimit, -1);

    // A face-down top card takes nothing, except in the games that build on it.
    EXPECT_FALSE(fnCanDropOnPile(card("7H"), "Fila2"));
    gGameRules.Set(Rule::GameId, 40);
    EXPECT_TRUE(fnCanDropOnPile(card("7H"), "Fila2"));
    gGameRules.Set(Rule::GameId, 0);

    // A run is never dropped back on the pile it was taken from.
    gMainGame->HeldRunPile = static_cast<std::int16_t>(card("QH"));
    EXPECT_FALSE(fnCanDropOnPile(card("JC"), "Fila1"));
    gMainGame->HeldRunPile = 0;

    // Code 34 takes a run only on an empty pile.
    gGameRules.Set(Rule::TableauBuildCode + 2, 34);
    EXPECT_TRUE(fnCanDropOnPile(card("7C"), "Fila3"));
    dragCards(2);
    EXPECT_FALSE(fnCanDropOnPile(card("7C"), "Fila3"));
}

// The piles of four that hold their places: an empty pile takes any card, a pile whose only card is not of
// its start rank waits for a card of that rank, and a started pile builds by its code.
TEST_F(MoveValidityTest, HeldPilesOfFourTakeAnyCardThenWaitForTheirStartRank)
{
    gGameRules.Set(Rule::GameId, GameId::GuardedPilesOfFour);
    for (int i = 0; i < 3; ++i)
        setParameters({{139 + i, 5}, {179 + i, 1}, {219 + i, 0}});
    load("Fila2: 9D\nFila3: 5S 6S");
    struct Case {
        std::string_view Card;
        std::string_view Pile;
        bool Expected;
    } const cases[] = {
        {"KH", "Fila1", true}, // an empty pile keeps a place for any card
        {"5C", "Fila2", true}, // the start rank in any suit takes the waiting card's place
        {"TD", "Fila2", false}, // nothing is built on a waiting card
        {"7S", "Fila3", true}, // a started pile builds up in suit
        {"7H", "Fila3", false},
        {"5H", "Fila3", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fnCanDropOnPile(card(c.Card), c.Pile), c.Expected) << c.Card << " on " << c.Pile;
    gGameRules.Set(Rule::GameId, 0);
}

TEST_F(MoveValidityTest, RunsAreJudgedByTheRunLinkRule)
{
    load("Fila1: KS QH\nFila2: qd JC TH 9C\nFila3: JS TD 9S 9D");
    dragCards(4);
    EXPECT_TRUE(fnCanDropOnPile(card("JS"), "Fila1")) << "run-link rule 0 asks only the pile's own rule";
    gGameRules.Set(Rule::RunLinkRule, 1);
    EXPECT_FALSE(fnCanDropOnPile(card("JS"), "Fila1")) << "9S on 9D breaks the run";
    EXPECT_FALSE(fnIsValidRun(card("TD"), 0));
    dragCards(3);
    EXPECT_TRUE(fnIsValidRun(card("JC"), 0));
    EXPECT_TRUE(fnCanDropOnPile(card("JC"), "Fila1"));
    EXPECT_FALSE(fnIsValidRun(card("QD"), 0)) << "a face-down card inside the run";
    gGameRules.Set(Rule::RunLinkRule, 12);
    EXPECT_TRUE(fnIsValidRun(card("QD"), 0)) << "rule 12 takes every run, face-down cards included";
    EXPECT_TRUE(fnIsValidRun(card("9C"), 0)) << "a single card is a run";
}

TEST_F(MoveValidityTest, RunOfFiveFreeCellsToAnEmptyPile)
{
    // Two empty tableau piles (of four) that any card fills and one empty reserve (of four): a run of four
    // may go to a non-empty pile, but to an empty pile the limit is three.
    gGameRules.Set(Rule::TakeRule, -5);
    gGameRules.Set(Rule::TableauCount, 4);
    for (int i = 0; i < 4; ++i)
        gGameRules.Set(Rule::TableauStartRank + i, -1);
    load("Fila1: 8D\nFila2: 7C 6H 5S 4H\nAppogg1: AS\nAppogg2: 2S\nAppogg3: 3S");
    dragCards(4);
    EXPECT_TRUE(fnCanTakeRun(card("7C"), false, false));
    EXPECT_FALSE(fnCanTakeRun(card("7C"), true, false));
    EXPECT_FALSE(fnCanDropOnPile(card("7C"), "Fila3"));
    EXPECT_TRUE(fnCanDropOnPile(card("6H"), "Fila3"));

    // Spaces that only a King fills carry no card of the run: the free cell plus one, under both rules.
    for (int i = 0; i < 4; ++i)
        gGameRules.Set(Rule::TableauStartRank + i, 13);
    for (const int rule : {-5, -6}) {
        gGameRules.Set(Rule::TakeRule, rule);
        EXPECT_FALSE(fnCanTakeRun(card("6H"), false, false)) << rule;
        EXPECT_TRUE(fnCanTakeRun(card("5S"), false, false)) << rule;
    }
}

TEST_F(MoveValidityTest, TakeRules)
{
    gGameRules.Set(Rule::TableauCount, 6);
    gGameRules.Set(Rule::ReserveCount, 2);
    struct Case {
        int Rule;
        std::string_view Card;
        bool ToEmpty;
        bool Expected;
    } const cases[] = {
        {-1, "QH", false, true},
        {2, "JC", false, true},
        {2, "QH", false, false},
        {0, "TH", false, false},
        {-12, "KS", false, true},
        {-12, "QH", false, false},
        {-12, "TH", false, true},
        {-13, "KS", false, true}, // the whole pile
        {-13, "QH", false, false},
        {-13, "3D", false, false}, // a reserve card
        {-16, "5C", false, true}, // gaps before it
        {-16, "6C", false, false},
        {-16, "8C", false, true}, // gaps after it
        {-22, "5C", false, false},
        {-22, "6C", false, true}, // a gap above it
        {-23, "TH", false, false}, // top card of a longer pile
        {-23, "4S", false, true},
        {-24, "TH", false, false}, // on piles 1-4
        {-24, "3D", false, true},
        {-25, "4S", false, false}, // the last card of pile 5
        {-25, "TH", false, true},
        {-6, "QH", false, false}, // one empty tableau pile and one empty reserve: at most 2
        {-6, "JC", false, true},
        {-30, "JC", false, false}, // at most max(e, 1) = 1
        {-30, "TH", false, true},
    };
    load("Fila1: KS QH JC TH\nFila2: .. .. 5C 6C .. 7C .. 8C\nFila3: .. 8C .. ..\nFila5: 4S\nFila6: 2C\n"
         "Appogg1: 3D");
    for (const Case& c : cases) {
        gGameRules.Set(Rule::TakeRule, c.Rule);
        EXPECT_EQ(fnCanTakeRun(card(c.Card), c.ToEmpty, false), c.Expected)
            << "rule " << c.Rule << " " << c.Card;
    }
    EXPECT_FALSE(fnCanTakeRun(card("9H"), false, false)) << "a card on no tableau pile or reserve";
}

TEST_F(MoveValidityTest, TheDrawWaitsForTheLastRedealAndHappensOnce)
{
    gGameRules.Set(Rule::TakeRule, -17);
    load("Fila1: KS 9D QH JC");
    TScopedMessageRecorder messages;
    EXPECT_TRUE(fnCanTakeRun(card("JC"), false, true));
    EXPECT_FALSE(fnCanTakeRun(card("9D"), false, true));
    EXPECT_EQ(messages.Texts(), std::vector<std::string> {std::string(kDrawNotYetMessage)});
    EXPECT_EQ(pile(gFilaPiles, 0), "KS 9D QH JC");

    gMainGame->StockPass = 3;
    dragCards(3);
    EXPECT_FALSE(fnCanTakeRun(card("9D"), false, true)) << "the take itself is refused";
    EXPECT_EQ(pile(gFilaPiles, 0), "KS QH JC 9D");
    EXPECT_EQ(gMainGame->GameValue1, 1);
    EXPECT_EQ(fnHistoryLastGroup(1), "004");
    EXPECT_EQ(gDragHeight, gCardHeight + 40) << "the drag of the pick-up is left as it was";

    EXPECT_FALSE(fnCanTakeRun(card("QH"), false, true));
    EXPECT_EQ(messages.Texts().back(), std::string(kDrawUsedMessage));
    EXPECT_EQ(pile(gFilaPiles, 0), "KS QH JC 9D");
}

TEST_F(MoveValidityTest, ReserveRules)
{
    struct Case {
        int Code;
        std::string_view Table;
        std::string_view Card;
        int Reserve;
        bool Expected;
    } const cases[] = {
        {4, "", "5C", 2, false},
        {12, "Appogg2: 9D", "5C", 2, true},
        {8, "Appogg1: KH KD", "KC", 2, true},
        {8, "Appogg1: KH KD KS", "KC", 2, false},
        {8, "", "QC", 2, false},
        {9, "", "JC", 2, true},
        {9, "", "TC", 2, false},
        {13, "Appogg1: 2H 3H 4H 5H", "KC", 3, true},
        {13, "Appogg1: 2H 3H 4H 5H 6H", "KC", 3, false},
        {85, "Mazzo_Vis: 5C", "5C", 1, true},
        {85, "Fila1: 5C", "5C", 1, false},
        {88, "", "JS", 1, true},
        {89, "", "JS", 1, false},
        {90, "Appogg1: 2D", "KS", 1, false},
        {107, "Appogg1: AH", "AS", 1, true},
        {107, "Appogg1: AH", "AD", 1, false},
        {107, "", "2D", 1, false},
        {119, "Dest2: 5S", "QS", 2, true},
        {119, "Dest2: 5S", "QH", 2, false},
        {119, "", "QS", 2, false},
        {145, "", "9H", 1, true},
        {145, "Appogg1: 5C", "6C", 1, true},
        {145, "Appogg1: 5C", "6S", 1, false},
        {145, "Appogg1: 5C", "7C", 1, false},
        {154, "Mazzo_Vis: 5C", "5C", 1, true},
        {154, "Fila1: 5C", "5C", 1, false},
        {193, "Appogg1: 5C", "8C", 1, true},
        {193, "Appogg1: 5C", "8D", 1, false},
        {233, "Mazzo: 5C", "5C", 1, true},
        {233, "Appogg2: 5C", "5C", 1, false},
        {252, "Mazzo_Vis: 5C", "5C", 1, false},
        {252, "Fila1: 5C", "5C", 1, true},
        {0, "", "5C", 1, true},
        {0, "Appogg1: 2D", "5C", 1, false},
    };
    for (const Case& c : cases) {
        load(c.Table);
        gGameRules.Set(Rule::ReserveRuleCode - 1 + c.Reserve, c.Code);
        EXPECT_EQ(fnCanDropOnPile(card(c.Card), "Appogg" + std::to_string(c.Reserve)), c.Expected)
            << "code " << c.Code << " " << c.Card << " with " << c.Table;
        gGameRules.Set(Rule::ReserveRuleCode - 1 + c.Reserve, 0);
    }
    // The default rule and the single-card codes refuse a run.
    dragCards(2);
    load("Fila1: 5C 4H");
    EXPECT_FALSE(fnCanDropOnPile(card("5C"), "Appogg1"));
}

TEST_F(MoveValidityTest, ReserveRule146NeedsAUsedDrawAndAnEmptyStock)
{
    gGameRules.Set(Rule::ReserveRuleCode, 146);
    load("Mazzo_Vis: 5C");
    EXPECT_FALSE(fnCanDropOnPile(card("5C"), "Appogg1"));
    fnHistorySet(1, ",004,,");
    EXPECT_TRUE(fnCanDropOnPile(card("5C"), "Appogg1"));
    load("Mazzo: 2H\nMazzo_Vis: 5C");
    EXPECT_FALSE(fnCanDropOnPile(card("5C"), "Appogg1"));
}

// The board tests behind reserve rules 103, 161 and 211 and take rules -15 and -18.
TEST_F(MoveValidityTest, BoardTestsBehindReserveAndTakeRules)
{
    gGameRules.Set(Rule::TableauCount, 40);
    // Rows of ten: pile 3 (left half) is free when piles 1 and 2 are empty; pile 8 (right half) when 9 and 10
    // are.
    load("Fila2: 5C\nFila3: 6C\nFila8: 7C\nFila10: 8C\nFila13: 9C");
    gGameRules.Set(Rule::ReserveRuleCode, 103);
    EXPECT_FALSE(fnCanDropOnPile(card("6C"), "Appogg1"));
    EXPECT_TRUE(fnCanDropOnPile(card("5C"), "Appogg1"));
    EXPECT_FALSE(fnCanDropOnPile(card("7C"), "Appogg1"));
    EXPECT_TRUE(fnCanDropOnPile(card("9C"), "Appogg1")) << "the first pile of the second row";
    gGameRules.Set(Rule::TakeRule, -15);
    EXPECT_TRUE(fnCanTakeRun(card("8C"), false, false));
    EXPECT_FALSE(fnCanTakeRun(card("6C"), false, false));

    // Three rows of twelve: a first-row card needs both piles below it empty.
    gGameRules.Set(Rule::TakeRule, -18);
    load("Fila1: 5C\nFila25: 6C\nFila2: 7C\nFila14: 8C");
    EXPECT_FALSE(fnCanTakeRun(card("5C"), false, false));
    EXPECT_FALSE(fnCanTakeRun(card("7C"), false, false));
    EXPECT_TRUE(fnCanTakeRun(card("8C"), false, false));
    EXPECT_TRUE(fnCanTakeRun(card("6C"), false, false));

    // Rows of eight: a card is free when the pile below it is empty; code 161 needs cards in the stock and
    // no empty tableau pile.
    gGameRules.Set(Rule::ReserveRuleCode, 211);
    load("Fila1: 5C\nFila9: 6C\nFila2: 7C");
    EXPECT_FALSE(fnCanDropOnPile(card("5C"), "Appogg1"));
    EXPECT_TRUE(fnCanDropOnPile(card("7C"), "Appogg1"));
    gGameRules.Set(Rule::ReserveRuleCode, 161);
    EXPECT_FALSE(fnCanDropOnPile(card("7C"), "Appogg1"));
    gGameRules.Set(Rule::TableauCount, 2);
    load("Mazzo: 2H\nFila1: 5C\nFila2: 7C");
    EXPECT_TRUE(fnCanDropOnPile(card("7C"), "Appogg1"));
}

TEST_F(MoveValidityTest, FirstMoveRestriction)
{
    gGameRules.Set(Rule::FirstMoveRestricted, 1);
    load("Fila1: 9D AH\nMazzo_Vis: 2C");
    const std::array<TPileRef, 4> given {
        fnTableauPile(0), fnFoundationPile(1), fnReservePile(0), fnFoundationPile(2)};
    std::array<TPileRef, 4> kinds = given;
    EXPECT_FALSE(fnRestrictTableauDrop(card("2C"), "", kinds)) << "a waste card can go nowhere";
    EXPECT_FALSE(fnRestrictTableauDrop(card("AH"), "Fila2", kinds));
    EXPECT_EQ(kinds, given);
    EXPECT_TRUE(fnRestrictTableauDrop(card("AH"), "Dest1", kinds));
    EXPECT_EQ(kinds,
        (std::array<TPileRef, 4> {TPileRef {}, fnFoundationPile(1), TPileRef {}, fnFoundationPile(2)}));

    gMainGame->FillTableausCount = 1;
    EXPECT_TRUE(fnRestrictTableauDrop(card("2C"), "Fila2", kinds));
    gMainGame->FillTableausCount = 0;
    gGameRules.Set(Rule::FirstMoveRestricted, 2);
    EXPECT_TRUE(fnRestrictTableauDrop(card("2C"), "Fila2", kinds));
}

TEST_F(MoveValidityTest, FoundationBaseTests)
{
    // Bases red, none, none, black on foundations 1-4: the blanks alternate outward from the first base.
    gGameRules.Set(Rule::FoundationCount, 4);
    load("Dest1: 5H\nDest4: 7S");
    EXPECT_TRUE(fnFoundationColoursAlternate(card("2C"), 1));
    EXPECT_FALSE(fnFoundationColoursAlternate(card("2D"), 1));
    EXPECT_TRUE(fnFoundationColoursAlternate(card("2D"), 2));
    EXPECT_TRUE(fnFoundationColoursAlternate(card("2C"), 3));
    EXPECT_FALSE(fnFoundationColoursAlternate(card("2C"), 4)) << "outside the foundations in play";
    load("");
    EXPECT_TRUE(fnFoundationColoursAlternate(card("2C"), 3)) << "no base yet";

    // Start code 80 on four foundations: aces, at most two of each colour.
    for (int i = 0; i < 4; ++i)
        gGameRules.Set(Rule::FoundationStartRank + i, 80);
    load("Dest1: AH\nDest2: AD");
    EXPECT_FALSE(fnFoundationSuitRuleOk(80, card("AH'"))) << "a third red base";
    EXPECT_TRUE(fnFoundationSuitRuleOk(80, card("AS")));
    EXPECT_FALSE(fnFoundationSuitRuleOk(80, card("2S")));
    // Code 85 also forbids a suit twice.
    for (int i = 0; i < 4; ++i)
        gGameRules.Set(Rule::FoundationStartRank + i, 85);
    load("Dest1: AH\nDest2: AS");
    EXPECT_FALSE(fnFoundationSuitRuleOk(85, card("AS'")));
    EXPECT_TRUE(fnFoundationSuitRuleOk(85, card("AD")));
    EXPECT_FALSE(fnFoundationSuitRuleOk(85, card("JK")));

    load("Dest1: AH 2H\nDest2: AS\nDest4: AD");
    EXPECT_TRUE(fnFoundationRowSuitsDiffer(0, 1, 2, 3, card("3C"), 2));
    EXPECT_FALSE(fnFoundationRowSuitsDiffer(0, 1, 2, 3, card("3S"), 2));
    EXPECT_TRUE(fnFoundationRowSuitsDiffer(0, 1, 2, 3, card("3S"), 1))
        << "the card replaces foundation 2's suit";
    EXPECT_FALSE(fnFoundationRowSuitsDiffer(0, 1, 2, 3, card("3S"), -1));
    EXPECT_FALSE(fnFoundationRowColoursBalanced(0, 1, 2, 3, card("3D")));
    EXPECT_TRUE(fnFoundationRowColoursBalanced(0, 1, 2, 3, card("3C")));
    EXPECT_TRUE(fnPileSuitsDiffer("001000014", card("3C")));
    EXPECT_FALSE(fnPileSuitsDiffer("001000014027", card("3C")));
    EXPECT_TRUE(fnSuitOnFewerThanTwoFoundations(card("5H")));
    EXPECT_TRUE(fnFoundationSuitsWithinLimit(card("5H"), 3));
    EXPECT_FALSE(fnFoundationSuitsWithinLimit(card("5C"), 3));
    load("Dest1: AH\nDest3: AH");
    EXPECT_FALSE(fnSuitOnFewerThanTwoFoundations(card("5H")));
}

TEST_F(MoveValidityTest, ClickPlan)
{
    gMainGame->DoubleClick_To_Foundations = 1;
    gMainGame->RightClick_To_Tableaus = 1;
    gGameRules.Set(Rule::TakeRule, 1);
    load("Fila1: KS QH JC\nFila2: 5d\nDest1: AH 2H\nMazzo_Vis: 7C\nAppogg1: 4S");
    struct Case {
        bool DoubleClick;
        std::string_view Card;
        std::string_view Pile;
        bool Eligible;
        bool Single;
        bool ToFoundations;
        bool ToTableaus;
    } const cases[] = {
        {true, "JC", "Fila1", true, true, true, false},
        {false, "JC", "Fila1", true, true, false, true},
        {true, "QH", "Fila1", false, true, true, false}, // take rule 1: a run of two is too long
        {true, "5D", "Fila2", false, true, false, false}, // face down
        {true, "7C", "Mazzo_Vis", true, true, true, false},
        {true, "2H", "Dest1", false, true, true, false},
        {true, "4S", "Appogg1", true, true, true, false},
    };
    for (const Case& c : cases) {
        const TClickMovePlan plan = fnPlanClickMove(c.DoubleClick, card(c.Card), c.Pile, true);
        EXPECT_EQ(plan.Eligible, c.Eligible) << c.Card;
        EXPECT_EQ(plan.SingleCard, c.Single) << c.Card;
        EXPECT_EQ(plan.ToFoundations && plan.Eligible, c.ToFoundations && c.Eligible) << c.Card;
        EXPECT_EQ(plan.ToTableaus && plan.Eligible, c.ToTableaus && c.Eligible) << c.Card;
    }
    gGameRules.Set(Rule::TakeRule, -1);
    const TClickMovePlan run = fnPlanClickMove(true, card("QH"), "Fila1", true);
    EXPECT_TRUE(run.Eligible);
    EXPECT_FALSE(run.SingleCard);
    gGameRules.Set(Rule::FoundationTakeRule, 2);
    EXPECT_TRUE(fnPlanClickMove(true, card("2H"), "Dest1", true).Eligible);
    gGameRules.Set(Rule::ClickToMove, 1);
    gGameRules.Set(Rule::GameId, 137);
    const TClickMovePlan forced = fnPlanClickMove(false, card("JC"), "Fila1", true);
    EXPECT_FALSE(forced.ToFoundations);
    EXPECT_TRUE(forced.ToTableaus);

    EXPECT_FALSE(fnDropCardOnPile(true, false, 0, 0, 71, 96, card("JC"), "Fila1", false, true));
    EXPECT_TRUE(fnGetFlag(kFlagDoubleClickPending));
    fnSetFlag(kFlagDoubleClickPending, false);
}

// Asking the rules changes nothing: not the piles, the rules record, the cards table, the counters or the
// game object, whatever the table and the card.
TEST_F(MoveValidityTest, QueriesChangeNoState)
{
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> cardOf(1, 104);
    std::uniform_int_distribution<int> coin(0, 3);
    const int takeRules[] = {-1, -5, -6, -12, -13, -16, -17, -20, -22, -25, 0, 3};
    const int reserveCodes[] = {0, 8, 13, 81, 103, 107, 119, 145, 146, 154, 161, 193, 211, 233, 236, 252};
    for (int round = 0; round < 40; ++round) {
        fnClearPileLists();
        for (int code = 1; code <= 104; ++code) {
            const int where = cardOf(random) % 27;
            TPileList& list = where < 3 ? gMazzoPiles
                : where < 11            ? gDestPiles
                : where < 23            ? gFilaPiles
                                        : gAppoggPiles;
            const int index = where < 3 ? where
                : where < 11            ? where - 3
                : where < 23            ? where - 11
                                        : where - 23;
            fnAppendCardToPile(list, index, code, coin(random) == 0 ? "0" : "1");
        }
        gGameRules.Set(Rule::TakeRule, takeRules[round % std::size(takeRules)]);
        gGameRules.Set(Rule::ReserveRuleCode + round % 4, reserveCodes[round % std::size(reserveCodes)]);
        gGameRules.Set(Rule::RunLinkRule, round % 3 == 0 ? 1 : 0);
        gGameRules.Set(Rule::GameId, round % 5 == 0 ? 23 : 0);
        dragCards(1 + round % 3);
        gMainGame->HeldRunPile = static_cast<std::int16_t>(round % 2 == 0 ? 0 : cardOf(random));

        const TRulesStateSnapshot before = TRulesStateSnapshot::take();
        const std::int16_t held = gMainGame->HeldRunPile;
        const std::string log = fnHistoryGet(1);
        for (int probe = 0; probe < 30; ++probe) {
            const int c = cardOf(random);
            for (const std::string_view name : {"Dest1", "Dest5", "Fila1", "Fila7", "Appogg1", "Appogg4"})
                fnCanDropOnPile(c, name);
            fnCanTakeRun(c, probe % 2 == 0, false);
            fnIsValidRun(c, probe % 10);
            fnRunLength(c);
            fnIsTopCardOfTableauOrReserve(c);
        }
        EXPECT_TRUE(TRulesStateSnapshot::take() == before) << "round " << round;
        EXPECT_EQ(gMainGame->HeldRunPile, held);
        EXPECT_EQ(fnHistoryGet(1), log);
    }
}

} // namespace
