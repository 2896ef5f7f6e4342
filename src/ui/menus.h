#pragma once

class TMainCommandBars;

// The classic menu bar (File, Game, View, Tools, Upgrade, Help) and the random-game popup menu, which the
// File menu and the ribbon's "Random Game" button offer.
void fnBuildMenuBar(TMainCommandBars& bars);
void fnBuildRandomGamePopup(TMainCommandBars& bars);
