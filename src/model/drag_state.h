#pragma once

#include "foundation/files.h"

#include <QImage>

// What is being moved and where it is. The drag code sets these when a card is picked up or sent off
// automatically; the move executor, the rule tests and the drawing read them.

// The height of the image of the dragged card or run. Every single-card test compares it with the card
// height.
extern int gDragHeight;

// Where the dragged card, or the run under it, lies on the table (window coordinates; the table's scroll
// position is added when the back buffer is addressed).
extern TRect gDragRect;
// Always (0, 0, card width, gDragHeight): the part of gDragBitmap that holds the dragged image.
extern TRect gDragImageRect;
// The image of the dragged card or run.
extern QImage gDragBitmap;

// True when one card is being moved (the dragged image is exactly one card high).
bool fnIsSingleCardDrag();

// Sets the drag rectangle and the drag image's rectangle for the current card width and drag height.
void fnSetDragRects(int left, int top, int right, int bottom);
