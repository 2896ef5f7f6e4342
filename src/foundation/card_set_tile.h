#pragma once

#include <QImage>
#include <QSize>

#include <string>

// The preview tile of a card set in the card-set chooser: three court cards of the set's sheet fanned
// out on white, and the set's name under them. The art generator draws the built-in sets' tiles with
// it; the chooser draws the tiles of the player's own sheets.

inline constexpr QSize kCardSetTileSize {220, 170};

// `sheet` is a card sheet (5 columns by 12 rows of cards); a null sheet leaves the cards out.
QImage fnDrawCardSetTile(const QImage& sheet, const std::string& name);
