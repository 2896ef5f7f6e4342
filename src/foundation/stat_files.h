#pragma once

// The statistics files of the data folder: their names and version headers, their creation when
// they are missing, and the upgrade of an old high-score file. What the records mean belongs to
// the statistics and high-score code; the files are read and written with the raw INI routines
// (foundation/raw_ini.h).

#include <array>
#include <string_view>

// The statistics files, each created with two header lines: "[Version]" and its version line.
struct TStatFileHeader {
    std::string_view FileName;
    std::string_view VersionLine;
};

inline constexpr std::array<TStatFileHeader, 4> kStatFileHeaders {{
    {"Stat.dat", "Version=0300"},
    {"Stat_scr.dat", "Version=0300"},
    {"Series_scr.dat", "Version=0300"},
    {"Stat_glo.dat", "VOvS=0300"},
}};

// Creates each missing statistics file in the data folder with its two header lines (CR LF), and,
// when the current player's progression file is missing, creates it empty and rebuilds it from the
// game log. Called before every statistics read or write. A file that cannot be created raises
// TFileOpenError. Gives true.
bool fnEnsureStatFiles();

// Upgrades a high-score file "STAT_SCR.DAT" of a version below "0300": the new version header comes
// first, the old version lines are left out, and every record line (one beginning with "0") is
// blank-filled or cut to 89 characters and marked with " x". The new text replaces the old file
// through a temporary file and a rename, so the scores are never lost on the way. Whenever the
// file exists, the settings file's [Preference] Cards_Animate and ConfirmQuit values "S" become
// "Y". Gives 1 when the file was upgraded and replaced, else 0; failures are shown as messages.
int fnUpgradeScoreFile();
