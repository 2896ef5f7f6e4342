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

} // namespace
