// The per-game card sizes: a game's own size letter and the reset advice, read as a game starts, then
// cleared as the reset does.

#include "support/fuzz_support.h"

#include "foundation/ini_file.h"
#include "rendering/card_size_file.h"

#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fnStartFuzzProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fnStartFuzzInput();
    fnWriteFuzzFile(fnCardSizeFilePath(), data, size);
    C_TIni file(fnCardSizeFilePath());
    for (const int gameId : {0, 1, 34, 8000}) {
        const std::string letter = fnReadGameCardSize(file, gameId);
        fnFuzzExpect(letter.size() <= 1, "a card size is one letter or none");
        fnResetCardSizeAdviceSuppressed(file, gameId);
    }
    if (fnClearGameCardSize(file, 34))
        fnFuzzExpect(fnReadGameCardSize(file, 34).empty(), "a cleared card size reads as none");
    fnClearResetCardSizeAdvice(file, 34);
    return 0;
}
