#include "layouts/special_layout_table.h"

std::span<const TSpecialLayoutEntry> fnSpecialLayouts151To193()
{
    return {};
}
