#pragma once

#include <string>

// The game commands that write and read the saved-game format (saved_game_file.h).

// Saving modes.
inline constexpr int kSaveToChosenFile = 1; // the Save command: the player picks the file
inline constexpr int kSaveToBookmark = 2; // a new temporary bookmark file
inline constexpr int kSaveAtExit = 3; // the game saved at exit, "Stat_e01.dat"

// Opening modes.
inline constexpr int kOpenChosenFile = 1; // the Open command: the player picks the file
inline constexpr int kOpenRestart = 2; // restart the game in progress from its first position
inline constexpr int kOpenGivenFile = 3; // the given file (the game saved at exit)

// The filter of the file dialogs and the extension of saved games.
inline constexpr const char* kSavedGameFilter = "Orvella Game (*.gam *.GAM)";
inline constexpr const char* kSavedGameExtension = "gam";

// Writes the running game: mode 1 to a file the player picks (the program asks before replacing a
// file), mode 2 to a new bookmark file whose name the game object keeps (the previous bookmark file is
// deleted), mode 3 to the exit file, which is then stamped. A write that fails is reported.
void fnSaveGame(int mode);

// Loads a game: mode 1 from a file the player picks, mode 3 from `path` (the game saved at exit, which
// stays on disk while its game is played: engine/auto_save.h), mode 2 restarts the game in progress from
// its first position. With `demo` set, modes 1 and 3 open the demo file of the current game instead.
// The whole file is read and checked before the running game is ended; a damaged file is refused with a
// message and the running game goes on (a damaged game saved at exit is kept aside). True when a game
// was loaded or restarted.
bool fnOpenGameFile(int mode, int demo, const std::string& path);

// The file name the save dialog proposes next: the last file saved or opened through the dialogs.
std::string fnSaveDialogFileName();
void fnSetSaveDialogFileName(const std::string& name);

// The demo file of a game: the program folder + "Demos/G" + the 4-digit game id + ".GAM".
std::string fnDemoGameFileName(int gameId);

// The game saved at exit (engine/auto_save.h).
// Saves the game in progress for resumption and clears the game-in-progress flag, so that the game end
// that follows at close finds nothing to end; true, the close goes ahead. A save that fails leaves the
// file saved before as it was and asks kUnsavedGameQuestion: on No the game stays in progress and the
// result is false (the close is called off); on Yes the program closes without the game. True at once
// when no game is in progress.
bool fnAutoSaveGame();

// Asked after the error of a save at exit that failed.
inline constexpr const char* kUnsavedGameQuestion
    = "The game in progress has not been saved. Close the program all the same?";

// The question asked when the game saved at exit does not fit its stamp.
inline constexpr const char* kUnstampedGameQuestion
    = "The game saved at exit has been changed since it was saved.\rResume it all the same?";

// Resumes the game saved at the last exit when its stamp matches. A file whose stamp does not match is
// resumed when the player answers Yes to kUnstampedGameQuestion and left for a later start on No. False
// when no game was resumed: the caller opens the chooser.
bool fnResumeAutoSavedGame();
