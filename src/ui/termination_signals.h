#pragma once

// A request of the system to end the program (SIGTERM at log-out or shut-down, SIGHUP when its terminal
// goes, SIGINT from the terminal) closes it as the player's own close does, so the game in progress is
// saved first: the open boxes and dialogs are cancelled and the main window is asked to close. A second
// request while that close is under way ends the program at once.
//
// Installed once the main window exists, for the rest of the run.
void fnInstallTerminationSignals();
