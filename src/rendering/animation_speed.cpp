/*
 * Turns a stored speed setting into a level, and the level into the microseconds an animation step
 * waits. Settings pass through MapOldSpeedValue before they reach Level; AnimationDuration picks a
 * base wait by kind and hands it to ScaleDuration, which looks the level up in a table of
 * percentages. Wait does no scaling, so its caller must pass a wait already scaled.
 */
#include "rendering/animation_speed.h"

#include "foundation/ini_file.h"
#include "foundation/stopwatch.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

namespace {

// The factor of each level from -31 to -11, in hundredths.
constexpr int kFirstLevel = -31;
constexpr std::array<int, 21> kFactorHundredths
    = {10, 20, 30, 40, 50, 60, 65, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 170, 190, 210, 240};

// value * hundredths / 100 rounded to the nearest integer, halves to the even neighbour.
long long roundHalfEven(long long value, int hundredths)
{
    const long long product = value * hundredths;
    long long quotient = product / 100;
    long long remainder = product % 100;
    // Division truncates toward zero, so a negative product is moved to the floor first: -150
    // gives -1 and -50, which become -2 and 50, and the tie stays at the even -2.
    if (remainder < 0) {
        quotient -= 1;
        remainder += 100;
    }
    if (remainder > 50 || (remainder == 50 && quotient % 2 != 0))
        quotient += 1;
    return quotient;
}

} // namespace

void C_TCardsSpeed::LoadSpeed(const C_TIni& settingsFile)
{
    SetSpeedLevel(settingsFile.ReadInteger("Preference", "Speed_Move_Card", kDefaultLevel));
}

void C_TCardsSpeed::SetSpeedLevel(int value)
{
    Level = MapOldSpeedValue(value);
}

int C_TCardsSpeed::MapOldSpeedValue(int value)
{
    // These four values go through the short scale below as well: 10 becomes -5, and -5 + 9 = 4
    // picks -21. The scale's results all lie below -9, so mapping one again leaves it unchanged.
    switch (value) {
    case 3:
        value = -7;
        break;
    case 10:
        value = -5;
        break;
    case 25:
        value = -3;
        break;
    case 50:
        value = -1;
        break;
    default:
        break;
    }
    if (value >= 0)
        return value;
    constexpr std::array<int, 9> kShortScale = {-31, -28, -25, -23, -21, -19, -17, -14, -11};
    if (value >= -9)
        return kShortScale[static_cast<std::size_t>(value + 9)];
    return value;
}

int C_TCardsSpeed::ScaleDuration(int microseconds) const
{
    long long scaled = microseconds;
    // Level -25 gives index 6, factor 65, so a wait of 10000 becomes 6500.
    const int index = Level - kFirstLevel;
    if (index >= 0 && index < static_cast<int>(kFactorHundredths.size()))
        scaled = roundHalfEven(microseconds, kFactorHundredths[static_cast<std::size_t>(index)]);
    return scaled < 1 ? 1 : static_cast<int>(scaled);
}

int C_TCardsSpeed::AnimationDuration(int kind, int tutorState) const
{
    const bool tutor = tutorState == 3;
    int base = 9500;
    switch (kind) {
    case 4:
    case 9:
        base = tutor ? 16000 : 8000;
        break;
    case 5:
        base = tutor ? 20000 : 10000;
        break;
    case 7:
        base = 6000;
        break;
    case 8:
        base = 20000;
        break;
    case 11:
        base = 4000;
        break;
    case 12:
        base = 7000;
        break;
    case 13:
        base = 10000;
        break;
    default:
        break;
    }
    return ScaleDuration(base);
}

void C_TCardsSpeed::Wait(std::int64_t microseconds)
{
    // The thread sleeps rather than spins: the wait is as long and handles no event either, but leaves
    // the processor to the window system, which is drawing the frame just sent.
    C_TCounter counter;
    counter.Start();
    // The clamp comes before the narrowing cast: a negative wait becomes 0 and an oversized one
    // the largest 32-bit value.
    const std::int64_t longest = std::numeric_limits<std::int32_t>::max();
    counter.WaitMicroseconds(static_cast<std::int32_t>(std::clamp<std::int64_t>(microseconds, 0, longest)));
}
