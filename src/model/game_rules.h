#pragma once

#include "foundation/rule_parameters.h"

#include <array>
#include <cstdint>

// The rules record of the current game: 522 signed 16-bit parameters, parameter N being the game's
// cell in row N of the catalogue's parameter matrix, read by its name: gGameRules[Rule::StockPasses].
// The game set-up clears and fills it; the deal and a few special games change some entries while a
// game runs; every later step of the program reads it.
struct TGameRules {
    static constexpr int kParameterCount = 522;

    // Parameter n, or 0 for an index outside 0..521: catalogue values are outside input, and an index
    // computed from one must never read beyond the record.
    int operator[](int n) const { return valid(n) ? Values[static_cast<std::size_t>(n)] : 0; }

    // Stores v in parameter n, cut to 16 bits as the record holds it; an index outside 0..521 stores
    // nothing.
    void Set(int n, int v)
    {
        if (valid(n))
            Values[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(v);
    }

    // Every parameter 0: the state between two game set-ups (parameter 390, the card count, is 0
    // exactly when no game has been loaded since).
    void Clear() { Values.fill(0); }

    static constexpr bool valid(int n) { return n >= 0 && n < kParameterCount; }

    std::array<std::int16_t, kParameterCount> Values {};
};

// The rules record of the current game (filled by the game set-up from the catalogue).
extern TGameRules gGameRules;
