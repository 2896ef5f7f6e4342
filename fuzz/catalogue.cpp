// The game catalogue: its rows read at start, the chooser's list of names, and the first games of the
// catalogue set up and dealt from their parameter columns.

#include "support/fuzz_support.h"

#include "model/catalogue.h"
#include "model/main_game.h"
#include "platform/one_based.h"
#include "platform/string_list.h"
#include "play/session/headless_game.h"

#include <algorithm>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fnStartFuzzProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fnStartFuzzInput();
    fnWriteSealedFuzzFile(fnFuzzProgramFolder() + "GAMES.DAT", data, size);
    if (!fnLoadFuzzCatalogue(fnFuzzProgramFolder()))
        return 0;
    StringList names;
    gMainGame->ListGameNames(names);
    const StringList rows = *gMainGame->CatalogueRows;
    for (int row = 0; row < std::min(rows.count(), 3); ++row) {
        int id = -1;
        std::string reason;
        if (fnTryStrToInt(Copy(rows.at(row), 5, 3), id))
            fnDealGameHeadless(id, "1234567890123", reason);
    }
    return 0;
}
