/*
 * Keeps the player's favourites as fixed-column strings under numbered keys in a settings section,
 * and turns them into a list of entries and back. The tree is not stored as links: reading derives
 * each parent from the level and the order of the entries, so order is part of the data. Adding
 * writes one new key, while removing reads the list, filters it and rewrites the section.
 */
#include "model/favourites.h"

#include "foundation/text_routines.h"
#include "model/catalogue.h"
#include "model/main_game.h"
#include "platform/one_based.h"

namespace {

// An entry's value: the level, the id zero-filled to four characters, the name blank-filled or cut to
// 50 characters.
std::string favoriteValue(int level, int id, const std::string& name)
{
    // The widths 2, 4 and 50 must match the columns 1, 3 and 7 that fnReadFavorites cuts out;
    // level 1 and id 37 begin the value with "010037".
    return fnZeroPad(level, 2) + fnZeroPad(id, 4) + fnPadRight(name, 50);
}

// The old layout's key: "Game" + three digits.
std::string oldFavoriteKey(int index)
{
    return "Game" + fnZeroPad(index, 3);
}

} // namespace

std::string fnFavoriteKey(int index)
{
    return "Game" + fnZeroPad(index, 4);
}

bool fnReadFavorites(const C_TIni& settings, std::vector<TFavoriteEntry>& entries)
{
    entries.clear();
    int currentFolder = -1;
    for (int index = 0;; ++index) {
        const std::string value = settings.ReadString(kFavoritesSection, fnFavoriteKey(index), "");
        if (value.empty()) {
            return true;
        }
        TFavoriteEntry entry;
        if (!fnTryStrToInt(fnTrimRight(Copy(value, 1, 2)), entry.Level)
            || !fnTryStrToInt(fnTrimRight(Copy(value, 3, 4)), entry.Id)) {
            return false;
        }
        entry.Name = fnTrimRight(Copy(value, 7, 50));
        if (entry.Level == 1) {
            entry.Parent = -1;
            // Taken before the push, the size is the index this entry is about to get. Levels 1,
            // 2, 2, 1 give the parents -1, 0, 0, -1.
            currentFolder = static_cast<int>(entries.size());
        } else {
            entry.Parent = currentFolder;
        }
        entries.push_back(entry);
    }
}

bool fnWriteFavorites(C_TIni& settings, const std::vector<TFavoriteEntry>& entries)
{
    // Erasing first keeps a shorter list from leaving old keys behind its end, which the next read
    // would take as further entries.
    if (!settings.EraseSection(kFavoritesSection)) {
        return false;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const TFavoriteEntry& entry = entries[i];
        if (!settings.WriteString(kFavoritesSection, fnFavoriteKey(static_cast<int>(i)),
                favoriteValue(entry.Level, entry.Id, entry.Name))) {
            return false;
        }
    }
    return true;
}

bool fnAddFavoriteGame(C_TIni& settings, int id, const std::string& name)
{
    if (id < 0) {
        return false;
    }
    std::vector<TFavoriteEntry> entries;
    fnReadFavorites(settings, entries);
    for (const TFavoriteEntry& entry : entries) {
        // Only top-level entries count as duplicates, so a game inside a folder can still be added
        // here.
        if (entry.Parent < 0 && entry.Id == id) {
            return true;
        }
    }
    // The new entry takes the first empty key, so a damaged entry and those after it stay untouched.
    int index = 0;
    while (!settings.ReadString(kFavoritesSection, fnFavoriteKey(index), "").empty()) {
        ++index;
    }
    return settings.WriteString(kFavoritesSection, fnFavoriteKey(index), favoriteValue(1, id, name));
}

bool fnRemoveFavoriteEntry(C_TIni& settings, int index)
{
    std::vector<TFavoriteEntry> entries;
    if (!fnReadFavorites(settings, entries)) {
        // A damaged list is left as it is: rewriting it would drop the entries after the damage.
        return false;
    }
    if (index < 0 || index >= static_cast<int>(entries.size())) {
        return false;
    }
    std::vector<TFavoriteEntry> kept;
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        // One pass is enough, because a parent is always a level-1 entry. The Parent values kept
        // here may be outdated by the shift, but writing ignores them.
        if (i != index && entries[static_cast<std::size_t>(i)].Parent != index) {
            kept.push_back(entries[static_cast<std::size_t>(i)]);
        }
    }
    return fnWriteFavorites(settings, kept);
}

void fnConvertOldFavorites(C_TIni& settings)
{
    // Old and new keys share the index, so the order carries over without gaps.
    for (int index = 0;; ++index) {
        const std::string name = settings.ReadString(kOldFavoritesSection, oldFavoriteKey(index), "");
        if (name.empty()) {
            break;
        }
        const int id = gMainGame ? gMainGame->GameIdByName(name) : -1;
        settings.WriteString(kFavoritesSection, fnFavoriteKey(index), favoriteValue(1, id, name));
    }
    settings.EraseSection(kOldFavoritesSection);
}

void fnInitFavorites() { }
