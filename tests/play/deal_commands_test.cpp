#include "play/commands/deal_commands.h"

#include "model/cards_table.h"
#include "model/pile_reading.h"
#include "play/moves/move_executor.h"
#include "play/moves/special_discards.h"
#include "play_fixture.h"

#include <random>

namespace {

using DealCommands = PlayFixture;

// Puts a 75-line table snapshot back on the piles.
void restore(const StringList& lines)
{
    TPileList* lists[] = {&gMazzoPiles, &gDestPiles, &gFilaPiles, &gAppoggPiles};
    int line = 0;
    for (TPileList* list : lists) {
        for (int i = 0; i < list->count(); ++i)
            fnRestorePileFromSnapshot(*list, i, lines.at(line++));
    }
}

void setTableauCodes(std::initializer_list<int> codes)
{
    int n = 1;
    for (const int code : codes)
        gGameRules.Set(Rule::TableauStockDealCode - 1 + n++, code);
}

// The deal commands on a ten-pile tableau with a short stock: which piles receive a card, face up or
// down, and whether the command counts as a move.
TEST_F(DealCommands, DealsToThePilesTheirCodesAllow)
{
    deal(13);
    struct Case {
        const char* Target;
        std::initializer_list<int> Codes;
        const char* Stock;
        const char* Expected; // the tableau after the command
        bool Counted;
    };
    const Case cases[] = {
        // Code 0 skips a pile; the deal stops where the stock runs out.
        {"Add_Tableaus", {1, 0, 1, 1, 1, 1, 1, 1, 1, 1}, "as 2s 3s 4s",
            "Fila1: KH 4S\nFila3: 3S\nFila4: 2S\nFila5: AS\nFila7: KD\n", true},
        // Code 6 deals face down, code 7 only onto a pile that holds cards, codes of 19 and up nothing.
        {"Add_Tableaus", {6, 7, 19, 7, 1, 1, 1, 1, 1, 1}, "as 2s 3s",
            "Fila1: KH 3s\nFila5: 2S\nFila6: AS\nFila7: KD\n", true},
        // A single pile named by two digits; not counted as a move.
        {"Add_Tableau_07", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "as 2s", "Fila1: KH\nFila7: KD 2S\n", false},
        // Every pile whatever its code; the fill only the empty piles.
        {"Add_Tableaus_Last", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "as 2s", "Fila1: KH 2S\nFila2: AS\nFila7: KD\n",
            true},
        {"Fill_Tableaus", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "as 2s",
            "Fila1: KH\nFila2: 2S\nFila3: AS\nFila7: KD\n", true},
    };
    for (const Case& c : cases) {
        table(std::string("Mazzo: ") + c.Stock + "\nFila1: KH\nFila7: KD\n");
        setTableauCodes(c.Codes);
        fnSetIntValue(kIntMoves, 0);
        EXPECT_TRUE(fnMoveToPile(1, c.Target)) << c.Target;
        std::string tableau;
        for (int i = 0; i < 10; ++i) {
            if (!gFilaPiles.line(i).empty())
                tableau += "Fila" + std::to_string(i + 1) + ": " + fnDumpPile(gFilaPiles.line(i)) + "\n";
        }
        EXPECT_EQ(tableau, c.Expected) << c.Target;
        EXPECT_EQ(fnGetIntValue(kIntMoves), c.Counted ? 1 : 0) << c.Target;
    }
}

TEST_F(DealCommands, DealsToTheReservesAndRefusesWhileTheTableauHasGaps)
{
    deal(13);
    gGameRules.Set(Rule::ReserveCount, 4);
    for (int r = 1; r <= 4; ++r)
        gGameRules.Set(Rule::ReserveStockDealCode - 1 + r, r == 2 ? 5 : 1);
    table("Mazzo: as 2s 3s 4s 5s\nFila1: KH\n");
    EXPECT_TRUE(fnMoveToPile(1, "Add_Reserves"));
    EXPECT_EQ(fnDumpPile(gAppoggPiles.line(0)) + "|" + fnDumpPile(gAppoggPiles.line(1)) + "|"
            + fnDumpPile(gAppoggPiles.line(3)),
        "5S|4s|2S");
    EXPECT_TRUE(fnMoveToPile(1, "Add_Reserve_3"));
    EXPECT_EQ(fnDumpPile(gAppoggPiles.line(2)), "3S AS");

    // Redeal kind 18: the pass decides how many reserves are dealt, and an empty tableau pile with cards
    // in the first three reserves refuses the deal without a trace.
    gGameRules.Set(Rule::RedealKind, 18);
    gGameRules.Set(Rule::TableauCount, 2);
    gMainGame->StockPass = 2;
    table("Mazzo: as 2s 3s\nFila1: KH\nFila2: KD\n");
    EXPECT_TRUE(fnMoveToPile(1, "Add_Reserves"));
    EXPECT_EQ(gMazzoPiles.line(kStockLine).size(), 3u);
    table("Mazzo: as 2s 3s\nFila1: KH\nAppogg3: QH\n");
    fnSetIntValue(kIntMoves, 0);
    const StringList before = snapshot();
    EXPECT_FALSE(fnMoveToPile(1, "Add_Reserves"));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(fnSnapshotStepCount(1), 0);
    EXPECT_EQ(fnGetIntValue(kIntMoves), 0);
    ASSERT_EQ(mMessages.Texts().size(), 1u);
    EXPECT_EQ(mMessages.Texts()[0], "Fill in any gaps in the tableau before dealing.");
}

TEST_F(DealCommands, MonteCarloClosesTheGapsBeforeRefilling)
{
    deal(13);
    gGameRules.Set(Rule::TableauCount, 4);
    table("Fila1: AH\nFila3: 2H\nFila4: 3H\n");
    int last = 0;
    EXPECT_TRUE(fnCloseTableauGapsAndRefill(last));
    EXPECT_EQ(
        fnDumpPile(gFilaPiles.line(1)) + "|" + fnDumpPile(gFilaPiles.line(2)) + "|" + gFilaPiles.line(3),
        "2H|3H|");
}

// A pile of fourteen cards whose top thirteen complete a run sends those thirteen to the first empty
// foundation of a complete-run code and keeps its bottom card.
TEST_F(DealCommands, CompletedRunsGoToAFoundationForEveryStartCode)
{
    deal(13);
    struct Case {
        int StartCode;
        const char* Pile; // bottom first
        bool Goes;
    };
    const Case cases[] = {
        {82, "5C KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS", true},
        {83, "5C KH QH JH TH 9H 8H 7H 6H 5H 4H 3H 2H AH", true},
        {83, "5C KH QH JH TH 9H 8H 7H 6H 5D 4H 3H 2H AH", false},
        {97, "5C KD QD JD TD 9D 8D 7D 6D 5D 4D 3D 2D AD", true},
        {98, "5C KS QC JS TC 9S 8C 7S 6C 5S 4C 3S 2C AS", true},
        {98, "5C KS QC JS TC 9S 8C 7S 6H 5S 4C 3S 2C AS", false},
        {95, "5C AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS KS", true},
        // Code 99 wants the whole pile to pass, ranks stepping up or down.
        {99, "4C 2S AS KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS", false},
        {99, "2C AS KS QS JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS", true},
        // A face-down card breaks the run.
        {82, "5C KS QS JS TS 9S 8S 7S 6S 5S 4S 3s 2S AS", false},
    };
    for (const Case& c : cases) {
        gGameRules.Set(Rule::SuitCount, 4);
        for (int f = 0; f < 8; ++f)
            gGameRules.Set(Rule::FoundationStartRank + f, c.StartCode);
        gGameRules.Set(Rule::TableauBuildCode, 2);
        table(std::string("Fila1: ") + c.Pile + "\nFila2: 5H\n");
        fnPushUndoState(1, 1);
        const int cards = fnPileCardCount(gFilaPiles.line(0));
        fnMoveCompletedRunToFoundation(0);
        EXPECT_EQ(fnPileCardCount(gFilaPiles.line(0)), c.Goes ? cards - 13 : cards)
            << c.StartCode << " " << c.Pile;
        EXPECT_EQ(fnPileCardCount(gDestPiles.line(0)) + fnPileCardCount(gMazzoPiles.line(kThirdStockLine)),
            c.Goes ? 13 : 0)
            << c.StartCode;
        EXPECT_EQ(fnSnapshotStepCount(1), 1) << "the discards fold into the move's undo step";
    }
}

// The faces of a one-suit game show one suit: a run of mixed real suits completes there, and not in a
// game that shows all four suits.
TEST_F(DealCommands, CompletedRunsFollowTheSuitsTheFacesShow)
{
    deal(13);
    const char* mixed = "KS QH JS TS 9S 8S 7S 6S 5S 4S 3S 2S AS";
    for (const int suits : {1, 4}) {
        gGameRules.Set(Rule::SuitCount, suits);
        table(std::string("Fila1: ") + mixed + "\n");
        EXPECT_EQ(fnFindCompletedRun(0) >= 0, suits == 1) << suits;
    }
}

// Random play on a Spider deal and on a Forty-Thieves-like deal: each player action, deals and runs to
// the foundations included, leaves one undo step, and one undo gives back the table as it was.
TEST_F(DealCommands, RandomPlayKeepsTheDeckAndOneUndoStepPerAction)
{
    for (const int id : {13, 0}) {
        deal(id, "4444444444444");
        if (id == 0) {
            // Forty Thieves-like: deal a row of cards from the stock onto every tableau pile.
            for (int n = 1; n <= 7; ++n)
                gGameRules.Set(Rule::TableauStockDealCode - 1 + n, 1);
        }
        std::mt19937 random(7);
        for (int step = 0; step < 150; ++step) {
            const StringList before = snapshot();
            const int steps = fnSnapshotStepCount(1);
            bool changed = false;
            if (random() % 5 == 0 && !gMazzoPiles.line(kStockLine).empty()) {
                changed = fnMoveToPile(1, "Add_Tableaus");
            } else {
                const std::vector<TPlayMove> moves = fnListPlayMoves();
                if (moves.empty())
                    break;
                changed = fnApplyPlayMove(moves[random() % moves.size()]);
            }
            std::string problem;
            ASSERT_TRUE(fnCheckDeckInvariant(gGameRules[Rule::CardCount], 0, &problem)) << problem;
            if (!changed)
                continue;
            ASSERT_EQ(fnSnapshotStepCount(1), steps + 1) << "game " << id << " step " << step;
            const StringList after = snapshot();
            ASSERT_TRUE(fnPopSnapshotStep(1));
            ASSERT_EQ(snapshot(), before) << "game " << id << " step " << step;
            // Play on from the table the action left.
            restore(after);
            fnPushUndoState(1, 1);
        }
    }
}

} // namespace

// The headless driver's stock click asks the guards the table's mouse asks: a recorded line of game 51
// may not deal while the stock or the waste holds cards and a pile is empty, nor one of game 49 while a
// pile but the last is empty.
TEST_F(DealCommands, DriverStockClickKeepsTheGuardsOfTheTable)
{
    struct Case {
        int game;
        std::string table;
        bool dealt;
        std::string message;
    };
    const std::string fillFirst = "You must fill any space on the tableau before dealing.";
    const std::string fillReserve
        = "You must fill any space(s) on the foundations before dealing new cards to the reserve.";
    const Case cases[] = {
        {51, "Mazzo: as 2s\nFila1: KH\nFila3: QH\n", false, fillFirst},
        {51, "Mazzo_Vis: AS\nFila1: KH\n", false, fillFirst}, // the waste alone still counts
        {51, "Mazzo: as 2s\nFila1: KH\nFila2: KD\nFila3: QH\nFila4: QD\nFila5: JH\nFila6: JD\nFila7: TH\n"
             "Fila8: TD\n",
            true, ""},
        {49, "Mazzo: as 2s\nFila2: KH\n", false, fillReserve},
    };
    for (const Case& c : cases) {
        // A plain stock-and-waste game of eight piles, keyed as the guarded game.
        deal(94);
        gGameRules.Set(Rule::TableauCount, 8);
        gGameRules.Set(Rule::GameId, c.game);
        table(c.table);
        mMessages.Clear();
        const StringList before = snapshot();
        TPlayMove stock;
        stock.Stock = true;
        EXPECT_EQ(fnApplyPlayMove(stock), c.dealt) << c.game << " " << c.table;
        if (!c.dealt) {
            EXPECT_EQ(snapshot(), before) << c.game << " " << c.table;
        }
        const std::vector<std::string> expected
            = c.message.empty() ? std::vector<std::string> {} : std::vector<std::string> {c.message};
        EXPECT_EQ(mMessages.Texts(), expected) << c.game << " " << c.table;
    }
}
