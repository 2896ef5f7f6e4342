/*
 * Turns the current game's rules, pile lines and layout into plain numbers and rectangles for
 * drawing code. Pile counts are clamped to the number of piles there can be, and a pile line is
 * decoded as a run of three-digit card codes. Nothing is cached: each call reads the globals
 * again, so results follow a change of game, scroll position or surface at once.
 */
#include "rendering/table_support.h"

#include "foundation/settings_store.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "rendering/surfaces.h"

#include <algorithm>

bool fnIsPlacedPosition(int value)
{
    return value > kUnplacedPosition;
}

int fnCurrentGameId()
{
    return gGameRules[Rule::GameId];
}

int fnFoundationCount()
{
    return std::clamp(gGameRules[Rule::FoundationCount], 0, kFoundationPileCount);
}

int fnTableauCount()
{
    return std::clamp(gGameRules[Rule::TableauCount], 0, kTableauPileCount);
}

int fnReserveCount()
{
    return std::clamp(gGameRules[Rule::ReserveCount], 0, kReservePileCount);
}

const std::string& fnStockGroupLine(int i)
{
    return gMazzoPiles.line(i);
}

int fnLineCardCount(std::string_view line)
{
    // Three characters make one card; a trailing group of one or two characters is not counted.
    return static_cast<int>(line.size() / 3);
}

int fnLineCode(std::string_view line, int slot)
{
    // In "012045" slot 1 covers "045" and gives 45. A slot outside the line, or a group with a
    // non-digit, gives 0.
    if (slot < 0 || slot >= fnLineCardCount(line))
        return 0;
    int code = 0;
    for (char c : line.substr(static_cast<std::size_t>(slot) * 3, 3)) {
        if (c < '0' || c > '9')
            return 0;
        code = code * 10 + (c - '0');
    }
    return code;
}

int fnLineTopCode(std::string_view line)
{
    // An empty line asks for slot -1, which gives 0.
    return fnLineCode(line, fnLineCardCount(line) - 1);
}

namespace {

template <typename Array> int slotOf(const Array& values, int i)
{
    if (i < 0 || i >= static_cast<int>(values.size()))
        return 0;
    return values[static_cast<std::size_t>(i)];
}

} // namespace

int fnStockBaseX(int i)
{
    return gMainGame ? slotOf(gMainGame->StockFaceX, i) : kUnplacedPosition;
}

int fnStockBaseY(int i)
{
    // The stored Y ignores scrolling, so the offset is subtracted to get a window position.
    return gMainGame ? slotOf(gMainGame->StockFaceYUnscrolled, i) - gMainGame->ScrollOffset
                     : kUnplacedPosition;
}

int fnFoundationBaseX(int i)
{
    return gMainGame ? slotOf(gMainGame->FoundationFaceX, i) : kUnplacedPosition;
}

int fnFoundationBaseY(int i)
{
    return gMainGame ? slotOf(gMainGame->FoundationFaceYUnscrolled, i) - gMainGame->ScrollOffset
                     : kUnplacedPosition;
}

int fnClientWidth()
{
    return gWindowSurface.isNull() ? gBackBuffer.width() : gWindowSurface.width();
}

int fnClientHeight()
{
    return gWindowSurface.isNull() ? gBackBuffer.height() : gWindowSurface.height();
}

TRect fnCardRectAt(int x, int y)
{
    return {x, y, x + gCardWidth, y + gCardHeight};
}

bool fnCardShadowsOn()
{
    return fnGetSetting(178, 1) != "N";
}
