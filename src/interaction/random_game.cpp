/*
 * Picks a game by chance and switches to it. fnStartRandomGame has fnChooseRandomGame draw an id
 * and a name from the catalogue, the favourites or one game type, and only then asks to quit, ends
 * the current game and starts the new one. An empty name is the sign throughout that there is no
 * game. The type table also serves the menu pictures, which fnLoadRandomGameTypeGlyphs prepares
 * and hands to its caller.
 */
#include "interaction/random_game.h"

#include "foundation/app_config.h"
#include "foundation/card_codes.h"
#include "foundation/files.h"
#include "foundation/random.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "model/catalogue.h"
#include "model/favourites.h"
#include "model/main_game.h"
#include "platform/one_based.h"
#include "play/session/game_end.h"
#include "play/session/game_start.h"

#include <vector>

// The tag is the type code that the catalogue rows carry and also selects the picture. The rows
// stand in menu order, so a tag is not a position in this table.
const TRandomGameTypeItem kRandomGameTypeItems[kRandomGameTypeItemCount] = {
    {15, "mnuRandom_Adding", "Adding games type"},
    {12, "mnuRandom_BakersDozen", "Baker's Dozen type"},
    {17, "mnuRandom_Beleaguered", "Beleaguered Castle type"},
    {2, "mnuRandom_Canfield", "Canfield type"},
    {25, "mnuRnaodm_FaerieQueen", "Faerie Queen type"},
    {11, "mnuRandom_Fan", "Fan games type"},
    {26, "mnuRandom_Flower", "Flower Garden type"},
    {3, "mnuRandom_Forty", "Forty Thieves type"},
    {24, "mnuRandom_FourSeasons", "Four Seasons type"},
    {4, "mnuRandom_Freecell", "FreeCell type"},
    {5, "mnuRandom_Klondike", "Klondike type"},
    {20, "mnuRandom_Mathematical", "Mathematical games"},
    {16, "mnuRandom_Memory", "Memory games type"},
    {22, "mnuRandom_NonBuilders", "Non-Builders games"},
    {6, "mnuRandom_Pairing", "Pairing games type"},
    {14, "mnuRandom_Puzzle", "Puzzle games type"},
    {18, "mnuRandom_Queen", "Queen of Italy type"},
    {13, "mnuRandom_Row", "Row games type"},
    {7, "mnuRandom_Simple", "Simple games type"},
    {21, "mnuRandom_SirTommy", "Sir Tommy type"},
    {27, "mnuRandom_SlyFox", "Sly Fox type"},
    {8, "mnuRandom_Spider", "Spider type"},
    {19, "mnuRandom_Yukon", "Yukon type"},
    {9, "mnuRandom_OneDeck", "One-Deck games type"},
    {10, "mnuRandom_TwoDeck", "Two-Deck games type"},
    {23, "mnuRandom_Stripped", "Stripped Deck games type"},
};

namespace {

// The message of a favourites draw with no favourite game to draw from.
constexpr const char* kNoFavoriteGames = "There are no games in your list of favorite games.";

// The selector is a static inside the function, so it is built on first use and can be installed
// at any time, even during static initialisation.
TRandomGameSelector& selector()
{
    static TRandomGameSelector installed;
    return installed;
}

// The name of an id: a catalogue game's or a customized game's.
std::string gameName(int id)
{
    // No main game or a negative id gives an empty name, so the -1 of a failed draw can be passed
    // in directly.
    if (!gMainGame || id < 0)
        return {};
    return id >= kFirstCustomGameId ? gMainGame->CustomGameNameById(id) : gMainGame->GameNameById(id);
}

} // namespace

int fnRandomGameOfType(int type)
{
    if (!gMainGame)
        return -1;
    std::vector<int> ids;
    for (const std::string& row : *gMainGame->CatalogueRows) {
        int rowType = 0;
        const int id = fnCatalogueRowId(row);
        // The type stands in the first three characters of a row, so a row starting with "005"
        // belongs to type 5. Rows without a valid id or a readable type are passed over.
        if (id >= 0 && fnTryStrToInt(Copy(row, 1, 3), rowType) && rowType == type)
            ids.push_back(id);
    }
    // This test has to come before the draw, as an empty list has no element to index.
    if (ids.empty())
        return -1;
    return ids[static_cast<std::size_t>(fnRandom(static_cast<int>(ids.size())))];
}

bool fnChooseRandomGame(int mode, int& id, std::string& name)
{
    // Both results are cleared first, so a false return leaves -1 and an empty name whatever the
    // caller passed in.
    id = -1;
    name.clear();
    if (!gMainGame)
        return false;
    if (mode == kRandomFromAllGames) {
        // A row is drawn rather than an id, so every offered game can come up whatever ids the
        // catalogue gives its rows; a row without a name is drawn again, a bounded number of times.
        const StringList& rows = *gMainGame->CatalogueRows;
        // The loop ends at the first row with a name; a catalogue of 10 rows is given at most 4 *
        // 10 + 16 = 56 draws.
        for (int attempt = 0; attempt < 4 * rows.count() + 16 && name.empty(); ++attempt) {
            id = fnCatalogueRowId(rows.at(fnRandom(rows.count())));
            name = gameName(id);
        }
    } else if (mode == kRandomFromFavorites) {
        std::vector<TFavoriteEntry> entries;
        fnReadFavorites(fnSettingsFile(), entries);
        std::vector<int> ids;
        // Folders and entries whose id names no game are left out before the draw, so the draw
        // itself cannot fail. An id listed twice goes in twice and has twice the chance.
        for (const TFavoriteEntry& entry : entries) {
            if (!entry.IsFolder() && !gameName(entry.Id).empty())
                ids.push_back(entry.Id);
        }
        if (ids.empty()) {
            fnShowInfoMessage(kNoFavoriteGames);
            return false;
        }
        id = ids[static_cast<std::size_t>(fnRandom(static_cast<int>(ids.size())))];
        name = gameName(id);
    } else if (mode <= 0) {
        // Mode -5 draws from type 5. When the type has no game the id is -1, its name is empty,
        // and the test below reports the failure.
        id = fnRandomGameOfType(-mode);
        name = gameName(id);
    }
    // A mode above 2 matches no branch and also ends here, with its name still empty.
    if (name.empty()) {
        id = -1;
        return false;
    }
    return true;
}

void fnStartRandomGame(int mode)
{
    int id = -1;
    std::string name;
    // A mode with no game to offer keeps the game in progress: there is nothing to switch to.
    if (!fnChooseRandomGame(mode, id, name))
        return;
    // The question comes before fnEndGame, so a refusal leaves the game in progress and the stored
    // mode as they were.
    if (!fnConfirmQuitGame(""))
        return;
    if (fnEndGame())
        return;
    // The mode is stored only once the switch is certain to go ahead.
    if (gMainGame)
        gMainGame->Random_Game_Type = static_cast<std::int16_t>(mode);
    const std::string player = fnGetSetting(TSettingsStore::PlayerName);
    // An installed selector takes the place of fnSelectGame entirely, and its result is not looked
    // at.
    if (selector())
        selector()(id, name, player, 2, true);
    else
        fnSelectGame(id, name, player, TGameNumberMode::Draw, true);
}

void fnSetRandomGameSelector(TRandomGameSelector installed)
{
    selector() = std::move(installed);
}

void fnLoadRandomGameTypeGlyphs(const std::function<void(int tag, const QImage& glyph)>& assign)
{
    // Calling an empty function would throw, so nothing is loaded without a receiver.
    if (!assign)
        return;
    for (const TRandomGameTypeItem& item : kRandomGameTypeItems) {
        QImage glyph = fnLoadBitmapResource(fnGetSoundModule(), fnGameTypeImageName(item.Tag));
        // A picture that cannot be loaded skips the colour work but is still handed over, so the
        // receiver has to accept a null image.
        if (!glyph.isNull()) {
            // The conversion gives four bytes a pixel with an alpha channel, which the cast to
            // QRgb below relies on.
            glyph = glyph.convertToFormat(QImage::Format_ARGB32);
            // The key colour is read before the loop, because the loop clears the corner pixel
            // itself. Every pixel of exactly this colour becomes transparent, also inside the
            // picture.
            const QRgb key = glyph.pixel(0, 0);
            for (int y = 0; y < glyph.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(glyph.scanLine(y));
                for (int x = 0; x < glyph.width(); ++x) {
                    if (line[x] == key)
                        line[x] = qRgba(0, 0, 0, 0);
                }
            }
        }
        assign(item.Tag, glyph);
    }
}
