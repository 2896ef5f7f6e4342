#include "play/special/board_exchange.h"

#include "interaction/undo_redo.h"
#include "model/game_ids.h"
#include "model/pile_reading.h"
#include "play_fixture.h"
#include "rules/piece_moves.h"

#include <string>

// The boards whose cards move like chess pieces: which cells a piece reaches, and the exchange itself.

namespace {

constexpr int kRowCells = 13;

class BoardExchange : public PlayFixture {
protected:
    // A board of four rows of thirteen gaps with the given cards in their cells (1..52).
    void board(int gameId, const std::vector<std::pair<int, std::string>>& cards)
    {
        deal(kLucas);
        gGameRules.Set(Rule::GameId, gameId);
        gGameRules.Set(Rule::TableauCount, 4);
        gGameRules.Set(Rule::TableauFanStyle, 9);
        std::string rows[4];
        for (int row = 0; row < 4; ++row) {
            for (int slot = 1; slot <= kRowCells; ++slot) {
                std::string token = "..";
                for (const auto& [cell, card] : cards) {
                    if (cell == row * kRowCells + slot)
                        token = card;
                }
                rows[row] += (slot > 1 ? " " : "") + token;
            }
        }
        table("Fila1: " + rows[0] + "\nFila2: " + rows[1] + "\nFila3: " + rows[2] + "\nFila4: " + rows[3]
            + "\n");
    }

    static int cardIn(int cell)
    {
        return fnPileSlotCode(gFilaPiles.line((cell - 1) / kRowCells), (cell - 1) % kRowCells);
    }
};

bool reaches(int cell, int target)
{
    const int row = (target - 1) / kRowCells;
    return fnIsPieceMoveAllowed(
        fnPileSlotCode(gFilaPiles.line((cell - 1) / kRowCells), (cell - 1) % kRowCells), target, row,
        target - row * kRowCells);
}

// The pieces by rank, and the cells they reach from where they stand.
TEST_F(BoardExchange, PiecesReachTheirCells)
{
    struct Case {
        int Game;
        const char* Card;
        int From;
        int To;
        bool Allowed;
    };
    const Case cases[] = {
        {GameId::ChessExchange, "7H", 1, 16, true}, // knight
        {GameId::ChessExchange, "7H", 1, 28, true},
        {GameId::ChessExchange, "7H", 1, 14, false},
        {GameId::ChessExchange, "4S", 3, 13, true}, // rook along its row
        {GameId::ChessExchange, "4S", 3, 1, true},
        {GameId::ChessExchange, "4S", 3, 16, true}, // and down its column
        {GameId::ChessExchange, "4S", 3, 42, true},
        {GameId::ChessExchange, "4S", 3, 17, false},
        {GameId::ChessExchange, "4S", 3, 3, false}, // its own cell
        {GameId::ChessExchange, "JD", 1, 15, true}, // bishop
        {GameId::ChessExchange, "JD", 1, 16, false},
        {GameId::SmallChessExchange, "JD", 1, 16, true}, // knight
        {GameId::SmallChessExchange, "JD", 1, 14, false},
        {GameId::ChessExchange, "KC", 13, 14, true}, // differences of cell numbers only
        {GameId::ChessExchange, "KC", 13, 15, false},
        {GameId::ChessExchange, "QC", 1, 40, true}, // queen: column
        {GameId::ChessExchange, "QC", 1, 11, true}, // row
        {GameId::ChessExchange, "QC", 1, 43, true}, // diagonal
        {GameId::ChessExchange, "QC", 1, 17, false},
        {GameId::FaceCardExchange, "QC", 1, 5, false}, // four steps along the row, never
        {GameId::FaceCardExchange, "QC", 1, 14, true},
    };
    for (const Case& c : cases) {
        board(c.Game, {{c.From, c.Card}});
        EXPECT_EQ(reaches(c.From, c.To), c.Allowed)
            << "game " << c.Game << " " << c.Card << " " << c.From << " -> " << c.To;
    }
    // The face-card game's queen passes only over gaps.
    board(GameId::FaceCardExchange, {{1, "QC"}});
    EXPECT_TRUE(reaches(1, 27));
    board(GameId::FaceCardExchange, {{1, "QC"}, {14, "2H"}});
    EXPECT_FALSE(reaches(1, 27));
}

// The exchange swaps the card with the target cell's content (a card or a gap): one move, one undo step.
// A move the piece cannot make changes nothing.
TEST_F(BoardExchange, ExchangeSwapsCellsAsOneStep)
{
    board(GameId::ChessExchange, {{1, "7H"}, {16, "2C"}, {14, "5D"}});
    const int knight = cardIn(1);
    const int target = cardIn(16);
    const StringList before = snapshot();
    EXPECT_FALSE(fnMoveCardIntoRowGap(knight, 1, 1, true)) << "cell 14 is not a knight's move";
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(fnSnapshotStepCount(1), 0);

    ASSERT_TRUE(fnMoveCardIntoRowGap(knight, 1, 3, true));
    EXPECT_EQ(cardIn(16), knight);
    EXPECT_EQ(cardIn(1), target);
    EXPECT_EQ(fnSnapshotStepCount(1), 1);
    fnUndoRedo(true);
    EXPECT_EQ(snapshot(), before);

    // Into a gap: the gap takes the card's old place.
    ASSERT_TRUE(fnMoveCardIntoRowGap(knight, 2, 2, true));
    EXPECT_EQ(cardIn(28), knight);
    EXPECT_EQ(cardIn(1), 0);
    EXPECT_TRUE(fnCheckDeckInvariant(104, 0));
}

// The snake row: two cards exchange when each goes to a column whose foundation shows its suit; a card let
// go over its own place is no exchange, even in its own suit's column.
TEST_F(BoardExchange, SnakeRowExchangesTwoDifferentCards)
{
    deal(kLucas);
    gGameRules.Set(Rule::GameId, GameId::SnakeRow);
    gGameRules.Set(Rule::TableauCount, 1);
    gGameRules.Set(Rule::TableauFanStyle, 8);
    gGameRules.Set(Rule::FoundationCount, 16);
    // Columns 1, 2 and 3 show clubs, hearts and hearts.
    table("Fila1: 5H .. 2C .. 6H\nDest9: AC\nDest10: AH\nDest11: KH\n");
    const int fiveOfHearts = fnPileSlotCode(gFilaPiles.line(0), 0);
    const int sixOfHearts = fnPileSlotCode(gFilaPiles.line(0), 4);
    const StringList before = snapshot();
    EXPECT_FALSE(fnMoveCardIntoRowGap(sixOfHearts, 0, 3, false));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(fnSnapshotStepCount(1), 0);

    ASSERT_TRUE(fnMoveCardIntoRowGap(fiveOfHearts, 0, 2, false));
    EXPECT_EQ(fnDumpPile(gFilaPiles.line(0)), "2C .. 5H .. 6H");
    EXPECT_EQ(fnSnapshotStepCount(1), 1);
    fnUndoRedo(true);
    EXPECT_EQ(snapshot(), before);
}

} // namespace
