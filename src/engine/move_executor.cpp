/*
 * Moves a card or a run onto a tableau pile. Target and card are checked before the undo step is
 * stored, so a refused move leaves none behind.
 */
#include "engine/move_executor.h"

#include "engine/drag_state.h"
#include "engine/pile_model.h"
#include "engine/undo_snapshots.h"
#include "platform/one_based.h"

bool fnMoveToPile(int card, std::string_view target)
{
    if (Copy(target, 1, 4) != "Fila")
        return false;
    const int index = fnPileNumberInName(target, 4) - 1;
    if (index < 0 || index >= kTableauPileCount || fnLocateCard(card) == kLocationNone)
        return false;

    fnPushUndoState(1, 1);
    if (fnIsSingleCardDrag()) {
        fnRemoveCardFromPiles(card);
        fnAppendCardToPile(gFilaPiles, index, card, "1");
        return true;
    }
    // The run must be collected before it is cut, since afterwards only this list tells which
    // cards to append and in what order.
    StringList run;
    fnCollectCardRun(run, card);
    fnCutCardRun(card);
    for (int i = 0; i < run.count(); ++i)
        fnAppendCardToPile(gFilaPiles, index, fnPileSlotCode(run.at(i), 0), "1");
    return true;
}
