/*
 * Turns the player's choice of card set, card back and card size into pictures, size letters and
 * names. A choice sits in the settings store and, for the names of external sets and backs, under
 * Preference in the settings file; the two reset routines write both, so they must stay in step.
 * fnLoadCardBack tries the customized or pack back first and falls back to a built-in one, leaving
 * the result in the shared gCardBackBitmap. The pack lookups translate between item names and
 * titles by reading list files in the "plus" folder, and TCardsNamesList answers which named sets
 * can be used.
 */
#include "rendering/card_sets.h"

#include "foundation/app_config.h"
#include "foundation/bitmap_filters.h"
#include "foundation/card_codes.h"
#include "foundation/card_set_names.h"
#include "foundation/card_sizes.h"
#include "foundation/file_size_caps.h"
#include "foundation/graphics_packs.h"
#include "foundation/resample.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "model/main_game.h"
#include "platform/file_lookup.h"
#include "play/session/startup.h"
#include "rendering/card_images.h"
#include "rendering/card_sheet.h"
#include "rendering/pile_drawing.h"

#include <algorithm>
#include <cctype>

namespace {

const std::string kPreference = "Preference";

std::string lowerCase(std::string text)
{
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char above 127 can be.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string packFolder()
{
    return fnProgramFolder() + "plus";
}

// The back size of the current size letter; a blank letter becomes "Z" first.
TRect backSize()
{
    // Trimming makes a setting of blanks count as empty, and front() below needs at least one
    // character. The "Z" goes to the settings store here, not to the settings file.
    std::string letter = fnTrimRight(fnGetSetting(TSettingsStore::CardSizeLetter));
    if (letter.empty()) {
        letter = "Z";
        fnSetSetting(TSettingsStore::CardSizeLetter, letter);
    }
    int width = 0;
    int height = 0;
    fnCardSizeFromLetter(letter.front(), width, height);
    // Left and Top are 0, so Right and Bottom are the width and height themselves; fitBack uses
    // them that way.
    return {0, 0, width, height};
}

// A back of another width is resized to the size and sharpened.
void fitBack(QImage& bitmap, const TRect& size)
{
    if (!bitmap.isNull() && bitmap.width() != size.Right)
        fnResizeBitmapSharpen(size.Right, size.Bottom, bitmap, 0, 0.7);
}

// Tries the built-in back "DZ" + number, then "DB" + number.
bool loadBuiltInBack(QImage& bitmap, const std::string& number)
{
    // A failed fnLoadModuleBitmap leaves the bitmap as it was, so the second try starts from the
    // same state, and when both fail the old picture remains.
    return fnLoadModuleBitmap(bitmap, "DZ" + number) || fnLoadModuleBitmap(bitmap, "DB" + number);
}

// The two list files of a kind ("bNN.dat", "dNN.dat", "cNN.dat"); false for an unknown kind.
bool packListFiles(const std::string& kind, std::string& first, std::string& second)
{
    const std::string lower = lowerCase(kind);
    std::string letter;
    if (lower == "backgrounds")
        letter = "b";
    else if (lower == "decks")
        letter = "d";
    else if (lower == "cards")
        letter = "c";
    else
        return false;
    // For the kind "Decks" the letter is "d", which gives plus/d01.dat and plus/d02.dat.
    first = packFolder() + "/" + letter + "01.dat";
    second = packFolder() + "/" + letter + "02.dat";
    return true;
}

bool readLines(const std::string& path, StringList& lines)
{
    // A missing file and a failed load both give false, and the callers then go on to the next
    // list file.
    return fnFileExists(path) && lines.loadFromFile(fnResolvePath(path), kListFileCap);
}

// A value of a section of the pack set files "C01.DAT", else "C02.DAT".
std::string packSetValue(const std::string& section, const std::string& key)
{
    for (const char* file : {"/C01.DAT", "/C02.DAT"}) {
        const std::string path = packFolder() + file;
        if (!fnFileExists(path))
            continue;
        const std::string value = C_TIni(path).ReadString(section, key, "");
        // An empty value counts as not found, so a key left blank in C01.DAT is still looked up in
        // C02.DAT.
        if (!value.empty())
            return value;
    }
    return {};
}

} // namespace

bool fnLoadModuleBitmap(QImage& bitmap, const std::string& name)
{
    // The resource goes into a local image first, so the caller's bitmap changes only on success.
    // The conversion gives built-in pictures the same pixel format as the backs loaded from files
    // and packs.
    const QImage picture = fnLoadBitmapResource(gGraphicsModule, name);
    if (picture.isNull())
        return false;
    bitmap = picture.convertToFormat(kBitmap24Format);
    return true;
}

void fnCardSizeFromLetter(char letter, int& width, int& height)
{
    // The lookup gives null for a letter outside the table, and both tests below then choose the
    // fallback size.
    const TCardSize* size = fnFindCardSize(letter);
    width = size ? size->Width : 71;
    height = size ? size->Height : 96;
}

bool fnCustomCardSetSizeLetter(const std::string& name, std::string& letter)
{
    // The blank goes out first, so each return of false before the sheet is measured leaves a
    // blank letter.
    letter = " ";
    bool customized = fnGetSetting(TSettingsStore::HasAdditionalCardsSet) != "Y";
    std::string setName = name;
    // A name passed in is used as it stands: for a customized set it must be the whole path,
    // because the folder and ".crs" are added only to a name read from the preferences.
    if (setName.empty()) {
        const C_TIni settings = fnSettingsFile();
        const bool customizedOn = fnGetSetting(TSettingsStore::HasCustomizedCardsSet) == "Y";
        setName = settings.ReadString(
            kPreference, customizedOn ? "Customized_Cards_Set" : "Additional_Cards_Set", "");
        if (customized && customizedOn) {
            // Three sets that once came with the program now live in a graphics pack.
            const bool moved = setName == "Children's Card Set" || setName == "Small (16 colors)"
                || setName == "Traditional English Playing Cards";
            // The move needs the .crs file to be gone; while a file of that name exists, it is
            // still used as a customized set.
            if (moved && !fnFileExists(gDataFolder + "custom card sets/" + setName + ".crs")) {
                std::string packName;
                // The pack lists hold item=title, so the old set's title is searched as the value
                // and the item name comes back.
                fnPackItemNameByValue(setName, "Cards", packName);
                setName = packName;
                fnSetSetting(TSettingsStore::HasCustomizedCardsSet, "N");
                fnSetSetting(TSettingsStore::HasAdditionalCardsSet, "Y");
                C_TIni file = fnSettingsFile();
                file.WriteString(kPreference, "Customized_Cards_Set", "");
                file.WriteString(kPreference, "Additional_Cards_Set", setName);
                // From here on the set is a pack item, so the sheet below must come from the
                // graphics pack and not from a file.
                customized = false;
            } else {
                setName = gDataFolder + "custom card sets/" + setName + ".crs";
            }
        }
    }
    if (setName.empty())
        return false;
    QImage sheet;
    if (customized) {
        if (!fnCanLoadImageFile(setName) || !fnLoadBitmapFile(sheet, setName))
            return false;
    } else {
        // The configuration object and its pack may each be absent; a null pointer then ends in
        // the same failure branch as a picture that can't be loaded.
        const TGraphicsPack* packs = gApplicationConfig ? gApplicationConfig->GraphicsPack.get() : nullptr;
        if (!packs || !packs->LoadBitmap(sheet, setName, 1)) {
            fnDeleteFileQuiet(gDataFolder + "Rnd_read.dat");
            return false;
        }
    }
    // The letter follows from the sheet's pixel size alone; a sheet that loads but fits no card
    // size gives a blank and false.
    const char found = fnSheetSizeLetter(sheet.width(), sheet.height());
    letter = std::string(1, found);
    return found != ' ';
}

void fnCheckDefaultCardSet()
{
    // One bitmap of set "004" stands for the whole set in this test. The change goes to the
    // settings store only, so the preference in the file stays as it was.
    if (fnLoadBitmapResource(gGraphicsModule, "CB004H").isNull())
        fnSetSetting(TSettingsStore::CardSet, "001");
}

void fnResetCardSetPreference()
{
    C_TIni settings = fnSettingsFile();
    // The size is filled in only when blank, so a reset of the card set keeps a size the player
    // has chosen.
    if (fnTrimRight(fnGetSetting(TSettingsStore::CardSizeLetter)).empty()) {
        fnSetSetting(TSettingsStore::CardSizeLetter, "Z");
        settings.WriteString(kPreference, "Card_Size", "Z");
    }
    fnSetSetting(TSettingsStore::HasCustomizedCardsSet, "N");
    fnSetSetting(TSettingsStore::HasAdditionalCardsSet, "N");
    settings.WriteString(kPreference, "Customized_Cards_Set", "");
    settings.WriteString(kPreference, "Additional_Cards_Set", "");
    // A display with more than 256 colours gets set "012"; with 256 or fewer it gets "003".
    const std::string set = fnDeviceColorCount(nullptr) > 256 ? "012" : "003";
    settings.WriteString(kPreference, "Card", set);
    fnSetSetting(TSettingsStore::CardSet, set);
}

void fnResetCardBackPreference()
{
    // The store holds the number as three digits, because loadBuiltInBack appends it to the
    // resource prefix ("DZ034"), while the file holds the plain integer 34.
    fnSetSetting(TSettingsStore::BackCard, "034");
    fnSetSetting(TSettingsStore::HasCustomizedDeck, "N");
    fnSetSetting(TSettingsStore::HasAdditionalDeck, "N");
    C_TIni settings = fnSettingsFile();
    settings.WriteInteger(kPreference, "Back_Card", 34);
    settings.WriteString(kPreference, "Customized_Deck", "");
    settings.WriteString(kPreference, "Additional_Deck", "");
}

void fnLoadCardBack()
{
    const TRect size = backSize();
    bool loaded = false;
    // The customized flag is tested first and wins when both flags are "Y". If the stored name is
    // empty, the loader reports success without loading, so gCardBackBitmap keeps its picture and
    // no built-in back is tried.
    if (fnGetSetting(TSettingsStore::HasCustomizedDeck) == "Y") {
        loaded = fnLoadCardBackImage(
            gCardBackBitmap, true, size, fnSettingsFile().ReadString(kPreference, "Customized_Deck", ""));
    } else if (fnGetSetting(TSettingsStore::HasAdditionalDeck) == "Y") {
        loaded = fnLoadCardBackImage(
            gCardBackBitmap, false, size, fnSettingsFile().ReadString(kPreference, "Additional_Deck", ""));
    }
    if (!loaded) {
        // The setting is read again for the second try, because the reset in between has changed
        // it to "034". After a failed customized or pack back, the number may already be "034" for
        // the same reason.
        if (!loadBuiltInBack(gCardBackBitmap, fnGetSetting(TSettingsStore::BackCard))) {
            fnResetCardBackPreference();
            if (!loadBuiltInBack(gCardBackBitmap, fnGetSetting(TSettingsStore::BackCard)))
                fnResetCardBackPreference();
        }
        // Customized and pack backs were already fitted by their loader, so this is needed only
        // for a built-in one.
        fitBack(gCardBackBitmap, size);
    }
    // copy() makes a deep copy, so later drawing into gCardBackBitmap can't reach the game's copy.
    // Without a game object the step is skipped.
    if (gMainGame)
        gMainGame->BackCornerMask = gCardBackBitmap.copy();
}

bool fnLoadCardBackImage(QImage& bitmap, bool customized, const TRect& size, const std::string& name)
{
    // Success here means "nothing to do": the bitmap isn't touched, and callers skip their
    // fallback.
    if (name.empty())
        return true;
    if (customized) {
        const std::string path = gDataFolder + "custom decks/" + name + ".bmp";
        if (!fnCanLoadImageFile(path)) {
            fnShowInfoMessage(fnFileExists(path) ? "Image is not valid: " + path
                                                 : "Customized deck image not found: " + path);
            // Besides giving false, this changes the stored choice to the built-in back "034", so
            // a call made for a preview can alter the settings too.
            fnResetCardBackPreference();
            return false;
        }
        if (!fnLoadBitmapFile(bitmap, path))
            return false;
    } else {
        const TGraphicsPack* packs = gApplicationConfig ? gApplicationConfig->GraphicsPack.get() : nullptr;
        if (!packs || !packs->LoadBitmap(bitmap, name, 2)) {
            fnDeleteFileQuiet(gDataFolder + "Rnd_read.dat");
            fnResetCardBackPreference();
            return false;
        }
    }
    // Both sources meet here, so the sharpening resize in fitBack gets a 24-bit image whichever
    // one the back came from.
    bitmap = bitmap.convertToFormat(kBitmap24Format);
    fitBack(bitmap, size);
    return true;
}

void fnLoadCardBackPreview(int backId, const std::string& name, QImage& bitmap, const TRect& size)
{
    bool loaded = false;
    if (backId == -102) {
        loaded = fnLoadCardBackImage(bitmap, true, size, name);
    } else if (fnIsSpecialItemCode(backId)) {
        std::string packName;
        // The chooser passes the title of a pack item, while the pack loader wants its item name.
        // When neither list knows the title, the module picture "sel_card_back_gp" is shown
        // instead.
        fnPackItemNameByValue(name, "Decks", packName);
        if (packName.empty())
            loaded = fnLoadModuleBitmap(bitmap, "sel_card_back_gp");
        else
            loaded = fnLoadCardBackImage(bitmap, false, size, packName);
    }
    if (!loaded) {
        // Built-in resources are named with three digits, so back 7 is looked up as "DZ007" and
        // then "DB007".
        const std::string number = fnZeroPad(backId, 3);
        for (int attempt = 0; attempt < 2 && !loaded; ++attempt)
            loaded = loadBuiltInBack(bitmap, number);
    }
    // Pictures that already have the right width pass through unchanged; the others, such as the
    // placeholder, are resized here.
    fitBack(bitmap, size);
}

void fnPackItemNameByValue(const std::string& value, const std::string& kind, std::string& name)
{
    // Clearing first makes an empty name the sign for "not found", which fnLoadCardBackPreview
    // tests.
    name.clear();
    std::string first;
    std::string second;
    if (!packListFiles(kind, first, second)) {
        fnShowInfoMessage("File not found:");
        return;
    }
    for (const std::string& file : {first, second}) {
        StringList lines;
        if (!readLines(file, lines))
            continue;
        for (const std::string& line : lines) {
            const std::size_t equals = line.find('=');
            // A quick test drops lines that don't end in the value before the exact comparison
            // below. For the value "Roses", the line "A2=Red Roses" passes this test but fails the
            // next one, while "A1=Roses" passes both and gives "A1".
            if (equals == std::string::npos || line.size() < value.size()
                || line.compare(line.size() - value.size(), value.size(), value) != 0)
                continue;
            if (line.substr(equals + 1) == value) {
                name = line.substr(0, equals);
                return;
            }
        }
    }
}

void fnPackItemValueByName(const std::string& name, const std::string& kind, std::string& value)
{
    value.clear();
    std::string first;
    std::string second;
    if (!packListFiles(kind, first, second)) {
        fnShowInfoMessage("File not found:");
        return;
    }
    // The equals sign belongs to the prefix, so "Rose" can't match a line that starts with
    // "Roses=". The comparison is case-sensitive, and the first match in file order wins.
    const std::string prefix = name + "=";
    for (const std::string& file : {first, second}) {
        StringList lines;
        if (!readLines(file, lines))
            continue;
        for (const std::string& line : lines) {
            if (line.rfind(prefix, 0) == 0) {
                value = line.substr(prefix.size());
                return;
            }
        }
    }
}

void fnAdditionalCardSetCode(std::string& code)
{
    const std::string name = fnSettingsFile().ReadString(kPreference, "Additional_Cards_Set", "");
    // The code is empty both when no additional set is chosen and when neither pack file gives one
    // for it.
    code = name.empty() ? std::string() : packSetValue("Cards COD", name);
}

bool fnAdditionalCardSetInCardsZ()
{
    const std::string name
        = fnTrimRight(fnSettingsFile().ReadString(kPreference, "Additional_Cards_Set", ""));
    return !name.empty() && !packSetValue("Cards Z", name).empty();
}

void fnResourceNameFromListEntry(const std::string& entry, std::string& name)
{
    std::string text = fnTrimRight(entry);
    // The last character is dropped unchecked, so an entry is expected to end in ")". "Roses
    // (AB1)" becomes "Roses (AB1"; the split is at 5, and the text from 7 on, "AB1", goes before
    // "Roses" to give "AB1Roses".
    if (!text.empty())
        text.pop_back();
    const std::size_t split = text.find(" (");
    if (split == std::string::npos) {
        name = text;
        return;
    }
    name = text.substr(split + 2) + text.substr(0, split);
}

// ---------------------------------------------------------------------------------------------
// The named card sets.

namespace {

std::string quoted(const char* text)
{
    return std::string("\"") + text + "\"";
}

} // namespace

// Builds each row with its fields in the order GetField numbers them, 1 to 4. The sort compares
// whole rows, so the preview name decides first, and a row number is a place in the sorted list,
// not in kNamedCardSets.
TCardsNamesList::TCardsNamesList()
{
    for (const TNamedCardSet& set : kNamedCardSets)
        Rows.append(quoted(set.Preview) + "," + quoted(set.Pack) + "," + quoted(set.Code) + "," + quoted(set.Name));
    // Sorted once; the order stays as it is afterwards.
    std::sort(Rows.lines().begin(), Rows.lines().end());
}

void TCardsNamesList::GetField(int row, int n, std::string& text) const
{
    text = (row >= 0 && row < Count() && n >= 1) ? fnGetQuotedField(Rows.at(row), n) : std::string();
}

void TCardsNamesList::FindByDisplayName(const std::string& name, int& row) const
{
    row = -1;
    for (int i = 0; i < Count(); ++i) {
        // A fresh string is filled for each row, and the match must be exact, including case.
        std::string display;
        GetField(i, 4, display);
        if (display == name) {
            row = i;
            return;
        }
    }
}

bool TCardsNamesList::IsSetAvailable(int row, bool& packPresent) const
{
    packPresent = false;
    std::string pack;
    GetField(row, 2, pack);
    // GetField gives an empty pack both for a built-in set and for a row that doesn't exist, so
    // the range check tells them apart. packPresent stays false for built-in rows.
    if (pack.empty())
        return row >= 0 && row < Count();
    const std::string file = packFolder() + "/c" + pack + ".dat";
    packPresent = fnFileExists(file);
    if (!packPresent)
        return false;
    std::string code;
    GetField(row, 3, code);
    // A pack file alone isn't enough: the set's own code must have a non-empty value in it. With
    // packPresent true and a result of false, the pack is there but doesn't list this set.
    return !C_TIni(file).ReadString("Cards Z", code, "").empty();
}
