/*
 * Exercises the favourites list as it is stored in a settings file. Tests put raw entries or
 * old-style keys into the file, call the routine under test, and read the result back through
 * fnReadFavorites. The list is flat: numbered keys give the order, and the level at the front of
 * each value turns that order into a tree of folders and games. Key numbering therefore matters as
 * much as the values do.
 */
#include "model/favourites.h"

#include "foundation/text_routines.h"
#include "model/catalogue.h"
#include "model/main_game.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// GoogleTest creates a new fixture object for each test, so each one starts with its own empty
// folder, which QTemporaryDir deletes afterwards.
class Favourites : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(mFolder.isValid()); }

    // Each call makes another C_TIni on the same path, so helpers and tests share data through the
    // file rather than through one object.
    C_TIni settings() const { return C_TIni(mFolder.path().toStdString() + "/Cnfg.dat"); }

    // Sets only the keys given; entries already stored under other keys remain, which lets a test
    // extend an existing list.
    void write(const std::vector<std::pair<std::string, std::string>>& keys) const
    {
        C_TIni file = settings();
        for (const auto& [key, value] : keys)
            file.WriteString(kFavoritesSection, key, value);
    }

    // Pass false for a damaged list: fnReadFavorites then reports failure, but still delivers the
    // entries before the damage.
    std::vector<TFavoriteEntry> read(bool expectComplete = true) const
    {
        std::vector<TFavoriteEntry> entries;
        EXPECT_EQ(fnReadFavorites(settings(), entries), expectComplete);
        return entries;
    }

    QTemporaryDir mFolder;
};

std::vector<std::string> names(const std::vector<TFavoriteEntry>& entries)
{
    std::vector<std::string> list;
    for (const TFavoriteEntry& entry : entries)
        list.push_back(entry.Name);
    return list;
}

} // namespace

TEST_F(Favourites, ReadsTheTreeRules)
{
    // A value is two characters of level, four of id, then the name: "020006FreeCell" is level 2,
    // id 6. The id -001 marks a folder, and blanks after a name are dropped. Game0004 is missing,
    // so reading ends there and Game0005 is not reached.
    write({
        {"Game0000", "020006FreeCell"}, // level 2 before any folder: top level
        {"Game0001", "01-001My folder                                         "},
        {"Game0002", "020000Klondike"},
        {"Game0003", "030013Spider (One Suit)"},
        {"Game0005", "010005after the gap"},
    });
    const std::vector<TFavoriteEntry> entries = read();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(names(entries),
        (std::vector<std::string> {"FreeCell", "My folder", "Klondike", "Spider (One Suit)"}));
    EXPECT_EQ(entries[0].Parent, -1);
    EXPECT_TRUE(entries[1].IsFolder());
    EXPECT_EQ(entries[1].Parent, -1);
    EXPECT_EQ(entries[2].Parent, 1);
    // Parent is an index into entries. Level 3 follows a game, not a folder, at level 2, so the
    // entry belongs to the folder at index 1.
    EXPECT_EQ(entries[3].Parent, 1);
    EXPECT_EQ(entries[3].Id, 13);
}

TEST_F(Favourites, ADamagedEntryStopsTheListAndKeepsWhatCameBefore)
{
    write({{"Game0000", "010006FreeCell"}, {"Game0001", "xx0000Klondike"},
        {"Game0002", "010005Klondike (Draw Three)"}});
    EXPECT_EQ(names(read(false)), std::vector<std::string> {"FreeCell"});
    // Nothing is rewritten over a damaged list; an addition takes the first free key.
    C_TIni file = settings();
    // Index 0 is readable, yet removal is refused because the list as a whole is damaged.
    EXPECT_FALSE(fnRemoveFavoriteEntry(file, 0));
    EXPECT_TRUE(fnAddFavoriteGame(file, 13, "Spider (One Suit)"));
    EXPECT_EQ(file.ReadString(kFavoritesSection, "Game0001", ""), "xx0000Klondike");
    EXPECT_EQ(fnTrimRight(file.ReadString(kFavoritesSection, "Game0003", "")), "010013Spider (One Suit)");
}

TEST_F(Favourites, AddRemoveAndPersist)
{
    C_TIni file = settings();
    EXPECT_TRUE(fnAddFavoriteGame(file, 6, "FreeCell"));
    EXPECT_TRUE(fnAddFavoriteGame(file, 0, "Klondike"));
    EXPECT_TRUE(fnAddFavoriteGame(file, 6, "FreeCell")); // already there: not added twice
    // A negative id stands for a folder, so it is refused as a game.
    EXPECT_FALSE(fnAddFavoriteGame(file, -1, "Folder"));
    EXPECT_EQ(names(read()), (std::vector<std::string> {"FreeCell", "Klondike"}));
    // The fixed columns: level, id zero-filled, then the name.
    EXPECT_EQ(file.ReadString(kFavoritesSection, "Game0001", ""), "010000Klondike");

    // Removing a folder takes its games along; the keys stay without gaps.
    write({{"Game0002", "01-001Folder"}, {"Game0003", "020005Klondike (Draw Three)"},
        {"Game0004", "010013Spider (One Suit)"}});
    // Index 2 is the folder; the level 2 game behind it goes too, and the level 1 entry from
    // Game0004 moves up to Game0002.
    EXPECT_TRUE(fnRemoveFavoriteEntry(file, 2));
    EXPECT_EQ(names(read()), (std::vector<std::string> {"FreeCell", "Klondike", "Spider (One Suit)"}));
    EXPECT_TRUE(fnRemoveFavoriteEntry(file, 0));
    EXPECT_FALSE(fnRemoveFavoriteEntry(file, 5));
    EXPECT_EQ(names(read()), (std::vector<std::string> {"Klondike", "Spider (One Suit)"}));
    // Two entries remain in Game0000 and Game0001, so the former last key must no longer hold a
    // value.
    EXPECT_EQ(file.ReadString(kFavoritesSection, "Game0002", ""), "");
}

TEST_F(Favourites, ConvertsTheOldLayout)
{
    // The conversion finds ids by name in the catalogue of this global object, so it must exist
    // before fnConvertOldFavorites runs.
    gMainGame = std::make_unique<TMainGame>();
    gMainGame->CatalogueRows->append("004 006 00FreeCell");
    C_TIni file = settings();
    file.WriteString(kOldFavoritesSection, "Game000", "freecell");
    file.WriteString(kOldFavoritesSection, "Game001", "Unknown Game");
    fnConvertOldFavorites(file);
    gMainGame.reset();
    const std::vector<TFavoriteEntry> entries = read();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Id, 6);
    // The lookup ignores case, but the entry keeps the spelling of the old list.
    EXPECT_EQ(entries[0].Name, "freecell");
    // A name no game carries becomes a folder.
    EXPECT_TRUE(entries[1].IsFolder());
    EXPECT_FALSE(file.SectionExists(kOldFavoritesSection));
}
