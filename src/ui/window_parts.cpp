/*
 * Registers one factory for each window part, pairing the new object with a deleter for its
 * concrete type.
 */
#include "ui/window_parts.h"

#include "model/main_game.h"
#include "ui/game_menu.h"
#include "ui/ribbon_bars.h"

namespace {

template <class T> TWindowPart<T> makePart()
{
    return TWindowPart<T>(new T(), [](T* part) { delete part; });
}

} // namespace

void fnInstallWindowParts()
{
    fnSetWindowPartsMaker({&makePart<C_TRibbonBars>, &makePart<C_TMenu>});
}
