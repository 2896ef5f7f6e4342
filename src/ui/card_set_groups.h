#pragma once

#include <string>
#include <vector>

// The groups of the card-set chooser's tree, in tree order: a group lists its card sets by the names the
// player sees (built-in and pack sets alike, a set in as many groups as suit it). "Customized" lists the
// player's own sheets, which are found on disk; "New Cards" holds one subgroup per release of card sets.
struct TCardSetGroup {
    std::string Parent; // empty for a group at the top of the tree
    std::string Name;
    std::vector<std::string> Sets;
};

inline constexpr const char* kCustomCardSetGroup = "Customized";

const std::vector<TCardSetGroup>& fnCardSetGroups();

// The group of that name; nullptr when there is none.
const TCardSetGroup* fnFindCardSetGroup(const std::string& name);
