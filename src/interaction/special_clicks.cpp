#include "interaction/special_clicks.h"

// The special games' own presses come with their procedures; until then every press goes on as a plain
// one, which is what these answers say.

bool fnSelectionGamePress(bool, std::string_view, int, const TRect&)
{
    return false;
}

bool fnSpecialTableauPress(std::string_view, int, const TRect&, bool& take)
{
    take = false;
    return false;
}

bool fnSpecialPilePress(std::string_view, int, const TRect&, bool& take)
{
    take = false;
    return false;
}

bool fnSpecialRightPress(std::string_view, int, const TRect&)
{
    return false;
}

bool fnSpecialStockPress(int)
{
    return false;
}
