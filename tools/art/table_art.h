#pragma once

#include "art/art_output.h"

// The generators of everything in the bundles other than the cards themselves.

// Card backs "DZ<nnn>" (scalable) and "DB<nnn>" (small) of the built-in back designs.
void fnGenerateCardBacks(ArtOutput& qel);

// The table backgrounds and the fallback background.
void fnGenerateBackgrounds(ArtOutput& qel);

// Pile markers, panels, suit icons and the status-bar pile icons.
void fnGenerateMarkers(ArtOutput& qel);

// The table cursors with their hot spots.
void fnGenerateCursors(ArtOutput& qel);

// The sounds of the table.
void fnGenerateSounds(ArtOutput& qel);

// The splash picture and the program icon.
void fnGenerateSplashAndIcon(ArtOutput& qel, ArtOutput& desktop);

// The window skins "SKINS/<resource>" of qelk.rgf, and their list "qelk.dat" (type "DATA" of the
// program folder's loose files).
void fnGenerateSkins(ArtOutput& qelk, ArtOutput& program);

// The command icons of the main window at every size, with their disabled variants.
void fnGenerateCommandIcons(ArtOutput& qel2);

// Draws a contact sheet of the cards as the program composes them (the default set at sizes Z, B and
// N among them), the backs, the backgrounds and the smaller pictures of both bundles.
QImage fnDrawContactSheet(const ArtOutput& qel, const ArtOutput& qel2);
