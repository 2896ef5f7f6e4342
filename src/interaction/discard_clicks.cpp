/*
 * Decides whether a pressed card may go onto the discard pile, without moving it. The press
 * handler first filters by game, then asks whether the card is free, and only then compares it
 * with the discard top through fnCanDiscardOnto. That function settles missing cards, empty piles
 * and the black hole game itself and leaves the golf rules to golfStep.
 */
#include "interaction/discard_clicks.h"

#include "foundation/card_codes.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "play/rows/pair_selection.h"
#include "rules/rule_predicates.h"

namespace {

constexpr int kKing = 13;
// The golf variant in which a king and an ace follow each other.
constexpr int kWrapVariant = 2;
// The two-deck golf variant that wants the colours to alternate and takes no king.
constexpr int kColourVariant = 3;

bool isTopCard(std::string_view pileName, int card)
{
    return card > 0 && fnPileTopCode(gFilaPiles.line(TPileRef::Parse(pileName).Index)) == card;
}

bool golfStep(int discardTop, int card)
{
    const int id = gGameRules[Rule::GameId];
    const int variant = gGameRules[Rule::Variant];
    if (fnIsJoker(discardTop) || fnIsJoker(card))
        return true;
    // This comes before the rank test, so a king is refused even on a queen of the other colour,
    // while a queen of the other colour may still go on a king.
    if (variant == kColourVariant && id == GameId::Golf
        && (fnSameColourGroup(discardTop, card) || fnCardRank(card) == kKing))
        return false;
    const int top = fnCardRank(discardTop);
    const int rank = fnCardRank(card);
    if (fnIsOneUpOrDown(top, rank))
        return true;
    const bool wraps = id == GameId::TwinPyramidGolf || variant == kWrapVariant;
    // King (13) and ace (1) lie 12 apart, so the plain test above fails them and only this one can
    // join them.
    return wraps && fnIsOneUpOrDownWithWrap(top, rank);
}

} // namespace

bool fnCanDiscardOnto(int discardTop, int card)
{
    if (card <= 0)
        return false;
    // An empty pile takes any card, even a king in the colour variant.
    if (discardTop <= 0)
        return true;
    if (gGameRules[Rule::GameId] == GameId::BlackHole)
        return fnIsOneUpOrDownWithWrap(fnCardRank(discardTop), fnCardRank(card));
    return golfStep(discardTop, card);
}

bool fnDiscardGamePress(std::string_view pileName, int card, bool& take)
{
    take = false;
    const int id = gGameRules[Rule::GameId];
    if (id != GameId::Golf && id != GameId::BlackHole && id != GameId::TwinPyramidGolf)
        return false;
    const bool free
        = id == GameId::TwinPyramidGolf ? fnIsCardUncoveredInTwinRows(card) : isTopCard(pileName, card);
    take = free && fnCanDiscardOnto(fnPileTopCode(gMazzoPiles.line(kThirdStockLine)), card);
    if (!take)
        fnBeep(0);
    return true;
}
