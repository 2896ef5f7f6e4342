/*
 * Holds a fixed table of card sets that is built at compile time, with no code that runs. The rows
 * stand in groups, the built-in sets first, then pack 01 and then pack 02, and within a pack they
 * follow the number at the end of the code. Each row carries all that is needed to find a set, its
 * preview and its caption, so a reader of the table can walk it from front to back without a
 * second lookup.
 */
#pragma once

#include <array>

// The named card sets: the built-in scalable sets and the sets of the two graphics packs, each with the
// resource name of its preview tile in the graphics module, its pack ("" built in, "01" or "02"), its
// code (a built-in set number or a pack set's resource name) and the name the player sees. The program
// lists them in the card-set chooser; the art generator draws their preview tiles.
struct TNamedCardSet {
    // In the pack rows this is the code in lower case with preview_cards_ in place of J_, so
    // J_CZ01_001 goes with preview_cards_cz01_001. The built-in rows use descriptive names
    // instead, so the preview name cannot be derived from the code for the whole table.
    const char* Preview;
    // A built-in set has an empty text here, not a null pointer, so test the contents and not the
    // pointer.
    const char* Pack;
    // Kept as text because the two kinds of code differ in form. The built-in numbers are written
    // with three digits and leave gaps (002, then 011), so a code is not a row index.
    const char* Code;
    // The names are plain ASCII. fnDrawCardSetTile decodes its name as Latin-1, so an accented
    // letter stored as UTF-8 would be drawn there as two characters.
    const char* Name;
};

// The array's length is deduced from the rows, so adding a set needs no count to be changed; each
// row names its type because that deduction needs it. The four texts are matched to the fields by
// position, and as all four have the same type, swapped texts would still compile. They are string
// literals, so the pointers stay valid for the whole run and nothing has to be freed.
inline constexpr std::array kNamedCardSets {
    TNamedCardSet {"preview_cards_english_pattern", "", "002", "English Pattern"},
    TNamedCardSet {"preview_cards_medieval", "", "011", "Medieval"},
    TNamedCardSet {"preview_cards_modern", "", "012", "Modern"},
    TNamedCardSet {"preview_cards_large_print", "", "013", "Large Print"},
    TNamedCardSet {"preview_cards_cz01_001", "01", "J_CZ01_001", "Autumn Leaves"},
    TNamedCardSet {"preview_cards_cz01_002", "01", "J_CZ01_002", "Children's Card Set"},
    TNamedCardSet {"preview_cards_cz01_003", "01", "J_CZ01_003", "Small (16 colors)"},
    TNamedCardSet {"preview_cards_cz01_004", "01", "J_CZ01_004", "Traditional English Playing Cards"},
    TNamedCardSet {"preview_cards_cz01_005", "01", "J_CZ01_005", "Harbour Lights"},
    TNamedCardSet {"preview_cards_cz01_006", "01", "J_CZ01_006", "Woodcut"},
    TNamedCardSet {"preview_cards_cz01_007", "01", "J_CZ01_007", "Art Deco"},
    TNamedCardSet {"preview_cards_cz01_008", "01", "J_CZ01_008", "Northern Pattern"},
    TNamedCardSet {"preview_cards_cz01_009", "01", "J_CZ01_009", "Watercolour"},
    TNamedCardSet {"preview_cards_cz01_010", "01", "J_CZ01_010", "Old Parchment"},
    TNamedCardSet {"preview_cards_cz01_011", "01", "J_CZ01_011", "Bold Indexes"},
    TNamedCardSet {"preview_cards_cz01_012", "01", "J_CZ01_012", "Riverboat"},
    TNamedCardSet {"preview_cards_cz01_013", "01", "J_CZ01_013", "Pastel"},
    TNamedCardSet {"preview_cards_cz01_014", "01", "J_CZ01_014", "Four Colour"},
    TNamedCardSet {"preview_cards_cz01_015", "01", "J_CZ01_015", "Linen"},
    TNamedCardSet {"preview_cards_cz01_016", "01", "J_CZ01_016", "Engraved"},
    TNamedCardSet {"preview_cards_cz01_017", "01", "J_CZ01_017", "Tavern"},
    TNamedCardSet {"preview_cards_cz01_018", "01", "J_CZ01_018", "Large Print Classic"},
    TNamedCardSet {"preview_cards_cz01_019", "01", "J_CZ01_019", "Mosaic"},
    TNamedCardSet {"preview_cards_cz01_020", "01", "J_CZ01_020", "Silhouette"},
    TNamedCardSet {"preview_cards_cz01_021", "01", "J_CZ01_021", "Garden Party"},
    TNamedCardSet {"preview_cards_cz02_001", "02", "J_CZ02_001", "Baroque"},
    TNamedCardSet {"preview_cards_cz02_002", "02", "J_CZ02_002", "Chess Club"},
    TNamedCardSet {"preview_cards_cz02_003", "02", "J_CZ02_003", "Copperplate"},
    TNamedCardSet {"preview_cards_cz02_004", "02", "J_CZ02_004", "Folk Art"},
    TNamedCardSet {"preview_cards_cz02_005", "02", "J_CZ02_005", "Gothic"},
    TNamedCardSet {"preview_cards_cz02_006", "02", "J_CZ02_006", "Heraldry"},
    TNamedCardSet {"preview_cards_cz02_007", "02", "J_CZ02_007", "Ink Wash"},
    TNamedCardSet {"preview_cards_cz02_008", "02", "J_CZ02_008", "Jade"},
    TNamedCardSet {"preview_cards_cz02_009", "02", "J_CZ02_009", "Kite Festival"},
    TNamedCardSet {"preview_cards_cz02_010", "02", "J_CZ02_010", "Lantern"},
    TNamedCardSet {"preview_cards_cz02_011", "02", "J_CZ02_011", "Marquetry"},
    TNamedCardSet {"preview_cards_cz02_012", "02", "J_CZ02_012", "Nautical"},
    TNamedCardSet {"preview_cards_cz02_013", "02", "J_CZ02_013", "Orchard"},
    TNamedCardSet {"preview_cards_cz02_014", "02", "J_CZ02_014", "Porcelain"},
    TNamedCardSet {"preview_cards_cz02_015", "02", "J_CZ02_015", "Quilted"},
    TNamedCardSet {"preview_cards_cz02_016", "02", "J_CZ02_016", "Regency"},
    TNamedCardSet {"preview_cards_cz02_017", "02", "J_CZ02_017", "Stained Glass"},
    TNamedCardSet {"preview_cards_cz02_018", "02", "J_CZ02_018", "Tapestry"},
    TNamedCardSet {"preview_cards_cz02_019", "02", "J_CZ02_019", "Upland"},
    TNamedCardSet {"preview_cards_cz02_020", "02", "J_CZ02_020", "Velvet"},
    TNamedCardSet {"preview_cards_cz02_021", "02", "J_CZ02_021", "Winter Market"},
    TNamedCardSet {"preview_cards_cz02_022", "02", "J_CZ02_022", "Vintage Casino"},
    TNamedCardSet {"preview_cards_cz02_023", "02", "J_CZ02_023", "Yacht Club"},
    TNamedCardSet {"preview_cards_cz02_024", "02", "J_CZ02_024", "Zodiac"},
    TNamedCardSet {"preview_cards_cz02_025", "02", "J_CZ02_025", "Sketchbook"},
    TNamedCardSet {"preview_cards_cz02_026", "02", "J_CZ02_026", "Blueprint"},
};
