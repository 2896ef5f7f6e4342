#pragma once

#include <string>

// The game chooser as the rest of the program sees it. The window itself (TfrmOpenGame,
// ui/chooser_form.h) is created when it is first shown (a start that resumes a game needs none) and kept
// for the rest of the run; every routine below that acts on it does nothing while it does not exist.

// What the game chooser reports when it closes: a game picked (its id and name), or closed without one
// (cancelled, or a saved game was opened from it instead).
struct TGameChooserResult {
    bool Cancelled = true;
    bool GamePicked = false;
    int GameId = -1;
    std::string GameName;
};

// Creates the chooser (when it does not exist yet), at the size the settings keep, and frees it.
void fnCreateGameChooser();
void fnFreeGameChooser();

// Shows the game chooser modally, with its picked and cancelled marks cleared first; creates it first
// when needed.
TGameChooserResult fnShowGameChooser();

// Gives the main window the keyboard focus; a window that cannot take it is left as it is.
void fnFocusMainWindow();

// The chooser's icons follow the player's results (coloured icons): all of them again, or those of one
// game (false when coloured icons are off).
void fnChooserRefreshAllGameIcons();
bool fnChooserRefreshGameIcon(int gameId);
// The won and lost view: rebuilt when visible, else emptied (the player changed); one game moved
// between its branches after a game ended with another result state.
void fnChooserRefreshWonList();
void fnChooserUpdateWonListForGame(int gameId, const std::string& gameName, int oldState, int newState);
// The chooser's size in the settings file: restored when it is created and at the first activation of
// the main window (when it exists by then), saved when the main window closes.
void fnChooserRestoreWindowSize();
void fnChooserSaveWindowSize();
