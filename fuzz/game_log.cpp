// The game log: the progression file of the player rebuilt from it, as at a start without one.

#include "support/fuzz_support.h"

#include "foundation/files.h"
#include "foundation/progression_file.h"
#include "foundation/stat_files.h"

#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fnStartFuzzProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fnStartFuzzInput();
    const std::string folder = fnFuzzDataFolder();
    fnWriteFuzzFile(folder + "stat_log.dat", data, size);
    fnEnsureStatFiles();
    const std::int64_t written = fnFileSize(folder + fnProgressFileName({}));
    fnFuzzExpect(written >= 0 && written % 4 == 0, "the progression file holds whole 4-byte records");
    return 0;
}
