#pragma once

// Files, folders, images and system queries: the program's standard message box, file and folder
// routines with their messages, the special folders, file dates, pictures from files and from
// resource modules, the fixed platform profile and the rectangle tests. All run on the interface
// thread.
//
// Path texts are single-byte (Latin-1); "\" and "/" both separate folders, and every file is found
// without regard to the case of its name (platform/file_lookup.h). A folder used as a prefix ends
// with "/".

#include "foundation/program_state.h"
#include "platform/message_box.h"
#include "platform/resource_bundle.h"

#include <QByteArray>
#include <QIcon>
#include <QImage>

#include <cstdint>
#include <functional>
#include <string>

class QPaintDevice;

// ---------------------------------------------------------------------------------------------
// Messages and the end of the program (messages.cpp)

// The program's standard box: information, one OK button. Gives the button pressed.
TMessageResult fnShowInfoMessage(const std::string& text);

// The system's alert sound of that type (the callers pass 0).
void fnBeep(int soundType);

// True when the file exists. Otherwise shows the error box "Cannot find file:" with the path and
// ends the program with kExitMissingFile; it gives false only when an installed end handler
// returns instead of ending.
bool fnRequireFile(const std::string& path);

// The exit status of a run that ends because a required file or module is missing.
inline constexpr int kExitMissingFile = 1;

// Ends the program at once with the exit status. The default ends the process; tests install a
// handler that records the status (and usually throws to leave the routine that asked).
using TProgramEndHandler = std::function<void(int exitCode)>;
void setProgramEndHandler(TProgramEndHandler handler);
void fnEndProgram(int exitCode);

// ---------------------------------------------------------------------------------------------
// Files (files.cpp)

bool fnFileExists(const std::string& path);
// True when at least one file or folder matches the mask; "*" and "?" may stand in the last part.
bool fnFileMaskExists(const std::string& mask);
// The size in bytes; -1 when the file cannot be opened for reading.
std::int64_t fnFileSize(const std::string& path);
// Creates an empty file when none exists; false (and nothing done) when it existed or could not be
// created.
bool fnCreateEmptyTextFile(const std::string& path);
bool fnDeleteFileQuiet(const std::string& path);
// The advice given with a file that cannot be written or deleted: what the player can check here.
inline constexpr const char* kFileAccessAdvice
    = "Check that your user may change files in its folder (owner and permissions), that the disk is "
      "not full, and repeat the operation.";
// As fnDeleteFileQuiet, but a failure shows "Error in deleting the file: " + path and the advice.
bool fnDeleteFileOrWarn(const std::string& path);
// Creates a new, empty, uniquely named file in the folder (the system's temporary folder when the
// folder is empty) whose name starts with the first three characters of the prefix; `name`
// receives its full path.
bool fnGetTempFileName(const std::string& folder, const std::string& prefix, std::string& name);
// The file's modification time, local, in the packed file-date form (bits from the top: year
// since 1980 (7), month (4), day (5), hour (5), minute (6), seconds / 2 (5)); -1 when the file
// cannot be opened; 0 for a date the form cannot hold.
std::int32_t fnGetFileDate(const std::string& path);
// The file's date and time; 1 January 2000, midnight, when it is missing or its date unusable.
TDateTime fnFileDateOrDefault(const std::string& path);

// ---------------------------------------------------------------------------------------------
// Folders (files.cpp, special_folders.cpp)

// True when the folder exists and may be entered.
bool fnDirectoryAccessible(const std::string& folder);
// Creates the folder part of the path (up to its last separator) with all missing parents. True
// only when it had to be created and was; false when it existed or could not be made.
bool fnForceFileFolder(const std::string& path);
// Appends "/" to a path that is not blank and does not end with a separator; trailing blanks are
// dropped when the separator is added. A blank path is left unchanged.
void fnAddTrailingBackslash(std::string& path);

// The special folders: documents, per-user application data (the data folder lives below it) and
// the shared application data of the computer (the card-image cache lives below it). The first
// two come without a trailing separator, the third with one. A folder the system does not know
// leaves the path empty.
void fnGetPersonalFolder(std::string& path);
void fnGetAppDataFolder(std::string& path);
void fnGetCommonAppDataFolder(std::string& path);

// The folder of the executable with a trailing "/": it holds the catalogue, the resource bundles
// and the other installation data. Tests may point it elsewhere; an empty text goes back to the
// executable's folder.
std::string fnProgramFolder();
void fnSetProgramFolder(const std::string& folder);
// The folder set with fnSetProgramFolder; empty while the executable's folder serves.
std::string fnProgramFolderOverride();

// ---------------------------------------------------------------------------------------------
// Modules, resources and pictures (image_loading.cpp)

// Opens a resource module (a bundle): a relative name is taken in the program folder. 0 when it
// does not load; a loaded module's handle is 32 or more.
TModuleHandle fnLoadLibrary(const std::string& file);
// Releases a module opened by fnLoadLibrary.
void fnFreeLibrary(TModuleHandle module);
// The program's own resources.
TModuleHandle fnMainInstance();

// The bitmap resource of that name (type "BITMAP"); a null image when missing or undecodable.
QImage fnLoadBitmapResource(TModuleHandle module, const std::string& name);
// The icon resource of that name (type "ICON"); a null icon when missing or undecodable.
QIcon fnLoadIconResource(TModuleHandle module, const std::string& name);
// Opens the module file, replaces the stream's content by the bytes of the resource of that name
// and type, and releases the module again. False (stream unchanged) when anything is missing.
bool fnLoadResourceToStream(
    const std::string& moduleFile, const std::string& name, const std::string& type, QByteArray& stream);
// Decodes the raw-data (type "RCDATA") JPEG resource of that name from the module (when the
// handle is 0, from the module file opened for this call only) into the bitmap: the bitmap takes
// the picture's size and keeps its pixel format (a null bitmap becomes Format_RGB32). False when
// the resource is missing or does not decode; the bitmap is then unchanged.
bool fnLoadJpegResource(
    QImage& bitmap, const std::string& name, const std::string& moduleFile, TModuleHandle module);
// Decodes the JPEG bytes into the bitmap (size and format as above); false when they do not decode,
// the bitmap then unchanged.
bool fnDecodeJpegData(QImage& bitmap, const QByteArray& data);
// Decodes the JPEG file at full size and best quality into the bitmap (size and format as above).
// A missing file gives false quietly; a file that does not decode shows "Image is not valid: " +
// path and gives false.
bool fnLoadJpegFile(QImage& bitmap, const std::string& path);
// True when the file exists and loads: names ending in "jpg", "jpe" or "jpeg" (any case) as JPEG,
// ".png" as PNG, any other as a bitmap file. A bare name (no folder) stands for gDataFolder + name +
// ".bmp". No message; the picture is not kept.
bool fnCanLoadImageFile(const std::string& path);
// Loads the bitmap file into the bitmap (size and format as above); a bare name as above; a name
// ending in ".png" (any case) is read as PNG, any other as BMP. A missing file leaves the bitmap
// untouched and gives false; a file that does not load shows
// "Image is not valid: " + path and gives false.
bool fnLoadBitmapFile(QImage& bitmap, const std::string& path);
// The name suffix of the command-icon sets: "xp" on the program's platform profile.
std::string fnIconSetSuffix();

// ---------------------------------------------------------------------------------------------
// System queries (system_queries.cpp)

// The program runs with a fixed platform profile: the modern system family, version 6.1 (the
// queries answer as on Windows 7), true colour, DirectX present, 96 dpi logic unless the screen
// reports more. The version tests also take a version for the callers that need to ask about one.
struct TWindowsVersion {
    bool NtPlatform = true;
    int Major = 6;
    int Minor = 1;
};
TWindowsVersion fnWindowsVersion();

bool fnIsWindows95(const TWindowsVersion& v = fnWindowsVersion());
bool fnIsWindows98(const TWindowsVersion& v = fnWindowsVersion());
bool fnIsWindowsME(const TWindowsVersion& v = fnWindowsVersion());
bool fnIsWindows2000OrLater(const TWindowsVersion& v = fnWindowsVersion());
bool fnIsWindowsXPOrLater(const TWindowsVersion& v = fnWindowsVersion());
bool fnIsWindowsVista(const TWindowsVersion& v = fnWindowsVersion());
bool fnIsWindowsVistaOrLater(const TWindowsVersion& v = fnWindowsVersion());
bool fnIsWindows7OrLater(const TWindowsVersion& v = fnWindowsVersion());
// The system family: 1 for Windows 95, 98 or ME, 2 for Windows XP or later, else 0 (the default
// toolbar style).
int fnWindowsFamily(const TWindowsVersion& v = fnWindowsVersion());

// The primary screen reports more than 96 logical dots per inch.
bool fnIsHighDpi();
// The primary screen's width divided by its height is below 1.4.
bool fnIsNarrowScreen();
// The font family is installed (compared without regard to case).
bool fnIsFontInstalled(const std::string& fontName);
// The number of colours the device shows: 999999999 above 24 bits per pixel, else 2 to the power
// of the bits. A device reporting fewer than 24 bits counts as 24 (true-colour profile); no device
// means the primary screen.
std::int64_t fnDeviceColorCount(const QPaintDevice* device);
// DirectX version 4.08.01 (8.1) or later is present. `versionText` receives the version of the
// profile.
bool fnIsDirectX81Installed(std::string& versionText);
// The version comparison itself: the first 7 characters of the text, compared as text, are not
// below "4.08.01"; an empty text is not.
bool fnIsDirectXVersion81OrLater(const std::string& versionText);

// ---------------------------------------------------------------------------------------------
// Rectangle tests (rect_tests.cpp)

// A rectangle whose edges all belong to it.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool operator==(const TRect&) const = default;
};

// How much the moving rectangle 1 covers the target rectangle 2: the drop-target search ranks
// candidate piles by it. 0 when no corner of 1 lies over 2 and no edge of 1 crosses it.
int fnRectOverlapMeasure(std::int16_t l1, std::int16_t t1, std::int16_t r1, std::int16_t b1, std::int16_t l2,
    std::int16_t t2, std::int16_t r2, std::int16_t b2);
// True when the two rectangles, each first normalized, share at least one point.
bool fnRectsIntersect(const TRect& a, const TRect& b);
bool fnSameRect(const TRect& a, const TRect& b);
// Does nothing; the start-up calls it once.
void fnNoOperation();
