#include "play/deal/redeal.h"

#include "redeal_fixture.h"

#include "foundation/history_log.h"
#include "foundation/program_state.h"
#include "model/cards_table.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/undo_snapshots.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::string pileText(const TPileList& list, int line)
{
    return fnDumpPile(list.line(line));
}

// A table for every tableau cell of a grid of four rows of seven: cell n holds card n, face up.
std::string gridOf28()
{
    std::string dump;
    for (int cell = 1; cell <= 28; ++cell)
        dump += "Fila" + std::to_string(cell) + ": " + fnDumpCard(cell) + "\n";
    return dump;
}

// A fixture row for one redeal kind: its rules beyond the four tableau piles and the table it starts
// from.
struct RedealKindRow {
    int kind;
    std::function<void()> rules;
    std::string table;
};

const std::vector<RedealKindRow>& redealKindRows()
{
    static const std::string tenCards
        = "Mazzo: kh\nFila1: ah 2h 3h 4h\nFila2: 5h 6h 7h\nFila3: 8h 9h\nFila4: TH\n";
    static const std::vector<RedealKindRow> rows {
        {4, [] {}, tenCards},
        {5, [] {}, tenCards},
        {29, [] {}, tenCards},
        {10, [] { gGameRules.Set(Rule::ReserveCount, 1); },
            "Mazzo: kc\nFila1: ah 2h 3H\nFila2: 4h 5H\nAppogg1: 2c 3C\n"},
        {11, [] {}, tenCards},
        {12, [] { gGameRules.Set(Rule::TableauDealCount, 3); }, tenCards},
        {25, [] { gGameRules.Set(Rule::TableauDealCount, 3); }, tenCards},
        {14, [] {}, tenCards},
        {32, [] {}, tenCards},
        {27, [] { gGameRules.Set(Rule::TableauCount, 22); },
            "Fila1: 4h\nFila17: ah 2h\nFila20: 5c\nFila22: 3h\n"},
        {31, [] { gGameRules.Set(Rule::FoundationCount, 2); }, "Dest1: AH 2H 3H\nDest2: AD 2D\nFila1: 4h\n"},
        {30, [] { gGameRules.Set(Rule::StockGroupCount, 2); },
            "Mazzo_Vis: 9c TC\nFila1: ah\nFila2: 2h 3h\nFila3: 4h 5h 6H\nFila4: 7h\n"},
        {6,
            [] {
                gGameRules.Set(Rule::StockGroupCount, 2);
                gGameRules.Set(Rule::FoundationStartRank, 1);
                for (int q = 0; q < 4; ++q)
                    gGameRules.Set(Rule::TableauDealCount + q, 2);
            },
            "Mazzo_Vis: 9c TC\nFila1: ah 2h 3H\nFila2: 4h 5H\nFila3: ad\nFila4: 7s 8s\n"},
        {8, [] { gGameRules.Set(Rule::TableauDealCount, 4); },
            "Fila1: 2H 3H 5H 4H\nFila2: 3C 4C 5C 6C\nFila3: 2S 3S 4S 5S\nFila4: 9D TD\n"},
        {9,
            [] {
                gGameRules.Set(Rule::StockGroupCount, 2);
                gGameRules.Set(Rule::TableauCount, 28);
                for (int q = 0; q < 28; ++q)
                    gGameRules.Set(Rule::TableauDealCount + q, q == 9 ? 0 : 1);
            },
            gridOf28()},
        {15,
            [] {
                gGameRules.Set(Rule::ReserveCount, 1);
                gGameRules.Set(Rule::TableauCount, 12);
            },
            "Fila1: ah 5h\nFila2: 2h\nAppogg1: 3c 4c\n"},
        {16,
            [] {
                gGameRules.Set(Rule::StockGroupCount, 2);
                gGameRules.Set(Rule::WasteInUse, 1);
                gGameRules.Set(Rule::CardsPerStockClick, 1);
            },
            "Mazzo_Vis: 5S 6S\nFila1: ah 2h 3H\nFila2: 4h 5H\n"},
        {7, [] {}, tenCards},
        {13, [] {}, tenCards},
        {19, [] { gGameRules.Set(Rule::TableauCount, 8); },
            "Fila1: AH 2H\nFila2: 3H\nFila3: 4H 5H\nFila5: 6H\nFila8: 7H 8H\n"},
        {20,
            [] {
                gGameRules.Set(Rule::StockGroupCount, 2);
                gGameRules.Set(Rule::ReserveCount, 8);
            },
            "Mazzo_Vis: AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH\n"},
    };
    return rows;
}

const RedealKindRow& redealKindRow(int kind)
{
    for (const RedealKindRow& row : redealKindRows()) {
        if (row.kind == kind)
            return row;
    }
    throw std::logic_error("no fixture row for the redeal kind");
}

} // namespace

TEST_F(Redeal, EveryKindKeepsTheDeckRepeatsItselfAndIsUndoneInOneStep)
{
    for (const RedealKindRow& row : redealKindRows()) {
        std::string after;
        for (int run = 0; run < 2; ++run) {
            SetUp();
            row.rules();
            gGameRules.Set(Rule::RedealKind, row.kind);
            load(row.table);
            fnHistoryClear(1);
            const std::string before = fnDumpTable();
            const std::vector<int> cards = cardsOnTable();

            redealAsTheStockCommandDoes();
            EXPECT_EQ(cardsOnTable(), cards) << "kind " << row.kind << "\n" << fnDumpTable();
            std::string problem;
            EXPECT_TRUE(fnCheckDeckInvariant(52, 0, &problem)) << "kind " << row.kind << ": " << problem;
            EXPECT_NE(fnDumpTable(), before) << "kind " << row.kind;
            if (run == 1) {
                EXPECT_EQ(fnDumpTable(), after) << "kind " << row.kind << ": the same table redeals the same";
            }
            after = fnDumpTable();

            EXPECT_EQ(fnSnapshotStepCount(1), 1) << "kind " << row.kind;
            ASSERT_TRUE(fnPopSnapshotStep(1)) << row.kind;
            EXPECT_EQ(fnDumpTable(), before) << "one undo restores the table, kind " << row.kind;
            TearDown();
        }
    }
    SetUp();
}

TEST_F(Redeal, ShufflePileStringPicksFromTheMiddleFiveOrThreeOn)
{
    load("Mazzo: ah 2h 3h 4h 5h 6h 7h 8h 9h th\n");
    gMainGame->Rules->Redeal->ShufflePileString();
    EXPECT_EQ(pileText(gMazzoPiles, kStockLine), "6h th ah 5h 2h 8h 3h 4h 7h 9h");
}

TEST_F(Redeal, GatheringKindsLayTheStockInTheirOrder)
{
    struct Case {
        int kind;
        std::string stock;
    };
    const Case cases[] = {
        {11, "AH 2H 3H 4H 5H"}, // pile by pile, the stock reversed, face up
        {14, "AH 4H 2H 5H 3H"}, // moved 3, 5, 2, 4, 1 by rows, then reversed
        {32, "3H 5H 2H 4H AH"}, // the rows 1 4, 2 5, 3 read backwards
        {4, "5h 4h 3h 2h ah"}, // from the last pile, each from its top card down
        {29, "3h 2h ah 5h 4h"}, // from the first pile
    };
    for (const Case& c : cases) {
        SetUp();
        gGameRules.Set(Rule::RedealKind, c.kind);
        load("Fila1: AH 2H 3H\nFila2: 4H 5H\n");
        redealAsTheStockCommandDoes();
        EXPECT_EQ(pileText(gMazzoPiles, kStockLine), c.stock) << "kind " << c.kind;
        EXPECT_EQ(gFilaPiles.line(0) + gFilaPiles.line(1), "") << "kind " << c.kind;
        TearDown();
    }
    SetUp();
}

TEST_F(Redeal, RowsKeepTheirRunFromATwoAndAGap)
{
    gGameRules.Set(Rule::RedealKind, 8);
    gGameRules.Set(Rule::TableauDealCount, 4);
    gGameRules.Set(Rule::TableauCount, 3);
    load("Fila1: 2H 3H 5H 4H\nFila2: 3C 4C 5C 6C\nFila3: 2S 3S 4S 5S\n");
    redealAsTheStockCommandDoes();
    // Row 1 keeps 2 3 and a gap, row 2 keeps only a gap, row 3 is whole and stays; the freed slots are
    // dealt again from the reordered cards, face up; one gathered card is left on the stock.
    EXPECT_EQ(pileText(gFilaPiles, 0).substr(0, 8), "2H 3H ..");
    EXPECT_EQ(fnPileSlotCount(gFilaPiles.line(0)), 4);
    EXPECT_EQ(pileText(gFilaPiles, 1).substr(0, 2), "..");
    EXPECT_EQ(fnPileSlotCount(gFilaPiles.line(1)), 4);
    EXPECT_EQ(pileText(gFilaPiles, 2), "2S 3S 4S 5S");
    EXPECT_EQ(fnPileSlotCount(gMazzoPiles.line(kStockLine)), 2);
}

TEST_F(Redeal, InnerCellsAreDealtAgainAndTheEdgesKeepTheirCards)
{
    const RedealKindRow& row = redealKindRow(9);
    row.rules();
    gGameRules.Set(Rule::RedealKind, 9);
    load(row.table);
    redealAsTheStockCommandDoes();
    for (const int edge : {1, 7, 8, 14, 15, 21, 22, 28})
        EXPECT_EQ(fnPileBottomCode(gFilaPiles.line(edge - 1)), edge) << "cell " << edge;
    // Cell 10 is dealt no card: it stays empty and its card waits on the waste.
    EXPECT_EQ(gFilaPiles.line(9), "");
    EXPECT_EQ(fnPileSlotCount(gMazzoPiles.line(kWasteLine)), 1);
}

TEST_F(Redeal, InnerCellsHoldingTwoCardsGiveBothBack)
{
    const RedealKindRow& row = redealKindRow(9);
    row.rules();
    gGameRules.Set(Rule::RedealKind, 9);
    // 29 cards: inner cell 3 holds a second card.
    std::string dump = gridOf28();
    const std::string cell3 = "Fila3: " + fnDumpCard(3) + "\n";
    dump.replace(dump.find(cell3), cell3.size(), "Fila3: " + fnDumpCard(3) + " " + fnDumpCard(29) + "\n");
    load(dump);
    const std::vector<int> cards = cardsOnTable();
    ASSERT_EQ(cards.size(), 29U);
    redealAsTheStockCommandDoes();
    EXPECT_EQ(cardsOnTable(), cards) << fnDumpTable();
    // Every inner cell dealt a card holds one; cell 10 (dealt none) and the second card leave two on the
    // waste.
    EXPECT_EQ(fnPileSlotCount(gFilaPiles.line(2)), 1);
    EXPECT_EQ(fnPileSlotCount(gMazzoPiles.line(kWasteLine)), 2);
}

TEST_F(Redeal, ThirteenPositionsSendTheCardOfTheHourToTheStock)
{
    gGameRules.Set(Rule::RedealKind, 15);
    gGameRules.Set(Rule::TableauCount, 12);
    // Gathered in the order 1, 5, 2: the ace meets hour 1, the five goes to pile 1, the two meets hour 2.
    load("Fila1: 5h ah\nFila2: 2h\n");
    redealAsTheStockCommandDoes();
    EXPECT_EQ(pileText(gMazzoPiles, kStockLine), "ah 2h");
    EXPECT_EQ(pileText(gFilaPiles, 0), "5H");
    EXPECT_EQ(gFilaPiles.line(1), "");
}

TEST_F(Redeal, FoundationsGoBackToTheStockAndOneCardToEachPile)
{
    gGameRules.Set(Rule::RedealKind, 31);
    load("Dest1: AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH QH KH\n"
         "Dest2: AD 2D 3D 4D 5D 6D 7D 8D 9D TD JD QD KD\n"
         "Dest3: AC 2C 3C 4C 5C 6C 7C 8C 9C TC JC QC KC\n"
         "Dest4: AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS\n");
    redealAsTheStockCommandDoes();
    // Foundation 4's king lies lowest; the four cards from the stock's top (hearts ace to four) go one
    // to each pile.
    EXPECT_EQ(fnPileSlotCount(gMazzoPiles.line(kStockLine)), 48);
    EXPECT_EQ(fnPileBottomCode(gMazzoPiles.line(kStockLine)), 52);
    std::vector<int> dealt;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(fnPileSlotCount(gFilaPiles.line(i)), 1) << i;
        dealt.push_back(fnPileBottomCode(gFilaPiles.line(i)));
    }
    std::sort(dealt.begin(), dealt.end());
    EXPECT_EQ(dealt, (std::vector<int> {1, 2, 3, 4}));
}

TEST_F(Redeal, ThreePilesShowOneTwoAndThreeSlots)
{
    gGameRules.Set(Rule::RedealKind, 30);
    gGameRules.Set(Rule::StockGroupCount, 2);
    for (const std::string& table : {std::string("Fila1: ah\nFila2: 2h 3h\nFila3: 4h 5h 6h\n"),
             std::string("Fila1: ah\nFila3: 4h 5h\n")}) {
        load(table);
        redealAsTheStockCommandDoes();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(fnPileSlotCount(gFilaPiles.line(i)), i + 1) << table << " pile " << i + 1;
        fnClearUndoRedo();
    }
    // With three cards the missing slots are gaps.
    EXPECT_EQ(pileText(gFilaPiles, 2), ".. .. ..");
}

TEST_F(Redeal, AcesGoToTheFoundationsOnlyWhenTheyBuildFromTheAce)
{
    const RedealKindRow& row = redealKindRow(6);
    for (const int startRank : {1, 2}) {
        SetUp();
        row.rules();
        gGameRules.Set(Rule::FoundationStartRank, startRank);
        gGameRules.Set(Rule::RedealKind, 6);
        load(row.table);
        redealAsTheStockCommandDoes();
        int aces = 0;
        for (int f = 0; f < 4; ++f)
            aces += fnPileSlotCount(gDestPiles.line(f));
        EXPECT_EQ(aces, startRank == 1 ? 2 : 0);
        // The deal counts take eight cards, two per pile; what is left over goes to the waste.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(fnPileSlotCount(gFilaPiles.line(i)), 2) << i;
        EXPECT_EQ(fnPileSlotCount(gMazzoPiles.line(kWasteLine)), startRank == 1 ? 0 : 2);
        TearDown();
    }
    SetUp();
}

TEST_F(Redeal, RotationPutsEachBottomCardOnTopFaceUp)
{
    gGameRules.Set(Rule::RedealKind, 7);
    load("Fila1: qh kd 7c\nFila2: 5s\n");
    redealAsTheStockCommandDoes();
    EXPECT_EQ(pileText(gFilaPiles, 0), "kd 7c QH");
    EXPECT_EQ(pileText(gFilaPiles, 1), "5s");
}

TEST_F(Redeal, SpreadingStartsAtThePileOfThePass)
{
    gGameRules.Set(Rule::RedealKind, 13);
    load("Fila1: AH 2H 3H\nFila2: 4H\nFila3: 5H\nFila4: 6H\n");
    gMainGame->StockPass = 1;
    redealAsTheStockCommandDoes();
    EXPECT_EQ(pileText(gFilaPiles, 0), "3H AH");
    EXPECT_EQ(pileText(gFilaPiles, 1), "4H 2H");
    EXPECT_EQ(gMainGame->StockPass, 2);

    // The second redeal starts at pile 2; two empty piles passed raise the pass by two more.
    load("Fila1: AH\nFila4: 4H 5H\n");
    redealAsTheStockCommandDoes();
    EXPECT_EQ(gMainGame->StockPass, 5);
    EXPECT_EQ(pileText(gFilaPiles, 0), "AH 4H");
    EXPECT_EQ(pileText(gFilaPiles, 3), "5H");

    // Nothing left to spread from there: only the pass rises.
    load("Fila1: AH\n");
    const std::string before = fnDumpTable();
    redealAsTheStockCommandDoes();
    EXPECT_EQ(fnDumpTable(), before);
    EXPECT_EQ(gMainGame->StockPass, 7);
}

TEST_F(Redeal, AlternatingShuffleChangesDirectionAndStopsAtOnePile)
{
    gGameRules.Set(Rule::RedealKind, 19);
    gGameRules.Set(Rule::TableauCount, 8);
    load("Fila1: AH 2H\nFila2: 3H\nFila3: 4H\nFila4: 5H\nFila5: 6H\nFila6: 7H\nFila7: 8H\nFila8: 9H\n");
    fnHistoryClear(1);
    fnSetIntValue(kIntStockDeals, 0);
    redealAsTheStockCommandDoes();
    // The first counted redeal goes rightwards: 2H under pile 2, then 3H under pile 3, and so on.
    EXPECT_EQ(pileText(gFilaPiles, 0), "AH");
    EXPECT_EQ(pileText(gFilaPiles, 1), "2H");
    EXPECT_EQ(pileText(gFilaPiles, 7), "8H 9H");
    EXPECT_EQ(fnGetIntValue(kIntStockDeals), 1);
    EXPECT_EQ(fnHistoryGet(1), "002,");
    // The next runs leftwards, from pile 8.
    redealAsTheStockCommandDoes();
    EXPECT_EQ(pileText(gFilaPiles, 7), "8H");
    EXPECT_EQ(pileText(gFilaPiles, 6), "9H");
    EXPECT_EQ(pileText(gFilaPiles, 0), "2H AH");

    // It stops as soon as one pile is left.
    fnClearUndoRedo();
    load("Fila1: AH\nFila2: 2H\n");
    fnSetIntValue(kIntStockDeals, 0);
    redealAsTheStockCommandDoes();
    EXPECT_EQ(pileText(gFilaPiles, 1), "AH 2H");
    EXPECT_EQ(gFilaPiles.line(2), "");

    // With one pile there is nothing to shuffle: a message, the table and the history as they were.
    fnClearUndoRedo();
    const std::string before = fnDumpTable();
    Messages.clear();
    redealAsTheStockCommandDoes();
    EXPECT_EQ(fnDumpTable(), before);
    EXPECT_EQ(Messages, std::vector<std::string> {"Only one pile left.  There are no more redeals."});
    EXPECT_EQ(fnSnapshotStepCount(1), 0);
}

TEST_F(Redeal, WasteGoesOntoTheReservesOncePerGame)
{
    gGameRules.Set(Rule::RedealKind, 20);
    gGameRules.Set(Rule::ReserveCount, 8);
    load("Mazzo_Vis: AH 2H 3H 4H 5H 6H 7H 8H 9H TH JH\n");
    redealAsTheStockCommandDoes();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(fnPileBottomCode(gAppoggPiles.line(i)), i + 1) << i;
    EXPECT_EQ(pileText(gMazzoPiles, kWasteLine), "9H TH JH");
    const std::string after = fnDumpTable();
    redealAsTheStockCommandDoes();
    EXPECT_EQ(fnDumpTable(), after);

    fnClearUndoRedo();
    load("Mazzo_Vis: AH 2H 3H\n");
    redealAsTheStockCommandDoes();
    EXPECT_EQ(gMazzoPiles.line(kWasteLine), "");
    EXPECT_EQ(pileText(gAppoggPiles, 2), "3H");
}
