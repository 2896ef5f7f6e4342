#pragma once

// Information boxes that a few games draw above their foundations after every score update: the rank
// each foundation needs next (games 10 and 50, one label per foundation; game 93, one box). The table is
// not drawn yet and the engine runs headless, so the panels show nothing for now.
void fnDrawFoundationNextRankLabels();
void fnDrawFoundationNextRankBox();
