// The settings file: every section, key and value read as the program reads them, then a write that
// must read back what it wrote and keep every value read before, and its removal, which must too.

#include "support/fuzz_support.h"

#include "foundation/ini_file.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Names in the file compare without regard to case.
bool sameName(const std::string& name, const std::string& other)
{
    return std::equal(name.begin(), name.end(), other.begin(), other.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

} // namespace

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
    // Every value read, but the one the target writes.
    std::vector<std::tuple<std::string, std::string, std::string>> values;
    const std::vector<std::string> sections = ini.ReadSections();
    for (const std::string& section : sections) {
        ini.SectionExists(section);
        for (const std::string& key : ini.ReadSection(section)) {
            const std::string value = ini.ReadString(section, key, "");
            ini.ReadInteger(section, key, 0);
            ini.ReadSwitch(section, key, false);
            if (!sameName(section, "Preference") || !sameName(key, "Fuzz_Written"))
                values.emplace_back(section, key, value);
        }
    }
    const auto keepsEveryValue = [&] {
        for (const auto& [section, key, value] : values) {
            if (ini.ReadString(section, key, "\x01missing") != value)
                return false;
        }
        return true;
    };
    if (ini.WriteString("Preference", "Fuzz_Written", "Y")) {
        fnFuzzExpect(ini.ReadString("Preference", "Fuzz_Written", "") == "Y", "a written value reads back");
        fnFuzzExpect(keepsEveryValue(), "a rewrite keeps every value");
        fnFuzzExpect(ini.DeleteKey("Preference", "Fuzz_Written"), "a written key can be removed");
        fnFuzzExpect(keepsEveryValue(), "a removal keeps every other value");
    }
    return 0;
}
