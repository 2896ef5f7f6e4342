#pragma once

#include <string>

// The caption line height of the table's notes, and the caption above the foundations that says which
// card a joker on a foundation stands for. The caption is drawn on the main window and on the back
// buffer like every table note (engine/note_boxes.h).

// 16 when the main window has exactly 96 pixels per inch, else 17.
int fnCaptionLineHeight();

// What a joker on a foundation stands for: its foundation (0-based), the key (foundation + 1) x 100 + the
// joker's character position in the pile line, the rank (1-13; 14 when it has no value) and the suit
// (0-3). False (and a key of -1) when no foundation holds a joker.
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
// redrawn while the key is unchanged; the captions of the other foundations are erased.
void fnShowJokerCaption();

// Draws the caption of a rank (1-13) above foundation i at window height y and remembers its key; any
// other rank erases the caption's area with the table background.
void fnDrawJokerCaption(int i, int y, int suit, int key, int rank);
