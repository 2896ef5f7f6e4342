#pragma once

#include "art/art_output.h"

// Draws the card faces, the card shapes and the card overlays into the main bundle.
void fnGenerateCardArt(ArtOutput& qel);
