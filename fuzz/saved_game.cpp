// Saved games: a file read, upgraded and checked as the open command and the bookmarks read it, and a
// file that passes put on the table of its game as the open command does. A record that passes must
// also come back unchanged through the writer's lines.

#include "support/fuzz_support.h"

#include "engine/headless_game.h"
#include "interaction/saved_game_file.h"

#include <string>

namespace {

void readAndApply(const std::string& path, TSavedGameUpgrades steps)
{
    TSavedGame game;
    std::string problem;
    if (!fnReadSavedGameFile(path, game, steps, problem))
        return;
    TSavedGame again;
    fnFuzzExpect(fnParseSavedGame(fnSavedGameLines(game), again, TSavedGameUpgrades::All, problem),
        "a checked saved game reads back from its own lines");
    again.Version = game.Version;
    fnFuzzExpect(again == game, "a checked saved game comes back unchanged from its own lines");

    std::string reason;
    if (!fnSetUpGameHeadless(game.GameId, game.GameNumber, reason))
        return;
    fnApplySavedTable(game);
    fnApplySavedStartRanks(game);
    fnApplyHistoryDerivedState(game.GameId);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fnStartFuzzProcess();
    fnFuzzExpect(fnLoadFuzzCatalogue(fnBuiltProgramFolder()), "the installed catalogue reads");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fnStartFuzzInput();
    const std::string path = fnFuzzDataFolder() + "fuzz.gam";
    fnWriteFuzzFile(path, data, size);
    readAndApply(path, TSavedGameUpgrades::All);
    readAndApply(path, TSavedGameUpgrades::BookmarkSteps);
    return 0;
}
