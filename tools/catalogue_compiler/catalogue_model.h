#pragma once

#include "foundation/rule_parameters.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The data that flows through the catalogue compiler: the parameter dictionary, the entries as an author
// wrote them, and the games as they go into the program's catalogue files. Texts are single-byte Latin-1,
// as in the files the program reads.

// The parameter matrix of the catalogue has one line per row 1..522. Row n holds rules parameter n for
// n up to 521; row 522 (test deals played) is read from the file only. There is no row 0: line n of the
// matrix must hold row n, because the program also reads rows by their line number.
inline constexpr int kFirstCatalogueRow = 1;
inline constexpr int kLastCatalogueRow = 522;
using TCatalogueRowValues = std::array<int, kLastCatalogueRow + 1>;

// The pile groups that per-pile parameters belong to. A per-pile parameter has one row per pile the
// group can hold; a single value given for it applies to the piles the game has (the group's count row).
enum class TParameterGroup { None, Foundations, Tableau, Reserves };

struct TPileGroupInfo {
    TParameterGroup Group;
    std::string_view Word; // as written in the dictionary
    int CountRow; // the row that holds a game's number of such piles
    int MaxPiles;
};

inline constexpr std::array<TPileGroupInfo, 3> kPileGroups = {{
    {TParameterGroup::Foundations, "foundations", Rule::FoundationCount, 16},
    {TParameterGroup::Tableau, "tableau", Rule::TableauCount, 40},
    {TParameterGroup::Reserves, "reserves", Rule::ReserveCount, 16},
}};

// The pile group named `word` in the dictionary, or nullptr.
const TPileGroupInfo* fnFindPileGroup(std::string_view word);
// The description of a group; nullptr for TParameterGroup::None.
const TPileGroupInfo* fnPileGroupInfo(TParameterGroup group);

// The groups of the game chooser that the catalogue lists in sections of their own.
struct TChooserGroupInfo {
    std::string_view Word; // as written in a source entry
    std::string_view SectionHeader; // the catalogue section that lists the group's games
};

inline constexpr std::array<TChooserGroupInfo, 3> kChooserGroups = {{
    {"selected", "[SectS]"},
    {"original", "[SectO]"},
    {"children", "[SectK]"},
}};

// The keys of an entry that are not parameters; no parameter may take one of these names.
inline constexpr std::array<std::string_view, 8> kEntryKeywords
    = {"base", "id", "type", "wide_screen", "new_game", "groups", "hint", "rules"};

// One parameter of the dictionary: a single row, or a block of rows with one row per pile of a group.
struct TParameterInfo {
    std::string Name;
    int FirstRow = 0;
    int RowCount = 1;
    TParameterGroup Group = TParameterGroup::None;
    std::string Meaning;
};

// One "name = value" of an entry that sets a parameter.
struct TParameterSetting {
    const TParameterInfo* Parameter = nullptr;
    std::vector<int> Values; // one value for every pile of the group, or the list as written
    bool ForAllPiles = false; // a single value given for a per-pile parameter
    std::string Origin; // "file:line" of the setting
};

// An entry as the author wrote it, before its base is applied. A template is an entry that only serves
// as a base for others; it is not a game of the catalogue.
struct TCatalogueEntry {
    bool IsTemplate = false;
    std::string Name;
    std::string Origin; // "file:line" of the entry's header
    std::string Base; // the name of the base entry, empty when none

    // Properties of a game row. Type and screen width are inherited from the base; the id, the new-game
    // mark and the chooser groups belong to the entry alone.
    std::optional<int> Id;
    std::optional<int> TypeCode;
    std::optional<bool> NeedsWideScreen;
    bool IsNew = false;
    std::vector<int> ChooserGroups; // indexes into kChooserGroups

    std::vector<TParameterSetting> Settings; // in the order written
    std::vector<std::pair<std::string, std::string>> Hints; // key after the game id, value
    // The paragraphs of the game's rules page, one per "rules" line, in the order written. They belong to
    // the entry alone: a variant plays differently from its base and says so in its own words.
    std::vector<std::string> Rules;
};

// A game as it goes into the catalogue files.
struct TCatalogueGame {
    std::string Name;
    std::string Origin;
    int Id = 0;
    int TypeCode = 0;
    bool NeedsWideScreen = false;
    bool IsNew = false;
    std::vector<int> ChooserGroups;
    TCatalogueRowValues Rows {};
    std::vector<std::pair<std::string, std::string>> Hints;
    std::vector<std::string> Rules;
};

// "kind "name"" of an entry, the way every message names it.
std::string fnDescribeEntry(bool isTemplate, std::string_view name);
