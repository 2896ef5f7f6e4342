#pragma once

#include "platform/string_list.h"

#include <array>
#include <string>
#include <vector>

// The lists behind the game chooser, kept free of widgets: the game-type table with its tree icons,
// the design of the group tree, the sorted game list and the games of each group.

// ---------------------------------------------------------------------------------------------
// Node ids. Game nodes hold the game id (0 and above; customized games 8000 and above). Group nodes
// hold a negative id; a few small negative ids mark entries that are not games.

inline constexpr int kNodePlaceholder = -1;
inline constexpr int kNodeAddFavoriteHint = -2;
inline constexpr int kNodeCustomizeHint = -3;
inline constexpr int kNodeFavoriteFolderState = -11;

inline constexpr int kGroupCustomizedGames = -2070;
inline constexpr int kGroupGameType = -2020;
inline constexpr int kGroupByFeatures = -1;
inline constexpr int kGroupOther = -2090;
inline constexpr int kGroupOriginalGames = -209010;
inline constexpr int kGroupGamesForChildren = -209020;
inline constexpr int kGroupNewGames = -2080;
inline constexpr int kGroupSpiderType = -202050;
inline constexpr int kWonBranch = -209040;
inline constexpr int kLostBranch = -209050;
inline constexpr int kNotPlayedBranch = -209060;

// The version appended to the caption of "New games".
inline constexpr const char* kNewGamesVersion = "9.4";

// The texts of the hint entries and of the customizing advice.
inline constexpr const char* kAddFavoriteHintText = "(Double click to add a game)";
inline constexpr const char* kCustomizeHintText = "(How to customize a game)";
inline constexpr const char* kCustomizeAdvice
    = "To customize a game:\rselect the game you want to customize,\r"
      "then choose the \"Rules Wizard\" option from the Tools menu "
      "(or press Ctrl+R).";
inline constexpr const char* kOpenAGameText = "Open a game";

// ---------------------------------------------------------------------------------------------
// Tree icons: the chooser's image list holds 136 pictures of 16 x 16 pixels.

inline constexpr int kChooserImageCount = 136;
inline constexpr int kImageHint = 4;
inline constexpr int kImageFavoriteFolder = 7;
inline constexpr int kImageFavoriteFolderSelected = 8;
inline constexpr int kImageCustomizedGame = 23;

// The resource names of the 136 pictures in image-list order.
const std::vector<std::string>& fnChooserImageNames();

// One row of the game-type table: the type's group node, its type code and its four icons (normal,
// won at least once, played but never won, never played).
struct TGameTypeRow {
    int NodeId;
    int TypeCode;
    int Normal;
    int Won;
    int NotWon;
    int NotPlayed;
};
inline constexpr int kGameTypeRowCount = 28;
extern const std::array<TGameTypeRow, kGameTypeRowCount> GameTypeTable;

// The first row with that type code, or -1.
int fnGameTypeRow(int typeCode);
// The type code of the first row with that group node id, 0 when none.
int fnTypeCodeOfGroup(int nodeId);

// The icon a game node of that type row shows: the row's normal icon when coloured icons are off;
// otherwise the icon of the played state (0 never played, 1 won, 2 played but never won). -1 leaves the
// node as it is (a row outside the table, or an unknown state).
int fnGameNodeIcon(int typeRow, bool colouredIcons, int playedState);

// ---------------------------------------------------------------------------------------------
// The group tree as designed: caption, id, images and children. A group marked as lazy holds a
// placeholder child until it is first opened or selected.

struct TGroupDesign {
    std::string Caption;
    int Id;
    int Image;
    int SelectedImage;
    bool Lazy;
    std::vector<TGroupDesign> Children;
};
const std::vector<TGroupDesign>& fnChooserGroupDesign();

// The catalogue value that puts a game into a leaf of "Games by Features", and the parameter row it is
// read from; false for any other node id.
bool fnFeatureLeaf(int nodeId, int& parameterRow, int& value);

// ---------------------------------------------------------------------------------------------
// Games.

struct TChooserGame {
    std::string Name;
    int TypeCode = 0;
    int Id = -1;
    bool NewGame = false;
};

// The sorted game list: one 57-character entry per catalogue row (the name blank-filled to 50, the
// type code, the id, the new-game flag), sorted without regard to case, which puts the games in name
// order.
StringList fnBuildSortedGameList(const StringList& catalogueRows);
// The fields of one entry of the sorted game list (the name with its trailing blanks removed).
TChooserGame fnDecodeSortedGameEntry(const std::string& entry);

// The games listed by id in a section ("[SectS]", "[SectO]", "[SectK]") of the catalogue file in the
// program folder, in name order; ids without a catalogue name and lines that are not numbers are
// skipped. An empty list when the file or the section is missing.
std::vector<TChooserGame> fnSectionGames(const std::string& sectionHeader);

// The games of the sorted list whose catalogue value of the feature leaf equals the leaf's value, in
// list order.
std::vector<TChooserGame> fnFeatureGroupGames(const StringList& sortedGames, int leafId);

// The games of the sorted list of that type code, in list order.
std::vector<TChooserGame> fnGamesOfType(const StringList& sortedGames, int typeCode);

// The games of the sorted list marked as new, in list order.
std::vector<TChooserGame> fnNewGames(const StringList& sortedGames);
