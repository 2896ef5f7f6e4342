#include "foundation/setting_ranges.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr int kSide = kLargestStoredSide;
constexpr int kPosition = kFarthestStoredPosition;
// Counts that are only ever added to: far from the end of an int, so that adding never overflows.
constexpr int kLargestCount = 999'999'999;
constexpr int kLargestInt16 = std::numeric_limits<qint16>::max();

using enum TOutOfRange;

// Keys the program reads as numbers. The ranges include every value an older version wrote (the old
// speed values 3, 10, 25 and 50) and the markers that mean "not stored" (-1, -999). The chooser's node
// numbers (Game_TreeNum, Game_TreePos) are looked up in its trees, where any number is safe.
constexpr std::array kRanges = std::to_array<TSettingRange>({
    // Windows and dialogs.
    {"Preference", "MainWindowState_Left", -kPosition, kPosition, Clamp},
    {"Preference", "MainWindowState_Top", -kPosition, kPosition, Clamp},
    {"Preference", "MainWindowState_Width", 0, kSide, Clamp},
    {"Preference", "MainWindowState_Height", 0, kSide, Clamp},
    {"Preference", "MainWindowState_ClientWidth", -1, kSide, Clamp},
    {"Preference", "MainWindowState_ClientHeight", -1, kSide, Clamp},
    {"Preference", "Open_Game_ClientWidth", 0, kSide, Clamp},
    {"Preference", "Open_Game_ClientHeight", 0, kSide, Clamp},
    {"Preference", "Select_Cards_ClientWidth", 0, kSide, Clamp},
    {"Preference", "Select_Cards_ClientHeight", 0, kSide, Clamp},
    {"frmMain.dxBarManager1.Bar4", "FloatLeft", -kPosition, kPosition, Clamp},
    {"frmMain.dxBarManager1.Bar4", "FloatTop", -kPosition, kPosition, Clamp},
    {"frmMain.dxBarManager1.Bar4", "FloatClientWidth", -999, kSide, Clamp},
    {"frmMain.dxBarManager1.Bar4", "FloatClientHeight", 0, kSide, Clamp},
    // Amounts and speeds.
    {"Preference", "Speed_Move_Card", -31, 50, Clamp},
    {"Preference", "Winning_Animations_Time", 0, 600, Clamp},
    {"Parameters", "Run_Exe", 0, kLargestCount, Clamp},
    {"Parameters", "Background_Music_Play_Num", 0, kLargestInt16, Clamp},
    // Numbers written into fixed-width fields of the settings store.
    {"Preference", "Back_Card", 0, 999, Default},
    {"Preference", "Card", 0, 999, Default},
    {"Preference", "Game", 0, 9999, Default},
    {"Preference", "Language", 0, 999999, Default},
    {"Preference", "Cursor", 0, 999, Default},
    // Choices among a few values.
    {"Preference", "Game_TreeType", 0, 5, Default},
    {"Preference", "Animation_Type", 0, 1, Default},
    {"Preference", "ConfirmSaveAndExitType", 0, 2, Default},
    {"Preference", "Sound_Interface", 0, 2, Default},
    {"Preference", "AutoPlay_All_Games", 0, 1, Default},
    {"Preference", "HighLights_Foundations_Mark", 0, kLargestInt16, Default},
    {"Preference", "HighLights_Valid_Tableau_Mark", 0, kLargestInt16, Default},
    {"Preference", "HighLights_Mouse_Over_Card", 0, kLargestInt16, Default},
    {"Preference", "HighLights_Suggest_A_Move", 0, kLargestInt16, Default},
    {"Preference", "ToolBar_Size", -1, 2, Default},
    {"Settings", "Toolbar_style", 0, 2, Default},
    {"Settings", "Games_Fast_Search_Type", 0, kLargestInt16, Default},
    {"Settings", "Random_Game_Type", 0, kLargestInt16, Default},
});

bool sameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return (x >= 'A' && x <= 'Z' ? x + 32 : x) == (y >= 'A' && y <= 'Z' ? y + 32 : y);
    });
}

} // namespace

const TSettingRange* fnSettingRange(std::string_view section, std::string_view key)
{
    const auto found = std::find_if(kRanges.begin(), kRanges.end(),
        [&](const TSettingRange& range) { return sameName(range.Section, section) && sameName(range.Key, key); });
    return found == kRanges.end() ? nullptr : &*found;
}

int fnValueInRange(std::string_view section, std::string_view key, int value, int defaultValue)
{
    const TSettingRange* range = fnSettingRange(section, key);
    if (range == nullptr || (value >= range->Lowest && value <= range->Highest))
        return value;
    return range->Outside == Clamp ? std::clamp(value, range->Lowest, range->Highest) : defaultValue;
}
