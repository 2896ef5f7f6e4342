#include "play/special/cycle_games.h"

#include "interaction/undo_redo.h"
#include "model/cards_table.h"
#include "model/game_ids.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "play/moves/move_executor.h"
#include "play_fixture.h"

#include <string>

// The games that cycle or collect cards on their own after the player's move, on small tables worked out
// by hand. Each action is undone once and must give back the table before it.

namespace {


class CycleGames : public PlayFixture {
protected:
    void start(int gameId)
    {
        deal(kLucas);
        gGameRules.Set(Rule::GameId, gameId);
    }

    // The card on top of the named pile of the current table.
    static int top(const TPileList& list, int index) { return fnPileTopCode(list.line(index)); }

    // One undo gives back the table before the action.
    void expectOneUndoStep(const StringList& before)
    {
        fnUndoRedo(true);
        EXPECT_EQ(snapshot(), before) << "one undo does not give back the table";
    }
};

// A Jack on a foundation of the second row pulls its Ace, a King its Queen, onto the foundation four
// places before it; a Queen pulls nothing. The pull belongs to the player's move.
TEST_F(CycleGames, JackAndKingPullTheirPredecessor)
{
    struct Case {
        const char* Table;
        const char* Target;
        const char* ExpectedPartner; // foundation index - 4 after the move
    };
    const Case cases[] = {
        {"Fila1: JH\nFila2: AH\n", "Dest5", "AH"},
        {"Fila1: KS\nFila2: 5C QS\n", "Dest8", "QS"},
        {"Fila1: QH\nFila2: JH\n", "Dest6", ""},
    };
    for (const Case& c : cases) {
        start(GameId::JackAndKingFoundations);
        table(c.Table);
        const StringList before = snapshot();
        const TPileRef target = TPileRef::Parse(c.Target);
        ASSERT_TRUE(fnMoveToPile(top(gFilaPiles, 0), c.Target)) << c.Table;
        EXPECT_EQ(fnDumpPile(gDestPiles.line(target.Index - 4)), c.ExpectedPartner) << c.Table;
        EXPECT_TRUE(fnCheckDeckInvariant(104, 0));
        expectOneUndoStep(before);
    }
}

// The clock: the card played onto its pile goes under it and the next card turns up; a card that
// belongs to the pile it shows on goes under again while face-down cards remain, and otherwise the next
// pile with a face-down top turns its card. The kings' pile never passes the turn on.
TEST_F(CycleGames, ClockCycleContinuesUntilACardOfAnotherPileShows)
{
    struct Case {
        const char* Name;
        const char* Table;
        int From; // tableau index of the played card
        int To;
        int Pile; // the pile looked at afterwards, and what it holds
        const char* Expected;
        int OtherPile;
        const char* OtherExpected;
    };
    const Case cases[] = {
        // The 5 goes under pile 5 and shows the 3: the cycle stops.
        {"stops", "Fila5: 9d 2c 3c\nFila13: 5H\n", 12, 4, 4, "5H 9d 2c 3C", 12, ""},
        // The 3 goes under pile 3 and shows a 3, which goes under too; then the 7 shows.
        {"again", "Fila3: 7c 3d\nFila13: 3H\n", 12, 2, 2, "3D 3H 7C", 12, ""},
        // A king on the kings' pile with a face-down card under it goes under; the 6 shows.
        {"kings", "Fila13: 6c KD\nFila1: KH\n", 0, 12, 12, "KD KH 6C", 0, ""},
        // The aces' pile is full (a face-up card under its ace): pile 2, the next face-down top, turns.
        {"passes on", "Fila1: AC AD AS\nFila2: 8c 4d\nFila13: AH\n", 12, 0, 0, "AH AC AD AS", 1, "4d 8C"},
    };
    for (const Case& c : cases) {
        start(GameId::Clock);
        table(c.Table);
        const StringList before = snapshot();
        ASSERT_TRUE(fnMoveToPile(top(gFilaPiles, c.From), fnTableauPile(c.To).Name())) << c.Name;
        EXPECT_EQ(fnDumpPile(gFilaPiles.line(c.Pile)), c.Expected) << c.Name;
        EXPECT_EQ(fnDumpPile(gFilaPiles.line(c.OtherPile)), c.OtherExpected) << c.Name;
        expectOneUndoStep(before);
    }
}

// The suit-row clock turns the pile once and never goes on.
TEST_F(CycleGames, SuitRowClockRotatesWithoutContinuing)
{
    start(GameId::SuitRowClock);
    table("Fila3: 7c 3d\nFila13: 3H\n");
    ASSERT_TRUE(fnMoveToPile(fnPileTopCode(gFilaPiles.line(12)), "Fila3"));
    EXPECT_EQ(fnDumpPile(gFilaPiles.line(2)), "3H 7c 3D");
}

// A run A..K of first cards may start on any pile and wrap past the last; a missing rank collects
// nothing. The thirteen cards go face down to the game's foundation, the rest of each pile stays.
TEST_F(CycleGames, CollectsTheRankRunOfFirstCards)
{
    const std::string ranks = "A23456789TJQK";
    auto runFrom = [&ranks](int start, char missing) {
        std::string dump;
        for (int k = 0; k < 13; ++k) {
            const char rank
                = ranks[static_cast<std::size_t>(k)] == missing ? '5' : ranks[static_cast<std::size_t>(k)];
            dump += "Fila" + std::to_string((start + k) % 13 + 1) + ": " + rank + "S" + (k == 0 ? " 2H" : "")
                + "\n";
        }
        return dump;
    };
    struct Case {
        int Game;
        int Start;
        char Missing;
        int Foundation;
        bool Collects;
    };
    const Case cases[] = {
        {GameId::Collection, 0, ' ', 0, true},
        {GameId::Collection, 9, ' ', 0, true},
        {GameId::SwapCollection, 5, ' ', 1, true},
        {GameId::Collection, 3, '8', 0, false},
    };
    for (const Case& c : cases) {
        start(c.Game);
        table(runFrom(c.Start, c.Missing));
        fnPushUndoState(1, 1);
        EXPECT_EQ(fnCollectRankCycleToFoundation(), c.Collects) << c.Start;
        if (!c.Collects)
            continue;
        const std::string& dest = gDestPiles.line(c.Foundation);
        EXPECT_EQ(fnPileCardCount(dest), 13) << c.Start;
        EXPECT_TRUE(fnIsCardFaceDown(fnPileTopCode(dest)));
        EXPECT_EQ(fnDumpPile(gFilaPiles.line(c.Start)), "2H") << "the card on the ace stays";
        EXPECT_TRUE(fnCheckDeckInvariant(104, 0));
        EXPECT_EQ(fnSnapshotStepCount(1), 1) << "the collection leaves no step of its own";
    }
}

// The card moved onto a tableau card sends the covered card back to its source pile.
TEST_F(CycleGames, ColourBlocksExchangeTheCoveredCard)
{
    start(GameId::ColourBlocks);
    table("Fila4: 2C 7H\nFila9: KS\n");
    const StringList before = snapshot();
    ASSERT_TRUE(fnMoveToPile(fnPileTopCode(gFilaPiles.line(3)), "Fila9"));
    EXPECT_EQ(fnDumpPile(gFilaPiles.line(8)), "7H");
    EXPECT_EQ(fnDumpPile(gFilaPiles.line(3)), "2C KS");
    expectOneUndoStep(before);
}

// A click on a foundation sends the reserve's cards to the foundations of their ranks and the clicked
// foundation's cards to the reserve: one move, one undo step. An empty foundation does nothing.
TEST_F(CycleGames, ReserveExchangesWithTheClickedFoundation)
{
    start(GameId::RankFoundationsExchange);
    gGameRules.Set(Rule::FoundationCount, 13);
    gGameRules.Set(Rule::ReserveCount, 1);
    table("Appogg1: 3H 5C\nDest2: 2S 2D\nDest3: 3S\n");
    const StringList before = snapshot();
    const int moves = fnGetIntValue(kIntMoves);
    fnEmptyReserveToFoundations(1);
    EXPECT_EQ(fnDumpPile(gDestPiles.line(4)), "5C");
    EXPECT_EQ(fnDumpPile(gDestPiles.line(2)), "3S 3H");
    EXPECT_EQ(fnDumpPile(gAppoggPiles.line(0)), "2S 2D");
    EXPECT_TRUE(gDestPiles.line(1).empty());
    EXPECT_EQ(fnGetIntValue(kIntMoves), moves + 1);
    expectOneUndoStep(before);

    fnEmptyReserveToFoundations(6);
    EXPECT_EQ(snapshot(), before) << "an empty foundation changes nothing";
}

} // namespace
