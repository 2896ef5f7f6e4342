#pragma once

#include "catalogue_compiler/catalogue_model.h"

#include <string>
#include <vector>

// Turns the entries of all sources into the games of the catalogue. A game takes every parameter from
// the nearest entry of its chain that sets it (itself, then its base, its base's base ...), so an entry
// overrides what its bases say. Single-row parameters are applied before the per-pile ones, so that a
// single value for all piles and the length of a per-pile list are measured against the game's final
// pile counts. Rules parameter
// 57 (the game id the engine keys its procedures by) is the game's own id unless the game or one of its
// bases sets it.
//
// Faults (two entries of one name, a missing base, bases that form a cycle, a game without an id or a
// type, a per-pile list whose length is not the game's pile count) add messages; a game with a fault is
// left out of the result.
std::vector<TCatalogueGame> fnResolveCatalogue(
    const std::vector<TCatalogueEntry>& entries, std::vector<std::string>& errors);
