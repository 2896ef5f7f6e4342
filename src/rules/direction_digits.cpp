/*
 * Recognises the reversible piles and reads their direction digits out of two packed decimal
 * numbers.
 */
#include "rules/direction_digits.h"

#include "model/game_rules.h"
#include "model/main_game.h"

namespace {

constexpr int kReversibleCode = 149;

} // namespace

bool fnIsReversiblePile(int index)
{
    return index >= kFirstReversiblePile && index < kFirstReversiblePile + kPileDirectionDigits
        && gGameRules[Rule::TableauBuildCode + index] == kReversibleCode;
}

int fnGetPileDirectionDigit(int digit)
{
    if (!gMainGame || digit < 0 || digit >= kPileDirectionDigits)
        return 0;
    const int value = digit < 4 ? gMainGame->GameValue1 : gMainGame->GameValue2;
    if (value < 0 || value > 9999)
        return 0;
    // Digit 5 is the second of GameValue2: the divisor is 100, so 2112 gives 21 and then 1.
    int divisor = 1;
    for (int k = digit % 4; k < 3; ++k)
        divisor *= 10;
    return value / divisor % 10;
}
