#pragma once

#include <string>
#include <string_view>
#include <vector>

// The piles information of the table: every pile labelled with its name and its number of cards.
//
// A pile is named by its kind ("Foundation", "Tableau", "Reserve", "Stock", "Waste") unless the game
// gives it a name of its own in the pile-hint file; "Foundation" always shows as "Found.", and with cards
// at most 70 pixels wide "Tableau" and "Reserve" show as "Tabl." and "Res.", so that the labels fit the
// narrow piles of small cards.

// The display name of a pile. `kindName` is the pile kind of the pile names ("Fila", "Dest", "Appogg",
// "Mazzo", "Mazzo_Vis", or "Mazzo_Waste" for the third stock pile); `index` the 0-based pile, or -1 to
// leave the game's own names out. An unknown kind gives an empty name.
void fnGetPileDisplayName(std::string_view kindName, int index, std::string& displayName);

// "1 card" for a count of 1, otherwise the count and " cards".
std::string fnPileInfoCountText(int count);

// One label: the position of the pile's first card in window coordinates, its display name and its
// number of cards.
struct TPileInfoLabel {
    int X = 0;
    int Y = 0;
    std::string Name;
    int Count = 0;
};

// The labels of the table in drawing order: every tableau pile, every reserve, every foundation, then
// the stock, the waste and the third stock pile when the layout placed them. A tableau of fan style 8 or
// 12 counts only its slots that hold a card (its gaps are places, not cards).
std::vector<TPileInfoLabel> fnPilesInfoLabels();

// The width of a label: the wider of the name (with room for its icon) and the count text, plus a
// margin. Its height is fixed.
inline constexpr int kPileInfoLabelHeight = 36;
int fnPileInfoLabelWidth(int nameWidth, int countWidth);

// Draws one label centred on the card at (x, y) in window coordinates, on the main window and on the
// back buffer: a shadowed note box with the name and the pile kind's icon, and the count centred below.
void fnDrawPileInfoLabel(int x, int y, const std::string& displayName, const std::string& countText);

// Draws every label of the table.
void fnDrawPilesInfo();
