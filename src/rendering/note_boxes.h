#pragma once

#include <QFont>
#include <QImage>

#include <string_view>

// The small boxes and marks several games write on the table: a white note box, an information box with
// a dotted drop shadow and a white arrow. Each is drawn twice, on the main window at the given window
// coordinates and on the back buffer at the same x and at y plus the table's scroll position, so that a
// repaint from the back buffer shows it where the window showed it. Rectangles leave out their right and
// bottom edge.

// A white box with a one-pixel black edge along its bottom and its right.
void fnDrawWhiteBox(int x1, int y1, int x2, int y2);

// A plain white rectangle, no edge: blanks an earlier text inside a panel.
void fnBlankNoteArea(int x1, int y1, int x2, int y2);

// A box in the tooltip colour with a black frame and a drop shadow of three dotted grey runs below and
// to the right of it (a dot on every second pixel, counted in window coordinates).
void fnDrawShadowedNoteBox(int x1, int y1, int x2, int y2);

// A white arrow three pixels wide pointing right from x1 to x2 at height y.
void fnDrawWhiteArrow(int x1, int y, int x2);

// The font of the notes' text, "Tahoma" 8 points, in bold where asked.
QFont fnNoteFont(bool bold = false);

// The text of the notes (in that font, black) with its top-left corner at (x, y), and its size.
void fnDrawNoteText(int x, int y, std::string_view text, bool bold = false);
int fnNoteTextWidth(std::string_view text, bool bold = false);
int fnNoteTextHeight(bool bold = false);

// A module bitmap drawn as it is (no colour left out) with its top-left corner at (x, y).
void fnDrawNoteBitmap(int x, int y, const QImage& picture);

// A module bitmap drawn transparent (its bottom-left colour left out) at (x, y).
void fnDrawNoteImage(int x, int y, const QImage& image);

// Puts the bare table background back over the rectangle (x1, y1)-(x2, y2).
void fnRestoreNoteArea(int x1, int y1, int x2, int y2);
