#pragma once

#include "foundation/ini_file.h"
#include "platform/string_list.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TAppDirectSound;
class TAppSoundChannel;
class TGraphicsPack;

// An object the configuration owns for the window code; it carries one integer and no behaviour.
struct C_TGui {
    int Value = 0;
};

// The configuration of the run: it finds the per-user data folder through the pointer file
// "fold.dat", moves an old settings file to its current name, applies the sound switch of the command
// line and owns the settings-file accessor, the sound players and the graphics-pack manager.
//
// Paths are path texts of the program (platform/file_lookup.h) and folders end with "/".
class TApplication_Config {
public:
    TApplication_Config();
    ~TApplication_Config();
    TApplication_Config(const TApplication_Config&) = delete;
    TApplication_Config& operator=(const TApplication_Config&) = delete;

    void SetSubFolder(std::string_view folder);
    void SetSubFolder2(std::string_view folder);
    void SetSubFolderNoSlash(std::string_view folder);
    void SetMode(int mode) { Mode = mode; }
    int GetMode() const { return Mode; }

    // The per-user application-data folder + SubFolder, ending with "/"; the program folder + "Data/"
    // when the system names no such folder.
    std::string GetAppDataSubFolder() const;
    std::string GetFolderPointerFile() const;

    // The data folder named by the pointer file (folder_pointer.h), ending with "/". A missing pointer
    // file is written with the line "[Default Data Folder]", which (like an empty pointer file) names
    // the per-user folder. A damaged pointer file is kept aside (damaged_files.h), the player is told,
    // and the per-user folder serves. A missing data folder is created; one that cannot be created is
    // reported (once per run) and the per-user folder serves instead, leaving the pointer file as it is.
    std::string GetDataFolder() const;

    // Copies an old "cfg.dat" of the data folder to "cnfg.dat" and "copycnfg.dat" where these are
    // missing, then deletes it once both exist.
    void MigrateOldConfigFile() const;

    // Creates the owned objects, finds the data folder, applies the command line and chooses the
    // sound player.
    void Load();

    // The command-line words "sounds_no_ds" (value 1) and "sounds_yes_ds" (value 2), in any case and
    // including the program path; the last one decides. A match writes [Preference] Sound_Interface,
    // shows "<program file name> configuration saved." (a write that failed shows its own error
    // instead) and sets TerminateRequested.
    void ApplySoundCommandLine();
    void ApplySoundCommandLine(const std::vector<std::string>& words);

    // Empties the list and adds the non-empty [Users] User001..User020, sorted once without regard to
    // case (duplicates kept).
    void GetPlayerNames(StringList& list) const;
    // One of [Users] User001..User020 equals the name exactly (case-sensitive); an empty name never
    // names a player.
    bool PlayerExists(std::string_view name) const;

    std::string SubFolder;
    std::string SubFolder2;
    std::string SubFolderNoSlash;
    int Mode = 0;
    std::string DataFolder;
    std::string SettingsFileName;
    // Set by the toolbar reset and the ribbon switch: the shut-down starts the program again.
    bool RestartRequested = false;
    // Set when a command-line switch was applied: the program ends instead of entering play.
    bool TerminateRequested = false;
    // Probed at load; nothing reads them.
    int CpuMHz = 0;
    int CpuCount = 0;
    int MemoryMB = 0;

    // Owned objects, created by Load and freed in this order. SoundChannel is the single voice that
    // plays when the overlapping player Sound is not enabled.
    std::unique_ptr<TAppDirectSound> Sound;
    std::unique_ptr<TAppSoundChannel> SoundChannel;
    std::unique_ptr<TGraphicsPack> GraphicsPack;
    std::unique_ptr<C_TIni> Ini;
    std::unique_ptr<C_TGui> Gui;
};

// The configuration of the run, created by fnInitApplicationConfig and freed by
// fnFreeApplicationConfig.
extern std::unique_ptr<TApplication_Config> gApplicationConfig;

// Creates and loads gApplicationConfig: the start-up passes "Halvorn\Kestrow\" twice, "Halvorn\Kestrow"
// and mode 1. An installer's "qel_fold.dat" (else "fold.dat") in the program folder becomes the
// user's pointer file when the user has none. Gives false when the program is to end at once
// (a command-line switch was applied); the entry point then leaves without starting.
bool fnInitApplicationConfig(
    std::string_view subFolder, std::string_view subFolder2, std::string_view subFolderNoSlash, int mode);
void fnFreeApplicationConfig();

// When the source exists and the target does not: creates the target's folder and copies the source
// line by line (CR LF line ends).
void fnCopyFileIfMissing(const std::string& source, const std::string& target);

// Starts the program's own executable again with the same arguments and asks the running
// application to quit.
void fnRestartProgram();

// Processor speed times processor count, and the count; false when the speed cannot be read.
bool fnGetCpuMHz(int& totalMHz, int& count);
// Physical memory in units of 1,024,000 bytes; false when it cannot be read.
bool fnGetPhysicalMemoryMB(int& mb);

// The settings file as the settings store names it (gDataFolder + TSettingsStore.SettingsFileName),
// resolved at every call; kept in memory while the program runs (kept_ini_files.h).
C_TIni fnSettingsFile();

// [Parameters] Run_Exe (default 0): the number of program starts.
int fnGetRunCount();
// [Preference] Statusbar (default "Y" on the program's platform profile) reads "Y".
bool fnStatusBarPreferred();
