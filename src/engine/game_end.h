#pragma once

// Ends the game in progress: the game-in-progress flag is cleared. True when the game was won (the
// game-won flag is set). The result box, the statistics, the winning animation and the return to the
// game chooser come with the full game end.
bool fnEndGame();
