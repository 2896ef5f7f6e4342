#pragma once

#include "platform/resource_bundle.h"
#include "platform/string_list.h"

#include <QImage>

#include <array>
#include <string>
#include <string_view>

// Optional graphics packs add card sets, card backs, backgrounds and a skin. A pack is a set of
// resource bundles (".rgf") and INI-style data files (".dat") in the folder "plus" of the program
// folder; pack NN counts as installed when its data files "bNN.dat", "cNN.dat" and "dNN.dat" are all
// there. Names beginning with "j_" (any case) are JPEG pictures (raw data); other names are bitmaps.
//
// Kinds: 1 card sets, 2 card backs, 3 backgrounds, 4 skin; 0 stands for all of them in lists.
class TGraphicsPack {
public:
    // `mode` is the start-up mode of the configuration; packs count only in mode 1.
    explicit TGraphicsPack(int mode = 1);

    // The pack folder, with a trailing separator; empty until set.
    void SetFolder(const std::string& path);
    const std::string& Folder() const { return mFolder; }

    bool IsPackInstalled(int n) const;
    // Packs 1 and 2 are both installed.
    bool IsInstalled() const;
    static std::string TwoDigits(int n);

    // Empties the list and adds the module file names of the kind (kind 0: all, in kind order).
    void GetModuleFileList(int kind, StringList& list) const;
    // Kind 3 and kind 4 replace the list by their data file names; other kinds leave it untouched.
    static void GetDataFileList(int kind, StringList& list);
    // The name without a leading "j_" or "b_" (any case).
    static std::string StripNamePrefix(std::string_view name);

    // The resource name of a card set's numbers picture: name without its prefix + "_NUMBERS_" +
    // suffix, unless section [Numbers] of a card-set data file "c01.dat".."c04.dat" maps the name to
    // a numbered variant v: then "CZ" + the file's two digits + "_NUMBERS_" + v + "_" + suffix.
    void GetCardSetNumbersName(std::string_view name, std::string_view suffix, std::string& result) const;

    // Some line of the kind's data files starts, in upper case, with the key in upper case + "=".
    bool DataFilesHaveKey(int kind, std::string_view key) const;

    // Opens the module file, loads the picture (a "j_" name as JPEG data, any other as a bitmap) and
    // closes the module again. True when the picture was loaded; the bitmap is otherwise unchanged.
    bool LoadBitmapFromModule(QImage& bitmap, const std::string& name, const std::string& moduleFile) const;

    // Loads the picture from the first module of the kind that exists and holds it (kind 1: card
    // sets, kind 2: card backs, kind 4: the module "s01.rgf"). Another kind shows "RBGP - Error 01";
    // an empty pack folder shows "Error RLGP01"; both give false.
    bool LoadBitmap(QImage& bitmap, const std::string& name, int kind) const;

    // Loads the JPEG picture from the background modules "b01.rgf", then "b02.rgf" (missing files
    // skipped), from the given module when its handle is not 0. An empty pack folder shows
    // "Error RLJGP01" and gives false.
    bool LoadJpegBitmap(QImage& bitmap, const std::string& name, TModuleHandle module) const;

private:
    static constexpr int kKinds = 4;
    std::array<StringList, kKinds> mModules;
    std::string mFolder;
    int mMode;
};
