/*
 * Yields an empty span, so looping over this range visits no entries.
 */
#include "layouts/special_layout_table.h"

std::span<const TSpecialLayoutEntry> fnSpecialLayouts194To230()
{
    return {};
}
