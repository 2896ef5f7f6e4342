#include "rendering/table_erase.h"

void fnEraseTable(DrawSurface) { }
