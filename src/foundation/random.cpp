#include "foundation/random.h"

#include <chrono>

namespace {

std::uint32_t gRandomState = 0;

} // namespace

void fnRandomize(std::uint32_t seed)
{
    gRandomState = seed;
}

void fnRandomizeFromClock()
{
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    const auto bits = static_cast<std::uint64_t>(ticks);
    fnRandomize(static_cast<std::uint32_t>(bits ^ (bits >> 32)));
}

std::uint32_t fnRandomSeed()
{
    return gRandomState;
}

int fnRandom(int n)
{
    if (n <= 0)
        return 0;
    // The multiplier and increment give the full period 2^32; the draw takes the high bits of the state,
    // which are the well-mixed ones, by scaling the state into 0..n-1.
    gRandomState = gRandomState * 134775813u + 1u;
    return static_cast<int>((static_cast<std::uint64_t>(gRandomState) * static_cast<std::uint64_t>(n)) >> 32);
}
