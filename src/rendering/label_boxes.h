#pragma once

#include <string_view>

// The small white label boxes of the information panels: a box one caption line high (or `height`) with a
// one-pixel black edge at its right and bottom, drawn on the window and the back buffer, window
// coordinates.

// A box `width` wide at (x, y) with the text centred in it; an empty text restores the box's area from
// the table background instead.
void fnDrawCentredLabel(int x, int y, int width, std::string_view text);

// A box `width` wide at (x, y) with the text at (textX, the line's vertical centre).
void fnDrawLabelAt(int x, int y, int width, int textX, std::string_view text);

// Puts the bare table back over a label's area.
void fnClearLabel(int x, int y, int width);

// The y that centres a note text in a box of one caption line whose top is y.
int fnLabelTextTop(int y);

// The suit picture of a card suit (0 hearts, 1 diamonds, 2 clubs, 3 spades) drawn with its top-left corner
// at (x, y); its width (0 when the picture is missing).
int fnDrawSuitImage(int x, int y, int suit);
int fnSuitImageWidth(int suit);
