#pragma once

// Installs the maker of the game object's window parts (the ribbon and toolbar manager and the
// open-a-game commands), so that every game object made from now on owns them. The program does it
// before the program-wide objects are made.
void fnInstallWindowParts();
