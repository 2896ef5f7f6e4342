#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

#include <string>

// Window skins. A skin is a Qt style sheet kept as a resource of type "SKINS" in a skin module: the
// program's own "qelk.rgf", or the graphics pack's "plus/K01.rgf". Its opening comment names the face
// colour, the colour the bars and the status panels take while the skin is on:
//
//   /* face: #d8dde6 */
//   QDialog { ... }
//
// A list file beside each module ("qelk.dat", "plus/K01.dat") names the skins, one "resource=Display
// name" line each; the player picks a skin by its display name.

// A skin read from its module.
struct TSkin {
    QString StyleSheet;
    QColor FaceColour;
};

// Reads the skin from the bytes of its resource: Latin-1 text that opens (after blanks) with a comment
// holding "face:" and a colour. False, and the skin untouched, for anything else (no text, no comment,
// no colour, or more than kLargestSkin bytes).
inline constexpr qsizetype kLargestSkin = 1024 * 1024;
bool fnParseSkin(const QByteArray& data, TSkin& skin);

// The main window's skin component: the skin loaded last and whether it is switched on.
struct TSkinData {
    bool Active = false;
    TSkin Skin;
};
extern TSkinData SkinData1;

// The resource name of the skin whose display name is `value`: the text before the first "=" of the
// first line of the list whose text after it, trailing blanks dropped, equals the value with its trailing
// blanks dropped. False for a blank value, a missing list or no match.
bool fnSkinNameByValue(const std::string& listFile, const std::string& value, std::string& name);

// Loads the named skin of the list from the module into SkinData1 (leaving Active as it is). A missing
// module shows "File not found: " + its path, unless the path lies in the optional pack ("plus"); a module
// that does not open, or a skin that does not read, shows that the file is damaged. A name the list does
// not know fails quietly.
bool fnLoadSkinFromFile(const std::string& moduleFile, const std::string& listFile, const std::string& name);

// Loads the skin of that display name from the program's skins, then from the pack's, and switches the
// component on when one loaded, off otherwise (an empty name switches it off). The result is Active.
bool fnLoadSkin(const std::string& name);

// The two places skins come from, below the program folder.
inline constexpr const char* kSkinModule = "qelk.rgf";
inline constexpr const char* kSkinList = "qelk.dat";
inline constexpr const char* kPackSkinModule = "plus/K01.rgf";
inline constexpr const char* kPackSkinList = "plus/K01.dat";
