/*
 * Turns a card code into 0, its colour as 0 or 1, or its real suit, depending on how many suits
 * the rules show.
 */
#include "model/shown_suit.h"

#include "foundation/card_codes.h"
#include "model/game_rules.h"

int fnShownSuit(int code)
{
    switch (gGameRules[Rule::SuitCount]) {
    case 1:
        return 0;
    case 2:
        return fnIsFirstColorCard(code) ? 0 : 1;
    default:
        return fnCardSuit(static_cast<std::int16_t>(code));
    }
}
