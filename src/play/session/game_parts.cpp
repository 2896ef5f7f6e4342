/*
 * Gives the game object one maker per part, so that the concrete classes are named here.
 */
#include "play/session/game_parts.h"

#include "layouts/layouts.h"
#include "model/main_game.h"
#include "play/commands/table.h"
#include "play/deal/redeal.h"
#include "play/session/background.h"
#include "play/session/scroll_bar.h"
#include "rendering/cards.h"
#include "rendering/status_bar.h"

namespace {

// The deleter is made where T is complete, so a holder that knows only its declaration can still
// destroy it.
template <class T> TGamePart<T> newPart()
{
    return TGamePart<T>(new T(), [](T* part) { delete part; });
}

} // namespace

void fnInstallGameParts()
{
    fnSetGamePartsMaker({
        .Cards = newPart<C_TCards>,
        .Table = newPart<C_TTable>,
        .Layouts = newPart<C_TLayouts>,
        .Redeal = newPart<C_TRedeal>,
        .StatusBar = newPart<C_TStatusBar>,
        .Background = newPart<C_TBackground>,
        .ScrollBar = newPart<C_TScrollBar>,
    });
}
