/*
 * This is a fixed table of card-set groups with a linear search over it by name. The table is
 * built on the first call and then handed out by reference, so a caller shares it with the search
 * and gets no copy. The tree is held flat: an entry names its parent by text, and the parent's own
 * entry stands before those of its children.
 */
#include "ui/card_set_groups.h"

#include <algorithm>

const std::vector<TCardSetGroup>& fnCardSetGroups()
{
    // A Parent has to match another entry's Name letter for letter, as "Release 1" does with "New
    // Cards". A set may be repeated across groups: "Kite Festival" stands under three of them. An
    // empty list is valid.
    static const std::vector<TCardSetGroup> groups {
        {"", "Animals", {"Jade", "Nautical", "Upland", "Zodiac"}},
        {"", "Art", {"Art Deco", "Woodcut", "Ink Wash"}},
        {"", "Children", {"Kite Festival", "Quilted", "Sketchbook"}},
        {"", "Classic",
            {"Bold Indexes", "Four Colour", "Linen", "Mosaic", "Traditional English Playing Cards", "Chess Club",
                "Vintage Casino"}},
        {"", "Flowers", {"Folk Art", "Orchard", "Porcelain", "Tapestry"}},
        {"", "Fun", {"Blueprint", "Lantern"}},
        {"", "General", {"Modern"}},
        {"", "History", {"Medieval", "Old Parchment", "Copperplate", "Gothic", "Heraldry", "Stained Glass"}},
        {"", "Large Print", {"Large Print", "Large Print Classic"}},
        {"", "People", {"Children's Card Set", "Marquetry", "Velvet", "Yacht Club"}},
        {"", "Regional", {"Northern Pattern", "Tavern"}},
        {"", "Royalty", {"Engraved", "Silhouette", "Regency"}},
        {"", "Scenic", {"Harbour Lights", "Riverboat", "Watercolour"}},
        {"", "Seasonal and Events", {"Autumn Leaves", "Garden Party", "Pastel", "Kite Festival", "Winter Market"}},
        {"", "Traditional", {"English Pattern", "Baroque"}},
        {"", kCustomCardSetGroup, {}},
        {"", "New Cards", {}},
        {"New Cards", "Release 1", {"Large Print", "Large Print Classic"}},
        {"New Cards", "Release 2", {"Art Deco", "Woodcut"}},
        {"New Cards", "Release 3", {"Harbour Lights"}},
        {"New Cards", "Release 4", {"Autumn Leaves", "Garden Party"}},
        {"New Cards", "Release 5", {"Engraved"}},
        {"New Cards", "Release 6", {"Baroque", "Gothic"}},
        {"New Cards", "Release 7", {"Kite Festival"}},
        {"New Cards", "Release 8", {"Jade", "Zodiac"}},
        {"New Cards", "Release 9", {"Copperplate", "Orchard"}},
        {"New Cards", "Release 10", {"Blueprint", "Lantern"}},
        {"New Cards", "Release 11", {"Regency", "Velvet"}},
        {"New Cards", "Release 12", {"Winter Market"}},
        {"New Cards", "Release 13", {"Sketchbook", "Tapestry", "Yacht Club"}},
    };
    return groups;
}

// Only Name is compared, never Parent, and the first match wins, so a group name must be unique in
// the whole tree.
const TCardSetGroup* fnFindCardSetGroup(const std::string& name)
{
    const std::vector<TCardSetGroup>& groups = fnCardSetGroups();
    const auto found
        = std::find_if(groups.begin(), groups.end(), [&name](const TCardSetGroup& group) { return group.Name == name; });
    // The pointer leads into the static table, so it stays valid after the return and must not be
    // deleted.
    return found == groups.end() ? nullptr : &*found;
}
