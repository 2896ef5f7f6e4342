/*
 * Tells whether the grid places below a pile in its column are empty, with a reserve mode that can
 * lift or narrow the test in one game.
 */
#include "play/rows/grid_columns.h"

#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/pile_ref.h"

#include <algorithm>

namespace {

constexpr int kHalfOf144 = 16;

} // namespace

bool fnIsColumnEmptyBelow(std::string_view pileName)
{
    const int rows = gGameRules[Rule::GridRows];
    const int columns = gGameRules[Rule::GridColumns];
    if (rows <= 0 || columns <= 0)
        return true;
    const int pile = TPileRef::Parse(pileName).Index;
    int end = std::min(rows * columns, kTableauPileCount);

    if (gGameRules[Rule::GameId] == GameId::DiminishingReserves) {
        // Without a main game the mode counts as 0, which gives true.
        const int mode = gMainGame ? gMainGame->GameValue1 : 0;
        const bool firstHalf = pile < kHalfOf144;
        if (mode == 0 || (mode == 1 && firstHalf) || (mode == 2 && !firstHalf))
            return true;
        end = std::min(end, firstHalf ? kHalfOf144 : 2 * kHalfOf144);
    }
    if (pile < 0)
        return true;
    // With 5 columns, pile 7 checks 12, 17 and so on, stopping before `end`.
    for (int below = pile + columns; below < end; below += columns) {
        if (!gFilaPiles.line(below).empty())
            return false;
    }
    return true;
}
