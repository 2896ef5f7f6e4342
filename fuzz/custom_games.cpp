// The customized-games file: the chooser's list of customized games, each one's name and base game,
// and each set up over the installed catalogue with its overrides and dealt.

#include "support/fuzz_support.h"

#include "foundation/program_state.h"
#include "foundation/text_routines.h"
#include "model/catalogue.h"
#include "model/main_game.h"
#include "platform/string_list.h"
#include "play/session/headless_game.h"

#include <algorithm>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fnStartFuzzProcess();
    fnFuzzExpect(fnLoadFuzzCatalogue(fnBuiltProgramFolder()), "the installed catalogue reads");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fnStartFuzzInput();
    fnWriteFuzzFile(gDataFolder + kCustomGamesFileName, data, size);
    StringList names;
    StringList ids;
    StringList overrides;
    StringList baseIds;
    if (!gMainGame->ReadCustomGames(names, ids, overrides, baseIds))
        return 0;
    StringList items;
    int selected = 0;
    gMainGame->FillGameListBox(items, selected, kFirstCustomGameId);
    for (int k = 0; k < std::min(ids.count(), 3); ++k) {
        int id = -1;
        if (!fnTryStrToInt(fnTrimRight(ids.at(k)), id))
            continue;
        gMainGame->CustomGameNameById(id);
        gMainGame->CustomGameIdByName(names.at(k));
        std::string reason;
        fnDealGameHeadless(id, "1234567890123", reason);
    }
    return 0;
}
