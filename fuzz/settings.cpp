// The settings file: every section, key and value read as the program reads them, then a write that
// must read back what it wrote and keep every value read before and every key of the text in its
// section, and its removal, which must too.

#include "support/fuzz_support.h"

#include "foundation/ini_file.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Names in the file compare without regard to case.
bool sameName(const std::string& name, const std::string& other)
{
    return std::equal(name.begin(), name.end(), other.begin(), other.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return std::string(text);
}

// Every key of the text with the section it stands in, read line by line as a person reads the file:
// a line starting with "[" names the section (up to "]" or the end of the line), a line with "=" after
// a name is a key, ";" and "#" start comments.
std::vector<std::pair<std::string, std::string>> keysOfText(std::string_view text)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<std::pair<std::string, std::string>> keys;
    std::string section;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        while (!line.empty() && isBlank(line.front()))
            line.remove_prefix(1);
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[') {
            section = trimmed(line.substr(1, line.find(']') - 1));
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals != std::string_view::npos && !trimmed(line.substr(0, equals)).empty())
            keys.emplace_back(section, trimmed(line.substr(0, equals)));
    }
    return keys;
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
    // Every key the text holds in its whole lines; none when it is not settings text (a NUL byte), which is
    // set aside whole. A last line without its line break was cut short and is dropped with its key.
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::pair<std::string, std::string>> keys;
    if (text.find('\0') == std::string_view::npos) {
        const std::size_t lastBreak = text.find_last_of("\r\n");
        text = text.substr(0, lastBreak == std::string_view::npos ? 0 : lastBreak + 1);
        keys = keysOfText(text);
    }
    std::erase_if(keys, [](const auto& entry) {
        return sameName(entry.first, "Preference") && sameName(entry.second, "Fuzz_Written");
    });
    const auto keepsEveryKey = [&] {
        return std::all_of(keys.begin(), keys.end(),
            [&](const auto& entry) { return ini.ValueExists(entry.first, entry.second); });
    };
    if (ini.WriteString("Preference", "Fuzz_Written", "Y")) {
        fnFuzzExpect(ini.ReadString("Preference", "Fuzz_Written", "") == "Y", "a written value reads back");
        fnFuzzExpect(keepsEveryValue(), "a rewrite keeps every value");
        fnFuzzExpect(keepsEveryKey(), "a rewrite keeps every key in its section");
        fnFuzzExpect(ini.DeleteKey("Preference", "Fuzz_Written"), "a written key can be removed");
        fnFuzzExpect(keepsEveryValue(), "a removal keeps every other value");
        fnFuzzExpect(keepsEveryKey(), "a removal keeps every other key");
    }
    return 0;
}
