#pragma once

#include <cstdint>

class C_TIni;

// The player's animation speed. Every card animation waits a base number of microseconds between its
// steps; the speed level scales those waits. Levels run from -31 (fastest) to -11 (slowest), -21 is the
// normal speed; any other level leaves the waits at their base.
class C_TCardsSpeed {
public:
    static constexpr int kDefaultLevel = -21;

    // Reads [Preference] "Speed_Move_Card" (default -21) of the settings file and sets it as the level.
    void LoadSpeed(const C_TIni& settingsFile);
    void SetSpeedLevel(int value);

    // Converts a speed stored by an older version into a level; other values pass unchanged.
    static int MapOldSpeedValue(int value);

    // The wait scaled by the level's factor, rounded to the nearest integer (halves to even), at least 1.
    int ScaleDuration(int microseconds) const;

    // The scaled wait of an animation kind. The turn-over kinds 4, 5 and 9 wait twice as long while the
    // tutor demonstrates a game (tutor state 3).
    int AnimationDuration(int kind, int tutorState = 0) const;

    // Sleeps the given microseconds without processing any event.
    static void Wait(std::int64_t microseconds);

    int Level = kDefaultLevel;
};
