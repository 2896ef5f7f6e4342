#include "interaction/saved_games.h"

// Saved games are not written yet: nothing is opened.
bool fnOpenGameFile(int /*mode*/, int /*value*/, const std::string& /*path*/)
{
    return false;
}
