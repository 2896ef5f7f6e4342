/*
 * Has the game object process its paint messages, or does nothing while there is none.
 */
#include "engine/form_updates.h"

#include "engine/main_game.h"

void fnUpdateMainForm()
{
    if (gMainGame)
        gMainGame->ProcessPaintMessages();
}
