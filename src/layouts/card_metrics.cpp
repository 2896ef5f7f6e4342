#include "layouts/card_metrics.h"

#include "layouts/exact_arithmetic.h"

#include <algorithm>

namespace {

// Per size letter (Z Y X S B M N L): the face-up and face-down steps of downward fans, the face-up step
// of rightward fans and the face-up step of the small rightward fan, without large print.
struct TFanSteps {
    char Letter;
    int Down;
    int DownFaceDown;
    int Right;
    int SmallRight;
};

constexpr std::array<TFanSteps, 8> kFanSteps = {{
    {'Z', 31, 19, 22, 8},
    {'Y', 29, 16, 18, 8},
    {'X', 23, 13, 16, 7},
    {'S', 18, 11, 13, 7},
    {'B', 17, 9, 11, 7},
    {'M', 15, 8, 9, 5},
    {'N', 11, 6, 8, 5},
    {'L', 3, 3, 3, 3},
}};

const TFanSteps* fanStepsOf(char letter)
{
    const auto* found = std::find_if(
        kFanSteps.begin(), kFanSteps.end(), [letter](const TFanSteps& s) { return s.Letter == letter; });
    return found == kFanSteps.end() ? nullptr : found;
}

void setGridGaps(TLayoutInput& in, char letter)
{
    const int game = in.Rules[57];
    switch (letter) {
    case 'Z':
    case 'Y':
        in.GridGapX = in.FormWidth <= 1550 ? 14 : 11;
        in.GridGapY = 10;
        break;
    case 'X':
    case 'S':
    case 'B':
        in.GridGapX = 12;
        in.GridGapY = 8;
        break;
    case 'M':
        in.GridGapX = 8;
        in.GridGapY = 6;
        break;
    case 'N':
        in.GridGapX = game == 32 ? 3 : 5;
        in.GridGapY = game == 32 ? 3 : 4;
        break;
    default:
        in.GridGapX = 4;
        in.GridGapY = 3;
        break;
    }
}

} // namespace

bool fnApplyCardSizeToLayoutInput(TLayoutInput& in, char letter)
{
    const TFanSteps* steps = fanStepsOf(letter);
    const TCardSize* size = fnFindCardSize(letter);
    if (!steps || !size)
        return false;
    in.CardWidth = size->Width;
    in.CardHeight = size->Height;
    in.CardSizeLetter = letter;
    const TGameRules& rules = in.Rules;
    const int tableau = rules[3];
    const int foundation = rules[4];
    const int reserve = rules[5];
    const int mixed = rules[6];
    const int game = rules[57];

    in.FanStepY = 0;
    in.FanStepYDown = 0;
    if (tableau == 1 || tableau == 7 || tableau == 12 || tableau == 13 || reserve == 1 || reserve == 13
        || mixed != 0 || foundation == 7) {
        in.FanStepY = steps->Down;
        in.FanStepYDown = steps->DownFaceDown;
        if (tableau == 12 && game != 114) {
            in.FanStepY = fnTrunc(fnDecimal("2.5") * in.FanStepY);
            in.FanStepYDown = fnTrunc(fnDecimal("2.5") * in.FanStepYDown);
        } else if (tableau != 12 && (reserve == 13 || tableau == 13)) {
            in.FanStepY *= 2;
            in.FanStepYDown *= 2;
        }
    }
    const bool rightward = tableau == 2 || mixed != 0 || reserve == 2 || foundation == 2;
    in.FanStepX = rightward ? steps->Right : 0;
    in.FanStepAlt = tableau == 6 ? steps->SmallRight : 0;
    in.RowCardGap = 6;

    setGridGaps(in, letter);
    if (letter == 'N' || in.ClientWidth < 810)
        in.SlotGap = 2;
    else if (in.ClientWidth <= 1100)
        in.SlotGap = fnTruncDiv(in.CardWidth, 13);
    else
        in.SlotGap = fnTruncDiv(in.CardWidth, 10);
    if (game == 98 || game == 113)
        in.SlotGap *= 2;
    in.GridColumnCount = fnLayoutGridColumnCount(rules, in.FormWidth, in.CardWidth, in.GridGapX);
    in.ShadowSize = fnTruncDiv(static_cast<long long>(in.CardHeight) * 229, 198) - in.CardHeight;
    return true;
}
