// The statistics files: a player's record of a game read for the chooser's won/lost mark and
// rewritten at a game's end (in place or through a whole rewrite), the version header read, and the
// upgrade of an old high-score file.

#include "support/fuzz_support.h"

#include "foundation/raw_ini.h"
#include "foundation/stat_files.h"
#include "play/session/game_end.h"

#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fnStartFuzzProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fnStartFuzzInput();
    const std::string folder = fnFuzzDataFolder();
    fnWriteFuzzFile(folder + "Stat.dat", data, size);
    fnWriteFuzzFile(folder + "STAT_SCR.DAT", data, size);

    std::vector<std::string> version;
    fnReadIniBlockValues(folder + "Stat.dat", "Version", {"Version"}, {"0000"}, version);
    for (const int gameId : {1, 34}) {
        fnGamePlayedState(gameId);
        fnRecordGameResult(gameId, gameId == 1, 120);
        fnFuzzExpect(fnGamePlayedState(gameId) != 0, "a recorded game reads as played");
    }
    fnUpgradeScoreFile();
    return 0;
}
