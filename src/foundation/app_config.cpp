#include "foundation/app_config.h"

#include "foundation/file_size_caps.h"
#include "foundation/damaged_files.h"
#include "foundation/files.h"
#include "foundation/folder_pointer.h"
#include "foundation/graphics_packs.h"
#include "foundation/kept_ini_files.h"
#include "foundation/program_state.h"
#include "foundation/random.h"
#include "foundation/settings_store.h"
#include "foundation/sounds.h"
#include "foundation/text_routines.h"
#include "platform/file_lookup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>

#include <algorithm>
#include <unistd.h>

std::unique_ptr<TApplication_Config> gApplicationConfig;

namespace {

const std::string kPointerFileName = "fold.dat";
const std::string kSettingsFileName = "cnfg.dat";
const std::string kOldSettingsFileName = "cfg.dat";
const std::string kSettingsCopyFileName = "copycnfg.dat";
constexpr int kPlayerSlots = 20;

// Both separators are accepted in the texts the program is given (the sub-folder is passed as
// "Halvorn\Kestrow\"); the paths it builds use "/".
std::string withForwardSlashes(std::string_view text)
{
    std::string path(text);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string withTrailingSeparator(std::string folder)
{
    fnAddTrailingBackslash(folder);
    return folder;
}

// The start-up asks for the data folder three times; a problem with it is told once per run.
void showOnce(const std::string& message)
{
    static QSet<QString> shown;
    const QString key = QString::fromLatin1(message.data(), static_cast<qsizetype>(message.size()));
    if (shown.contains(key))
        return;
    shown.insert(key);
    fnShowInfoMessage(message);
}

bool folderExists(const std::string& folder)
{
    return QFileInfo(fnResolvePath(folder)).isDir();
}

bool createFolder(const std::string& folder)
{
    return folderExists(folder) || QDir().mkpath(fnResolvePath(folder));
}

std::string playerKey(int slot)
{
    return "User" + fnZeroPad(slot, 3);
}

} // namespace

TApplication_Config::TApplication_Config() = default;

TApplication_Config::~TApplication_Config()
{
    Sound.reset();
    SoundChannel.reset();
    GraphicsPack.reset();
    Ini.reset();
    Gui.reset();
}

void TApplication_Config::SetSubFolder(std::string_view folder)
{
    SubFolder = std::string(folder);
}

void TApplication_Config::SetSubFolder2(std::string_view folder)
{
    SubFolder2 = std::string(folder);
}

void TApplication_Config::SetSubFolderNoSlash(std::string_view folder)
{
    SubFolderNoSlash = std::string(folder);
}

std::string TApplication_Config::GetAppDataSubFolder() const
{
    std::string base;
    fnGetAppDataFolder(base);
    if (fnTrimRight(base).empty())
        return fnProgramFolder() + "Data/";
    return withTrailingSeparator(withTrailingSeparator(base) + withForwardSlashes(SubFolder));
}

std::string TApplication_Config::GetFolderPointerFile() const
{
    return GetAppDataSubFolder() + kPointerFileName;
}

std::string TApplication_Config::GetDataFolder() const
{
    const std::string pointerFile = GetFolderPointerFile();
    const std::string userFolder = GetAppDataSubFolder();
    TPointerEntry entry = fnReadPointerFile(pointerFile);
    if (entry.Kind == TPointerKind::Damaged) {
        // A damaged pointer file must not send the player's data into a folder nobody chose: the
        // per-user folder serves, and the file is kept for the player to mend.
        if (!fnKeepDamagedFileAside(
                pointerFile, entry.Problem, "the program uses the data folder " + userFolder + " meanwhile")) {
            showOnce("The file " + pointerFile + " is damaged (" + entry.Problem + ").\r"
                + "The program uses the data folder " + userFolder + " meanwhile.");
        }
    }
    if (!fnFileExists(pointerFile)) {
        fnForceFileFolder(pointerFile);
        if (!StringList {kDefaultFolderMarker}.saveToFile(fnResolvePath(pointerFile))) {
            showOnce("Error saving the file: " + pointerFile + "\r" + kFileAccessAdvice);
        }
    }

    if (entry.Kind != TPointerKind::Folder) {
        createFolder(userFolder);
        return userFolder;
    }
    if (createFolder(entry.Folder))
        return entry.Folder;

    // The folder the pointer file names cannot be made (a file in its way, no permission, a drive
    // that is gone). The player's data goes to the per-user folder meanwhile; the pointer file is kept,
    // so the chosen folder serves again once it can be reached.
    showOnce("The data folder " + entry.Folder + " cannot be created.\r" + "The program uses the folder "
        + userFolder + " instead.");
    createFolder(userFolder);
    return userFolder;
}

void TApplication_Config::MigrateOldConfigFile() const
{
    const std::string folder = GetDataFolder();
    const std::string oldFile = folder + kOldSettingsFileName;
    if (!fnFileExists(oldFile))
        return;
    StringList lines;
    if (!lines.loadFromFile(fnResolvePath(oldFile), kSettingsFileCap))
        return;
    for (const std::string& name : {kSettingsFileName, kSettingsCopyFileName}) {
        const std::string target = folder + name;
        if (!fnFileExists(target))
            lines.saveToFile(fnResolvePath(target));
    }
    // The old file goes only once its settings are safe in both copies; a copy that could not be
    // written is tried again at the next start.
    if (fnFileExists(folder + kSettingsFileName) && fnFileExists(folder + kSettingsCopyFileName))
        fnDeleteFileQuiet(oldFile);
}

void TApplication_Config::Load()
{
    Ini = std::make_unique<C_TIni>([this] { return DataFolder + SettingsFileName; }, C_TIni::Sharing::Kept);
    Gui = std::make_unique<C_TGui>();
    MigrateOldConfigFile();
    SettingsFileName = kSettingsFileName;
    DataFolder = GetDataFolder();
    if (!fnFileExists(DataFolder + SettingsFileName))
        fnForceFileFolder(DataFolder + SettingsFileName);

    int totalMHz = 0;
    int count = 0;
    fnGetCpuMHz(totalMHz, count);
    CpuMHz = totalMHz;
    CpuCount = count;
    int memory = 0;
    fnGetPhysicalMemoryMB(memory);
    MemoryMB = memory;

    ApplySoundCommandLine();

    GraphicsPack = std::make_unique<TGraphicsPack>(Mode);
    Sound = std::make_unique<TAppDirectSound>();
    SoundChannel = std::make_unique<TAppSoundChannel>();

    // The overlapping player is chosen by Sound_Interface = 2; it turns itself off again in Init when
    // there is no audio device, and the single voice serves.
    std::string directXVersion;
    bool overlapping = false;
    if (fnIsDirectX81Installed(directXVersion))
        overlapping = Ini->ReadInteger("Preference", "Sound_Interface", fnIsWindowsVista() ? 2 : 1) == 2;
    Sound->SetEnabled(overlapping);
    Sound->Init();
}

void TApplication_Config::ApplySoundCommandLine()
{
    std::vector<std::string> words;
    if (QCoreApplication::instance() != nullptr) {
        for (const QString& argument : QCoreApplication::arguments())
            words.push_back(argument.toLocal8Bit().toStdString());
    }
    ApplySoundCommandLine(words);
}

void TApplication_Config::ApplySoundCommandLine(const std::vector<std::string>& words)
{
    int value = 0;
    for (const std::string& word : words) {
        const QString lower
            = QString::fromLocal8Bit(word.data(), static_cast<qsizetype>(word.size())).toLower();
        if (lower == QLatin1String("sounds_no_ds"))
            value = 1;
        else if (lower == QLatin1String("sounds_yes_ds"))
            value = 2;
    }
    if (value == 0 || !Ini)
        return;
    // The run ends either way, as the player asked; but a setting that could not be written has been
    // reported by the write and is not announced as saved.
    TerminateRequested = true;
    if (!Ini->WriteInteger("Preference", "Sound_Interface", value) || !fnWriteKeptIniFiles())
        return;
    const QString program = QCoreApplication::instance() != nullptr
        ? QFileInfo(QCoreApplication::applicationFilePath()).fileName()
        : QStringLiteral("kestrow");
    fnShowInfoMessage(fnPathText(program) + " " + "configuration saved.");
}

void TApplication_Config::GetPlayerNames(StringList& list) const
{
    list.clear();
    if (!Ini)
        return;
    for (int slot = 1; slot <= kPlayerSlots; ++slot) {
        std::string name = Ini->ReadString("Users", playerKey(slot), "");
        if (!name.empty())
            list.append(std::move(name));
    }
    std::stable_sort(
        list.lines().begin(), list.lines().end(), [](const std::string& a, const std::string& b) {
            return QString::fromLatin1(a.data(), static_cast<qsizetype>(a.size()))
                       .compare(QString::fromLatin1(b.data(), static_cast<qsizetype>(b.size())),
                           Qt::CaseInsensitive)
                < 0;
        });
}

bool TApplication_Config::PlayerExists(std::string_view name) const
{
    if (name.empty() || !Ini)
        return false;
    for (int slot = 1; slot <= kPlayerSlots; ++slot) {
        if (Ini->ReadString("Users", playerKey(slot), "") == name)
            return true;
    }
    return false;
}

bool fnInitApplicationConfig(
    std::string_view subFolder, std::string_view subFolder2, std::string_view subFolderNoSlash, int mode)
{
    // A run reads its settings afresh: another run before it in this process may have had another home.
    fnForgetKeptIniFiles();
    gApplicationConfig = std::make_unique<TApplication_Config>();
    TApplication_Config& config = *gApplicationConfig;
    config.SetMode(mode);
    config.SetSubFolder(subFolder);
    config.SetSubFolder2(subFolder2);
    config.SetSubFolderNoSlash(subFolderNoSlash);

    for (const char* preset : {"qel_fold.dat", "fold.dat"}) {
        const std::string presetFile = fnProgramFolder() + preset;
        if (fnFileExists(presetFile)) {
            fnCopyFileIfMissing(presetFile, config.GetFolderPointerFile());
            break;
        }
    }

    config.Load();
    fnRandomizeFromClock();
    return !config.TerminateRequested;
}

void fnFreeApplicationConfig()
{
    fnForgetKeptIniFiles();
    gApplicationConfig.reset();
}

void fnCopyFileIfMissing(const std::string& source, const std::string& target)
{
    if (!fnFileExists(source) || fnFileExists(target))
        return;
    fnForceFileFolder(target);
    StringList lines;
    if (lines.loadFromFile(fnResolvePath(source), kListFileCap))
        lines.saveToFile(fnResolvePath(target));
}

void fnRestartProgram()
{
    QStringList arguments = QCoreApplication::arguments();
    if (!arguments.isEmpty())
        arguments.removeFirst();
    // The new process reads the settings from disk.
    fnWriteKeptIniFiles();
    QProcess::startDetached(QCoreApplication::applicationFilePath(), arguments);
    QCoreApplication::quit();
}

bool fnGetCpuMHz(int& totalMHz, int& count)
{
    totalMHz = 0;
    count = 0;
    QFile cpuInfo(QStringLiteral("/proc/cpuinfo"));
    if (!cpuInfo.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    double mhz = -1;
    int processors = 0;
    for (const QByteArray& line : cpuInfo.readAll().split('\n')) {
        if (line.startsWith("processor"))
            ++processors;
        else if (mhz < 0 && line.startsWith("cpu MHz"))
            mhz = line.mid(line.indexOf(':') + 1).trimmed().toDouble();
    }
    count = std::clamp(processors, 1, 100);
    if (mhz < 0)
        return false;
    totalMHz = static_cast<int>(mhz) * count;
    return true;
}

bool fnGetPhysicalMemoryMB(int& mb)
{
    mb = 0;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return false;
    mb = static_cast<int>(static_cast<long long>(pages) * pageSize / 1024000);
    return true;
}

C_TIni fnSettingsFile()
{
    return C_TIni(
        [] { return gDataFolder + fnGetSetting(TSettingsStore::SettingsFileName); }, C_TIni::Sharing::Kept);
}

int fnGetRunCount()
{
    return fnSettingsFile().ReadInteger("Parameters", "Run_Exe", 0);
}

bool fnStatusBarPreferred()
{
    return fnSettingsFile().ReadString("Preference", "Statusbar", fnIsWindowsXPOrLater() ? "Y" : "N") == "Y";
}
