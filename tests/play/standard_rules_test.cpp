#include "model/pile_reading.h"
#include "model/undo_snapshots.h"
#include "play_fixture.h"

#include <string>
#include <vector>

// Games of the catalogue played against their classic rules: the moves the classic game allows are
// accepted and the ones it forbids refused, on small tables of the tests' own.

namespace {

class StandardRules : public PlayFixture {
protected:
    void dealGame(const std::string& name)
    {
        const int id = gMainGame->GameIdByName(name);
        ASSERT_GE(id, 0) << name;
        deal(id);
    }

    static bool play(const std::string& line)
    {
        TPlayMove move;
        std::string error;
        EXPECT_TRUE(fnParsePlayMove(line, move, error)) << error;
        return fnApplyPlayMove(move);
    }

    static std::string pile(const TPileList& list, int index) { return fnDumpPile(list.line(index)); }
};

// A table of the game's own size: `fullCells` free cells hold a card, tableau pile 1 holds `run`, pile 2
// `target`, the next `spaces` piles are empty and every further pile holds a card. The cells and the further
// piles take diamonds and spades that the run and the target leave free.
std::string freeCellTable(int fullCells, int spaces, const std::string& run, const std::string& target)
{
    static const char* const kSpare[] = {"KD", "QD", "JD", "TD", "9D", "8D", "7D", "6D", "5D", "4D", "3D", "2D",
        "KS", "QS", "JS", "TS", "9S", "8S", "7S", "6S", "5S", "4S", "3S", "2S"};
    const std::string used = run + " " + target;
    std::vector<std::string> spare;
    for (const char* card : kSpare) {
        if (used.find(card) == std::string::npos)
            spare.emplace_back(card);
    }
    std::size_t next = 0;
    std::string dump;
    for (int i = 0; i < fullCells; ++i)
        dump += "Appogg" + std::to_string(i + 1) + ": " + spare.at(next++) + "\n";
    dump += "Fila1: " + run + "\nFila2: " + target + "\n";
    for (int i = 2 + spaces; i < fnTableauPilesInPlay(); ++i)
        dump += "Fila" + std::to_string(i + 1) + ": " + spare.at(next++) + "\n";
    return dump;
}

// A run moves as a whole only when it could move card by card through the free cells and the spaces. A
// space that only a King fills holds no card of the run on the way, so in those games the limit is the free
// cells plus one however many piles are empty; where any card fills a space, spaces count as well.
TEST_F(StandardRules, RunsMoveAsFarAsFreeCellsAndUsableSpacesCarryThem)
{
    struct Case {
        const char* Game;
        int FreeCells;
        int Spaces;
        const char* Run;
        const char* Target;
        const char* Move;
        bool Accepted;
    } const cases[] = {
        // Any card fills a space: cells + spaces + 1 onto a card, cells + spaces into a space.
        {"FreeCell", 0, 2, "9C 8H 7C", "TH", "Fila1:1 -> Fila2", true},
        {"FreeCell", 0, 2, "9C 8H 7C", "TH", "Fila1:1 -> Fila3", false},
        {"FreeCell", 0, 2, "9C 8H 7C", "TH", "Fila1:2 -> Fila3", true},
        // Only a King fills a space: the free cells plus one.
        {"Eight Off", 0, 1, "9H 8H", "TH", "Fila1:1 -> Fila2", false},
        {"Eight Off", 0, 2, "9H 8H", "TH", "Fila1:1 -> Fila2", false},
        {"Eight Off", 1, 1, "9H 8H 7H", "TH", "Fila1:1 -> Fila2", false},
        {"Eight Off", 1, 1, "6S 9H 8H", "TH", "Fila1:2 -> Fila2", true},
        {"Seahaven Towers", 0, 1, "9H 8H", "TH", "Fila1:1 -> Fila2", false},
        {"Seahaven Towers", 0, 2, "9H 8H", "TH", "Fila1:1 -> Fila2", false},
        {"Seahaven Towers", 1, 1, "6S 9H 8H", "TH", "Fila1:2 -> Fila2", true},
        {"KingCell", 0, 2, "6C 5C", "7H", "Fila1:1 -> Fila2", false},
        {"KingCell", 1, 2, "6C 5C", "7H", "Fila1:1 -> Fila2", true},
        {"Double Seahaven Towers", 0, 2, "7S 6S", "8S", "Fila1:1 -> Fila2", false},
        {"Double Seahaven Towers", 1, 2, "7S 6S", "8S", "Fila1:1 -> Fila2", true},
        {"Forecell", 0, 2, "9C 8H", "TH", "Fila1:1 -> Fila2", false},
        {"Forecell", 1, 2, "9C 8H 7C", "TH", "Fila1:1 -> Fila2", false},
        {"Forecell", 1, 2, "9C 8H 7C", "9S", "Fila1:2 -> Fila2", true},
        {"Bath", 2, 1, "QH JS TH 9C", "KC", "Fila1:1 -> Fila2", false},
        {"Bath", 2, 1, "QH JS TH 9C", "QD", "Fila1:2 -> Fila2", true},
        // A King's run into a space: the spaces left over hold none of it either.
        {"Bath", 1, 2, "KH QC JH", "TH", "Fila1:1 -> Fila3", false},
        {"Bath", 1, 2, "KH QC", "TH", "Fila1:1 -> Fila3", true},
        {"Free Fan", 0, 1, "JC TC", "QC", "Fila1:1 -> Fila2", false},
        {"Free Fan", 1, 1, "JC TC", "QC", "Fila1:1 -> Fila2", true},
    };
    std::string dealt;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Game) + ": " + c.Run + " " + c.Move);
        if (dealt != c.Game)
            dealGame(c.Game);
        dealt = c.Game;
        table(freeCellTable(fnReservePilesInPlay() - c.FreeCells, c.Spaces, c.Run, c.Target));
        EXPECT_EQ(play(c.Move), c.Accepted);
    }
}

// The runs found too long on real deals, each refused at the end of the moves that lead to it.
TEST_F(StandardRules, ReportedRunsThroughKingOnlySpacesAreRefused)
{
    struct Case {
        const char* Game;
        const char* Number;
        std::vector<std::string> Moves;
    } const cases[] = {
        // Two free cells and one space: at most three cards, and QH JS TH 9C are four.
        {"Bath", "0000000000022", {"Fila1 -> Fila9", "Fila9:7 -> Fila3", "Fila3:3 -> Fila4"}},
        // No free cell and one space: one card at a time, and JC TC are two.
        {"Free Fan", "0000000000045", {"Fila18 -> Appogg2", "Fila6 -> Appogg1", "Fila1:2 -> Fila15"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Game);
        const int id = gMainGame->GameIdByName(c.Game);
        ASSERT_GE(id, 0);
        deal(id, c.Number);
        for (std::size_t i = 0; i + 1 < c.Moves.size(); ++i)
            ASSERT_TRUE(play(c.Moves[i])) << c.Moves[i];
        const StringList before = snapshot();
        EXPECT_FALSE(play(c.Moves.back()));
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(StandardRules, DoubleFreeCellHasEightFreeCells)
{
    dealGame("Double FreeCell");
    EXPECT_EQ(fnReservePilesInPlay(), 8);
    EXPECT_TRUE(play("Fila1 -> Appogg8"));
    EXPECT_EQ(fnPileCardCount(gAppoggPiles.line(7)), 1);
}

// Once the reserve is empty a space takes the waste's top card, never a tableau card.
TEST_F(StandardRules, CanfieldSpacesTakeOnlyTheWasteOnceTheReserveIsEmpty)
{
    for (const char* game : {"Canfield", "Storehouse"}) {
        SCOPED_TRACE(game);
        dealGame(game);
        table("Mazzo: as\nMazzo_Vis: 7H\nDest1: 2D\nFila1: 9S\nFila3: 4C\n");
        EXPECT_FALSE(play("Fila1 -> Fila2"));
        EXPECT_TRUE(play("Mazzo_Vis -> Fila2"));
        EXPECT_EQ(pile(gFilaPiles, 1), "7H");
    }
}

// Storehouse moves the top card of a pile or the whole pile, never a part of it.
TEST_F(StandardRules, StorehouseMovesATopCardOrAWholePile)
{
    dealGame("Storehouse");
    table("Mazzo: as\nDest1: 2D\nFila1: 5H 9S 8S\nFila2: TS\nFila3: 8C 7C\nFila4: 9C\n");
    EXPECT_FALSE(play("Fila1:2 -> Fila2"));
    EXPECT_TRUE(play("Fila3:1 -> Fila4"));
    EXPECT_EQ(pile(gFilaPiles, 3), "9C 8C 7C");
}

TEST_F(StandardRules, RedAndBlackDealsOneCardAPileAndFillsSpacesAtOnce)
{
    dealGame("Red and Black");
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(fnPileCardCount(gFilaPiles.line(i)), 1) << i;
    EXPECT_EQ(fnPileCardCount(gMazzoPiles.line(kStockLine)), 88);

    table("Mazzo: 5c 6c\nMazzo_Vis: 4D\nDest1: AH\nFila1: 2C\nFila2: 3D\nFila3: 9S 8H\nFila4: TD\nFila5: KS\n"
          "Fila6: KH\nFila7: QS\nFila8: QH\n");
    // Single cards only.
    EXPECT_FALSE(play("Fila3:1 -> Fila4"));
    // A space is filled at once from the waste, then from the stock.
    EXPECT_TRUE(play("Fila1 -> Dest1"));
    EXPECT_EQ(pile(gFilaPiles, 0), "4D");
    EXPECT_TRUE(play("Fila2 -> Dest1"));
    EXPECT_EQ(pile(gFilaPiles, 1), "6C");
}

// The pick-up of a run after the last redeal is refused, but draws its first card to the top of the fan:
// that is a move of its own, with its own undo step.
TEST_F(StandardRules, LaBelleLucieDrawIsAMoveOfItsOwn)
{
    dealGame("La Belle Lucie");
    table("Fila1: KS 9D 8D 7D\nFila2: 2H\n");
    gMainGame->StockPass = 3;
    EXPECT_TRUE(play("Fila1:2 -> Fila2"));
    EXPECT_EQ(pile(gFilaPiles, 0), "KS 8D 7D 9D");
    EXPECT_EQ(pile(gFilaPiles, 1), "2H");
    EXPECT_EQ(fnSnapshotStepCount(1), 1);
    ASSERT_TRUE(fnPopSnapshotStep(1));
    EXPECT_EQ(pile(gFilaPiles, 0), "KS 9D 8D 7D");
}

} // namespace
