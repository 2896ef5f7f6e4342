#pragma once

#include "foundation/files.h"
#include "model/drag_state.h"
#include "model/pile_ref.h"

#include <QImage>

// The image of moving cards shown over the table without ever being drawn into the back buffer: each
// frame is composed off screen from the back buffer, the moving image and its shadow, and only the area
// that changed is put on the window.

// The moving image is gDragBitmap (card width x gDragHeight) of the drag state; gDragRect is where it was
// last drawn (window coordinates) and the game object's DragX, DragY its top-left corner.

// The composed frame and the saved piece of the back buffer, sized to the frame's area.
extern QImage gDragComposeBitmap;
extern QImage gDragSaveBitmap;
// Pointer minus the held image's top-left corner, kept by the mouse code.
extern int gGrabOffsetX;
extern int gGrabOffsetY;

// The frame area of a move from `previous` to a card-wide image of height `height` at (x, y): the union of
// both, widened right by extent + 2 and down by extent + 3 with a shadow, else one pixel taller.
TRect fnDragFrameArea(const TRect& previous, int x, int y, int width, int height, bool shadow, int extent);

// Draws one frame with the image's top-left corner at (x, y), window coordinates. Mode 1 fits all four
// corners of the image to the table, mode 2 those of the pile kind. With `settle` (and angle 0) the image
// stays in the back buffer. False when the image already was at (x, y).
bool fnDrawDragFrame(int x, int y, bool settle, int mode, int angle, TPileKind kind, int pileIndex);

// Puts the table back on the window under the shadow strips of the last frame.
void fnRestoreShadowStrips();

// Shows a window area as the table under a held card looks while the card is dragged: the back buffer
// with the held image and its shadow on top (when shadows are on). For a mark drawn or taken off under
// the dragged card.
void fnRestoreDragArea(const TRect& rect);

// Draws the image half a shadow up-left of its last place and moves the grab offsets with it.
void fnSettleDragImage();
