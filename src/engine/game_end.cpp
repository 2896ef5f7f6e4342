/*
 * Clears the in-progress flag, then answers from the won flag, which must be set beforehand.
 */
#include "engine/game_end.h"

#include "foundation/program_state.h"

bool fnEndGame()
{
    fnSetFlag(kFlagGameInProgress, false);
    return fnGetFlag(kFlagGameWon);
}
