#pragma once

#include <cstdint>

// The program's one pseudo-random generator: a 32-bit linear congruential generator. It is seeded once at
// start-up; tests and replays seed it with a fixed value to get the same sequence again.

// Seeds the generator with `seed`.
void fnRandomize(std::uint32_t seed);
// Seeds the generator from the clock.
void fnRandomizeFromClock();
// The current state of the generator (the seed of what comes next).
std::uint32_t fnRandomSeed();
// Draws an integer in 0..n-1; n of 0 or less gives 0 without advancing the generator.
int fnRandom(int n);
