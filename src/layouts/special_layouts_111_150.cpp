#include "layouts/special_layout_table.h"

std::span<const TSpecialLayoutEntry> fnSpecialLayouts111To150()
{
    return {};
}
