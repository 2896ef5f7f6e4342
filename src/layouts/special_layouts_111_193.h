#pragma once

#include "layouts/special_layout_table.h"

#include <initializer_list>
#include <vector>

// The special tableau layouts 111 to 193 are kept in four files of about twenty recipes each; each file
// lists its own recipes, and the two range tables join them.
std::span<const TSpecialLayoutEntry> fnSpecialLayouts111To130();
std::span<const TSpecialLayoutEntry> fnSpecialLayouts131To150();
std::span<const TSpecialLayoutEntry> fnSpecialLayouts151To172();
std::span<const TSpecialLayoutEntry> fnSpecialLayouts173To193();

// The entries of several tables in one list.
std::vector<TSpecialLayoutEntry> fnJoinLayoutTables(
    std::initializer_list<std::span<const TSpecialLayoutEntry>> parts);

// A foundation row over a tableau row of six that stands between two reserve columns of four: two
// layout numbers name this one arrangement.
void fnLayoutTableauRowBetweenReserveColumns(TLayoutRun& run);

// The distance kept between a centred block that starts at `blockX` and a column of cards left of it:
// the first of 70, 35 and 15 with which the column still starts at `leftLimit` or further right, or 0
// when even 15 is too much.
int fnSideColumnDistance(int blockX, int cardWidth, int leftLimit);
