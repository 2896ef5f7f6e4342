#include "engine/auto_save.h"

#include "engine/main_game.h"
#include "engine/stat_stamp.h"
#include "foundation/files.h"
#include "foundation/program_state.h"
#include "interaction/saved_games.h"

bool fnAutoSaveFileName(std::string& path)
{
    path = gDataFolder + kAutoSaveFileName;
    return true;
}

void fnAutoSaveGame()
{
    if (!fnGetFlag(kFlagGameInProgress))
        return;
    fnSaveGame(kSaveAtExit);
    // A game saved at exit is neither won, lost nor abandoned: the game end at close finds nothing to end.
    fnSetFlag(kFlagGameInProgress, false);
}

bool fnResumeAutoSavedGame()
{
    std::string path;
    fnAutoSaveFileName(path);
    if (!fnFileExists(path)) {
        const std::string series = gDataFolder + kObsoleteSeriesFileName;
        if (fnFileExists(series))
            fnDeleteFileQuiet(series);
        return false;
    }
    if (gMainGame != nullptr && gMainGame->Stat != nullptr && gMainGame->Stat->StampAutoSaveFile(false))
        return fnOpenGameFile(kOpenGivenFile, 0, path);
    fnDeleteFileQuiet(path);
    return false;
}
