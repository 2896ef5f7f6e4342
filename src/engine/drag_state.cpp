#include "engine/drag_state.h"

#include "rendering/pile_drawing.h"

// Both heights start at 0, so until a card set is loaded and a drag begins, a move is a single card.
int gDragHeight = 0;

bool fnIsSingleCardDrag()
{
    return gDragHeight == gCardHeight;
}
