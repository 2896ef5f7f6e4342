#pragma once

class TMainCommandBars;

// The classic menu bar (File, Game, Tools, Upgrade, Help) and the random-game popup menu that only its
// shortcuts reach.
void fnBuildMenuBar(TMainCommandBars& bars);
void fnBuildRandomGamePopup(TMainCommandBars& bars);
