#include "foundation/raw_ini.h"

#include "foundation/file_size_caps.h"
#include "foundation/text_routines.h"
#include "platform/file_lookup.h"
#include "platform/file_size_cap.h"
#include "platform/one_based.h"

#include <QByteArray>

#include <algorithm>
#include <cstddef>

namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string sectionHeader(std::string_view section)
{
    std::string header = "[";
    header += section;
    header += ']';
    return header;
}

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// The caller's open file, or the named file opened here into `own` (closed when `own` goes).
// Null when no handle is given and the file does not exist.
QFile* openForReading(QFile* handle, const std::string& fileName, QFile& own)
{
    if (handle != nullptr)
        return handle;
    own.setFileName(fnResolvePath(fileName));
    if (!own.exists())
        return nullptr;
    if (fnFileOverCap(own.fileName(), kStatisticsFileCap) || !own.open(QIODevice::ReadOnly))
        throw TFileOpenError(fileName);
    return &own;
}

QByteArray readAt(QFile& file, std::int64_t position, std::int64_t size)
{
    if (!file.seek(position))
        return {};
    return file.read(size);
}

std::string_view viewOf(const QByteArray& bytes)
{
    return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The bytes from `from` up to and including the line break before the next line that begins
// with "[", or up to the end of the file. Read in chunks, so only the section itself is read.
std::string readSectionBlock(QFile& file, std::int64_t from)
{
    std::string block;
    std::int64_t position = from;
    for (;;) {
        const QByteArray chunk = readAt(file, position, kIniChunkSize);
        // The line break of "\n[" may be the last byte of the previous chunk.
        const std::size_t searchFrom = block.empty() ? 0 : block.size() - 1;
        block.append(viewOf(chunk));
        position += chunk.size();
        const std::size_t end = block.find("\n[", searchFrom);
        if (end != std::string::npos) {
            block.resize(end + 1);
            return block;
        }
        if (chunk.size() < kIniChunkSize)
            return block;
    }
}

// A section block starts with the rest of its header line; its body starts after that line's
// break (at the block's end when the header is the file's last line).
std::size_t bodyOffset(std::string_view block)
{
    const std::size_t lineBreak = block.find('\n');
    return lineBreak == std::string_view::npos ? block.size() : lineBreak + 1;
}

// The lines of a body, each with its own line break (the last may have none at the end of the file).
std::vector<std::string_view> rawLines(std::string_view body)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < body.size()) {
        const std::size_t lineBreak = body.find('\n', start);
        const std::size_t end = lineBreak == std::string_view::npos ? body.size() : lineBreak + 1;
        lines.push_back(body.substr(start, end - start));
        start = end;
    }
    return lines;
}

// The line text of a key: key + "=" + value, where a missing value counts as empty.
std::vector<std::string> keyLines(
    const std::vector<std::string>& keys, const std::vector<std::string>& values)
{
    std::vector<std::string> lines;
    lines.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
        lines.push_back(keys[i] + "=" + (i < values.size() ? values[i] : std::string()));
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += kLineEnd;
    }
    return text;
}

// True when the line begins with key + "=" or key + " =".
bool isLineOfKey(std::string_view line, std::string_view key)
{
    if (!startsWith(line, key))
        return false;
    const std::string_view rest = line.substr(key.size());
    return startsWith(rest, "=") || startsWith(rest, " =");
}

// The 1-based position just after the "=" of the first line of the block that begins with
// key + "=" or key + " ="; 0 when there is none.
int findKeyValue(std::string_view block, std::string_view key)
{
    const int keyLength = static_cast<int>(key.size());
    const int plain = fnFindKeyLine(block, key);
    const int spaced = fnFindLineStart(block, std::string(key) + " =");
    if (plain > 0 && (spaced == 0 || plain < spaced))
        return plain + keyLength + 1;
    if (spaced > 0)
        return spaced + keyLength + 2;
    return 0;
}

// The section's first lines already carry the keys in list order, each with the width of its new
// line and a CR LF, so the new lines can take their bytes without touching anything else.
bool fitsInPlace(
    std::string_view body, const std::vector<std::string>& keys, const std::vector<std::string>& lines)
{
    const std::vector<std::string_view> old = rawLines(body);
    if (old.size() < lines.size())
        return false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = old[i];
        if (line.size() != lines[i].size() + kLineEnd.size() || line.substr(lines[i].size()) != kLineEnd
            || !startsWith(line, keys[i] + "="))
            return false;
    }
    return true;
}

bool isLineOfAnyKey(std::string_view line, const std::vector<std::string>& keys)
{
    return std::any_of(
        keys.begin(), keys.end(), [line](const std::string& key) { return isLineOfKey(line, key); });
}

// Rewrites the whole file with the section's new lines right after its header, followed by every
// other line the section had; the rest of the file is copied byte for byte.
void rewriteSection(const std::string& fileName, const QString& path, std::int64_t headerEnd,
    std::string_view block, const std::vector<std::string>& keys, const std::vector<std::string>& lines)
{
    QByteArray bytes;
    if (!fnReadWholeFile(path, kStatisticsFileCap, bytes))
        throw TFileOpenError(fileName);
    const std::string_view all = viewOf(bytes);
    const std::size_t blockStart = static_cast<std::size_t>(headerEnd);
    if (all.size() < blockStart + block.size() || all.substr(blockStart, block.size()) != block)
        throw TFileOpenError(fileName);

    const std::size_t body = bodyOffset(block);
    std::string text(all.substr(0, blockStart + body));
    if (body == 0 || block[body - 1] != '\n')
        text += kLineEnd;
    text += joinLines(lines);
    for (const std::string_view line : rawLines(block.substr(body))) {
        if (!isLineOfAnyKey(line, keys))
            text += line;
    }
    text += all.substr(blockStart + block.size());

    const QByteArray data(text.data(), static_cast<qsizetype>(text.size()));
    QString why;
    if (!fnWriteFileSafely(path, data, &why))
        throw TFileWriteError(fileName, why.toStdString());
}

} // namespace

TFileOpenError::TFileOpenError(const std::string& fileName, const std::string& message)
    : std::runtime_error(message)
    , mFileName(fileName)
{
}

TFileWriteError::TFileWriteError(const std::string& fileName, const std::string& reason)
    : TFileOpenError(fileName, "Error saving the file: " + fileName + (reason.empty() ? "" : "\r" + reason))
{
}

TFileOpenError::TFileOpenError(const std::string& fileName)
    : std::runtime_error("Open error: " + fileName)
    , mFileName(fileName)
{
}

int fnFindLineStart(std::string_view block, std::string_view text)
{
    for (int at = Pos(text, block); at > 0; at = PosFrom(text, block, at + 1)) {
        if (at == 1 || CharAt(block, at - 1) == '\n')
            return at;
    }
    return 0;
}

int fnFindKeyLine(std::string_view block, std::string_view key)
{
    return fnFindLineStart(block, std::string(key) + "=");
}

bool fnFindIniSection(QFile* handle, const std::string& fileName, std::string_view text, std::int64_t& offset)
{
    if (text.empty())
        return false;
    QFile own;
    QFile* file = openForReading(handle, fileName, own);
    if (file == nullptr)
        return false;
    // Consecutive chunks overlap by the text and the byte before it, so a header that straddles
    // two chunks is found whole in the second, with the line break that must precede it.
    const auto overlap = static_cast<std::int64_t>(text.size()) + 1;
    const std::int64_t chunkSize = std::max<std::int64_t>(kIniChunkSize, 2 * overlap);
    std::int64_t position = 0;
    for (;;) {
        const QByteArray chunk = readAt(*file, position, chunkSize);
        const std::string_view view = viewOf(chunk);
        for (std::size_t at = view.find(text); at != std::string_view::npos; at = view.find(text, at + 1)) {
            const bool lineStart = at == 0 ? position == 0 : view[at - 1] == '\n';
            if (lineStart) {
                offset = position + static_cast<std::int64_t>(at);
                return true;
            }
        }
        if (chunk.size() < chunkSize)
            return false;
        position += chunk.size() - overlap;
    }
}

bool fnReadIniBlockValue(QFile* handle, const std::string& fileName, std::string_view section,
    std::string_view key, std::string_view defaultValue, std::string& value)
{
    value = std::string(defaultValue);
    const std::string header = sectionHeader(section);
    std::int64_t offset = 0;
    if (!fnFindIniSection(handle, fileName, header, offset))
        return false;
    QFile own;
    QFile* file = openForReading(handle, fileName, own);
    if (file == nullptr)
        return false;
    const std::string block = readSectionBlock(*file, offset + static_cast<std::int64_t>(header.size()));
    const std::string_view body = std::string_view(block).substr(bodyOffset(block));
    const int valuePosition = findKeyValue(body, key);
    if (valuePosition == 0)
        return false;
    std::string line = Copy(body, valuePosition);
    line.resize(std::min(line.size(), line.find('\n')));
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    value = fnTrimRight(line);
    return true;
}

bool fnReadIniBlockValues(const std::string& fileName, std::string_view section,
    const std::vector<std::string>& keys, const std::vector<std::string>& defaults,
    std::vector<std::string>& values)
{
    values = defaults;
    if (values.size() < keys.size())
        values.resize(keys.size());
    QFile file(fnResolvePath(fileName));
    if (!file.exists())
        return false;
    if (fnFileOverCap(file.fileName(), kStatisticsFileCap) || !file.open(QIODevice::ReadOnly))
        throw TFileOpenError(fileName);

    const std::string header = sectionHeader(section);
    std::vector<bool> found(keys.size(), false);
    std::size_t missing = keys.size();
    bool inSection = false;
    while (!file.atEnd()) {
        const QByteArray raw = file.readLine();
        if (raw.isEmpty())
            break;
        std::string_view line = viewOf(raw);
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.remove_suffix(1);
        if (!inSection) {
            if (!startsWith(line, header))
                continue;
            inSection = true;
        } else if (startsWith(line, "[")) {
            return false;
        }
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (!isLineOfKey(line, keys[i]))
                continue;
            values[i] = std::string(line.substr(line.find('=') + 1));
            if (!found[i]) {
                found[i] = true;
                --missing;
            }
            break;
        }
        if (missing == 0)
            return true;
    }
    return false;
}

void fnWriteIniBlockValues(const std::string& fileName, std::string_view section,
    const std::vector<std::string>& keys, const std::vector<std::string>& values)
{
    const std::string header = sectionHeader(section);
    std::int64_t offset = 0;
    if (!fnFindIniSection(nullptr, fileName, header, offset)) {
        fnAppendIniBlock(nullptr, fileName, section, keys, values);
        return;
    }
    const QString path = fnResolvePath(fileName);
    const std::int64_t headerEnd = offset + static_cast<std::int64_t>(header.size());
    std::string block;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw TFileOpenError(fileName);
        block = readSectionBlock(file, headerEnd);
    }
    const std::vector<std::string> lines = keyLines(keys, values);
    const std::size_t body = bodyOffset(block);
    if (!fitsInPlace(std::string_view(block).substr(body), keys, lines)) {
        rewriteSection(fileName, path, headerEnd, block, keys, lines);
        return;
    }
    const std::string text = joinLines(lines);
    if (block.compare(body, text.size(), text) == 0)
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || !file.seek(headerEnd + static_cast<std::int64_t>(body))
        || file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())
        || !file.flush())
        throw TFileWriteError(fileName, file.errorString().toStdString());
}

bool fnAppendIniBlock(QFile* handle, const std::string& fileName, std::string_view section,
    const std::vector<std::string>& keys, const std::vector<std::string>& values)
{
    std::string text(kLineEnd);
    text += sectionHeader(section);
    text += kLineEnd;
    text += joinLines(keyLines(keys, values));
    const auto size = static_cast<qint64>(text.size());

    QFile own;
    QFile* file = handle;
    if (file == nullptr) {
        own.setFileName(fnResolvePath(fileName));
        if (!own.exists())
            throw TFileOpenError(fileName);
        if (!own.open(QIODevice::WriteOnly | QIODevice::Append))
            throw TFileWriteError(fileName, own.errorString().toStdString());
        file = &own;
    }
    if (!file->seek(file->size()) || file->write(text.data(), size) != size || !file->flush())
        throw TFileWriteError(fileName, file->errorString().toStdString());
    return true;
}
