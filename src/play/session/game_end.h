#pragma once

#include <functional>

// The end of the game in progress, won or abandoned: the result box of the score puzzles, the final won
// state, the statistics record, the clock, the bookmark file, the end dialog of the memory games, the
// game-in-progress state, and for a won game the win sound, the winning animation and the way back to the
// game chooser.

// Ends the game in progress and gives its final won state; false, and nothing done, when no game is in
// progress. The window shows the hourglass while the game is closed (the start hooks' ShowHourglass and
// RestoreCursor), and the pointer again for a memory game's end dialog and before a won game's display.
bool fnEndGame();

// Deletes the file of the running game's bookmark. A bookmark lives as long as its game in this
// session: the game saved at exit does not keep it, so the file goes at the end of a game and at exit.
void fnDeleteBookmarkFile();

// Puts the bare table on the back buffer and shows it.
void fnShowBareTable();

// The end dialog of the memory games 36 to 39; nothing for the other games.
void fnShowMemoryGameEnd(bool won);

// The current player's state of a game in the statistics: 0 never played, 1 won at least once, 2 played
// and never won.
int fnGamePlayedState(int gameId);

// The game time shown in the time caption in seconds; 0 when it does not read as a time.
int fnElapsedGameSeconds();

// Adds the result of a finished game to the current player's record of the game in "Stat.dat" (won or
// lost count, the longest and current winning and losing sequences, the total score) and to the session
// counters. Called once per finished game by fnEndGame; nothing when the statistics are switched off.
void fnRecordGameResult(int gameId, bool won, int score);

// What the game end asks of the main window, installed by the window; an empty function does nothing
// (a run without a window). The engine includes no window header.
struct TGameEndHooks {
    // Opens the game chooser (the Open command).
    std::function<void()> OpenChooser;
    // Closes the main window (the player closed it during the winning animation).
    std::function<void()> CloseMainWindow;
    // Re-applies the won/lost icon of a game in the chooser.
    std::function<void(int gameId)> RefreshGameIcon;
    // Shows the end dialog of a memory game.
    std::function<void(bool won)> ShowMemoryGameEnd;
    // Plays the winning animation chosen by the preferences.
    std::function<void()> PlayWinningAnimation;
};
void fnSetGameEndHooks(TGameEndHooks hooks);
const TGameEndHooks& fnGameEndHooks();
