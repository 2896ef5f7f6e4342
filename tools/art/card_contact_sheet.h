#pragma once

// A contact sheet of the card art as the program shows it: the default set cut from its sheet,
// scaled to sizes Z, B and N, given its composed indexes and laid on a green table with its corners
// cut by the corner images; fanned piles, the other sets, the fixed sets, the joker, the drag
// shadow and the overlays beside them.

#include "art/art_output.h"

#include <QImage>

QImage fnDrawCardContactSheet(const ArtOutput& qel);
