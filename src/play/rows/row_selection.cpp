#include "play/rows/row_selection.h"

#include "foundation/card_codes.h"
#include "foundation/program_state.h"
#include "foundation/text_routines.h"
#include "model/drag_state.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/grid_slots.h"
#include "model/pile_model.h"
#include "model/undo_snapshots.h"
#include "play/moves/move_followups.h"
#include "play/moves/tableau_fill.h"
#include "play/rows/row_gaps.h"
#include "rendering/card_animation.h"
#include "rendering/pile_drawing.h"
#include "rendering/status_bar.h"
#include "rendering/table_erase.h"
#include "rules/row_queries.h"
#include "rules/score.h"
#include "rules/won_test.h"

#include <string>
#include <vector>

namespace {

// The pause before the jump of the accordion game.
constexpr int kJumpPauseMs = 200;

// The later card takes the earlier card's place as one undo step: the row closes up behind it, the
// covered card goes to the discards (the second foundation) and the selection is emptied. A dragged card
// flies on from where it was let go; a selected one leaves its place after a pause.
void jumpOnto(int later, int earlier, bool dragged)
{
    int fromX = 0;
    int fromY = 0;
    int toX = 0;
    int toY = 0;
    fnGridCardPosition(0, later, fromX, fromY);
    fnGridCardPosition(0, earlier, toX, toY);
    fnPushUndoState(1, 1);
    if (dragged) {
        fromX = gDragRect.Left;
        fromY = gDragRect.Top;
    } else {
        fnAutomaticPause(kJumpPauseMs);
        fnLiftCardFromPile(later, true);
    }
    fnAnimateCardMove(later, fromX, fromY, toX, toY, 4, TPileKind::Tableau, 0, false, false, false, true);
    // The earlier card stands before the later one, so its slot keeps its place when the later card
    // leaves the row with the empty slot before it.
    const int earlierSlot = fnRowSlotOfCard(earlier);
    fnPileFindCard(gFilaPiles, 0, later, kFindRemoveWithGap);
    std::string line = gFilaPiles.line(0);
    line.replace(static_cast<std::size_t>(earlierSlot) * 3, 3, fnZeroPad(later, 3));
    gFilaPiles.setLine(0, line);
    gDestPiles.setLine(0, "");
    fnAppendCardToPile(gDestPiles, 1, earlier, "1");
    fnEraseTable(DrawSurface::BackBuffer);
    bool doesNotFit = false;
    fnRedrawTable(DrawSurface::BackBuffer, false, false, doesNotFit);
    fnFlipBackBuffer();
    fnUpdateScore();
    fnSetFlag(kFlagGameWon, fnIsGameWon());
}

} // namespace

bool fnJumpSelectedCardInRow(bool doIt)
{
    int earlier = 0;
    int later = 0;
    const bool valid = fnFindSelectedRowJump(earlier, later);
    if (doIt && valid)
        jumpOnto(later, earlier, false);
    return valid;
}

bool fnJumpHeldCardInRow(int card, int target, bool doIt)
{
    const bool valid = fnIsHeldCardRowJump(card, target);
    if (doIt && valid) {
        fnIncMoves();
        jumpOnto(card, target, true);
    }
    return valid;
}

void fnRemoveCardFromRowAndCloseUp(int card)
{
    // The cards of the row stand on every second slot; the search looks only there.
    const std::string& row = gFilaPiles.line(0);
    int found = -1;
    for (int k = 0; k < fnPileSlotCount(row); k += 2) {
        if (fnPileSlotCode(row, k) == card) {
            found = k;
            break;
        }
    }
    if (found < 0)
        return;
    fnPileFindCard(gFilaPiles, 0, card, kFindRemoveWithGap);
    fnAnimateRowCloseUp(found * 3 + 1);
}

int fnCountCardsInTableauPile(int pile)
{
    const std::string& line = gFilaPiles.line(pile);
    int cards = 0;
    for (int k = 0; k < fnPileSlotCount(line); ++k)
        cards += fnPileSlotCode(line, k) != 0 ? 1 : 0;
    return cards;
}
