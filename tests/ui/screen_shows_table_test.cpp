#include "recorded_game_player.h"

// Each group of games is a test of its own, run by CTest beside the others (tests/CMakeLists.txt names
// them).

namespace {

class ScreenShowsTable : public TRecordedGamePlayer {};

TEST_F(ScreenShowsTable, CardGames)
{
    playGames({
        {"Klondike.txt", 60},
        {"Klondike_Draw_Three.txt", 17},
        {"FreeCell.txt", 17},
        // Far enough for the first completed run, which flies to a foundation card by card.
        {"Spider_One_Suit.txt", 30},
        {"Yukon.txt", 17},
        // A game played by clicks, whose cards fly to the discard pile.
        {"Golf.txt", 17},
    });
}

// The memory games: cards turned up two at a time in rows of slots, a pair taken away leaving its gaps.
TEST_F(ScreenShowsTable, MemoryGames)
{
    playGames({
        {"Pairs_4_x_3.txt", 14},
        {"Pairs_8_x_5.txt", 14},
        // Its first pairs come after twenty lines of pairs that do not match.
        {"Pairs.txt", 24},
    });
}

// The games of gaps and boards: cards moved within rows of slots and between the places of a board.
TEST_F(ScreenShowsTable, GapAndBoardGames)
{
    playGames({
        {"Montana.txt", 14},
        {"Columns_of_Thirty.txt", 14},
        {"Chess_Board_Exchange.txt", 14},
        {"Tower_of_Hanoi.txt", 14},
        {"Six_Places_to_Fill.txt", 14},
    });
}

// One game of each of the other types of the chooser, played briefly.
TEST_F(ScreenShowsTable, OtherGameTypes)
{
    playGames({
        {"Canfield.txt", 10},
        {"Forty_Thieves.txt", 10},
        {"Aces_Up.txt", 10},
        {"La_Belle_Lucie.txt", 10},
        {"Bakers_Dozen.txt", 10},
        {"Beleaguered_Castle.txt", 10},
        {"Sir_Tommy.txt", 10},
        {"Four_Seasons.txt", 10},
        {"Flower_Garden.txt", 10},
        {"Twenty.txt", 10},
        // Sixteen foundations side by side in a row as wide as the window.
        {"Sevens_Up_and_Aces_Aside.txt", 10},
    });
}

// Cards chosen one by one and taken away in pairs: the chosen card shows its mark until the pair is made.
TEST_F(ScreenShowsTable, PairRemovalGames)
{
    playGames({
        {"Pyramid.txt", 10},
        {"Monte_Carlo.txt", 12},
        // The chosen card waits in the row while the first foundation keeps the choice.
        {"Accordion.txt", 12},
    });
}

// Games played from a thick stock, whose edge shrinks as it deals.
TEST_F(ScreenShowsTable, StockGames)
{
    playGames({
        // The first move fills the tableau from the stock.
        {"Queen_of_Italy.txt", 10},
        // Two decks in the stock, on the row under three rows of piles.
        {"Piles_of_Four.txt", 10},
        // Far enough for a Jack that pulls its Ace onto the foundation four places before it.
        {"Jacks_and_Kings.txt", 12},
        // A stock dealt card by card beside the foundations, up to the first King on its own pile.
        {"Kings_Apart.txt", 12},
    });
}

// Games that count and score: foundations built by steps, the cribbage hands.
TEST_F(ScreenShowsTable, ScoringGames)
{
    playGames({
        {"Calculation.txt", 12},
        // Far enough for the first scored hand, which stays named on the panel.
        {"Poker_Squares.txt", 20},
        {"Cribbage.txt", 12},
    });
}

} // namespace
