/*
 * Remembers in one flag whether the game in progress was resumed from the auto-save file, so that
 * the end of a game deletes the file only then.
 */
#include "model/auto_save.h"

#include "foundation/files.h"
#include "foundation/program_state.h"

bool fnAutoSaveFileName(std::string& path)
{
    path = gDataFolder + kAutoSaveFileName;
    return true;
}

namespace {

bool gResumedFromAutoSave = false;

} // namespace

void fnMarkAutoSavedGameResumed(bool resumed)
{
    gResumedFromAutoSave = resumed;
}

void fnForgetEndedAutoSavedGame()
{
    if (!gResumedFromAutoSave)
        return;
    gResumedFromAutoSave = false;
    std::string path;
    fnAutoSaveFileName(path);
    fnDeleteFileQuiet(path);
}
