#pragma once

#include <QtGlobal>

// The largest file each reader accepts (platform/file_size_cap.h refuses a larger one before it is
// read). Each cap is many times the largest genuine file of its kind, so that no real file is ever
// refused, and small enough that reading the file whole costs little time and memory.

inline constexpr qint64 kMebibyte = 1024 * 1024;

// The installation's data, as the build makes it: GAMES.DAT about 2.4 MB (it grows with the
// catalogue), qelr.dat 0.06 MB, qelp.dat 0.2 MB, QEL.RGF 7 MB, QEL2.RGF 0.1 MB, kestrow.chm 0.4 MB.
// The player's own custom games (GAM_CUST.DAT) share the catalogue's form and cap.
inline constexpr qint64 kCatalogueFileCap = 64 * kMebibyte;
inline constexpr qint64 kPileHintsFileCap = 16 * kMebibyte;
inline constexpr qint64 kPreviewFileCap = 16 * kMebibyte;
inline constexpr qint64 kResourceBundleCap = 256 * kMebibyte;
// Short lists: the data-folder pointer, the lists of card sets, packs and skins.
inline constexpr qint64 kListFileCap = 1 * kMebibyte;

// The player's files. Settings files (Cnfg.dat, Crd_sz.dat and their like) hold a few hundred lines;
// the statistics (Stat.dat, Stat_scr.dat) a record of under 100 bytes per game and player; a saved game
// every undo step of its game (under 1 KB a step, so even 10,000 moves stay near 10 MB); the game log a
// line and the progression file a record of a few bytes per game played, for years of play.
inline constexpr qint64 kSettingsFileCap = 16 * kMebibyte;
inline constexpr qint64 kStatisticsFileCap = 64 * kMebibyte;
inline constexpr qint64 kSavedGameFileCap = 64 * kMebibyte;
inline constexpr qint64 kGameLogFileCap = 256 * kMebibyte;
inline constexpr qint64 kProgressionFileCap = 64 * kMebibyte;
// The player's own pictures (backgrounds), and the program's cache of them stretched.
inline constexpr qint64 kPictureFileCap = 256 * kMebibyte;
