/*
 * Yields an empty span, so a loop over it runs zero times.
 */
#include "layouts/special_layout_table.h"

std::span<const TSpecialLayoutEntry> fnSpecialLayouts231To269()
{
    return {};
}
