#pragma once

#include <string>

// What the game chooser reports when it closes.
struct TGameChooserResult {
    bool Cancelled = true;
    bool GamePicked = false;
    int GameId = -1;
    std::string GameName;
};

// Shows the game chooser modally, with its picked and cancelled marks cleared first.
TGameChooserResult fnShowGameChooser();

// Gives the main window the keyboard focus; a window that cannot take it is left as it is.
void fnFocusMainWindow();
