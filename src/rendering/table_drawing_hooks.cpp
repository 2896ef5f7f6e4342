/*
 * Holds the single shared hook table; its hooks start empty.
 */
#include "rendering/table_drawing_hooks.h"

TTableDrawingHooks gTableDrawingHooks;
