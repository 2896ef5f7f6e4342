#pragma once

// One session of the program as a player has it, driven from inside the process: the program starts,
// resumes the game saved at exit or picks a game in the chooser, starts a few new deals (each ends
// the last one in the statistics and writes the settings), and closes its window, which saves the
// game at exit. What the random choices take comes from the seed. The session writes "start: resumed"
// or "start: chooser" to standard output as soon as it knows how the start went.

// Runs the program inside the running application and gives its exit status.
int fnRunDrivenSession(unsigned seed);
