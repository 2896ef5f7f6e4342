#pragma once

#include <QString>

#include <memory>
#include <string>
#include <vector>

// One change to an INI file, kept until it is written so that it can be applied again to a newer
// copy of the file read from disk.
struct TIniEdit {
    enum class Kind { SetValue, DeleteKey, EraseSection };
    Kind What = Kind::SetValue;
    std::string Section;
    std::string Key;
    std::string Value;
};

// The content of one INI file in memory, as the program's settings files are read and written:
// section and key names compare without regard to case, sections and keys keep their file order,
// values are stored as they are, lines end with CR LF.
//
// Loading a file whose content is not settings text, or that is larger than any settings file, sets
// the file aside as damaged (renamed to its name + ".damaged", numbered when that is taken, with one
// message to the player) and then reads as a missing file. A file cut short inside its last line is
// set aside so too, and its whole lines are read and written back as the file. A file that cannot be read at
// all, or damaged content that cannot be set aside, is Unreadable: it reads as empty and must not be written
// over.
class TIniDocument {
public:
    enum class State { Missing, Loaded, Unreadable };

    TIniDocument();
    ~TIniDocument();
    TIniDocument(const TIniDocument&) = delete;
    TIniDocument& operator=(const TIniDocument&) = delete;

    void Load(const QString& path);
    State LoadState() const { return mState; }
    // Why an Unreadable file could not be read.
    const QString& Problem() const { return mProblem; }

    // The value, or nullptr when the key is missing.
    const char* Value(const std::string& section, const std::string& key) const;
    bool HasSection(const std::string& section) const;
    std::vector<std::string> Keys(const std::string& section) const;
    std::vector<std::string> Sections() const;

    // Applies the edit; false when it changes nothing (the same value, a missing key or section).
    bool Apply(const TIniEdit& edit);

    // Writes the whole content through the safe writer; `why` tells a failure.
    bool Save(const QString& path, QString& why) const;

private:
    struct Parsed;
    std::unique_ptr<Parsed> mParsed;
    State mState = State::Missing;
    QString mProblem;
};

// How often the file at `path` (a path text of the program) was read and parsed, and written, by this
// process: lets a test see that a kept file is not read again at every access.
struct TIniFileCounts {
    int Parses = 0;
    int Writes = 0;
};
TIniFileCounts fnIniFileCounts(const std::string& path);
