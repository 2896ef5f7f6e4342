#include "engine/table_notes.h"

void fnShowJokerCaption() { }
