/*
 * Delivers the window's pending repaints through the game object, if one exists.
 */
#include "play/session/form_updates.h"

#include "model/main_game.h"

void fnUpdateMainForm()
{
    if (gMainGame)
        gMainGame->ProcessPaintMessages();
}
