#include "rules_fixture.h"

#include "foundation/card_sizes.h"
#include "foundation/text_routines.h"
#include "model/game_ids.h"
#include "model/pile_reading.h"
#include "play/moves/tableau_fill.h"
#include "play/rows/row_selection.h"
#include "rules/grid_chain.h"
#include "rules/row_queries.h"

#include <sstream>

// The tests of the games whose tableau is one row or grid of cards in tableau pile 1, and of the chain
// game on a grid of seven columns. The selection is the first foundation's line.

namespace {

class RowSelection : public RulesTest {
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        gGameRules.Set(Rule::TableauFanStyle, 8);
        // A selection game: the selected cards are listed in the first foundation besides lying in the row.
        gGameRules.Set(Rule::SelectionGroupSum, 1);
    }

    // The row "AH .. 5C .." as tableau pile 1.
    static void row(std::string_view cards) { load("Fila1: " + std::string(cards) + "\n"); }

    static void select(std::string_view cards)
    {
        std::istringstream tokens {std::string(cards)};
        std::string line;
        for (std::string token; tokens >> token;)
            line += fnZeroPad(card(token), 3);
        gDestPiles.setLine(0, line);
    }
};

TEST_F(RowSelection, ContiguousSelections)
{
    row("AH .. 5C .. .. .. 9S .. KD .. 2H");
    const struct {
        const char* Selected;
        bool Contiguous;
    } cases[] = {
        {"5C", true},
        {"5C 9S", true}, // only gaps between them
        {"9S 5C KD", true}, // the order of the clicks does not matter
        {"5C KD", false}, // 9S lies between them, not selected
        {"AH 9S", false},
        {"QS", true}, // a selection the row does not hold
        {"", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Selected);
        select(c.Selected);
        EXPECT_EQ(fnIsSelectionContiguousInRow(), c.Contiguous);
    }
}

TEST_F(RowSelection, RemovalBetweenMatchingNeighbours)
{
    row("AH .. 5C .. 9H .. 7C .. KH .. 7S .. 3C");
    const struct {
        int Game;
        const char* Selected;
        bool Matches;
    } cases[] = {
        {GameId::BetweenNeighbours, "9H", true}, // 5C and 7C share their suit
        {GameId::BetweenNeighbours, "KH", true}, // 7C and 7S share their rank
        {GameId::BetweenNeighbours, "7S", false}, // KH and 3C share nothing
        {GameId::BetweenNeighbours, "5C", true}, // the second card has a card two places left of it
        {GameId::BetweenNeighbours, "AH", false}, // nothing left of the first card
        {GameId::BetweenNeighbours, "3C", false}, // nothing right of the last card
        {GameId::OpenRoyalMarriage, "KH 7S", true}, // 7C and 3C around the pair
        {GameId::RoyalMarriage, "7S KH", true}, // the order of the clicks does not matter
        {GameId::OpenRoyalMarriage, "9H 7C", false}, // 5C and KH
        {GameId::Accordion, "9H", false}, // not a game of this rule
        {GameId::BetweenNeighbours, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Selected);
        gGameRules.Set(Rule::GameId, c.Game);
        select(c.Selected);
        EXPECT_EQ(fnRowJumpMatches(), c.Matches);
    }
}

TEST_F(RowSelection, AccordionJumpOneOrThreeCardsBack)
{
    gGameRules.Set(Rule::GameId, GameId::Accordion);
    gAutomaticPauses = false;
    const struct {
        const char* Selected;
        bool Valid;
        const char* RowAfter;
        const char* Covered;
    } cases[] = {
        {"AH 5H", true, "5H .. .. 9C .. 7H .. 5S", "AH"}, // the next card, same suit
        {"5H AH", true, "5H .. .. 9C .. 7H .. 5S", "AH"}, // whichever was chosen first
        {"5S 5H", true, "AH .. 5S .. .. 9C .. 7H", "5H"}, // three cards back, same rank
        {"AH 7H", true, "7H .. 5H .. .. 9C .. 5S", "AH"},
        {"5H 7H", false, nullptr, nullptr}, // two cards apart never jump
        {"9C 7H", false, nullptr, nullptr}, // next to each other, nothing shared
        {"AH 5H 9C", false, nullptr, nullptr},
        {"5H", false, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Selected);
        fnClearPileLists();
        row("AH .. 5H .. .. 9C .. 7H .. 5S");
        select(c.Selected);
        const std::string rowBefore = gFilaPiles.line(0);
        EXPECT_EQ(fnJumpSelectedCardInRow(false), c.Valid);
        EXPECT_EQ(gFilaPiles.line(0), rowBefore) << "the test changes nothing";
        EXPECT_EQ(fnJumpSelectedCardInRow(true), c.Valid);
        if (!c.Valid) {
            EXPECT_EQ(gFilaPiles.line(0), rowBefore);
            continue;
        }
        EXPECT_EQ(fnDumpPile(gFilaPiles.line(0)), c.RowAfter);
        EXPECT_EQ(fnDumpPile(gDestPiles.line(1)), c.Covered);
        EXPECT_EQ(gDestPiles.line(0), "") << "the selection is emptied";
    }
    gAutomaticPauses = true;
}

TEST_F(RowSelection, DraggedCardCoversOneOrTwoCardsBack)
{
    gGameRules.Set(Rule::GameId, GameId::IdleYear);
    gGameRules.Set(Rule::SelectionGroupSum, 0);
    const struct {
        const char* Card;
        const char* Target;
        bool Valid;
        const char* RowAfter;
    } cases[] = {
        {"5H", "AH", true, "5H .. .. 9C .. 7H .. 5S"}, // the card just before, same suit
        {"7H", "5H", true, "AH .. 7H .. .. 9C .. 5S"}, // two cards back over the double gap
        {"5S", "5H", false, nullptr}, // three cards back is too far here
        {"7H", "9C", false, nullptr}, // beside it, nothing shared
        {"9C", "7H", false, nullptr}, // a card never goes forward
        {"QS", "7H", false, nullptr}, // not in the row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Card) + " on " + c.Target);
        fnClearPileLists();
        row("AH .. 5H .. .. 9C .. 7H .. 5S");
        const std::string rowBefore = gFilaPiles.line(0);
        EXPECT_EQ(fnJumpHeldCardInRow(card(c.Card), card(c.Target), false), c.Valid);
        EXPECT_EQ(gFilaPiles.line(0), rowBefore) << "the test changes nothing";
        EXPECT_EQ(fnJumpHeldCardInRow(card(c.Card), card(c.Target), true), c.Valid);
        if (!c.Valid) {
            EXPECT_EQ(gFilaPiles.line(0), rowBefore);
            continue;
        }
        EXPECT_EQ(fnDumpPile(gFilaPiles.line(0)), c.RowAfter);
        EXPECT_EQ(fnDumpPile(gDestPiles.line(1)), c.Target) << "the covered card is discarded";
    }
}

TEST_F(RowSelection, SerpentineGridNeighbours)
{
    // Eleven columns, the second row laid right to left: cell 18 lies under cell 3, and cells 17 and 19
    // under its neighbours.
    gGameRules.Set(Rule::GameId, GameId::GridRoyalMarriage);
    gCardWidth = 10;
    std::vector<int> cells;
    for (int code = 1; code <= 23; ++code)
        cells.push_back(code);
    cells[16] = card("6D");
    cells[17] = card("4C");
    cells[18] = card("4D");
    std::string line;
    for (const int code : cells)
        line += fnZeroPad(code, 3) + "000";
    gFilaPiles.setLine(0, line);
    const struct {
        const char* A;
        const char* B;
        bool Matching;
    } cases[] = {
        {"4H", "3H", true}, // beside it in the row
        {"4H", "4D", true}, // under it
        {"4H", "4C", true}, // on the diagonal below
        {"4H", "7D", false}, // around it, but neither rank nor suit shared (cell 19)
        {"4H", "6H", false}, // two places along the row
        {"4H", "KH", false}, // far away
        {"4D", "4H", true}, // above it
        {"4D", "5H", false}, // on the diagonal above, nothing shared
        {"QS", "4H", false}, // not in the grid
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.A) + " " + c.B);
        EXPECT_EQ(fnIsMatchingGridNeighbour(card(c.A), card(c.B)), c.Matching);
    }
}

TEST_F(RowSelection, CardCountSkipsGaps)
{
    load("Fila2: .. 7C ..\nFila3: AH 2H\n");
    EXPECT_EQ(fnCountCardsInTableauPile(1), 1);
    EXPECT_EQ(fnCountCardsInTableauPile(2), 2);
    EXPECT_EQ(fnCountCardsInTableauPile(5), 0);
    EXPECT_EQ(fnCountCardsInTableauPile(99), 0);
}

class GridChain : public RulesTest {
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        gGameRules.Set(Rule::GameId, GameId::GridChain);
        gGameRules.Set(Rule::TableauCount, 28);
        gGameRules.Set(Rule::FoundationCount, 0);
        const char* const grid[28] = {"KH", "AH", "2H", "3H", "4H", "5H", "6H", //
            "KS", "AS", "9C", "TC", "JC", "QC", "6S", //
            "AD", "2D", "3D", "4D", "5D", "6D", "7D", //
            "8D", "9D", "TD", "JD", "QD", "KD", "AC"};
        for (int cell = 0; cell < 28; ++cell)
            gFilaPiles.setLine(cell, fnZeroPad(card(grid[cell]), 3));
    }

    static int cell(int n) { return fnPileBottomCode(gFilaPiles.line(n)); }
};

TEST_F(GridChain, ChainsFromTheFirstColumnToTheLast)
{
    const struct {
        const char* What;
        std::vector<int> Cells;
        bool Valid;
        bool Complete;
    } cases[] = {
        {"nothing chosen", {}, true, false},
        {"a start outside the first column", {1}, false, false},
        {"a start in the first column", {0}, true, false},
        {"king, ace and two over touching cells", {0, 8, 2}, true, false},
        {"a cell that does not touch", {0, 2}, false, false},
        {"a rank two away", {0, 8, 9}, false, false},
        {"the first column touched twice", {0, 7}, false, false},
        {"across the first row", {0, 1, 2, 3, 4, 5, 6}, true, true},
        {"the last column touched twice", {0, 1, 2, 3, 4, 5, 6, 13}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        std::string chain;
        for (const int n : c.Cells)
            chain += fnZeroPad(cell(n), 3);
        gDestPiles.setLine(0, chain);
        bool complete = true;
        EXPECT_EQ(fnCheckChainAcrossGrid(complete), c.Valid);
        EXPECT_EQ(complete, c.Complete);
        EXPECT_EQ(gDestPiles.line(0), chain) << "the selection is put back";
    }
}

TEST_F(GridChain, NeighboursOnSevenColumns)
{
    const struct {
        int A;
        int B;
        bool Touching;
    } cases[] = {
        {0, 1, true},
        {0, 8, true},
        {0, 7, true},
        {6, 7, false},
        {7, 6, false},
        {6, 13, true},
        {6, 12, true},
        {13, 6, true},
        {13, 14, false},
        {8, 0, true},
        {8, 16, true},
        {8, 10, false},
        {21, 27, false},
        {27, 20, true},
        {27, 26, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.A) + " " + std::to_string(c.B));
        EXPECT_EQ(fnAreGridNeighbours7(cell(c.A), cell(c.B)), c.Touching);
    }
}

} // namespace
