#include "foundation/ini_file.h"

#include "foundation/files.h"
#include "platform/file_lookup.h"
#include "platform/string_list.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>

// The library's wide-character conversions are not used: the files are single-byte and pass through.
// The packaged header keeps the template definitions behind SI_IMPLEMENTATION; this is the one file that
// uses the library, so they are instantiated here.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

namespace {

// CSimpleIniA compares section and key names without regard to case.
using IniDocument = CSimpleIniA;

enum class LoadState { Missing, Loaded, Damaged };

struct LoadedIni {
    IniDocument document {false, false, false};
    LoadState state = LoadState::Missing;
    QString problem;
};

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

// The name a damaged file is kept under: the file name + ".damaged", numbered when that is taken.
QString asideName(const QString& path)
{
    QString aside = path + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".damaged") + QString::number(n);
    return aside;
}

// A file whose content is not settings text cannot be repaired, and refusing every write to it would
// keep the player on defaults for ever: it is renamed aside, so the player still has it, the player is
// told, and the program goes on as with a missing file. False when the rename failed.
bool setDamagedFileAside(const QString& path, const QString& problem)
{
    const QString aside = asideName(path);
    if (!QFile::rename(path, aside))
        return false;
    fnShowInfoMessage(QStringLiteral("The file %1 was damaged (%2).\rIt was kept as %3, and a new one is "
                                     "started.")
                          .arg(QDir::toNativeSeparators(path), problem, QDir::toNativeSeparators(aside))
                          .toStdString());
    return true;
}

// Reads the file; content that is not settings text is set aside (setDamagedFileAside). A file that
// cannot be read at all, or damaged content that could not be set aside, is Damaged: reads give
// defaults and writes are refused.
void load(const QString& path, LoadedIni& ini)
{
    QFile file(path);
    if (!file.exists()) {
        ini.state = LoadState::Missing;
        return;
    }
    ini.state = LoadState::Damaged;
    if (!file.open(QIODevice::ReadOnly)) {
        ini.problem = file.errorString();
        return;
    }
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        ini.problem = file.errorString();
        return;
    }
    file.close();
    // A settings file is text; a NUL byte means the file was overwritten by something else, and the
    // parser would silently drop everything after it.
    ini.document.SetSpaces(false);
    if (data.contains('\0')) {
        ini.problem = QStringLiteral("the file is not a text file");
    } else if (ini.document.LoadData(data.constData(), static_cast<size_t>(data.size())) < 0) {
        ini.problem = QStringLiteral("the file could not be read as settings");
    } else {
        ini.state = LoadState::Loaded;
        return;
    }
    if (setDamagedFileAside(path, ini.problem)) {
        ini.document.Reset();
        ini.state = LoadState::Missing;
    }
}

std::vector<std::string> inFileOrder(IniDocument::TNamesDepend names)
{
    names.sort(IniDocument::Entry::LoadOrder());
    std::vector<std::string> result;
    result.reserve(names.size());
    for (const auto& entry : names)
        result.emplace_back(entry.pItem);
    return result;
}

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
    for (char c : digits) {
        const bool ok
            = base == 10 ? (c >= '0' && c <= '9') : std::isxdigit(static_cast<unsigned char>(c)) != 0;
        if (!ok)
            return false;
    }
    errno = 0;
    const long long magnitude = std::strtoll(digits.c_str(), nullptr, base);
    if (errno == ERANGE)
        return false;
    const long long number = sign * magnitude;
    // A hexadecimal text may spell the bit pattern of a negative number, as the colour values do.
    if (base == 16 && sign == 1 && number > INT_MAX && number <= UINT_MAX) {
        value = static_cast<int>(static_cast<unsigned int>(number));
        return true;
    }
    if (number < INT_MIN || number > INT_MAX)
        return false;
    value = static_cast<int>(number);
    return true;
}

// Every failure is told once per file and run: a folder that cannot be written must not raise a box on
// every change of a preference.
void reportOnce(const QString& path, const QString& message)
{
    static QSet<QString> reported;
    if (reported.contains(path))
        return;
    reported.insert(path);
    fnShowInfoMessage(message.toStdString());
}

// Loads the file, lets `change` edit it and writes it back whole. `change` returns false when it found
// nothing to change; the file is then left alone. A file that exists but could not be read is never
// replaced: the write is refused, so the settings it holds are not lost.
bool rewrite(const QString& path, QString& error, const std::function<bool(IniDocument&)>& change)
{
    error.clear();
    LoadedIni ini;
    load(path, ini);
    if (ini.state == LoadState::Damaged) {
        error = QStringLiteral(
            "Error saving the file: %1\rThe file could not be read (%2), so it was left unchanged.")
                    .arg(QDir::toNativeSeparators(path), ini.problem);
        reportOnce(path, error);
        return false;
    }
    if (!change(ini.document))
        return true;
    std::string text;
    if (ini.document.Save(text) < 0) {
        error = QStringLiteral("Error saving the file: %1").arg(QDir::toNativeSeparators(path));
        reportOnce(path, error);
        return false;
    }
    // The library separates sections by blank lines of its own; the file keeps the compact form in
    // which entries are written one after the other.
    StringList lines;
    lines.setText(text);
    std::erase_if(lines.lines(), [](const std::string& line) { return line.empty(); });
    QString why;
    if (!fnWriteFileSafely(path, QByteArray::fromStdString(lines.text()), &why)) {
        error = QStringLiteral("Error saving the file: %1\r%2").arg(QDir::toNativeSeparators(path), why);
        reportOnce(path, error);
        return false;
    }
    return true;
}

} // namespace

C_TIni::C_TIni(std::string path)
    : mPathSource([fixed = std::move(path)] { return fixed; })
{
}

C_TIni::C_TIni(PathSource pathSource)
    : mPathSource(std::move(pathSource))
{
}

std::string C_TIni::FileName() const
{
    return fnPathText(nativeFileName());
}

QString C_TIni::nativeFileName() const
{
    return fnResolvePath(mPathSource ? mPathSource() : std::string());
}

std::string C_TIni::ReadString(
    std::string_view section, std::string_view key, std::string_view defaultValue) const
{
    LoadedIni ini;
    load(nativeFileName(), ini);
    const std::string sectionName = oneLine(section);
    const std::string keyName = oneLine(key);
    const char* value = ini.state == LoadState::Loaded
        ? ini.document.GetValue(sectionName.c_str(), keyName.c_str(), nullptr)
        : nullptr;
    return value ? std::string(value) : std::string(defaultValue);
}

int C_TIni::ReadInteger(std::string_view section, std::string_view key, int defaultValue) const
{
    int value = defaultValue;
    return parseInteger(ReadString(section, key, {}), value) ? value : defaultValue;
}

bool C_TIni::ReadSwitch(std::string_view section, std::string_view key, bool defaultOn) const
{
    return ReadString(section, key, defaultOn ? "Y" : "N") == "Y";
}

bool C_TIni::SectionExists(std::string_view section) const
{
    LoadedIni ini;
    load(nativeFileName(), ini);
    return ini.state == LoadState::Loaded && ini.document.GetSection(oneLine(section).c_str()) != nullptr;
}

bool C_TIni::ValueExists(std::string_view section, std::string_view key) const
{
    LoadedIni ini;
    load(nativeFileName(), ini);
    return ini.state == LoadState::Loaded
        && ini.document.GetValue(oneLine(section).c_str(), oneLine(key).c_str(), nullptr) != nullptr;
}

std::vector<std::string> C_TIni::ReadSection(std::string_view section) const
{
    LoadedIni ini;
    load(nativeFileName(), ini);
    IniDocument::TNamesDepend keys;
    if (ini.state == LoadState::Loaded)
        ini.document.GetAllKeys(oneLine(section).c_str(), keys);
    return inFileOrder(keys);
}

std::vector<std::string> C_TIni::ReadSections() const
{
    LoadedIni ini;
    load(nativeFileName(), ini);
    IniDocument::TNamesDepend sections;
    if (ini.state == LoadState::Loaded)
        ini.document.GetAllSections(sections);
    return inFileOrder(sections);
}

bool C_TIni::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string sectionName = oneLine(section);
    const std::string keyName = oneLine(key);
    const std::string text = oneLine(value);
    return rewrite(nativeFileName(), mLastError, [&](IniDocument& document) {
        return document.SetValue(sectionName.c_str(), keyName.c_str(), text.c_str()) >= 0;
    });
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
    const std::string sectionName = oneLine(section);
    const std::string keyName = oneLine(key);
    return rewrite(nativeFileName(), mLastError,
        [&](IniDocument& document) { return document.Delete(sectionName.c_str(), keyName.c_str()); });
}

bool C_TIni::EraseSection(std::string_view section)
{
    const std::string sectionName = oneLine(section);
    return rewrite(nativeFileName(), mLastError,
        [&](IniDocument& document) { return document.Delete(sectionName.c_str(), nullptr); });
}
