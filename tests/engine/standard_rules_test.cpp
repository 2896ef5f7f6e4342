#include "engine/pile_reading.h"
#include "engine/undo_snapshots.h"
#include "play_fixture.h"

#include <string>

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

// A table of the game's own size: `fullCells` free cells hold a card, tableau pile 1 holds `run`, pile 2 the
// ten of hearts, pile 3 is the only space and every further pile holds a diamond.
std::string freeCellTable(int fullCells, const std::string& run)
{
    static const char* const kClubs[] = {"2C", "3C", "4C", "5C", "6C", "7C", "8C", "9C"};
    static const char* const kDiamonds[] = {"KD", "QD", "JD", "TD", "9D", "8D", "7D", "6D", "5D", "4D"};
    std::string dump;
    for (int i = 0; i < fullCells; ++i)
        dump += "Appogg" + std::to_string(i + 1) + ": " + kClubs[i] + "\n";
    dump += "Fila1: " + run + "\nFila2: TH\n";
    for (int i = 3; i < fnTableauPilesInPlay(); ++i)
        dump += "Fila" + std::to_string(i + 1) + ": " + kDiamonds[i - 3] + "\n";
    return dump;
}

// A space takes only a King, so it cannot hold a card of a run on the way: a run moves only when it
// could move card by card through the free cells.
TEST_F(StandardRules, KingOnlySpacesDoNotLengthenARun)
{
    for (const char* game : {"Eight Off", "Seahaven Towers"}) {
        SCOPED_TRACE(game);
        dealGame(game);
        const int cells = fnReservePilesInPlay();
        // Every free cell full and one space: one card at a time.
        table(freeCellTable(cells, "9H 8H"));
        EXPECT_FALSE(play("Fila1:1 -> Fila2"));
        EXPECT_EQ(pile(gFilaPiles, 1), "TH");
        // One free cell empty: two cards, not three.
        table(freeCellTable(cells - 1, "9H 8H 7H"));
        EXPECT_FALSE(play("Fila1:1 -> Fila2"));
        table(freeCellTable(cells - 1, "6S 9H 8H"));
        EXPECT_TRUE(play("Fila1:2 -> Fila2"));
        EXPECT_EQ(pile(gFilaPiles, 1), "TH 9H 8H");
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
