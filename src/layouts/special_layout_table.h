#pragma once

#include "layouts/layout_run.h"

#include <span>

// One special tableau layout: its number and its recipe.
struct TSpecialLayoutEntry {
    int Number;
    TSpecialLayoutRecipe Recipe;
};

// The recipes by range of numbers, each range kept in its own files. A number that no range lists
// places nothing, and the run says so in its outcome.
std::span<const TSpecialLayoutEntry> fnSpecialLayouts051To080();
std::span<const TSpecialLayoutEntry> fnSpecialLayouts081To110();
std::span<const TSpecialLayoutEntry> fnSpecialLayouts111To150();
std::span<const TSpecialLayoutEntry> fnSpecialLayouts151To193();
std::span<const TSpecialLayoutEntry> fnSpecialLayouts194To230();
std::span<const TSpecialLayoutEntry> fnSpecialLayouts231To269();
std::span<const TSpecialLayoutEntry> fnSpecialLayouts270To305();
std::span<const TSpecialLayoutEntry> fnSpecialLayouts306To340();
