#pragma once

#include <string_view>

// The range of each numeric setting the program stores. A value from outside it (a file edited by
// hand, or damaged) would otherwise reach the code as it stands: a window or an image of absurd size,
// an animation that runs for days, a number too wide for its fixed-width field. Reading applies the
// range (C_TIni::ReadInteger): a size, a position or an amount is held at the nearest end, a choice
// among a few named values falls back to the caller's default.

enum class TOutOfRange {
    Clamp, // held at the nearest end of the range
    Default, // read as the caller's default
};

struct TSettingRange {
    std::string_view Section;
    std::string_view Key;
    int Lowest;
    int Highest;
    TOutOfRange Outside;
};

// The range of the setting (section and key compared without regard to case); null for a key of no
// known range, which reads as it stands.
const TSettingRange* fnSettingRange(std::string_view section, std::string_view key);

// The value as the range allows it: `value` within the range (or without one), else the nearest end or
// `defaultValue`.
int fnValueInRange(std::string_view section, std::string_view key, int value, int defaultValue);

// The largest side of a window or dialog that is stored, and the farthest position: far beyond any
// screen, yet an image of that size still fits in memory.
inline constexpr int kLargestStoredSide = 8192;
inline constexpr int kFarthestStoredPosition = 32000;
