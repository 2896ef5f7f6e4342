#pragma once

#include "foundation/ini_file.h"

#include <string>
#include <vector>

// The per-game card sizes in "Crd_sz.dat": under [Games] the size letter the player chose for a game,
// under [Show_Reset_Card_Size] "N" when the player asked not to be offered the reset again. The key is
// the game id written with four digits (game 34 has the key 0034).

inline constexpr const char* kResetCardSizeAdviceSection = "Show_Reset_Card_Size";

// The key of a game in the file.
std::string fnCardSizeGameKey(int gameId);

// The path of the file in the data folder.
std::string fnCardSizeFilePath();

// The game's own card size letter; "" when it has none. A missing file, or a value that is not one
// letter of the card-size table, reads as none, so a damaged entry never becomes a card size.
std::string fnReadGameCardSize(const C_TIni& file, int gameId);

// Stores the letter as the game's own card size.
bool fnWriteGameCardSize(C_TIni& file, int gameId, char letter);

// The ids of the games listed with a non-empty value under [Games], in file order; a key that is not a
// number of 0 or more is passed over.
std::vector<int> fnGamesWithOwnCardSize(const C_TIni& file);

// Erases [Games] and [Show_Reset_Card_Size]: every game returns to the automatic card size.
bool fnClearAllGameCardSizes(C_TIni& file);

// Writes an empty value for the game under [Games] or under [Show_Reset_Card_Size].
bool fnClearGameCardSize(C_TIni& file, int gameId);
bool fnClearResetCardSizeAdvice(C_TIni& file, int gameId);

// True when the player asked not to be offered the reset of the game's own size again ("N" under
// [Show_Reset_Card_Size]).
bool fnResetCardSizeAdviceSuppressed(const C_TIni& file, int gameId);
