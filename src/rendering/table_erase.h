#pragma once

#include "rendering/pile_drawing.h"

#include <string_view>

// Erasing parts of the table with the bare background, and re-cutting card corners against it. Callers
// pass window coordinates; the table images are addressed at y plus the scroll position.

// The covered card shown whole while the right button is held (0, 0 when none), window coordinates.
extern int gPeekX;
extern int gPeekY;

// Copies the whole background image onto the surface, leaving the bare table.
void fnEraseTable(DrawSurface surface);

// True when a pile line changed in a way that uncovers table: the new line is shorter, or some card code
// of the old line differs from the code at the same place in the new one. A line that only grew is not.
bool fnPileLineChanged(std::string_view newLine, std::string_view oldLine);

// Re-cuts the four corners of the card area on the surface against the background; the inside of the
// area is not touched.
void fnCutCardCorners(DrawSurface surface, int left, int top, int right, int bottom);
void fnCutCardCornersOnBoth(int left, int top, int right, int bottom);

// Re-cuts the corners of the base card of tableau pile i (0-based): all four when the pile holds exactly
// one card, else the top two unless the pile fans sideways.
void fnEraseTableauBase(int pileIndex);

// Puts the table back over the peeked card, if any.
void fnHidePeekedCard();

// Copies the visible part of the back buffer (from the scroll position down) onto the main window.
void fnShowBackBuffer();
