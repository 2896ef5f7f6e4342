#include "model/drag_state.h"

#include "rendering/pile_drawing.h"

// Both heights start at 0, so until a card set is loaded and a drag begins, a move is a single card.
int gDragHeight = 0;
TRect gDragRect {};
TRect gDragImageRect {};
QImage gDragBitmap;

bool fnIsSingleCardDrag()
{
    return gDragHeight == gCardHeight;
}

void fnSetDragRects(int left, int top, int right, int bottom)
{
    gDragRect = {left, top, right, bottom};
    gDragImageRect = {0, 0, gCardWidth, gDragHeight};
}
