#pragma once

// What is being moved: the height of the image of the dragged card or run. The drag code sets it when a
// card is picked up or sent off automatically; every single-card test compares it with the card height.
extern int gDragHeight;

// True when one card is being moved (the dragged image is exactly one card high).
bool fnIsSingleCardDrag();
