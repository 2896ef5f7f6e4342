// Saved games: a file read, upgraded and checked as the open command and the bookmarks read it, and a
// file that passes put on the table of its game as the open command does. A record that passes must
// keep its game and table through the writer's lines, and be stable once rewritten.

#include "support/fuzz_support.h"

#include "interaction/saved_game_file.h"
#include "play/session/headless_game.h"

#include <string>

namespace {

void readAndApply(const std::string& path, TSavedGameUpgrades steps)
{
    TSavedGame game;
    std::string problem;
    if (!fnReadSavedGameFile(path, game, steps, problem))
        return;
    // The writer fills what the file left out (a score it did not hold is written as 0, a missing
    // scoring type as blanks), so the first rewrite may differ from what was read; from then on a game
    // must come back unchanged, and its lines with it.
    TSavedGame written;
    fnFuzzExpect(fnParseSavedGame(fnSavedGameLines(game), written, TSavedGameUpgrades::All, problem),
        "a checked saved game reads back from its own lines");
    TSavedGame again;
    fnFuzzExpect(fnParseSavedGame(fnSavedGameLines(written), again, TSavedGameUpgrades::All, problem),
        "a rewritten saved game reads back from its own lines");
    fnFuzzExpect(again == written, "a rewritten saved game comes back unchanged from its own lines");
    fnFuzzExpect(fnSavedGameLines(again) == fnSavedGameLines(written), "a rewritten saved game writes the same lines");
    fnFuzzExpect(again.GameId == game.GameId && again.GameNumber == game.GameNumber
            && again.PileLines == game.PileLines && again.UndoLog == game.UndoLog,
        "the game, its number, its table and its log survive the rewrite");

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
