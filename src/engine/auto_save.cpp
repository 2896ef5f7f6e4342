/*
 * Joins folder and name directly, so gDataFolder must already end in a separator.
 */
#include "engine/auto_save.h"

#include "foundation/files.h"
#include "foundation/program_state.h"

bool fnAutoSaveFileName(std::string& path)
{
    path = gDataFolder + kAutoSaveFileName;
    return true;
}
