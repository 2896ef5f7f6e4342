#pragma once

#include "art/art_output.h"
#include "foundation/card_set_names.h"

#include <QImage>

// The preview tiles of the card-set chooser, one JPEG per named set (RCDATA, under the set's preview
// name): three court cards of the set fanned out with its name under them.

// The tile of a built-in set, from the sheet just drawn for it.
void fnAddCardSetPreview(ArtOutput& qel, const TNamedCardSet& set, const QImage& sheet);

// The tiles of the graphics packs' sets, whose cards the packs bring: each shows three plain faces
// lettered with the set's initials, in a colour of its own.
void fnGenerateCardSetPreviews(ArtOutput& qel);
