/*
 * Supplies the game chooser with its data: tree pictures, group design and the games of each
 * group. Catalogue rows are first turned into a sorted list of fixed-width entries, and the groups
 * by type, by feature and of new games are then picked from that list, so they inherit its name
 * order. Groups listed by id in a catalogue section are read from there and sorted on their own.
 * The type table, the picture names and the group design refer to each other by index and node id,
 * so a change in one has to be carried through the others. Section and feature groups come out
 * empty while there is no gMainGame.
 */
#include "ui/chooser_lists.h"

#include "foundation/card_codes.h"
#include "foundation/rule_parameters.h"
#include "foundation/scramblers.h"
#include "foundation/text_routines.h"
#include "model/catalogue.h"
#include "model/catalogue_file.h"
#include "model/main_game.h"
#include "platform/one_based.h"

#include <algorithm>

// The last four numbers of a row are positions in the list made by buildImageNames, counted from
// 0. Type 2, for example, has 11, 42, 63 and 88, where that list holds its plain, _WIN, _NOWIN and
// _NOPLAYED pictures. The row of kCustomGameType has node id 0 because no group node of the design
// belongs to it.
const std::array<TGameTypeRow, kGameTypeRowCount> GameTypeTable = {{
    {-202005, 12, 25, 52, 73, 98},
    {-202010, 2, 11, 42, 63, 88},
    {-202015, 11, 12, 51, 72, 97},
    {-202020, 3, 13, 43, 64, 89},
    {-202025, 4, 14, 44, 65, 90},
    {-202030, 5, 15, 45, 66, 91},
    {-202035, 6, 16, 46, 67, 92},
    {-202040, 13, 34, 53, 74, 99},
    {-202045, 7, 17, 47, 68, 93},
    {-202050, 8, 18, 48, 69, 94},
    {-202055, 9, 19, 49, 70, 95},
    {-202060, 10, 20, 50, 71, 96},
    {-202070, 14, 30, 54, 75, 100},
    {-202080, 15, 31, 55, 76, 101},
    {-202090, 16, 32, 56, 77, 102},
    {-202100, 17, 33, 57, 78, 103},
    {-202110, 18, 36, 58, 79, 104},
    {-202120, 19, 24, 59, 80, 105},
    {-202130, 20, 37, 60, 81, 106},
    {-202140, 21, 38, 61, 82, 107},
    {-202150, 22, 39, 62, 83, 108},
    {0, kCustomGameType, 23, 40, 41, 109},
    {-202160, 23, 84, 85, 86, 87},
    {-202170, 24, 110, 111, 112, 113},
    {-202180, 25, 114, 115, 116, 117},
    {-202190, 26, 118, 119, 120, 121},
    {-202200, 27, 122, 123, 124, 125},
    {-202210, 28, 126, 127, 128, 129},
}};

namespace {

std::string typeImage(int type, const char* suffix = "")
{
    return fnGameTypeImageName(type) + suffix;
}

void appendTypes(std::vector<std::string>& names, std::initializer_list<int> types, const char* suffix = "")
{
    for (int type : types)
        names.push_back(typeImage(type, suffix));
}

// The order is the contract here: GameTypeTable, the group design and the kImage constants address
// these pictures by position. A name inserted in the middle shifts every later index, so new
// pictures belong at the end, with kChooserImageCount raised to match.
std::vector<std::string> buildImageNames()
{
    std::vector<std::string> names = {"TREE1", "TREE2", "N_TREE3", "N_TREE4", "N_TREE5", "F_TREE1", "F_TREE2",
        "S_TREE1", "S_TREE2", "D_TREE1", "D_TREE2"};
    appendTypes(names, {2, 11, 3, 4, 5, 6, 7, 8, 9, 10});
    names.insert(names.end(), {"C_TREE1", "C_TREE2", "TREE5_CUSTOMIZED_GAMES"});
    appendTypes(names, {19, 12});
    names.insert(names.end(), {"T_TREE1", "T_TREE2", "I_TREE1", "I_TREE2"});
    appendTypes(names, {14, 15, 16, 17, 13});
    names.push_back("TREE5_ORIGINAL_TYPE");
    appendTypes(names, {18, 20, 21, 22});
    names.insert(names.end(), {"TREE5_CUSTOMIZED_GAMES_WIN", "TREE5_CUSTOMIZED_GAMES_NOWIN"});
    // Types 2 to 22 follow each other without a gap, so the _WIN picture of a type lies at 40 plus
    // the type and its _NOWIN picture at 61 plus the type: type 12 has 52 and 73.
    for (const char* suffix : {"_WIN", "_NOWIN"}) {
        for (int type = 2; type <= 22; ++type)
            names.push_back(typeImage(type, suffix));
    }
    appendTypes(names, {23});
    appendTypes(names, {23}, "_WIN");
    appendTypes(names, {23}, "_NOWIN");
    appendTypes(names, {23}, "_NOPLAYED");
    for (int type = 2; type <= 22; ++type)
        names.push_back(typeImage(type, "_NOPLAYED"));
    names.push_back("TREE5_CUSTOMIZED_GAMES_NOPLAYED");
    // From type 24 on, the four pictures of a type stand side by side, starting at 110 for type 24
    // and at 114 for type 25.
    for (int type = 24; type <= 28; ++type) {
        for (const char* suffix : {"", "_WIN", "_NOWIN", "_NOPLAYED"})
            names.push_back(typeImage(type, suffix));
    }
    names.insert(names.end(),
        {"OG_WON1", "OG_WON2", "OG_NOT_WON1", "OG_NOT_WON2", "OG_NOT_PLAYED1", "OG_NOT_PLAYED2"});
    return names;
}

struct FeatureLeaf {
    int Id;
    int Row;
    int Value;
};

// Links each leaf under "Games by Features" to one parameter and the value a game must have there.
// The ids must equal those in buildGroupDesign. The values do not always rise with the captions:
// "Quick" is game time 2 and "Long" is 0, while "Easy" is difficulty 0 and "Hard" is 2.
constexpr FeatureLeaf kFeatureLeaves[] = {
    {-203010, Rule::GameTime, 2},
    {-203020, Rule::GameTime, 1},
    {-203030, Rule::GameTime, 0},
    {-204010, Rule::Difficulty, 0},
    {-204020, Rule::Difficulty, 1},
    {-204030, Rule::Difficulty, 2},
    {-205050, Rule::SkillOrChance, 4},
    {-205040, Rule::SkillOrChance, 3},
    {-205030, Rule::SkillOrChance, 2},
    {-205020, Rule::SkillOrChance, 1},
    {-205010, Rule::SkillOrChance, 0},
    {-206010, Rule::ChanceOfWinning, 4},
    {-206020, Rule::ChanceOfWinning, 3},
    {-206030, Rule::ChanceOfWinning, 2},
    {-206040, Rule::ChanceOfWinning, 1},
    {-206050, Rule::ChanceOfWinning, 0},
};

// A leaf is always lazy, since its games are added only when the group is opened or selected; 0
// and 1 are the first two pictures of the image list.
TGroupDesign leaf(const char* caption, int id)
{
    return {caption, id, 0, 1, true, {}};
}

std::vector<TGroupDesign> buildGroupDesign()
{
    // Each id must also be a NodeId in GameTypeTable, or fnTypeCodeOfGroup returns 0 for the group
    // and its games cannot be found by type. The order here is the order of the children in the
    // tree.
    const std::pair<const char*, int> types[] = {{"Adding games type", -202080},
        {"Baker's Dozen type", -202005}, {"Beleaguered Castle type", -202100}, {"Canfield type", -202010},
        {"Faerie Queen type", -202180}, {"Fan games type", -202015}, {"Flower Garden type", -202190},
        {"Forty Thieves type", -202020}, {"Four Seasons type", -202170}, {"FreeCell type", -202025},
        {"Klondike type", -202030}, {"Mathematical games", -202130}, {"Memory games type", -202090},
        {"Non-Builders games", -202150}, {"Pairing games type", -202035}, {"Puzzle games type", -202070},
        {"Queen of Italy type", -202110}, {"Row games type", -202040}, {"Simple games type", -202045},
        {"Sir Tommy type", -202140}, {"Sly Fox type", -202200}, {"Spider type", -202050},
        {"Yukon type", -202120}, {"One-Deck games type", -202055}, {"Two-Deck games type", -202060},
        {"Four-Deck games type", -202210}, {"Stripped Deck games type", -202160}};
    TGroupDesign gameType {"Game Type", kGroupGameType, 9, 10, false, {}};
    for (const auto& [caption, id] : types)
        gameType.Children.push_back(leaf(caption, id));

    TGroupDesign features {"Games by Features", kGroupByFeatures, 28, 29, false,
        {
            {"by Game Time", -2030, 0, 1, false,
                {leaf("Quick", -203010), leaf("Medium", -203020), leaf("Long", -203030)}},
            {"by Difficulty Level", -2040, 0, 1, false,
                {leaf("Easy", -204010), leaf("Medium", -204020), leaf("Hard", -204030)}},
            {"by Skill or Chance", -2050, 0, 1, false,
                {leaf("Chance only", -205050), leaf("Mostly chance", -205040), leaf("Moderate", -205030),
                    leaf("Mostly skill", -205020), leaf("Difficult", -205010)}},
            {"by Chance of Winning", -2060, 0, 1, false,
                {leaf("Very low", -206010), leaf("Low", -206020), leaf("Medium", -206030),
                    leaf("High", -206040), leaf("Very high", -206050)}},
        }};
    TGroupDesign other {"Other Groups", kGroupOther, 26, 27, false,
        {leaf("Original games", kGroupOriginalGames), leaf("Games for Children", kGroupGamesForChildren)}};
    return {
        {"Customized games", kGroupCustomizedGames, 5, 6, true, {}},
        gameType,
        features,
        other,
        {std::string("New games (vers.") + kNewGamesVersion + ")", kGroupNewGames, 21, 22, true, {}},
    };
}

bool lessIgnoringCase(const std::string& a, const std::string& b)
{
    return fnLowerCaseLatin1(a) < fnLowerCaseLatin1(b);
}

// The lines of a section of the catalogue file; empty when the file cannot be read.
const StringList& catalogueSection(const std::string& header)
{
    // Static, so that the reference returned for a missing section stays valid after the call.
    static const StringList none;
    const StringList* lines = fnCatalogueSection(header);
    return lines ? *lines : none;
}

} // namespace

const std::vector<std::string>& fnChooserImageNames()
{
    static const std::vector<std::string> names = buildImageNames();
    return names;
}

// The -1 for an unknown type can be handed straight to fnGameNodeIcon, which answers it with -1 as
// well.
int fnGameTypeRow(int typeCode)
{
    for (int row = 0; row < kGameTypeRowCount; ++row) {
        if (GameTypeTable[static_cast<std::size_t>(row)].TypeCode == typeCode)
            return row;
    }
    return -1;
}

// Meant for the negative ids of type groups: an argument of 0 matches the row of customized games
// and gives kCustomGameType.
int fnTypeCodeOfGroup(int nodeId)
{
    for (const TGameTypeRow& row : GameTypeTable) {
        if (row.NodeId == nodeId)
            return row.TypeCode;
    }
    return 0;
}

int fnGameNodeIcon(int typeRow, bool colouredIcons, int playedState)
{
    if (typeRow < 0 || typeRow >= kGameTypeRowCount)
        return -1;
    const TGameTypeRow& row = GameTypeTable[static_cast<std::size_t>(typeRow)];
    // The played state is not looked at when coloured icons are off, so any value may be passed
    // for it then.
    if (!colouredIcons)
        return row.Normal;
    switch (playedState) {
    case 0:
        return row.NotPlayed;
    case 1:
        return row.Won;
    case 2:
        return row.NotWon;
    default:
        return -1;
    }
}

const std::vector<TGroupDesign>& fnChooserGroupDesign()
{
    static const std::vector<TGroupDesign> design = buildGroupDesign();
    return design;
}

// Both output parameters are written only on a match; after false they still hold what the caller
// put in.
bool fnFeatureLeaf(int nodeId, int& parameterRow, int& value)
{
    for (const FeatureLeaf& entry : kFeatureLeaves) {
        if (entry.Id == nodeId) {
            parameterRow = entry.Row;
            value = entry.Value;
            return true;
        }
    }
    return false;
}

// Rearranges each row so that the name comes first and a plain text sort gives name order. A row
// has the type in columns 1 to 3, the id in 5 to 7, the new-game flag in 10 and the name from 11.
// "11  57   1Golf" becomes "Golf" filled to 50 columns, then "11 ", "57 " and "1".
StringList fnBuildSortedGameList(const StringList& catalogueRows)
{
    StringList list;
    for (const std::string& row : catalogueRows) {
        // Without the filling, a short name would give a shorter entry, and the type, id and flag
        // would no longer stand in the columns that fnDecodeSortedGameEntry reads.
        const std::string filled = fnPadRight(row, std::max<int>(60, static_cast<int>(row.size())));
        list.append(Copy(filled, 11, 50) + Copy(filled, 1, 3) + Copy(filled, 5, 3) + Copy(filled, 10, 1));
    }
    // The whole entry is compared, so games of equal name are ordered by the text of their type
    // and then of their id.
    std::stable_sort(list.lines().begin(), list.lines().end(), lessIgnoringCase);
    return list;
}

// Reads back the columns written by fnBuildSortedGameList: type in 51 to 53, id in 54 to 56, flag
// in 57. A type that is no number becomes 0 and such an id -1, so a malformed entry still yields a
// game, though one without a valid id.
TChooserGame fnDecodeSortedGameEntry(const std::string& entry)
{
    TChooserGame game;
    game.Name = fnTrimRight(Copy(entry, 1, 50));
    if (!fnTryStrToInt(fnTrimRight(Copy(entry, 51, 3)), game.TypeCode))
        game.TypeCode = 0;
    if (!fnTryStrToInt(fnTrimRight(Copy(entry, 54, 3)), game.Id))
        game.Id = -1;
    game.NewGame = Copy(entry, 57, 1) == "1";
    return game;
}

std::vector<TChooserGame> fnSectionGames(const std::string& sectionHeader)
{
    std::vector<TChooserGame> games;
    if (!gMainGame)
        return games;
    for (const std::string& line : catalogueSection(sectionHeader)) {
        int id = -1;
        // The lines are stored scrambled and have to be shifted back before they can be read as
        // numbers.
        if (!fnTryStrToInt(fnTrimRight(fnScrambleShift(line)), id) || id < 0)
            continue;
        // NewGame keeps its default of false here, because a section line carries nothing but the
        // id.
        TChooserGame game;
        game.Id = id;
        game.Name = gMainGame->GameNameById(id);
        game.TypeCode = gMainGame->GameTypeById(id);
        if (!game.Name.empty())
            games.push_back(game);
    }
    std::stable_sort(games.begin(), games.end(),
        [](const TChooserGame& a, const TChooserGame& b) { return lessIgnoringCase(a.Name, b.Name); });
    return games;
}

std::vector<TChooserGame> fnFeatureGroupGames(const StringList& sortedGames, int leafId)
{
    std::vector<TChooserGame> games;
    int row = 0;
    int value = 0;
    // The leaf is resolved first, since it supplies the row that selects the matrix line; an id
    // that is no feature leaf ends with an empty list.
    if (!gMainGame || !fnFeatureLeaf(leafId, row, value))
        return games;
    // Line n of the parameter matrix (counted from 1) holds parameter n.
    const std::string line = catalogueSection("[Sect2]").at(row - 1);
    for (const std::string& entry : sortedGames) {
        const TChooserGame game = fnDecodeSortedGameEntry(entry);
        // A parameter line has one cell per catalogue game, so the id must first be turned into
        // its column. A game without a column, or whose cell cannot be read, is left out rather
        // than counted as value 0.
        const int column = gMainGame->CatalogueIndex(game.Id);
        int cell = 0;
        if (column >= 0 && fnReadCatalogueCell(line, column, cell) && cell == value)
            games.push_back(game);
    }
    return games;
}

// No sort is needed, as the entries are taken in the order of the sorted list; a type without
// games gives an empty result.
std::vector<TChooserGame> fnGamesOfType(const StringList& sortedGames, int typeCode)
{
    std::vector<TChooserGame> games;
    for (const std::string& entry : sortedGames) {
        TChooserGame game = fnDecodeSortedGameEntry(entry);
        if (game.TypeCode == typeCode)
            games.push_back(std::move(game));
    }
    return games;
}

std::vector<TChooserGame> fnNewGames(const StringList& sortedGames)
{
    std::vector<TChooserGame> games;
    for (const std::string& entry : sortedGames) {
        TChooserGame game = fnDecodeSortedGameEntry(entry);
        if (game.NewGame)
            games.push_back(std::move(game));
    }
    return games;
}
