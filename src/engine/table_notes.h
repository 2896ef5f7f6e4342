#pragma once

#include <string>

// The small notes several games write on the table: the caption line height, and the caption above a
// foundation that says which card a joker on it stands for. The white box, the shadowed note box and the
// arrow are drawn by the rendering code; what is decided here is the text, the place and when a caption
// is drawn or erased.

// 16 at exactly 96 pixels per inch, else 17.
int fnCaptionLineHeight();

// The pixels per inch of the main window; 96 until the window says otherwise.
extern int gMainFormPixelsPerInch;

// What a joker on a foundation stands for: its foundation (0-based), the key (foundation + 1) x 100 + the
// joker's character position in the pile line, the rank (1-13; 14 when it has no value) and the suit
// (0-3). False when no foundation holds a joker.
struct TJokerCaption {
    int Foundation = -1;
    int Key = -1;
    int Rank = 14;
    int Suit = 0;
};
bool fnFindJokerCaption(TJokerCaption& caption);

// The caption text of a rank: "Joker" (at 96 pixels per inch, else "J") + separator + the rank label.
std::string fnJokerCaptionText(int rank);

// For the games whose foundations take jokers: refreshes the caption above the foundation row. Nothing is
// redrawn while the key is unchanged.
void fnShowJokerCaption();
