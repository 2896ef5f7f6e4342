#pragma once

#include "foundation/files.h"

#include <string>

// Geometric questions the engine asks of the table: which pile and card lie under a point, and whether
// a dragged rectangle overlaps a pile's card area. Upright piles are answered by rectangle arithmetic alone;
// rotated piles also read the drawn table and the rotated card's mask, only at points already inside the
// pile's bounding rectangle.

// Does the drag rectangle (dragLeft, dragTop, dragRight, dragBottom) overlap the pile area (pileLeft,
// pileTop, pileRight, pileBottom), edges included? For a rotated pile (angle not 0) the pile area is
// the rotated card's bounding rectangle, and a point counts only where the table shows something and
// the rotated card covers it.
bool fnCardRectsOverlap(int dragLeft, int dragTop, int dragRight, int dragBottom, int pileLeft, int pileTop,
    int pileRight, int pileBottom, float angle);

// The card under the table point (x, y): its code (0 for none), the pile's name ("Mazzo", "Mazzo_Vis",
// "Mazzo_Waste", "Fila" + n, "Dest" + n, "Appogg" + n; empty for none) and the card's rectangle
// ((0, 0, 0, 0) when nothing is hit). With emptyPile set, a pile whose area holds the point is reported
// even where no card shows (with code 0 and the rectangle of the place of its top card). The stock group
// is searched first, then the tableau, the foundations and the reserves; the first hit ends the search.
// A card found in a reserve reports the rectangle from its top down to the pile's lower edge, the cards
// taken with it; under the reserve rule that lets any single reserve card be taken, it reports that
// card alone.
int fnCardAtPoint(int x, int y, bool emptyPile, std::string& pileName, TRect& rect);

// Whether the mouse cursor (screen coordinates) is over the table: inside the main window horizontally
// (its left and right edges excluded), below the top of the table area and above the window's lower
// edge. The window reports its left, top, outer width and height, client height and the height of the
// bars above the table area (fnTableAreaTop).
bool fnIsCursorOverTable(int cursorX, int cursorY, int windowLeft, int windowTop, int windowWidth,
    int windowHeight, int clientHeight, int tableAreaTop);
