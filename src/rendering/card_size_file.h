#pragma once

#include "foundation/ini_file.h"

#include <string>

// The per-game card sizes in "Crd_sz.dat": under [Games] the size letter the player chose for a game,
// under [Show_Reset_Card_Size] "N" when the player asked not to be offered the reset again. The key is
// the game id written with four digits (game 34 has the key 0034).

// The key of a game in the file.
std::string fnCardSizeGameKey(int gameId);

// The path of the file in the data folder.
std::string fnCardSizeFilePath();

// The game's own card size letter; "" when it has none. A missing file, or a value that is not one
// letter of the card-size table, reads as none, so a damaged entry never becomes a card size.
std::string fnReadGameCardSize(const C_TIni& file, int gameId);

// Writes an empty value for the game under [Games] or under [Show_Reset_Card_Size].
bool fnClearGameCardSize(C_TIni& file, int gameId);
bool fnClearResetCardSizeAdvice(C_TIni& file, int gameId);

// True when the player asked not to be offered the reset of the game's own size again ("N" under
// [Show_Reset_Card_Size]).
bool fnResetCardSizeAdviceSuppressed(const C_TIni& file, int gameId);
