#pragma once

// The building directions of the eight reversible tableau piles (piles 2-9) of the game that lets the
// player turn a pile round. Each pile has one digit, 2 for building up and 1 for building down, kept in
// the game object's two per-game values as four-digit numbers: digits 0-3 in GameValue1, 4-7 in
// GameValue2, digit 0 (and 4) the leftmost.

inline constexpr int kPileDirectionDigits = 8;
// The tableau index of the pile of digit 0.
inline constexpr int kFirstReversiblePile = 2;

// Tableau pile `index` (0-based) is a reversible one: piles 2-9 with build-rule code 149.
bool fnIsReversiblePile(int index);

// The digit of reversible pile `digit` (0-7); 0 for any other index, a missing game object, or a value
// that is no four-digit number.
int fnGetPileDirectionDigit(int digit);
