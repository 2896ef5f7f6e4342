#pragma once

#include <QString>

class TIniFileState;
struct TIniEdit;

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// `C_TIni` reads and writes one INI file the way the program's settings files have always behaved:
// section and key names compare without regard to case, the file keeps the order of its sections and
// keys, values are stored as they are (no quoting, no escaping), lines end with CR LF and texts are
// single-byte. The path is a path text of the program (Latin-1, "\" or "/" between folders) and the file
// is found without regard to the case of its name.
//
// A plain accessor opens the file at every call, does its one read or write and closes it again. A
// kept accessor (the settings file) shares one copy of the file in memory for the whole program while
// its event loop runs (kept_ini_files.h): reads come from memory and changes go to disk once per batch.
// Every accessor of a kept file, plain or kept, uses that copy, so two accessors never disagree.
//
// A file that is missing reads as empty. A file whose content is not settings text (a NUL byte, say) is
// damaged: at its first access it is renamed to its name + ".damaged" (numbered when that is taken),
// the player is told once, and the file then reads as missing, so the next write starts a new one. A
// file that cannot be read at all (or a damaged one that cannot be renamed) reads as empty, so every
// read gives its default, and a write to it is refused rather than replacing the unread content. A
// write replaces the file whole through a temporary file, so a failed write leaves the old file as it
// was. A failed write is shown with the information box, once per file and run (a folder that cannot
// be written must not raise a box on every change of a preference), and `LastError` keeps its text.
class C_TIni {
public:
    // Gives the path of the file at the moment of each call (the settings file follows the data folder).
    using PathSource = std::function<std::string()>;

    enum class Sharing { Plain, Kept };

    explicit C_TIni(std::string path);
    explicit C_TIni(PathSource pathSource, Sharing sharing = Sharing::Plain);

    // The path the next call will open: the given path, or the name of an existing file in the same
    // folder that differs from it only in case.
    std::string FileName() const;
    // The file exists, or a change not yet written will make it.
    bool Exists() const;

    std::string ReadString(
        std::string_view section, std::string_view key, std::string_view defaultValue) const;
    // A decimal integer, optionally signed; "$" or "0x" introduce a hexadecimal one. Anything else, or a
    // number outside the 32-bit range, gives the default.
    int ReadInteger(std::string_view section, std::string_view key, int defaultValue) const;
    // A "Y"/"N" switch: true when the value (or the default, when the key is missing) is exactly "Y".
    bool ReadSwitch(std::string_view section, std::string_view key, bool defaultOn) const;

    bool SectionExists(std::string_view section) const;
    bool ValueExists(std::string_view section, std::string_view key) const;
    // Key names of the section in file order (empty when the section is missing).
    std::vector<std::string> ReadSection(std::string_view section) const;
    // Section names in file order.
    std::vector<std::string> ReadSections() const;

    // Each write returns true when the file now holds the change (a kept file: when its copy in memory
    // holds it; a failure of the later write is reported then). Line breaks inside a name or value
    // would split the entry over several lines; they are written as blanks.
    bool WriteString(std::string_view section, std::string_view key, std::string_view value);
    bool WriteInteger(std::string_view section, std::string_view key, int value);
    bool WriteSwitch(std::string_view section, std::string_view key, bool on);
    // Removing a key or section that does not exist succeeds without touching the file.
    bool DeleteKey(std::string_view section, std::string_view key);
    bool EraseSection(std::string_view section);

    // The reason of the last failed write, empty after a successful one.
    const QString& LastError() const { return mLastError; }

private:
    QString nativeFileName() const;
    QString requestedFileName() const;
    // The state of the file for one call: the kept copy, or `once`, read for this call alone.
    TIniFileState& state(std::optional<TIniFileState>& once) const;
    bool change(const TIniEdit& edit);

    PathSource mPathSource;
    Sharing mSharing = Sharing::Plain;
    QString mLastError;
};
