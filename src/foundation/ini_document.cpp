#include "foundation/ini_document.h"

#include "foundation/file_size_caps.h"
#include "foundation/damaged_files.h"
#include "foundation/files.h"
#include "platform/file_lookup.h"
#include "platform/file_size_cap.h"
#include "platform/string_list.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <QHash>

// The library's wide-character conversions are not used: the files are single-byte and pass through.
// The packaged header keeps the template definitions behind SI_IMPLEMENTATION; this is the one file that
// uses the library, so they are instantiated here.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

// CSimpleIniA compares section and key names without regard to case.
struct TIniDocument::Parsed {
    CSimpleIniA Document {false, false, false};
};

namespace {

// The program writes every line of a settings file with its line break, so a file whose last line
// has none was cut short (a full disk, a crash while it was copied): the keys after the cut are lost,
// the player's list among them. The file is set aside whole, so that the lost part can still be found,
// and the player is told; its whole lines are then read and written back as the file, and the
// incomplete last one, whose value may be cut too, is dropped. False when it could not be set aside.
bool setCutShortFileAside(const QString& path)
{
    return fnKeepDamagedFileAside(path.toStdString(), "it was cut short",
        "its whole lines are read; the settings lost from its end are back to their defaults");
}

// Counted by the file's name without regard to case, as the file is found.
QHash<QString, TIniFileCounts>& countsByFile()
{
    static QHash<QString, TIniFileCounts> counts;
    return counts;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// The length of the text up to and including its last line break.
qsizetype lengthOfWholeLines(const QByteArray& data)
{
    qsizetype end = data.size();
    while (end > 0 && !isLineEnd(data[end - 1]))
        --end;
    return end;
}

// A section header that lost its closing bracket ("[Preference" and a line break) would be skipped by
// the parser: its keys would be read into the section above it, where they overwrite keys of the same
// name, and the next write would leave the header out, so they are lost from their own section for
// good. Such a line can only have meant a header, and it is read as one.
QByteArray withSectionHeadersClosed(const QByteArray& data)
{
    QByteArray text;
    text.reserve(data.size());
    // The first line starts after the file's byte-order mark.
    qsizetype at = data.startsWith(QByteArrayView(kByteOrderMark.data(), kByteOrderMark.size())) ? 3 : 0;
    text += data.first(at);
    while (at < data.size()) {
        qsizetype end = at;
        while (end < data.size() && !isLineEnd(data[end]))
            ++end;
        const QByteArray line = data.mid(at, end - at);
        text += line;
        qsizetype first = 0;
        while (first < line.size() && isBlank(line[first]))
            ++first;
        if (first < line.size() && line[first] == '[' && !line.contains(']'))
            text += ']';
        while (end < data.size() && isLineEnd(data[end]))
            text += data[end++];
        at = end;
    }
    return text;
}

std::vector<std::string> inFileOrder(CSimpleIniA::TNamesDepend names)
{
    names.sort(CSimpleIniA::Entry::LoadOrder());
    std::vector<std::string> result;
    result.reserve(names.size());
    for (const auto& entry : names)
        result.emplace_back(entry.pItem);
    return result;
}

} // namespace

TIniDocument::TIniDocument()
    : mParsed(std::make_unique<Parsed>())
{
    mParsed->Document.SetSpaces(false);
}

TIniDocument::~TIniDocument() = default;

void TIniDocument::Load(const QString& path)
{
    mParsed->Document.Reset();
    mProblem.clear();
    QFile file(path);
    if (!file.exists()) {
        mState = State::Missing;
        return;
    }
    mState = State::Unreadable;
    ++countsByFile()[path.toLower()].Parses;
    if (!file.open(QIODevice::ReadOnly)) {
        mProblem = file.errorString();
        return;
    }
    QByteArray data;
    if (file.size() > kSettingsFileCap) {
        mProblem = fnOverCapProblem(kSettingsFileCap);
    } else {
        data = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            mProblem = file.errorString();
            return;
        }
    }
    file.close();
    // A settings file is text; a NUL byte means the file was overwritten by something else, and the
    // parser would silently drop everything after it.
    if (mProblem.isEmpty() && data.contains('\0'))
        mProblem = QStringLiteral("the file is not a text file");
    // A file cut short that cannot be set aside (a folder of the installation, a read-only folder) is
    // read as it stands: nothing could be written back over it anyway.
    const bool cutShort
        = mProblem.isEmpty() && !data.isEmpty() && !isLineEnd(data.back()) && setCutShortFileAside(path);
    if (cutShort)
        data.truncate(lengthOfWholeLines(data));
    if (mProblem.isEmpty()) {
        const QByteArray text = withSectionHeadersClosed(data);
        if (mParsed->Document.LoadData(text.constData(), static_cast<size_t>(text.size())) >= 0) {
            mState = State::Loaded;
            QString why;
            // Written back at once, so that the next read finds a whole file; a failed write leaves it
            // missing, and the copy aside holds all there was.
            if (cutShort)
                Save(path, why);
            return;
        }
        mProblem = QStringLiteral("the file could not be read as settings");
    }
    if (fnKeepDamagedFileAside(fnPathText(path), mProblem.toStdString(), "a new one is started")) {
        mParsed->Document.Reset();
        mState = State::Missing;
    }
}

const char* TIniDocument::Value(const std::string& section, const std::string& key) const
{
    return mParsed->Document.GetValue(section.c_str(), key.c_str(), nullptr);
}

bool TIniDocument::HasSection(const std::string& section) const
{
    return mParsed->Document.GetSection(section.c_str()) != nullptr;
}

std::vector<std::string> TIniDocument::Keys(const std::string& section) const
{
    CSimpleIniA::TNamesDepend keys;
    mParsed->Document.GetAllKeys(section.c_str(), keys);
    return inFileOrder(keys);
}

std::vector<std::string> TIniDocument::Sections() const
{
    CSimpleIniA::TNamesDepend sections;
    mParsed->Document.GetAllSections(sections);
    return inFileOrder(sections);
}

bool TIniDocument::Apply(const TIniEdit& edit)
{
    CSimpleIniA& document = mParsed->Document;
    switch (edit.What) {
    case TIniEdit::Kind::SetValue: {
        const char* old = Value(edit.Section, edit.Key);
        if (old != nullptr && edit.Value == old)
            return false;
        return document.SetValue(edit.Section.c_str(), edit.Key.c_str(), edit.Value.c_str()) >= 0;
    }
    case TIniEdit::Kind::DeleteKey:
        return document.Delete(edit.Section.c_str(), edit.Key.c_str());
    case TIniEdit::Kind::EraseSection:
        return document.Delete(edit.Section.c_str(), nullptr);
    }
    return false;
}

bool TIniDocument::Save(const QString& path, QString& why) const
{
    std::string text;
    if (mParsed->Document.Save(text) < 0) {
        why = QStringLiteral("the settings could not be put into words");
        return false;
    }
    // The library separates sections by blank lines of its own; the file keeps the compact form in
    // which entries are written one after the other.
    StringList lines;
    lines.setText(text);
    std::erase_if(lines.lines(), [](const std::string& line) { return line.empty(); });
    // A reader takes a byte-order mark at the start of the file for the file's encoding mark, not for
    // text. Text that itself starts with one (a key whose name begins with it, left by a file that had
    // two marks) keeps it only behind a mark of its own; otherwise the next read would strip it and
    // find a different first line.
    std::string written = lines.text();
    if (written.starts_with(kByteOrderMark))
        written.insert(0, kByteOrderMark);
    ++countsByFile()[path.toLower()].Writes;
    return fnWriteFileSafely(path, QByteArray::fromStdString(written), &why);
}

TIniFileCounts fnIniFileCounts(const std::string& path)
{
    return countsByFile().value(fnResolvePath(path).toLower());
}
