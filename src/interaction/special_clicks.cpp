#include "interaction/special_clicks.h"

#include "interaction/pair_clicks.h"

// The games whose own presses are built answer here; every other press goes on as a plain one.

bool fnSelectionGamePress(bool, std::string_view, int, const TRect&)
{
    return false;
}

bool fnSpecialTableauPress(std::string_view pileName, int card, const TRect& rect, bool& take)
{
    take = false;
    return fnPairGamePress(pileName, card, rect);
}

bool fnSpecialPilePress(std::string_view pileName, int card, const TRect& rect, bool& take)
{
    take = false;
    return fnPairGamePress(pileName, card, rect);
}

bool fnSpecialRightPress(std::string_view, int, const TRect&)
{
    return false;
}

bool fnSpecialStockPress(int)
{
    return false;
}
