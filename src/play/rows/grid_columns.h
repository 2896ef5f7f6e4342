#pragma once

#include <string_view>

// Grid games (rules parameters 27 rows and 28 columns, both above 0): a card of a grid pile may leave only
// when every pile below it in its column is empty. `pileName` is "Fila" + the pile number. True when the
// game has no grid. In game 144 the test depends on the reserve mode (TMainGame.GameValue1): with mode 0
// always true, with mode 1 for piles 1-16 and mode 2 for piles 17-32 always true, otherwise only the piles
// below within the pile's own half of 16 are tested.
bool fnIsColumnEmptyBelow(std::string_view pileName);
