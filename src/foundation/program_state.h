#pragma once

#include "platform/resource_bundle.h"

#include <array>
#include <cstdint>
#include <string>

// Program-wide state that lives for one run and is written to no file by itself: the data folder, the
// flags, clock times and counters of the running game, the tableau jitter tables and the handles of the
// two resource modules. Every unit reads and writes it through the accessors below.

// A point in time as a day count with the time of day as its fraction.
using TDateTime = double;

// The per-user data folder with a trailing "/"; set once by the start-up. Every data file is this folder
// plus a fixed name.
extern std::string gDataFolder;

// Indexes of gFlags.
enum ProgramFlag : int {
    kFlagMainCommand = 0, // set by one main-window command, cleared at start-up and window close
    kFlagNeverSet = 1, // never set; reads false
    kFlagGameInProgress = 2,
    kFlagClockRunning = 3,
    kFlagFirstActivationPending = 4,
    kFlagDoubleClickPending = 5,
    kFlagEndDisplayShowing = 6, // the next input ends the end-of-game display
    kFlagMoveExecutor = 7, // set and cleared by the move executor
    kFlagGameWon = 8,
    kFlagGameEnded = 9, // automatic play must stop
    kFlagCount = 12
};

// Indexes of gTimes.
enum ProgramTime : int {
    kTimeClockStart = 0, // start of the game clock
    kTimeLastGameEnd = 1, // end of the last game
    kTimeCount = 3
};

// Indexes of gIntValues.
enum ProgramInt : int {
    kIntStockDeals = 0, // stock deals made in the current game
    kIntLastMouseMoveTick = 1, // tick count of the last mouse move over the table
    kIntLastPileHintTick = 2, // tick count of the last pile-hint update
    kIntMoves = 3, // moves made in the current game
    kIntUndos = 4, // undos made in the current game
    kIntSoundModule = 5, // handle of the module with sounds, glyphs, cursors and bitmaps
    kIntIconModule = 6, // handle of the module with the command icons
    kIntCount = 7
};

// Written by the start-up, the game start and end, the table mouse code, the move executor, undo and
// redo and the saved-game reader; all false, zero or empty at load.
extern std::array<bool, kFlagCount> gFlags;
extern std::array<TDateTime, kTimeCount> gTimes;
extern std::array<std::int32_t, kIntCount> gIntValues;

// Per-card pixel offsets of the tableau cards when the jitter preference is on: tables 1..7 of entries
// 0..13. Entry 0 and entry 13 stay 0; entries 1..12 are refilled for every new game.
inline constexpr int kCardOffsetTables = 7;
inline constexpr int kCardOffsetEntries = 14;
extern std::array<std::array<std::int16_t, kCardOffsetEntries>, kCardOffsetTables> gCardOffsets;

// Accessors. An index outside its array reads as false, 0 or 0.0 and is not written.
void fnSetFlag(int index, bool value);
bool fnGetFlag(int index);
void fnSetTime(int index, TDateTime value);
TDateTime fnGetTime(int index);
void fnSetIntValue(int index, std::int32_t value);
std::int32_t fnGetIntValue(int index);

// Table numbers count from 1. A table outside 1..7 or an entry outside 0..13 is not written, and reads as
// `fallback`.
void fnSetCardOffset(int table, int index, std::int16_t value);
std::int16_t fnGetCardOffset(int table, int index, std::int16_t fallback);

// Refills entries 0..12 of one table (or all seven, in order) from the program's random generator, so
// that the running sum of the entries stays within -2..+2.
void fnFillCardOffsets(int table);
void fnFillAllCardOffsets();

// The handles of the two resource modules (the pictures, cursors and sounds of "QEL.RGF"; the icons of
// "QEL2.RGF"), set by the start-up; 0 until they are loaded.
extern TModuleHandle gGraphicsModule;
extern TModuleHandle gIconsModule;

// The handles of the two resource modules, kept in gIntValues.
void fnSetSoundModule(std::int32_t handle);
std::int32_t fnGetSoundModule();
void fnSetIconModule(std::int32_t handle);
std::int32_t fnGetIconModule();

// Empties the data folder, the settings blocks and both history logs at the end of the run.
void fnFinalizeUtil();
