#include "click_game_fixture.h"
#include "interaction/undo_redo.h"
#include "model/game_ids.h"
#include "model/main_game.h"
#include "model/pile_reading.h"
#include "play/moves/tableau_fill.h"
#include "play/special/memory_games.h"
#include "rendering/status_bar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

// The memory games played by turning cards up, on small tables of the tests' own: what a click turns up,
// when cards pair off or turn back, what a miss counts, and what the end of a game leaves.

namespace {

class MemoryClicks : public ClickGameTest {
protected:
    // The pauses that let the player see the cards before they turn back are left out.
    void SetUp() override
    {
        ClickGameTest::SetUp();
        gAutomaticPauses = false;
    }

    void deal(int id, const std::string& dump = {})
    {
        ClickGameTest::deal(id, dump);
        // A new game starts counting its misses at 0.
        gMainGame->FaceDownTurns = 0;
    }

    // The cards on the table; the sequence game's record on reserve 1 names cards of the tableau.
    static int cardsOnTable()
    {
        int cards = 0;
        for (const TPileList* list : {&gMazzoPiles, &gDestPiles, &gFilaPiles}) {
            for (int i = 0; i < list->count(); ++i) {
                const std::string& line = list->line(i);
                for (int k = 0; k < fnPileSlotCount(line); ++k)
                    cards += fnPileSlotCode(line, k) > 0 ? 1 : 0;
            }
        }
        return cards;
    }

    static int misses() { return gMainGame->FaceDownTurns; }
};

struct TMemoryCase {
    const char* What;
    int Game;
    const char* Table;
    std::vector<const char*> Clicks;
    // The table, the misses and the moves after the clicks.
    const char* Tableau;
    int Misses;
    int Moves;
};

TEST_F(MemoryClicks, TurnsMatchesAndMissesOfEachGame)
{
    const TMemoryCase cases[] = {
        {"concentration: two sevens pair off and leave gaps", GameId::Concentration, "Fila1: 7h 8d 7c\n",
            {"click Fila1:1", "click Fila1:3"}, "Waste: 7H 7C\nFila1: .. 8d ..\n", 0, 1},
        {"concentration: a seven and an eight turn back as one miss", GameId::Concentration,
            "Fila1: 7h 8d\nFila2: 7c\n", {"click Fila1:1", "click Fila1:2"}, "Fila1: 7h 8d\nFila2: 7c\n", 1,
            1},
        {"concentration: a card already up turns nothing", GameId::Concentration, "Fila1: 7h 8d\nFila2: 7c\n",
            {"click Fila1:1", "click Fila1:1"}, "Fila1: 7H 8d\nFila2: 7c\n", 0, 0},
        {"pairs: two sevens of one deck miss, the twins of the two decks pair", GameId::Pairs,
            "Fila1: 7h 7c\nFila2: 7h 9s\n",
            {"click Fila1:1", "click Fila1:2", "click Fila1:1", "click Fila2:1"},
            "Waste: 7H 7H\nFila1: .. 7c\nFila2: .. 9s\n", 1, 2},
        {"sequence: ace, two, three stay up", GameId::AceToKing,
            "Fila1: 2c\nFila2: ah\nFila3: 3d\nFila4: 5s\n", {"click Fila2", "click Fila1", "click Fila3"},
            "Fila1: 2C\nFila2: AH\nFila3: 3D\nFila4: 5s\nAppogg1: AH 2C 3D\n", 0, 3},
        {"sequence: a five after the three turns everything back", GameId::AceToKing,
            "Fila1: 2c\nFila2: ah\nFila3: 3d\nFila4: 5s\n",
            {"click Fila2", "click Fila1", "click Fila3", "click Fila4"},
            "Fila1: 2c\nFila2: ah\nFila3: 3d\nFila4: 5s\n", 1, 4},
        {"sequence: a first card other than the ace turns back", GameId::AceToKing, "Fila1: 2c\nFila2: ah\n",
            {"click Fila1"}, "Fila1: 2c\nFila2: ah\n", 1, 1},
    };
    for (const TMemoryCase& c : cases) {
        SCOPED_TRACE(c.What);
        deal(c.Game, c.Table);
        const int cards = cardsOnTable();
        const int moves = fnGetIntValue(kIntMoves);
        for (const char* line : c.Clicks) {
            SCOPED_TRACE(line);
            const std::string before = fnDumpTable();
            const int discards = fnPileSlotCount(gMazzoPiles.line(kThirdStockLine));
            click(line);
            EXPECT_EQ(cardsOnTable(), cards);
            if (fnPileSlotCount(gMazzoPiles.line(kThirdStockLine)) == discards)
                continue;
            // The click that removes a pair is one step: one undo gives the table before it back.
            const std::string after = fnDumpTable();
            fnUndoRedo(true);
            EXPECT_EQ(fnDumpTable(), before);
            fnUndoRedo(false);
            EXPECT_EQ(fnDumpTable(), after);
        }
        EXPECT_EQ(fnDumpTable(), c.Tableau);
        EXPECT_EQ(misses(), c.Misses);
        EXPECT_EQ(fnGetIntValue(kIntMoves) - moves, c.Moves);
    }
}

// The last pair found ends the game, and the result counts the pairs and the misses.
TEST_F(MemoryClicks, LastPairEndsTheGame)
{
    deal(GameId::Concentration, "Fila1: 7h 8d\nFila2: 8c 7c\n");
    for (const char* line : {"click Fila1:1", "click Fila1:2", "click Fila1:1", "click Fila2:2"})
        click(line);
    EXPECT_TRUE(fnGetFlag(kFlagGameInProgress));
    click("click Fila1:2");
    click("click Fila2:1");
    EXPECT_FALSE(fnGetFlag(kFlagGameInProgress));
    const TMemoryResult result = fnMemoryGameResult();
    EXPECT_EQ(result.Matches, 2);
    EXPECT_EQ(result.Misses, 1);
}

TEST_F(MemoryClicks, RandomClicksKeepEveryCard)
{
    for (const int game : {GameId::AceToKing, GameId::Pairs, GameId::Concentration}) {
        SCOPED_TRACE(game);
        deal(game);
        const int cards = cardsOnTable();
        std::mt19937 random(static_cast<unsigned>(game));
        for (int i = 0; i < 150 && fnGetFlag(kFlagGameInProgress); ++i) {
            const int pile = static_cast<int>(random() % fnTableauPilesInPlay());
            const int slots = std::max(1, fnPileSlotCount(gFilaPiles.line(pile)));
            const std::string line = "click Fila" + std::to_string(pile + 1) + ":"
                + std::to_string(1 + static_cast<int>(random() % slots));
            click(line);
            ASSERT_EQ(cardsOnTable(), cards) << line;
        }
    }
}

// The twin-card count waits for all ten piles and counts the piles whose card is its foundation's twin.
TEST_F(MemoryClicks, TwinCountWaitsForTenPiles)
{
    deal(GameId::Concentration);
    std::string table = "Dest1: ah\nDest2: 2h\nDest3: 3h\nDest4: 4h\nDest5: 5h\nDest6: 6h\nDest7: 7h\n"
                        "Dest8: 8h\nDest9: 9h\nDest10: th\n";
    // The second copy of a card is its twin: piles 1, 4 and 9 get theirs, the others another card.
    const char* const cards[] = {"ah", "kc", "qc", "4h", "jc", "tc", "9c", "8c", "9h"};
    for (int i = 0; i < 9; ++i)
        table += "Fila" + std::to_string(i + 1) + ": " + cards[i] + "\n";
    ASSERT_TRUE(fnLoadTableDump(table));
    EXPECT_EQ(fnCountTwinCardMatches(false), 0);
    ASSERT_TRUE(fnLoadTableDump(table + "Fila10: 2c\n"));
    EXPECT_EQ(fnCountTwinCardMatches(false), 3);
}

} // namespace
