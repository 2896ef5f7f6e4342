#include "foundation/catalogue_check.h"

#include "foundation/files.h"
#include "platform/file_lookup.h"
#include "platform/file_stamp.h"

#include <QFileInfo>

#include <array>
#include <cstdio>
#include <set>
#include <string>

namespace {

constexpr std::string_view kRowsSection = "[Sect1]";

constexpr std::array<std::uint32_t, 256> makeCrcTable()
{
    std::array<std::uint32_t, 256> table {};
    for (std::uint32_t n = 0; n < table.size(); ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = makeCrcTable();

// One more stretch of bytes into a running CRC-32 (the polynomial of zip and PNG).
std::uint32_t addToCrc(std::uint32_t crc, std::string_view bytes)
{
    for (const char c : bytes)
        crc = kCrcTable[(crc ^ static_cast<unsigned char>(c)) & 0xFFU] ^ (crc >> 8);
    return crc;
}

// The "[Sect1]" rows among the first `count` lines: the lines after its header up to the next header.
int rowCount(const StringList& file, int count)
{
    int rows = 0;
    bool inRows = false;
    for (int i = 0; i < count; ++i) {
        const std::string& line = file.at(i);
        if (line.starts_with('['))
            inRows = line == kRowsSection;
        else if (inRows)
            ++rows;
    }
    return rows;
}

// The check line for the first `count` lines of the file.
std::string checkLine(const StringList& file, int count)
{
    std::uint32_t crc = 0xFFFFFFFFU;
    for (int i = 0; i < count; ++i)
        crc = addToCrc(addToCrc(crc, file.at(i)), "\r\n");
    char sum[9];
    std::snprintf(sum, sizeof sum, "%08X", static_cast<unsigned>(crc ^ 0xFFFFFFFFU));
    return "Rows=" + std::to_string(rowCount(file, count)) + " Sum=" + sum;
}

} // namespace

void fnAppendCatalogueCheck(StringList& file)
{
    const std::string line = checkLine(file, file.count());
    file.append(std::string(kCatalogueCheckSection));
    file.append(line);
}

bool fnCatalogueCheckFits(const StringList& file)
{
    const int count = file.count();
    return count >= 2 && file.at(count - 2) == kCatalogueCheckSection
        && file.at(count - 1) == checkLine(file, count - 2);
}

bool fnReadCheckedProgramFile(std::string_view name, qint64 cap, StringList& lines)
{
    const QString path = fnResolvePath(fnProgramFolder() + std::string(name));
    if (!QFileInfo::exists(path)) {
        lines.clear();
        return false;
    }
    if (lines.loadFromFile(path, cap) && fnCatalogueCheckFits(lines)) {
        lines.lines().resize(lines.lines().size() - 2);
        return true;
    }
    lines.clear();
    // Once for each state of each file, so that every start of a game or preview does not tell it again.
    static std::set<std::string> told;
    if (told.insert(path.toStdString() + "\t" + fnFileStamp(path)).second)
        fnShowInfoMessage(
            "Error in reading the file: " + std::string(name) + "\rPlease install again the program.");
    return false;
}
