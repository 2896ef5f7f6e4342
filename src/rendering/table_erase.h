#pragma once

#include "rendering/pile_drawing.h"

// Copies the whole background image onto the surface, leaving the bare table. The table is not drawn
// yet, so nothing is copied for now.
void fnEraseTable(DrawSurface surface);
