/*
 * Turns reads and writes of single settings into lookups and edits on an in-memory state of the
 * file. A call asks the path source anew, then works either on the kept copy or on a state made in
 * a local optional; whether that optional was filled tells which. Writes meet in one routine that
 * applies the edit and then saves at once or queues the save. Names have their line breaks blanked
 * for reads as well as writes, so a name finds the entry it was written under.
 */
#include "foundation/ini_file.h"

#include "foundation/kept_ini_files.h"
#include "foundation/setting_ranges.h"
#include "platform/file_lookup.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

namespace {

// A name or value may not carry a line break (it would start a new entry) nor a NUL byte (it would end
// the text early); both become blanks.
std::string oneLine(std::string_view text)
{
    std::string line(text);
    for (char& c : line) {
        if (c == '\r' || c == '\n' || c == '\0')
            c = ' ';
    }
    return line;
}

// Takes the sign first, then the base prefix, then digits, so "-$10" gives -16. `value` is set
// only on success.
bool parseInteger(std::string text, int& value)
{
    int sign = 1;
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        sign = text[at] == '-' ? -1 : 1;
        ++at;
    }
    int base = 10;
    if (at < text.size() && text[at] == '$') {
        base = 16;
        ++at;
    } else if (at + 1 < text.size() && text[at] == '0' && (text[at + 1] == 'x' || text[at + 1] == 'X')) {
        base = 16;
        at += 2;
    }
    const std::string digits = text.substr(at);
    if (digits.empty())
        return false;
    // Checked before the conversion because strtoll would skip leading blanks, take a second sign
    // and stop quietly at the first foreign character; "12 " and "--5" are refused here.
    for (char c : digits) {
        const bool ok
            = base == 10 ? (c >= '0' && c <= '9') : std::isxdigit(static_cast<unsigned char>(c)) != 0;
        if (!ok)
            return false;
    }
    // strtoll sets errno on overflow but does not clear it, so an older ERANGE would pass for a
    // new one.
    errno = 0;
    const long long magnitude = std::strtoll(digits.c_str(), nullptr, base);
    if (errno == ERANGE)
        return false;
    const long long number = sign * magnitude;
    // A hexadecimal text may spell the bit pattern of a negative number, as the colour values do.
    if (base == 16 && sign == 1 && number > INT_MAX && number <= UINT_MAX) {
        // "$FF000000" is 4278190080, above INT_MAX, and becomes -16777216. With a minus sign it
        // fails the range check below instead.
        value = static_cast<int>(static_cast<unsigned int>(number));
        return true;
    }
    if (number < INT_MIN || number > INT_MAX)
        return false;
    value = static_cast<int>(number);
    return true;
}

} // namespace

C_TIni::C_TIni(std::string path)
    : mPathSource([fixed = std::move(path)] { return fixed; })
{
}

C_TIni::C_TIni(PathSource pathSource, Sharing sharing)
    : mPathSource(std::move(pathSource))
    , mSharing(sharing)
{
}

std::string C_TIni::FileName() const
{
    return fnPathText(nativeFileName());
}

QString C_TIni::requestedFileName() const
{
    return fnNativePath(mPathSource ? mPathSource() : std::string());
}

QString C_TIni::nativeFileName() const
{
    return fnResolvePath(requestedFileName());
}

// The result refers either to the kept state or into `once`, so the caller's `once` must outlive
// its use. `once` stays empty exactly when the state is a kept one.
TIniFileState& C_TIni::state(std::optional<TIniFileState>& once) const
{
    const QString requested = requestedFileName();
    if (TIniFileState* kept = fnKeptIniFile(requested, mSharing == Sharing::Kept))
        return *kept;
    return once.emplace(requested);
}

bool C_TIni::Exists() const
{
    std::optional<TIniFileState> once;
    return state(once).Exists();
}

std::string C_TIni::ReadString(
    std::string_view section, std::string_view key, std::string_view defaultValue) const
{
    std::optional<TIniFileState> once;
    // The pointer leads into the document, which may live in `once`; the text is copied into the
    // result before `once` goes away.
    const char* value = state(once).Current().Value(oneLine(section), oneLine(key));
    return value ? std::string(value) : std::string(defaultValue);
}

// A setting of known range is kept within it (setting_ranges.h).
int C_TIni::ReadInteger(std::string_view section, std::string_view key, int defaultValue) const
{
    int value = defaultValue;
    // A missing key reads as empty text, which does not parse, so the default is returned without
    // passing through the range check.
    if (!parseInteger(ReadString(section, key, {}), value))
        return defaultValue;
    return fnValueInRange(section, key, value, defaultValue);
}

bool C_TIni::ReadSwitch(std::string_view section, std::string_view key, bool defaultOn) const
{
    // The comparison is exact: "y" or "Yes" counts as off, even when the default is on.
    return ReadString(section, key, defaultOn ? "Y" : "N") == "Y";
}

bool C_TIni::SectionExists(std::string_view section) const
{
    std::optional<TIniFileState> once;
    return state(once).Current().HasSection(oneLine(section));
}

bool C_TIni::ValueExists(std::string_view section, std::string_view key) const
{
    std::optional<TIniFileState> once;
    return state(once).Current().Value(oneLine(section), oneLine(key)) != nullptr;
}

std::vector<std::string> C_TIni::ReadSection(std::string_view section) const
{
    std::optional<TIniFileState> once;
    return state(once).Current().Keys(oneLine(section));
}

std::vector<std::string> C_TIni::ReadSections() const
{
    std::optional<TIniFileState> once;
    return state(once).Current().Sections();
}

// A kept file writes its changes later, together; a plain one writes each change at once. A file that
// exists but could not be read is never replaced: the change is refused, so the settings it holds are
// not lost.
bool C_TIni::change(const TIniEdit& edit)
{
    mLastError.clear();
    std::optional<TIniFileState> once;
    TIniFileState& file = state(once);
    // The edit must be accepted in memory before anything is written. A state made for this call
    // is then saved here; an edit that changed nothing leaves it no changes, and the file is not
    // touched.
    const bool written
        = file.Change(edit, requestedFileName(), mLastError) && (once ? file.Write(mLastError) : true);
    if (!written) {
        fnReportIniFailure(file.Path(), mLastError);
        return false;
    }
    // With no batch open and no event loop running this writes immediately. A failure there is
    // reported by the writer and does not alter this result.
    if (!once)
        fnQueueKeptIniWrite();
    return true;
}

bool C_TIni::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    return change({TIniEdit::Kind::SetValue, oneLine(section), oneLine(key), oneLine(value)});
}

bool C_TIni::WriteInteger(std::string_view section, std::string_view key, int value)
{
    return WriteString(section, key, std::to_string(value));
}

bool C_TIni::WriteSwitch(std::string_view section, std::string_view key, bool on)
{
    return WriteString(section, key, on ? "Y" : "N");
}

bool C_TIni::DeleteKey(std::string_view section, std::string_view key)
{
    return change({TIniEdit::Kind::DeleteKey, oneLine(section), oneLine(key), {}});
}

bool C_TIni::EraseSection(std::string_view section)
{
    return change({TIniEdit::Kind::EraseSection, oneLine(section), {}, {}});
}
