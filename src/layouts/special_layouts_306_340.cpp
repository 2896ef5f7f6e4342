#include "layouts/special_layout_table.h"

std::span<const TSpecialLayoutEntry> fnSpecialLayouts306To340()
{
    return {};
}
