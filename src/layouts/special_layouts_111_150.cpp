/*
 * Chains the two twenty-entry tables into one list, built on first request and then reused.
 */
#include "layouts/special_layouts_111_193.h"

std::vector<TSpecialLayoutEntry> fnJoinLayoutTables(
    std::initializer_list<std::span<const TSpecialLayoutEntry>> parts)
{
    std::vector<TSpecialLayoutEntry> all;
    for (const std::span<const TSpecialLayoutEntry> part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::span<const TSpecialLayoutEntry> fnSpecialLayouts111To150()
{
    // Static because the returned span only points into this vector; a plain local would leave it
    // dangling.
    static const std::vector<TSpecialLayoutEntry> kAll
        = fnJoinLayoutTables({fnSpecialLayouts111To130(), fnSpecialLayouts131To150()});
    return kAll;
}
