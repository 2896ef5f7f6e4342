/*
 * Answers where a pile stands and how far down it reaches, from stored positions, the fan styles
 * of the rules and the fan steps of the game object. fnPileBottom brings these together: it finds
 * the pile's y, fan kind and line by name, then adds up the steps from fnDownwardFanStep. Its
 * result is in scrolled coordinates, because the y getters have already taken the scroll offset
 * off.
 */
#include "model/pile_geometry.h"

#include "model/cards_table.h"
#include "model/game_rules.h"
#include "model/pile_model.h"
#include "model/pile_ref.h"
#include "rendering/pile_drawing.h"

std::array<std::int16_t, kTableauPositionCount> gFilaX {};
std::array<std::int16_t, kTableauPositionCount> gFilaY {};
std::array<std::int16_t, kTableauPositionCount> gFilaAngle {};

namespace {

bool validTableau(int i)
{
    return i >= 0 && i < kTableauPositionCount;
}

// One row of the mixed-tableau table: piles `first`..`last` (0-based) have fan kind `kind`.
struct MixedRange {
    int variant;
    int first;
    int last;
    int kind;
};

// Bounds wide enough to stand for an open end of a range.
constexpr int kLow = -0x8000;
constexpr int kHigh = 0x7fff;

// Ranges of one variant do not overlap, so their order does not affect the lookup. Under variant
// 2, pile index 7 falls in 5..9 and gets kind 2; under variant 1, index 12 is in no range and gets
// -1.
constexpr MixedRange kMixedTableau[] = {
    {1, 0, 6, 2},
    {1, 7, 11, 10},
    {2, 0, 4, 1},
    {2, 5, 9, 2},
    {3, 0, 3, 10},
    {3, 4, 7, 2},
    {4, 0, 3, 10},
    {4, 4, 7, 3},
    {4, 8, 11, 2},
    {5, 0, 3, 10},
    {5, 4, 7, 2},
    {5, 8, 11, 3},
    {6, 0, 29, 3},
    {6, 30, 32, 1},
    {7, 0, 3, 10},
    {7, 4, 11, 1},
    {7, 12, 15, 2},
    // Variants 8 to 10 name open ranges ("up to 7", "any other"), negative indexes included.
    {8, kLow, 7, 3},
    {8, 8, kHigh, 1},
    {9, 0, 0, 1},
    {9, 1, 1, 3},
    {9, kLow, -1, 2},
    {9, 2, kHigh, 2},
    {10, kLow, 3, 10},
    {10, 4, kHigh, 2},
};

} // namespace

int fnDownwardFanStep(int kind, int code)
{
    switch (kind) {
    case 1:
    case 12:
    case 13:
        return fnFromGameObject([code](const TMainGame& g) {
            // An empty slot has code 0 and takes the face-up step without its face being asked
            // for.
            return code > 0 && fnIsCardFaceDown(code) ? g.FanDownY : g.FanUpY;
        });
    case 5:
        return fnFromGameObject([](const TMainGame& g) { return g.FoundationFanStep; });
    default:
        return 0;
    }
}

int fnTableauX(int i)
{
    return validTableau(i) ? gFilaX[static_cast<std::size_t>(i)] : 0;
}

int fnTableauY(int i)
{
    // Returns a plain 0, with no scroll offset subtracted, so the result for a bad index does not
    // move with the table.
    if (!validTableau(i))
        return 0;
    return gFilaY[static_cast<std::size_t>(i)]
        - fnFromGameObject([](const TMainGame& g) { return g.ScrollOffset; });
}

int fnMixedTableauPileKind(int i)
{
    const int variant = gGameRules[Rule::MixedFanVariant];
    for (const auto& range : kMixedTableau) {
        if (range.variant == variant && i >= range.first && i <= range.last)
            return range.kind;
    }
    return -1;
}

int fnTableauPileKind(int i)
{
    const int style = gGameRules[Rule::TableauFanStyle];
    // Only style 11 looks at the index; with another style an index outside the table still gets
    // that style.
    return style == 11 ? fnMixedTableauPileKind(i) : style;
}

int fnPileBottom(std::string_view name)
{
    int y = 0;
    int kind = 0;
    std::string line;
    if (fnIsPileOfKind(name, TPileKind::Tableau)) {
        const int index = TPileRef::Parse(name).Index;
        y = fnTableauY(index);
        kind = fnTableauPileKind(index);
        line = gFilaPiles.line(index);
    } else if (fnIsPileOfKind(name, TPileKind::Foundation)) {
        const int index = TPileRef::Parse(name).Index;
        y = fnFromGameObject([index](const TMainGame& g) { return g.GetFoundationY(index); });
        kind = gGameRules[Rule::FoundationFanStyle];
        line = gDestPiles.line(index);
    } else if (fnIsPileOfKind(name, TPileKind::Reserve)) {
        const int index = TPileRef::Parse(name).Index;
        y = fnFromGameObject([index](const TMainGame& g) { return g.GetReserveY(index); });
        kind = gGameRules[Rule::ReserveFanStyle];
        line = gAppoggPiles.line(index);
    } else if (fnIsPileOfKind(name, TPileKind::Stock) || fnIsPileOfKind(name, TPileKind::Waste)) {
        // Kind stays 0 for these two piles, so no fan step is added and the bottom is y plus one
        // card height.
        const int index = fnIsPileOfKind(name, TPileKind::Stock) ? kStockLine : kWasteLine;
        y = fnFromGameObject([index](const TMainGame& g) { return g.GetStockY(index); });
        line = gMazzoPiles.line(index);
    }
    const int cards = fnPileSlotCount(line);
    // Kind 7 adds a single face-up step however many cards follow the first; the loop below adds
    // nothing for it.
    if (kind == 7 && cards > 1)
        y += fnFromGameObject([](const TMainGame& g) { return g.FanUpY; });
    // The top card is left out because the card height covers it. With kind 1, y 100, two
    // face-down cards under a face-up one, FanDownY 5 and card height 96, the bottom is 100 + 5 +
    // 5 + 96 = 206.
    for (int slot = 0; slot + 1 < cards; ++slot)
        y += fnDownwardFanStep(kind, fnPileSlotCode(line, slot));
    return y + gCardHeight;
}
