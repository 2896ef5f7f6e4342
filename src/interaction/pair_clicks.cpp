/*
 * Turns presses on cards into toggles of one selection for the games that pair cards by clicking.
 * Both routines fill a TSelectionPlace saying where the card lies and pass it with the card to
 * fnToggleCardSelection. Their result says only whether the press was used up, not whether a card
 * was chosen.
 */
#include "interaction/pair_clicks.h"

#include "model/game_families.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "play/rows/pair_selection.h"
#include "rendering/card_position.h"

namespace {

// The top card of the pile the name gives.
bool isTopCard(std::string_view pileName, int card)
{
    const TPileRef pile = TPileRef::Parse(pileName);
    // A name of any kind but the tableau is looked up in the waste line.
    const std::string& line
        = pile.Kind == TPileKind::Tableau ? gFilaPiles.line(pile.Index) : gMazzoPiles.line(kWasteLine);
    return card > 0 && fnPileTopCode(line) == card;
}

} // namespace

bool fnPairGamePress(std::string_view pileName, int card, const TRect& rect)
{
    const int id = gGameRules[Rule::GameId];
    const bool rows = fnIsGameInFamily(TGameFamily::PyramidPairs, id);
    if (id != GameId::FourteenOut && id != GameId::GridChain && !rows)
        return false;
    const bool waste = fnIsPileOfKind(pileName, TPileKind::Waste);
    TSelectionPlace place;
    place.Rect = rect;
    place.PileKind = waste ? TPileKind::Waste : TPileKind::Tableau;
    place.PileIndex = waste ? 0 : TPileRef::Parse(pileName).Index;
    bool free = false;
    // The chain takes any tableau card with a positive code, without a top-card or cover test, and
    // refuses the waste.
    if (id == GameId::GridChain)
        free = !waste && card > 0;
    else if (waste || id == GameId::FourteenOut)
        free = isTopCard(pileName, card);
    else
        free = fnIsCardUncoveredInRows(card, place.CoversLeft, place.CoversRight);
    // A refused press still returns true, so the caller does not go on to treat it as something
    // else.
    if (!free) {
        fnBeep(0);
        return true;
    }
    fnToggleCardSelection(card, place);
    return true;
}

bool fnPairGameStockPress()
{
    if (!fnStockTopJoinsSelection())
        return false;
    const int card = fnPileTopCode(gMazzoPiles.line(kStockLine));
    TSelectionPlace place;
    place.PileKind = TPileKind::Stock;
    // This press comes without a rectangle, so the card's place is looked up; the bottom edge is
    // passed before the right one.
    fnFindCardRect(card, place.Rect.Left, place.Rect.Top, place.Rect.Bottom, place.Rect.Right);
    fnToggleCardSelection(card, place);
    return true;
}
