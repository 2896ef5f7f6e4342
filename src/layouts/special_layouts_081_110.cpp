#include "layouts/special_layout_table.h"

std::span<const TSpecialLayoutEntry> fnSpecialLayouts081To110()
{
    return {};
}
