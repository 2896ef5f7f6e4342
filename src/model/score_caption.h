#pragma once

#include <string>
#include <string_view>

// The text of the score captions of the status bars: "Score:  " and the score. The status bars show it
// once they exist; until then the text is only kept here.
extern std::string gScoreCaption;

// Shows "Score:  " followed by the text, blank-filled to four characters, in the score captions.
void fnShowScore(std::string_view text);

// The stored score (settings field Score) as a number; 0 when the field holds no number.
int fnReadStoredScore();
