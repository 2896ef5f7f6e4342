#pragma once

#include "model/main_game.h"

#include <array>
#include <cstdint>
#include <string_view>

// Where the piles lie on the table. The tableau piles' positions are globals written by the layout
// builder; the stock group, the foundations and the reserves keep theirs in the game object. Y values
// are stored unscrolled; the getters subtract the game object's scroll offset.

inline constexpr int kTableauPositionCount = 42;
// A y below this marks a tableau pile that the layout did not place.
inline constexpr int kUnplacedY = -9999;

// Tableau pile positions and angles (index = pile number - 1), written by the layout builder.
extern std::array<std::int16_t, kTableauPositionCount> gFilaX;
extern std::array<std::int16_t, kTableauPositionCount> gFilaY;
extern std::array<std::int16_t, kTableauPositionCount> gFilaAngle;

// A value of the game object, or 0 while there is none: the engine runs in tests and tools without one.
template <typename Read> int fnFromGameObject(Read read)
{
    return gMainGame ? read(*gMainGame) : 0;
}

// The stored x of tableau pile i (0-based), and its y less the scroll offset; 0 outside 0..41.
int fnTableauX(int i);
int fnTableauY(int i);

// The fan kind of tableau pile i (0-based) of the mixed tableau, by the mixed-tableau variant (rules
// parameter 6); -1 for an index or a variant the table does not list.
int fnMixedTableauPileKind(int i);

// The fan kind of tableau pile i: the tableau fan style (rules parameter 3), or for style 11 the pile's
// own kind in the mixed tableau.
int fnTableauPileKind(int i);

// The lower edge of the named pile ("Fila" + n, "Dest" + n, "Appogg" + n, "Mazzo", "Mazzo_Vis"): its y plus
// the fan step of every card but the top card, plus the card height. Another name gives the card height.
int fnPileBottom(std::string_view name);

// The vertical step a card of a downward fan adds below itself: by face for kinds 1, 12 and 13 (an empty
// slot counts as face up), the foundation step for kind 5, nothing for the other kinds.
int fnDownwardFanStep(int kind, int code);
