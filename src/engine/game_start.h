#pragma once

#include <string>

// Switches to another game (or another player) after the quit confirmation; true when the switch went
// ahead. The number mode says how the new deal's number is drawn; with `writePreferences` the choice is
// stored in the settings file.
bool fnSelectGame(int gameId, const std::string& gameName, const std::string& playerName, int numberMode,
    bool writePreferences);
