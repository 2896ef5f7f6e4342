// The settings file: every section, key and value read as the program reads them, then a write that
// must read back what it wrote.

#include "support/fuzz_support.h"

#include "foundation/ini_file.h"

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
    const std::string path = fnFuzzDataFolder() + "Settings.ini";
    fnWriteFuzzFile(path, data, size);
    C_TIni ini(path);
    const std::vector<std::string> sections = ini.ReadSections();
    for (const std::string& section : sections) {
        ini.SectionExists(section);
        for (const std::string& key : ini.ReadSection(section)) {
            ini.ReadString(section, key, "");
            ini.ReadInteger(section, key, 0);
            ini.ReadSwitch(section, key, false);
        }
    }
    if (ini.WriteString("Preference", "Fuzz_Written", "Y")) {
        fnFuzzExpect(ini.ReadString("Preference", "Fuzz_Written", "") == "Y", "a written value reads back");
        fnFuzzExpect(ini.DeleteKey("Preference", "Fuzz_Written"), "a written key can be removed");
    }
    return 0;
}
