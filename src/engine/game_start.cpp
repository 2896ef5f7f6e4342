#include "engine/game_start.h"

// Starting and switching games is not written yet: the switch does not go ahead.
bool fnSelectGame(int /*gameId*/, const std::string& /*gameName*/, const std::string& /*playerName*/,
    int /*numberMode*/, bool /*writePreferences*/)
{
    return false;
}
