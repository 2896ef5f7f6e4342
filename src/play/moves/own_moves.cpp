/*
 * Carries out card moves that follow from the player's action: the card is located, lifted and
 * flown to its place, and only then handed to the move executor. Afterwards the undo history and
 * the move counter are adjusted so that the move counts as part of that action.
 */
#include "play/moves/own_moves.h"

#include "foundation/card_sizes.h"
#include "model/drag_state.h"
#include "model/main_game.h"
#include "model/pile_model.h"
#include "model/pile_ref.h"
#include "model/undo_snapshots.h"
#include "play/moves/move_executor.h"
#include "rendering/card_animation.h"
#include "rendering/card_position.h"
#include "rendering/status_bar.h"

void fnLandingPlace(std::string_view target, int& x, int& y)
{
    if (target == kThirdStockPile.Name()) {
        x = gMainGame ? gMainGame->GetStockX(kThirdStockLine) : 0;
        y = gMainGame ? gMainGame->GetStockY(kThirdStockLine) : 0;
        return;
    }
    const TPileRef pile = TPileRef::Parse(target);
    x = fnPileCardLeft(target, pile.Index, 0, true);
    y = fnPileCardTop(target, pile.Index, 0, true);
}

bool fnMoveCardOnItsOwn(int card, std::string_view target, int x, int y, bool counted)
{
    if (card <= 0)
        return false;
    int fromX = 0;
    int fromY = 0;
    int angle = 0;
    int index = 0;
    TPileKind kind = TPileKind::None;
    if (!fnFindCardPosition(card, fromX, fromY, angle, index, kind)) {
        // A card of an unplaced pile starts its flight where it lands.
        fromX = x;
        fromY = y;
    }
    // The executor moves one card, never the cards lying on it.
    const int dragHeight = gDragHeight;
    gDragHeight = gCardHeight;
    fnLiftCardFromPile(card, true);
    fnAnimateCardMove(card, fromX, fromY, x, y, 1, TPileKind::None, 0, false, false, false, true);
    // Counted before the executor runs, to tell its steps from older ones: 4 before and 5 after
    // means 1 was pushed, and that one is dropped. With none before there is no step to join, so
    // the new one stays.
    const int before = fnSnapshotStepCount(1);
    const bool moved = fnMoveToPile(card, target);
    const int pushed = fnSnapshotStepCount(1) - before;
    if (pushed > 0 && before > 0)
        fnDropLastUndoSteps(pushed);
    if (moved && !counted)
        fnDecMoves(1);
    gDragHeight = dragHeight;
    return moved;
}
