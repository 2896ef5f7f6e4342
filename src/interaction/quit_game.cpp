/*
 * Ends the game in progress and passes window steps on to the hooks in gQuitGameHooks. Each hook
 * is tested before its call, because calling an empty std::function throws.
 */
#include "interaction/quit_game.h"

#include "model/main_game.h"
#include "play/session/game_end.h"
#include "play/session/scroll_bar.h"
#include "rendering/table_erase.h"

TQuitGameHooks gQuitGameHooks;

void fnQuitGame()
{
    if (fnEndGame())
        return;
    if (gQuitGameHooks.HideCribbagePanels)
        gQuitGameHooks.HideCribbagePanels();
    fnEraseTable(DrawSurface::MainWindow);
    fnEraseTable(DrawSurface::BackBuffer);
    if (gQuitGameHooks.OpenChooser)
        gQuitGameHooks.OpenChooser();
}

void fnLayoutStatusBar()
{
    if (gQuitGameHooks.LayoutStatusBar)
        gQuitGameHooks.LayoutStatusBar();
}

void fnSetTableScrollQuietly(int position)
{
    if (gQuitGameHooks.SetScrollBarQuietly)
        gQuitGameHooks.SetScrollBarQuietly(position);
    if (gMainGame && gMainGame->ScrollBar) {
        // The position has to be stored before ApplyScrollPosition is called, since the call
        // itself is not given the position.
        gMainGame->ScrollBar->Position = position;
        gMainGame->ScrollBar->ApplyScrollPosition(false, false);
    }
}

void fnMediaNotifyHook() { }
