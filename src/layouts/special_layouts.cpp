/*
 * Looks a layout number up by scanning the eight range tables in order and returning the first
 * match; a number none of them lists yields nullptr, so test the result before calling it.
 */
#include "layouts/special_layout_table.h"

#include <array>

bool fnIsSpecialLayoutNumber(int number)
{
    // 102 and 242 fall inside the range but are not special layouts.
    return number >= 51 && number <= 340 && number != 102 && number != 242;
}

TSpecialLayoutRecipe fnFindSpecialLayout(int number)
{
    using TRange = std::span<const TSpecialLayoutEntry> (*)();
    static constexpr std::array<TRange, 8> kRanges {fnSpecialLayouts051To080, fnSpecialLayouts081To110,
        fnSpecialLayouts111To150, fnSpecialLayouts151To193, fnSpecialLayouts194To230, fnSpecialLayouts231To269,
        fnSpecialLayouts270To305, fnSpecialLayouts306To340};
    for (const TRange range : kRanges) {
        for (const TSpecialLayoutEntry& entry : range()) {
            if (entry.Number == number)
                return entry.Recipe;
        }
    }
    return nullptr;
}
