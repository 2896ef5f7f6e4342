#pragma once

// Installs the makers of the game object's parts (model/main_game.h): the card images, the table's
// companions, the layout builder, the redeal object, the status bar, the background and the scroll bar.
// Everything that makes a game object installs them first: the start-up, the headless session, the
// tools and the test programs.
void fnInstallGameParts();
