#include "rules/direction_digits.h"

#include "engine/main_game.h"

int fnGetPileDirectionDigit(int digit)
{
    if (!gMainGame || digit < 0 || digit > 7)
        return 0;
    const int value = digit < 4 ? gMainGame->GameValue1 : gMainGame->GameValue2;
    if (value < 0 || value > 9999)
        return 0;
    int divisor = 1;
    for (int k = digit % 4; k < 3; ++k)
        divisor *= 10;
    return value / divisor % 10;
}
