/*
 * Computes card spacings from a size letter, the game's rules and the window widths. The letter
 * picks a row of base steps, the fan styles decide which step pairs are filled in and how far the
 * vertical ones are stretched, and the window widths settle the gaps. Step pairs that no style
 * asks for stay 0. The shadow is worked out separately, from the card height alone.
 */
#include "layouts/fan_offsets.h"

#include "foundation/card_sizes.h"
#include "model/game_ids.h"

#include <array>

namespace {

// One row per size letter (Z Y X S B M N L) of a pair of steps, without and with large print.
struct TStepPair {
    int Up;
    int Down;
};

struct TSizeSteps {
    char Letter;
    TStepPair Vertical;
    TStepPair VerticalLarge;
    TStepPair Horizontal;
    TStepPair HorizontalLarge;
    TStepPair Style6;
    TStepPair Style6Large;
};

constexpr std::array<TSizeSteps, 8> kSizeSteps = {{
    {'Z', {31, 19}, {55, 34}, {22, 4}, {46, 10}, {8, 8}, {32, 16}},
    {'Y', {29, 16}, {47, 29}, {18, 4}, {38, 10}, {8, 8}, {26, 16}},
    {'X', {23, 13}, {39, 24}, {16, 4}, {32, 10}, {7, 7}, {22, 14}},
    {'S', {18, 11}, {32, 20}, {13, 4}, {27, 10}, {7, 7}, {18, 14}},
    {'B', {17, 9}, {27, 17}, {11, 4}, {22, 10}, {7, 7}, {14, 14}},
    {'M', {15, 8}, {22, 14}, {9, 4}, {19, 10}, {5, 5}, {12, 10}},
    {'N', {11, 6}, {18, 12}, {8, 4}, {16, 10}, {5, 5}, {10, 10}},
    {'L', {3, 3}, {5, 5}, {3, 3}, {6, 6}, {3, 3}, {6, 6}},
}};

const TSizeSteps* stepsOf(char letter)
{
    for (const TSizeSteps& steps : kSizeSteps) {
        if (steps.Letter == letter)
            return &steps;
    }
    return nullptr;
}

// Multiplies a step by a factor given in tenths, dropping the fraction.
int scaleTenths(int step, int tenths)
{
    // Multiplies before dividing, so 31 at 25 tenths gives 775 / 10 = 77; 10 tenths leaves the
    // step unchanged.
    return step * tenths / 10;
}

void setGridGaps(TFanOffsets& out, char letter, int formWidth, int game)
{
    switch (letter) {
    case 'Z':
    case 'Y':
        out.GridGapX = formWidth <= 1550 ? 14 : 11;
        out.GridGapY = 10;
        break;
    case 'X':
    case 'S':
    case 'B':
        out.GridGapX = 12;
        out.GridGapY = 8;
        break;
    case 'M':
        out.GridGapX = 8;
        out.GridGapY = 6;
        break;
    case 'N':
        out.GridGapX = game == GameId::Montana ? 3 : 5;
        out.GridGapY = game == GameId::Montana ? 3 : 4;
        break;
    // The caller has already turned away letters without a table row, so this case serves 'L'.
    default:
        out.GridGapX = 4;
        out.GridGapY = 3;
        break;
    }
}

} // namespace

TFanOffsets fnComputeFanOffsets(char letter, const TGameRules& rules, const TFanContext& context)
{
    TFanOffsets out;
    const TSizeSteps* steps = stepsOf(letter);
    const TCardSize* size = fnFindCardSize(letter);
    // Both lookups must succeed: the steps come from the table here, while the slot gap needs the
    // card width.
    if (!steps || !size)
        return out;
    const bool lp = context.LargePrint;
    const int tableau = rules[Rule::TableauFanStyle];
    const int foundation = rules[Rule::FoundationFanStyle];
    const int reserve = rules[Rule::ReserveFanStyle];
    const int mixed = rules[Rule::MixedFanVariant];
    const int game = rules[Rule::GameId];

    // A mixed variant other than 0 passes this test and the next one, so it gets vertical and
    // horizontal steps together.
    if (tableau == 1 || tableau == 7 || tableau == 12 || tableau == 13 || reserve == 1 || reserve == 13
        || mixed != 0 || foundation == 7) {
        const TStepPair& pair = lp ? steps->VerticalLarge : steps->Vertical;
        out.FaceUp = pair.Up;
        out.FaceDown = pair.Down;
        int tenths = 10;
        // Tableau style 12 is tested first and so outranks reserve style 13. For GapKeepingFans it
        // keeps the factor at 10 tenths, even when the reserve style is 13.
        if (tableau == 12) {
            if (game != GameId::GapKeepingFans)
                tenths = lp ? 12 : 25;
        } else if (reserve == 13 || tableau == 13) {
            tenths = lp ? 12 : 20;
        }
        out.FaceUp = scaleTenths(out.FaceUp, tenths);
        out.FaceDown = scaleTenths(out.FaceDown, tenths);
    }
    if (tableau == 2 || mixed != 0 || reserve == 2 || foundation == 2) {
        const TStepPair& pair = lp ? steps->HorizontalLarge : steps->Horizontal;
        out.FaceUpH = pair.Up;
        out.FaceDownH = pair.Down;
    }
    if (tableau == 6) {
        const TStepPair& pair = lp ? steps->Style6Large : steps->Style6;
        out.Style6FaceUp = pair.Up;
        out.Style6FaceDown = pair.Down;
    }

    setGridGaps(out, letter, context.FormWidth, game);
    // 'N' takes the fixed gap at any window width. For other letters a card 71 wide gives 71 / 13
    // = 5 up to a client width of 1100, and 71 / 10 = 7 above it.
    if (letter == 'N' || context.ClientWidth < 810)
        out.TableauSlotGap = 2;
    else if (context.ClientWidth <= 1100)
        out.TableauSlotGap = size->Width / 13;
    else
        out.TableauSlotGap = size->Width / 10;
    // Doubles whichever gap was chosen above, so the fixed 2 becomes 4.
    if (game == GameId::SmallChessExchange || game == GameId::FaceCardExchange)
        out.TableauSlotGap *= 2;
    return out;
}

TCardShadow fnCardShadowFor(int cardHeight, bool shadowsOn)
{
    TCardShadow shadow;
    if (!shadowsOn || cardHeight <= 0)
        return shadow;
    // The product is taken in 64 bits so it cannot overflow. A height of 100 gives 22900 / 198 =
    // 115, hence an extent of 15 and a drag shadow of 7.
    shadow.Extent = static_cast<int>(static_cast<long long>(cardHeight) * 229 / 198) - cardHeight;
    shadow.DragShadowSize = shadow.Extent / 2;
    return shadow;
}
