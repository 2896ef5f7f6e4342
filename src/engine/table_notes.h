#pragma once

// For the games whose foundations take jokers: refreshes, above the foundation row, the caption of the
// card that a joker on a foundation stands for. The table is not drawn yet, so the caption shows nothing
// for now.
void fnShowJokerCaption();
