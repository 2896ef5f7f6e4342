#pragma once

// The card sheets: one sheet of 5 x 12 faces at the largest size for each scalable set, and for the
// fixed sets one sheet of 6 x 4 cells per suit and card size.

#include "art/card_index.h"
#include "art/card_sources.h"
#include "art/card_style.h"

#include <QImage>

// The scalable sheet: suit s in rows 3s to 3s + 2 (ace to 5, 6 to 10, jack to king), the stack face
// in column 3 of row 11. The faces carry no corner indexes: the program draws them at every size
// from the numbers and suits images, and an index already on the sheet would leave a blurred copy
// around them once the sheet is scaled down.
QImage fnDrawScalableSheet(const TCardStyle& style, const TCardArtSources& sources);

// The sheet of one suit of a fixed set at one size: ace to 5, 6 to 10 and jack to king in the top
// three rows, each face with its indexes from the set's index images of that size.
QImage fnDrawSuitSheet(const TCardStyle& style, const TCardArtSources& sources, char letter, int suit,
    const TIndexImages& indexes);
