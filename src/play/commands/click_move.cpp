/*
 * Decides whether a clicked card may leave its pile, and makes the move. fnPlanClickMove combines
 * the pile's kind, the game's rules and the main form's click options into a plan.
 * fnDropCardOnPile follows that plan through fnAutoMoveCard and then ends the game if the won flag
 * is set.
 */
#include "model/game_ids.h"
#include "play/moves/move_validity.h"

#include "foundation/program_state.h"
#include "foundation/text_routines.h"
#include "model/cards_table.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "platform/one_based.h"
#include "play/moves/auto_move.h"
#include "play/rows/grid_columns.h"
#include "play/session/game_end.h"

#include <string>

namespace {

// Game 126 never moves a clicked card, and a face-down card moves only in game 120.
bool clickMayMoveCard(int card)
{
    const int id = gGameRules[Rule::GameId];
    return id != GameId::FoundationPairs && !fnFaceDownCardStays(card);
}

// singleCard is only ever cleared here, when a run is taken; otherwise the caller's value stands.
bool tableauCardEligible(int card, bool takeCheck, bool& singleCard)
{
    if (gGameRules[Rule::TakeRule] == 0)
        return false;
    const int id = gGameRules[Rule::GameId];
    // Tableau locations count from 1, so the pile's line index is one less.
    const int location = fnLocateCard(card);
    bool eligible = false;
    // Without takeCheck, neither the top-card test nor the run test is made.
    if (id == GameId::SnakeRow || !takeCheck) {
        eligible = true;
    } else if (fnIsTableauLocation(location) && fnPileTopCode(gFilaPiles.line(location - 1)) == card) {
        // A face-down top card got this far only in game 120, which moves it as it is.
        eligible = true;
    } else if (fnCanTakeRun(card, false, true)) {
        eligible = true;
        // Fan styles 9 and 12 accept the run but leave singleCard as it was.
        const int fanStyle = gGameRules[Rule::TableauFanStyle];
        if (fanStyle != 9 && fanStyle != 12)
            singleCard = false;
    }
    // In grid games this test comes on top of the ones above: even an accepted card stays unless
    // the column below it is empty.
    if (eligible && gGameRules[Rule::GridRows] > 0 && gGameRules[Rule::GridColumns] > 0)
        eligible = fnIsColumnEmptyBelow(fnTableauPile(location - 1).PaddedName());
    return eligible;
}

} // namespace

TClickMovePlan fnPlanClickMove(bool doubleClick, int card, std::string_view pileName, bool takeCheck)
{
    TClickMovePlan plan;
    if (!clickMayMoveCard(card))
        return plan;

    if (fnIsPileOfKind(pileName, TPileKind::Waste)) {
        plan.Eligible = true;
    } else if (fnIsPileOfKind(pileName, TPileKind::Foundation)) {
        // Rule 2 needs two cards on the foundation: with one the click is refused, with two it is
        // accepted. Rule 1 has no such minimum.
        const int cards = fnPileSlotCount(gDestPiles.line(TPileRef::Parse(pileName).Index));
        plan.Eligible = gGameRules[Rule::FoundationTakeRule] == 1
            || (gGameRules[Rule::FoundationTakeRule] == 2 && cards >= 2);
    } else if (fnIsPileOfKind(pileName, TPileKind::Tableau)) {
        plan.Eligible = tableauCardEligible(card, takeCheck, plan.SingleCard);
    } else if (fnIsPileOfKind(pileName, TPileKind::Reserve)) {
        // The value -11 opens the whole reserve, covered cards included.
        plan.Eligible = (fnIsTopCardOfTableauOrReserve(card) && !fnIsCardFaceDown(card))
            || gGameRules[Rule::ReserveTakeRule] == -11;
    }

    if (gMainGame) {
        plan.ToFoundations
            = doubleClick ? gMainGame->DoubleClick_To_Foundations : gMainGame->RightClick_To_Foundations;
        plan.ToTableaus
            = doubleClick ? gMainGame->DoubleClick_To_Tableaus : gMainGame->RightClick_To_Tableaus;
    }
    // This rule overrides the player's click options, so it must come after they are read.
    if (gGameRules[Rule::ClickToMove] == 1) {
        plan.ToFoundations = true;
        plan.ToTableaus = true;
    }
    // Kept last so that it also wins over the click-to-move rule.
    if (gGameRules[Rule::GameId] == GameId::RankFoundationsExchange)
        plan.ToFoundations = false;
    return plan;
}

bool fnDropCardOnPile(bool doubleClick, bool rightClick, int left, int top, int right, int bottom, int card,
    std::string_view pileName, bool toReserves, bool takeCheck)
{
    if (!clickMayMoveCard(card) || (!doubleClick && !rightClick))
        return false;
    // If both click flags are set, the double-click options apply.
    const TClickMovePlan plan = fnPlanClickMove(doubleClick, card, pileName, takeCheck);
    if (doubleClick)
        fnSetFlag(kFlagDoubleClickPending, true);
    // The pending flag is already set by now, so a double click refused here still leaves it on.
    if (!plan.Eligible || (!plan.ToFoundations && !plan.ToTableaus))
        return false;

    const bool moved = fnAutoMoveCard(card, {left, top, right, bottom},
        {.TutorCheck = true,
            .SingleCard = plan.SingleCard,
            .ToTableaus = plan.ToTableaus,
            .ToReserves = toReserves,
            .ToFoundations = plan.ToFoundations});
    // Tested whether or not this call moved a card.
    if (fnGetFlag(kFlagGameWon))
        fnEndGame();
    return moved;
}
