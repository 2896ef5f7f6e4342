/*
 * Looks up pictures and names in the graphics packs of one folder: the .rgf bundles hold the
 * pictures, the .dat files are text lists. The two public-style loaders, LoadBitmap and
 * LoadJpegBitmap, need a non-empty folder from SetFolder first, and otherwise show an error code
 * and fail. They try the bundles in list order until one yields the picture and pass over missing
 * ones, so a partly installed pack still serves what it has.
 */
#include "foundation/graphics_packs.h"

#include "foundation/file_size_caps.h"
#include "foundation/files.h"
#include "foundation/ini_file.h"
#include "foundation/text_routines.h"
#include "platform/file_lookup.h"
#include "platform/one_based.h"

#include <QString>

namespace {

// These numbers, less one, are also the positions in mModules, so the lists in the constructor
// must keep this order.
constexpr int kCardSets = 1;
constexpr int kCardBacks = 2;
constexpr int kBackgrounds = 3;
constexpr int kSkin = 4;

std::string caseFolded(std::string_view text, bool upper)
{
    const QString wide = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    return (upper ? wide.toUpper() : wide.toLower()).toLatin1().toStdString();
}

bool hasJpegPrefix(std::string_view name)
{
    return caseFolded(Copy(name, 1, 2), false) == "j_";
}

} // namespace

TGraphicsPack::TGraphicsPack(int mode)
    : mModules {StringList {"c01.rgf", "c01a.rgf", "c01b.rgf", "c02.rgf"}, StringList {"d01.rgf", "d02.rgf"},
        StringList {"b01.rgf", "b02.rgf"}, StringList {"k01.rgf"}}
    , mMode(mode)
{
}

void TGraphicsPack::SetFolder(const std::string& path)
{
    mFolder = path;
    // The other methods put file names straight after mFolder, so it needs the separator. An empty
    // path stays empty, which the loaders test for.
    fnAddTrailingBackslash(mFolder);
}

bool TGraphicsPack::IsPackInstalled(int n) const
{
    if (mMode != 1)
        return false;
    const std::string nn = TwoDigits(n);
    for (const char* kind : {"b", "c", "d"}) {
        // Pack 1 needs b01.dat, c01.dat and d01.dat together; one missing file makes it not
        // installed.
        if (!fnFileExists(mFolder + kind + nn + ".dat"))
            return false;
    }
    return true;
}

bool TGraphicsPack::IsInstalled() const
{
    return IsPackInstalled(1) && IsPackInstalled(2);
}

std::string TGraphicsPack::TwoDigits(int n)
{
    return fnZeroPad(n, 2);
}

void TGraphicsPack::GetModuleFileList(int kind, StringList& list) const
{
    list.clear();
    for (int k = 1; k <= kKinds; ++k) {
        // Kind 0 collects the bundles of all kinds in order; an unknown kind leaves the list
        // empty.
        if (kind != 0 && kind != k)
            continue;
        for (const std::string& file : mModules[static_cast<std::size_t>(k - 1)])
            list.append(file);
    }
}

void TGraphicsPack::GetDataFileList(int kind, StringList& list)
{
    // Other kinds leave the list as it was. DataFilesHaveKey passes a fresh one, so for them it
    // searches nothing and gives false.
    if (kind == kBackgrounds)
        list = StringList {"b01.dat", "b02.dat"};
    else if (kind == kSkin)
        list = StringList {"k01.dat"};
}

std::string TGraphicsPack::StripNamePrefix(std::string_view name)
{
    const std::string prefix = caseFolded(Copy(name, 1, 2), false);
    // The prefix is compared in lower case but cut from the original text: "J_Oak" gives "Oak".
    if (prefix == "j_" || prefix == "b_")
        return Copy(name, 3);
    return std::string(name);
}

void TGraphicsPack::GetCardSetNumbersName(
    std::string_view name, std::string_view suffix, std::string& result) const
{
    // This is the answer when no data file knows the name; the loop below replaces it at the first
    // value found.
    result = StripNamePrefix(name) + "_NUMBERS_" + std::string(suffix);
    const int cardSetModules = mModules[kCardSets - 1].count();
    for (int i = 1; i <= cardSetModules; ++i) {
        // The lookup uses the full name, prefix included. A value "7" found in c02.dat with the
        // suffix "A" gives "CZ02_NUMBERS_7_A"; an empty value counts as not found.
        const std::string value
            = C_TIni(mFolder + "c" + TwoDigits(i) + ".dat").ReadString("Numbers", name, "");
        if (!value.empty()) {
            result = "CZ" + TwoDigits(i) + "_NUMBERS_" + value + "_" + std::string(suffix);
            return;
        }
    }
}

bool TGraphicsPack::DataFilesHaveKey(int kind, std::string_view key) const
{
    // The "=" belongs to the text compared, so the key "Oak" does not match a line "Oaktree=1". A
    // blank before the "=" prevents a match.
    const std::string wanted = caseFolded(key, true) + "=";
    StringList files;
    GetDataFileList(kind, files);
    for (const std::string& file : files) {
        StringList lines;
        // A file that is missing, too large or unreadable is skipped, and the search goes on with
        // the next.
        if (!fnFileExists(mFolder + file) || !lines.loadFromFile(fnResolvePath(mFolder + file), kListFileCap))
            continue;
        for (const std::string& line : lines) {
            if (caseFolded(Copy(line, 1, static_cast<int>(wanted.size())), true) == wanted)
                return true;
        }
    }
    return false;
}

bool TGraphicsPack::LoadBitmapFromModule(
    QImage& bitmap, const std::string& name, const std::string& moduleFile) const
{
    const TModuleHandle module = fnLoadLibrary(moduleFile);
    if (module == 0)
        return false;
    bool loaded = false;
    if (hasJpegPrefix(name)) {
        loaded = fnLoadJpegResource(bitmap, name, moduleFile, module);
    } else {
        const QImage picture = fnLoadBitmapResource(module, name);
        // The caller's bitmap is replaced only by a picture that loaded, so a failed try leaves it
        // intact for the next bundle.
        if (!picture.isNull()) {
            bitmap = picture;
            loaded = true;
        }
    }
    // Both branches meet here, so the module is released whether or not the picture was found.
    fnFreeLibrary(module);
    return loaded;
}

bool TGraphicsPack::LoadBitmap(QImage& bitmap, const std::string& name, int kind) const
{
    if (mFolder.empty()) {
        fnShowInfoMessage("Error RLGP01");
        return false;
    }
    StringList candidates;
    if (kind == kCardSets || kind == kCardBacks)
        GetModuleFileList(kind, candidates);
    else if (kind == kSkin)
        candidates = StringList {"s01.rgf"};
    else {
        // Backgrounds end up here too: their pictures come through LoadJpegBitmap.
        fnShowInfoMessage("RBGP - Error 01");
        return false;
    }
    for (const std::string& file : candidates) {
        if (fnFileExists(mFolder + file) && LoadBitmapFromModule(bitmap, name, mFolder + file))
            return true;
    }
    return false;
}

bool TGraphicsPack::LoadJpegBitmap(QImage& bitmap, const std::string& name, TModuleHandle module) const
{
    if (mFolder.empty()) {
        fnShowInfoMessage("Error RLJGP01");
        return false;
    }
    for (const std::string& file : mModules[kBackgrounds - 1]) {
        // With module 0 each bundle is opened for its own try. With a handle the picture is sought
        // in that module, yet a background bundle must still exist in the folder for the try to
        // happen.
        if (fnFileExists(mFolder + file) && fnLoadJpegResource(bitmap, name, mFolder + file, module))
            return true;
    }
    return false;
}
