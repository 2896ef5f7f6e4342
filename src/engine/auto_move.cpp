/*
 * Takes no card anywhere: each call answers false and leaves the piles alone.
 */
#include "engine/auto_move.h"

bool fnAutoMoveCard(int, int, int, int, int, bool, bool, bool, bool, bool, bool)
{
    return false;
}
