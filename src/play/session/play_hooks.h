#pragma once

// Installs what the layers below play ask of it: the makers of the game object's parts (model/main_game.h:
// the card images, the table's companions, the layout builder, the redeal object, the status bar, the
// background and the scroll bar), the steps that drawing the table runs (rendering/table_drawing_hooks.h)
// and those that scoring runs (rules/score_hooks.h). Everything that makes a game object installs them
// first: the start-up, the headless session, the tools, the benchmarks, the fuzz targets and the test
// programs.
void fnInstallPlayHooks();
