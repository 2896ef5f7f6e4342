#pragma once

// The raw INI block reader and writer of the statistics files.
//
// The statistics files are INI-style texts ("[" + section + "]" lines followed by key=value lines,
// CR LF line ends) that grow with every game. These routines work on the file's bytes instead of
// parsing the whole file: a section is found by searching its header line in overlapping chunks,
// only that section is read, and a section's values are rewritten in place when every new line
// has exactly the width of the line it replaces. Any other change (a wider or narrower value, a
// missing key, keys in another order) rewrites the whole file through a temporary file and a
// rename, keeping every other record, so no write ever runs over a neighbouring record.
//
// File names are path texts (platform/file_lookup.h), looked up without regard to case. Offsets
// are 0-based byte offsets; positions inside a block are 1-based, as everywhere in the program.
// Files are written with CR LF; the readers accept CR LF and LF.

#include <QFile>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Raised when a file of the raw routines cannot be opened or read. The callers catch it or let it
// reach the application's error box; what() reads "Open error: " + the file name.
class TFileOpenError : public std::runtime_error {
public:
    explicit TFileOpenError(const std::string& fileName);
    const std::string& FileName() const { return mFileName; }

protected:
    TFileOpenError(const std::string& fileName, const std::string& message);

private:
    std::string mFileName;
};

// Raised when a file cannot be written: what() says so, with the system's reason when it is known
// ("No space left on device"), so that the player is not told of an opening that never failed.
class TFileWriteError : public TFileOpenError {
public:
    explicit TFileWriteError(const std::string& fileName, const std::string& reason = {});
};

// The size of the chunks in which the files are read.
inline constexpr int kIniChunkSize = 8192;

// A routine given a null handle opens the named file itself and closes it again; given an open
// file, it works on that file and leaves it open (a caller reading many records keeps one open).

// Finds the first line of the file that begins with `text` (a section header, "[" + name + "]")
// and gives its byte offset. A header text that appears inside another line (in a player's name,
// say) is not taken for the section. False when the text is absent or, with a null handle, when
// the file does not exist; a file that exists but cannot be opened raises TFileOpenError.
bool fnFindIniSection(
    QFile* handle, const std::string& fileName, std::string_view text, std::int64_t& offset);

// Reads one key of a section. `value` is the default when the section or the key is missing;
// otherwise it is the rest of the key's line after its "=", with trailing blanks removed. The key's
// line is the first line of the section that begins with key + "=" or key + " =".
bool fnReadIniBlockValue(QFile* handle, const std::string& fileName, std::string_view section,
    std::string_view key, std::string_view defaultValue, std::string& value);

// Reads several keys of a section in one pass. `values` starts as a copy of `defaults` (filled up
// with empty texts to the number of keys); each line of the section that begins with a key + "="
// or + " =" gives that key the rest of the line after its first "=", untrimmed. True as soon as
// every key was found; false at the end of the section or the file, or when the file is missing.
// The values found so far are kept either way.
bool fnReadIniBlockValues(const std::string& fileName, std::string_view section,
    const std::vector<std::string>& keys, const std::vector<std::string>& defaults,
    std::vector<std::string>& values);

// Writes the lines key + "=" + value of the section in list order right after its header. When
// the section's first lines carry exactly these keys, each with the width of its new line, the
// bytes are rewritten in place and the file keeps its length (nothing is written when they are
// already equal). Otherwise the whole file is rewritten through a temporary file: the section
// gets the new lines first and keeps every other line it had after them. A missing section is
// appended (fnAppendIniBlock); the file must exist. Failures raise TFileOpenError.
void fnWriteIniBlockValues(const std::string& fileName, std::string_view section,
    const std::vector<std::string>& keys, const std::vector<std::string>& values);

// Appends CR LF, "[" + section + "]", CR LF and one line key + "=" + value + CR LF per key, in list
// order, at the end of the file. A missing value counts as empty. The file must exist; failures
// raise TFileOpenError. Gives true.
bool fnAppendIniBlock(QFile* handle, const std::string& fileName, std::string_view section,
    const std::vector<std::string>& keys, const std::vector<std::string>& values);

// The 1-based position at which `text` begins a line of the block (at position 1, or just after
// a line break); 0 when it begins no line.
int fnFindLineStart(std::string_view block, std::string_view text);

// fnFindLineStart(block, key + "=").
int fnFindKeyLine(std::string_view block, std::string_view key);
