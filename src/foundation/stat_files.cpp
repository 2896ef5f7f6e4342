#include "foundation/stat_files.h"

#include "foundation/app_config.h"
#include "foundation/file_size_caps.h"
#include "foundation/files.h"
#include "foundation/ini_file.h"
#include "foundation/program_state.h"
#include "foundation/progression_file.h"
#include "foundation/raw_ini.h"
#include "foundation/stat_file_repair.h"
#include "foundation/text_routines.h"
#include "platform/file_lookup.h"
#include "platform/one_based.h"
#include "platform/string_list.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr std::string_view kCurrentVersion = "0300";
// Record lines of an old high-score file are widened to this many characters and then marked.
constexpr int kOldRecordWidth = 89;

QByteArray bytesOf(const std::string& text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// Writes the text into a new temporary file beside the score file and renames it over the score
// file in one step, so the old scores stay whole until the new ones are complete on disk.
bool replaceThroughTempFile(const std::string& scoreFile, const std::string& text)
{
    const QString target = fnResolvePath(scoreFile);
    std::string tempName;
    if (!fnGetTempFileName(fnPathText(QFileInfo(target).absolutePath()), "rpl", tempName)) {
        fnShowInfoMessage("Error creating temp file.");
        return false;
    }
    QFile temp(fnNativePath(tempName));
    const QByteArray data = bytesOf(text);
    const bool written = temp.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && temp.write(data) == data.size() && temp.flush() && ::fsync(temp.handle()) == 0;
    temp.close();
    if (!written) {
        temp.remove();
        fnShowInfoMessage("Error creating temp file.");
        return false;
    }
    if (std::rename(QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(target).constData())
        != 0) {
        fnShowInfoMessage("Error in renaming the file: " + tempName + "\r" + "to:" + " " + scoreFile);
        return false;
    }
    return true;
}

// The upgrade proper; gives 1 when the file was replaced by its upgraded text.
int upgradeOldScoreFile(const std::string& scoreFile)
{
    std::vector<std::string> version;
    try {
        fnReadIniBlockValues(scoreFile, "Version", {"Version"}, {"0000"}, version);
    } catch (const TFileOpenError& error) {
        fnShowInfoMessage(error.what());
        return 0;
    }
    if (version.front() >= kCurrentVersion)
        return 0;

    StringList old;
    if (!old.loadFromFile(fnResolvePath(scoreFile), kStatisticsFileCap)) {
        fnShowInfoMessage("Open error: " + scoreFile);
        return 0;
    }
    StringList upgraded {"[Version]", "Version=" + std::string(kCurrentVersion), ""};
    for (const std::string& line : old) {
        if (Copy(line, 1, 9) == "[Version]" || Copy(line, 1, 8) == "Version=")
            continue;
        upgraded.append(CharAt(line, 1) == '0' ? fnPadRight(line, kOldRecordWidth) + " x" : line);
    }
    return replaceThroughTempFile(scoreFile, upgraded.text()) ? 1 : 0;
}

// Older versions stored "S" for two switches that now know only "Y" and "N".
void upgradeOldPreferences()
{
    C_TIni settings = fnSettingsFile();
    for (const char* key : {"Cards_Animate", "ConfirmQuit"}) {
        if (settings.ReadString("Preference", key, "") == "S")
            settings.WriteString("Preference", key, "Y");
    }
}

} // namespace

// A file that is no longer text is repaired first (stat_file_repair.h).
bool fnEnsureStatFiles()
{
    for (const TStatFileHeader& header : kStatFileHeaders) {
        const std::string path = gDataFolder + std::string(header.FileName);
        fnRepairStatFile(path, header.VersionLine);
        if (fnFileExists(path))
            continue;
        const std::string text = "[Version]\r\n" + std::string(header.VersionLine) + "\r\n";
        QString why;
        if (!fnWriteFileSafely(fnResolvePath(path), bytesOf(text), &why))
            throw TFileWriteError(path, why.toStdString());
    }
    const std::string progress = gDataFolder + fnProgressFileName({});
    if (!fnFileExists(progress)) {
        if (!fnCreateEmptyTextFile(progress))
            throw TFileWriteError(progress);
        fnRebuildProgressFile();
    }
    return true;
}

int fnUpgradeScoreFile()
{
    const std::string scoreFile = gDataFolder + "STAT_SCR.DAT";
    // A file that is no longer text holds no version to upgrade from: it is kept aside first, or the
    // upgrade would write its garbage over it.
    fnRepairStatFile(scoreFile, kStatFileHeaders[1].VersionLine);
    if (!fnFileExists(scoreFile))
        return 0;
    const int upgraded = upgradeOldScoreFile(scoreFile);
    upgradeOldPreferences();
    return upgraded;
}
