/*
 * Joins two layout tables into one, built on first call.
 */
#include "layouts/special_layouts_111_193.h"

std::span<const TSpecialLayoutEntry> fnSpecialLayouts151To193()
{
    // Static because the returned span only points into it.
    static const std::vector<TSpecialLayoutEntry> kAll
        = fnJoinLayoutTables({fnSpecialLayouts151To172(), fnSpecialLayouts173To193()});
    return kAll;
}
