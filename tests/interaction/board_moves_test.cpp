#include "click_game_fixture.h"

#include "model/game_ids.h"
#include "model/pile_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The boards played by drag and drop as the player's mouse plays them: which cell a dropped card takes,
// and that each move is one undo step that gives the table back.

namespace {

// A drop on a board: the move, whether the board takes it, and the row it changes as it then reads.
struct TBoardDrop {
    const char* Line;
    bool Accepted;
    int Row;
    const char* After;
};

class BoardMoves : public ClickGameTest {
protected:
    // Each drop on a fresh board: the row it leaves, then one move and one undo step that gives the board
    // back.
    void expectDrops(int gameId, const char* board, const std::vector<TBoardDrop>& drops)
    {
        for (const TBoardDrop& drop : drops) {
            SCOPED_TRACE(drop.Line);
            deal(gameId, board);
            ASSERT_EQ(click(drop.Line), drop.Accepted);
            EXPECT_EQ(fnDumpPile(gFilaPiles.line(drop.Row)), drop.After);
            deal(gameId, board);
            expectMove(drop.Line, drop.Accepted);
        }
    }
};

// The chess board as it is dealt, each row from King down to Ace.
constexpr const char* kChessBoard = "Fila1: KD QC JH TS 9H 8C 7H 6S 5D 4S 3D 2S AD\n"
                                    "Fila2: KC QD JC TH 9C 8D 7S 6H 5S 4H 3S 2D AS\n"
                                    "Fila3: KH QS JD TC 9D 8S 7D 6C 5H 4C 3H 2C AH\n"
                                    "Fila4: KS QH JS TD 9S 8H 7C 6D 5C 4D 3C 2H AC\n";

// A drop starts at the cell it hits and looks right from there: the queen dropped on the twelfth cell
// takes it although the eleventh, which the card overlaps as well, was open to her; a knight dropped on a
// cell it cannot reach takes the overlapped cell to the right when its move reaches that one.
TEST_F(BoardMoves, AChessBoardDropTakesTheCellItHitsThenLooksRight)
{
    expectDrops(GameId::ChessExchange, kChessBoard,
        {
            {"Fila1:2 -> Fila1:12", true, 0, "KD 2S JH TS 9H 8C 7H 6S 5D 4S 3D QC AD"},
            {"Fila1:5 -> Fila2:2", true, 1, "KC QD 9H TH 9C 8D 7S 6H 5S 4H 3S 2D AS"},
            {"Fila1:3 -> Fila1:8", false, 0, "KD QC JH TS 9H 8C 7H 6S 5D 4S 3D 2S AD"},
            {"Fila1:1 -> Fila2:1", true, 1, "KD QD JC TH 9C 8D 7S 6H 5S 4H 3S 2D AS"},
        });
}

// The court-card board: a card moves only into a gap its piece reaches. A King steps one cell; a Jack jumps
// like a knight, over cards too; a Queen passes only over gaps. Cells lie thirteen apart from row to row.
TEST_F(BoardMoves, ACourtCardMovesIntoAGapItsPieceReaches)
{
    constexpr const char* kCourtBoard = "Fila1: KD JS QD .. KC JD QS\n"
                                        "Fila2: KH KD JC .. JH QC QD\n"
                                        "Fila3: KS JC JH .. KS QH QC\n"
                                        "Fila4: KC QS JS .. QH KH JD\n";
    expectDrops(GameId::FaceCardExchange, kCourtBoard,
        {
            {"Fila1:5 -> Fila1:4", true, 0, "KD JS QD KC .. JD QS"},
            {"Fila1:3 -> Fila1:4", true, 0, "KD JS .. QD KC JD QS"},
            {"Fila1:2 -> Fila2:4", true, 1, "KH KD JC JS JH QC QD"},
            {"Fila3:2 -> Fila3:4", false, 2, "KS JC JH .. KS QH QC"},
            {"Fila4:2 -> Fila4:4", false, 3, "KC QS JS .. QH KH JD"},
            {"Fila4:1 -> Fila3:4", false, 2, "KS JC JH .. KS QH QC"},
        });
}

} // namespace
