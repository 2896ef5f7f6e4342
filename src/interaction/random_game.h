#pragma once

#include <QImage>

#include <functional>
#include <string>

// The random-game commands: end the game in progress and start a game chosen by chance, from every
// offered game, from the player's favourites or from one game type.

// The modes of fnStartRandomGame: all games, the favourites, or (0 or less) the game type whose code
// is the mode's negative.
inline constexpr int kRandomFromAllGames = 2;
inline constexpr int kRandomFromFavorites = 1;

// One entry of the "From game type" sub-menu, in menu order: the game type code (the item's tag),
// the item's name and its caption.
struct TRandomGameTypeItem {
    int Tag;
    const char* ItemName;
    const char* Caption;
};
inline constexpr int kRandomGameTypeItemCount = 26;
extern const TRandomGameTypeItem kRandomGameTypeItems[kRandomGameTypeItemCount];

// A game id of that type drawn among the offered games of the catalogue, in catalogue order; -1 when
// the catalogue has none of that type.
int fnRandomGameOfType(int type);

// Chooses the game of a mode without starting it: its id and name. Every offered game of the
// catalogue can come up for "all games"; the favourites mode draws among the favourites that name a
// game (catalogue or customized); a type draws with fnRandomGameOfType. False when the mode has no
// game to offer (the reason has then been shown to the player).
bool fnChooseRandomGame(int mode, int& id, std::string& name);

// The command: chooses the game, asks to quit the game in progress (Cancel ends the command), ends it
// (a game that ends as won ends the command there: the won sequence takes over), stores the mode in
// gMainGame->Random_Game_Type and switches to the chosen game with a new game number, writing the game
// preferences.
void fnStartRandomGame(int mode);

// What fnStartRandomGame switches games with; the default is fnSelectGame. Tests install their own to
// see the chosen game; an empty function brings the default back.
using TRandomGameSelector = std::function<bool(int gameId, const std::string& gameName,
    const std::string& playerName, int numberMode, bool writePreferences)>;
void fnSetRandomGameSelector(TRandomGameSelector selector);

// Hands every item of the "From game type" sub-menu its glyph: the type's tree picture from the
// program's resource module, with its top-left colour made transparent. The main window calls it once
// when it is created, with a routine that sets the glyph of the item of that tag.
void fnLoadRandomGameTypeGlyphs(const std::function<void(int tag, const QImage& glyph)>& assign);
