#pragma once

#include "art/art_output.h"

// The game chooser's tree icons (resources/chooser/chooser_icons.json): the icons of every game type in
// its four result colours, the group folders, the hint entries and the won/lost branches.
void fnGenerateChooserIcons(ArtOutput& qel);

// The pictures of the chooser's information panel (resources/chooser/panel_art.json): the preview
// background, the small pieces the previews are made of, and the level pictures of the game's values.
void fnGenerateChooserPanelArt(ArtOutput& qel);
