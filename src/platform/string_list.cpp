/*
 * Keeps text as a vector of lines and converts it to and from one block of bytes. Loading and
 * saving are thin layers over setText and text, which alone know about line breaks; the index
 * methods check or clamp their index before they touch the vector.
 */
#include "platform/string_list.h"

#include "platform/file_lookup.h"
#include "platform/file_size_cap.h"

#include <utility>

namespace {

// Lets at() return a reference even for an index outside the list.
const std::string kNoLine;

} // namespace

StringList::StringList(std::initializer_list<std::string> lines)
    : mLines(lines)
{
}

StringList::StringList(std::vector<std::string> lines)
    : mLines(std::move(lines))
{
}

bool StringList::loadFromFile(const QString& path, qint64 cap, QString* error)
{
    QByteArray bytes;
    if (!fnReadWholeFile(path, cap, bytes, error))
        return false;
    // Reached only after a complete read, so a failed load keeps the old lines.
    setText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return true;
}

bool StringList::saveToFile(const QString& path, QString* error) const
{
    // fromRawData doesn't copy, so this string has to live until the write returns.
    const std::string whole = text();
    return fnWriteFileSafely(
        path, QByteArray::fromRawData(whole.data(), static_cast<qsizetype>(whole.size())), error);
}

std::string StringList::text() const
{
    std::size_t size = 0;
    // The 2 is for CR LF; adding up first spares the result from growing line by line.
    for (const auto& line : mLines)
        size += line.size() + 2;
    std::string result;
    result.reserve(size);
    for (const auto& line : mLines) {
        result += line;
        result += "\r\n";
    }
    return result;
}

void StringList::setText(std::string_view text)
{
    // Built aside and moved in last, so `text` may even view a line of this same list.
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.emplace_back(text.substr(start, i - start));
            // CR LF counts as one break: "a\r\n\nb" gives "a", an empty line and "b".
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
        ++i;
    }
    // Only an unfinished last line is left here; after "a\r\n" start equals the size and nothing
    // is added.
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    mLines = std::move(lines);
}

const std::string& StringList::at(int index) const
{
    if (index < 0 || index >= count())
        return kNoLine;
    return mLines[static_cast<std::size_t>(index)];
}

bool StringList::set(int index, std::string line)
{
    if (index < 0 || index >= count())
        return false;
    mLines[static_cast<std::size_t>(index)] = std::move(line);
    return true;
}

void StringList::append(std::string line)
{
    mLines.push_back(std::move(line));
}

void StringList::insert(int index, std::string line)
{
    // With 3 lines, -2 becomes 0 and 9 becomes 3, the end position, which vector insert accepts.
    if (index < 0)
        index = 0;
    if (index > count())
        index = count();
    mLines.insert(mLines.begin() + index, std::move(line));
}

bool StringList::removeAt(int index)
{
    if (index < 0 || index >= count())
        return false;
    mLines.erase(mLines.begin() + index);
    return true;
}

int StringList::indexOf(std::string_view line) const
{
    for (int i = 0; i < count(); ++i) {
        if (mLines[static_cast<std::size_t>(i)] == line)
            return i;
    }
    return -1;
}
