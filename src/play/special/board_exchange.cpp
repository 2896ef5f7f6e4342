/*
 * Exchanges a card with what another cell of the board holds, the board being kept as tableau
 * rows. fnDropOnBoard matches a dropped card to the cells it overlaps and offers them to
 * fnMoveCardIntoRowGap, which checks the move, saves an undo step, swaps the two codes and
 * redraws. Slots count from 0 in the stored rows but from 1 in the argument of
 * fnMoveCardIntoRowGap.
 */
#include "play/special/board_exchange.h"

#include "foundation/card_sizes.h"
#include "foundation/program_state.h"
#include "foundation/settings_store.h"
#include "foundation/sounds.h"
#include "foundation/text_routines.h"
#include "model/drag_state.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "model/pile_geometry.h"
#include "model/pile_model.h"
#include "model/pile_reading.h"
#include "model/pile_ref.h"
#include "model/undo_snapshots.h"
#include "play/commands/table.h"
#include "play/moves/move_validity.h"
#include "rendering/card_animation.h"
#include "rendering/card_position.h"
#include "rendering/grid_slots.h"
#include "rendering/hit_tests.h"
#include "rendering/pile_drawing.h"
#include "rendering/status_bar.h"
#include "rules/piece_moves.h"
#include "rules/score.h"
#include "rules/won_test.h"

#include <string>

namespace {

constexpr int kRowCells = kBoardRowCells;

bool isSnakeRow()
{
    return gGameRules[Rule::GameId] == GameId::SnakeRow;
}

// Row stays -1 when the card was found in no row, which fnMoveCardIntoRowGap tests before going
// on.
struct TCell {
    int Row = -1;
    int Slot = -1; // from 0
    int X = 0;
    int Y = 0;
};

// The place of slot `slot` (from 0) of row `row` on the table.
TCell cellPlace(int row, int slot)
{
    TCell cell {row, slot, 0, 0};
    if (isSnakeRow()) {
        // The row's fan counts its places from the top end of the pile line.
        const std::string name = fnTableauPile(0).Name();
        // With 10 slots, slot 0 becomes place 9 from the top and slot 9 becomes place 0.
        const int fromTop = fnPileSlotCount(gFilaPiles.line(0)) - 1 - slot;
        cell.X = fnPileCardLeft(name, 0, fromTop, false);
        cell.Y = fnPileCardTop(name, 0, fromTop, false);
    } else {
        cell.X = fnTableauSlotX(slot, row);
        cell.Y = fnTableauY(row);
    }
    return cell;
}

TCell cellOfCard(int card)
{
    for (int row = 0; row < fnTableauPilesInPlay(); ++row) {
        const std::string& line = gFilaPiles.line(row);
        for (int slot = 0; slot < fnPileSlotCount(line); ++slot) {
            if (fnPileSlotCode(line, slot) == card)
                return cellPlace(row, slot);
        }
    }
    return {};
}

void writeSlot(int row, int slot, int code)
{
    std::string line = gFilaPiles.line(row);
    // Each slot takes three characters, so slot 2 covers characters 6 to 8 and code 7 is written
    // as 007; the other slots keep their places.
    line.replace(static_cast<std::size_t>(slot) * 3, 3, fnZeroPad(code, 3));
    gFilaPiles.setLine(row, line);
}

void redrawRow(int row)
{
    const std::string name = fnTableauPile(row).Name();
    fnRedrawPileByName(name, 0, 0, DrawSurface::BackBuffer);
    fnRedrawPileByName(name, 0, 0, DrawSurface::MainWindow);
}

void animate(int card, int fromX, int fromY, const TCell& to)
{
    if (card > 0)
        fnAnimateCardMove(
            card, fromX, fromY, to.X, to.Y, 1, TPileKind::Tableau, to.Row, false, false, false, true);
}

// Game 97: the two exchanged cards go to the foundations where a right click would send them, the one
// standing earlier in the row first.
void offerToFoundations(int card, int other)
{
    if (!gMainGame || (gMainGame->RightClick_To_Foundations == 0 && gMainGame->RightClick_To_Tableaus == 0))
        return;
    // Settled before either card is dropped, since the first drop may change the row.
    const bool otherFirst = fnIsCardBeforeInRow(card, other);
    for (const int code : {otherFirst ? other : card, otherFirst ? card : other}) {
        int left = 0;
        int top = 0;
        int bottom = 0;
        int right = 0;
        // Looked up anew for each card, after the previous drop; bottom comes before right here
        // but after it in the drop call.
        if (code > 0 && fnFindCardRect(code, left, top, bottom, right))
            fnDropCardOnPile(
                false, true, left, top, right, bottom, code, fnTableauPile(0).Name(), false, true);
    }
}

} // namespace

bool fnIsExchangeBoard()
{
    const int id = gGameRules[Rule::GameId];
    return id == GameId::ChessExchange || id == GameId::SmallChessExchange || id == GameId::SnakeRow;
}

// The slot is a cell number from 1, or in the snake row the number of a card with gaps left out.
// Refusals come before the undo step is pushed, so a false result leaves the rows as they were.
bool fnMoveCardIntoRowGap(int card, int row, int slot, bool fromClick)
{
    if (card <= 0 || row < 0 || row >= fnTableauPilesInPlay())
        return false;
    const bool legal = isSnakeRow() ? fnIsGapNeighbourFree(card, slot)
                                    : fnIsPieceMoveAllowed(card, row * kRowCells + slot, row, slot);
    if (!legal)
        return false;
    const TCell source = cellOfCard(card);
    // In a snake row of card, gap, card, card number 2 stands in slot 2, not slot 1, so
    // subtracting one is not enough there.
    int targetSlot = slot - 1;
    if (isSnakeRow())
        fnNthRowCard(slot, targetSlot);
    if (source.Row < 0 || targetSlot < 0 || targetSlot >= fnPileSlotCount(gFilaPiles.line(row)))
        return false;
    const TCell target = cellPlace(row, targetSlot);
    const int other = fnPileSlotCode(gFilaPiles.line(row), targetSlot);
    // A card let go over its own place has not moved.
    if (other == card)
        return false;

    // Counted before the push, so the later difference includes the exchange's own step.
    const int steps = fnSnapshotStepCount(1);
    fnIncMoves();
    fnPushUndoState(1, 1);
    // A clicked card flies from its cell before the rows are written; a dragged one flies
    // afterwards, from where it was let go.
    if (fromClick) {
        fnLiftCardFromPile(card, true);
        fnPlaySound("card_up", fnGetSetting(TSettingsStore::SoundsCardUp) == "Y");
        animate(card, source.X, source.Y, target);
        animate(other, target.X, target.Y, source);
    }
    C_TPointAndClick* selection
        = gMainGame && gMainGame->Table ? gMainGame->Table->PointAndClick.get() : nullptr;
    if (selection && (gMainGame->MoveMode == 1 || gMainGame->MoveMode == 2) && gMainGame->SelectedCard != 0) {
        selection->CancelSelection();
        fnLiftCardFromPile(card, true);
    }
    // Both codes and slots were read beforehand, so the first write loses nothing; writeSlot reads
    // the line afresh, so a swap within one row keeps both changes.
    writeSlot(row, targetSlot, card);
    writeSlot(source.Row, source.Slot, other);
    fnSetFlag(kFlagGameWon, fnIsGameWon());
    if (!fromClick) {
        animate(card, gDragRect.Left, gDragRect.Top, target);
        animate(other, target.X, target.Y, source);
    }
    redrawRow(row);
    if (source.Row != row)
        redrawRow(source.Row);
    fnPlaySound("card_down", fnGetSetting(TSettingsStore::SoundsCardDown) == "Y");
    if (isSnakeRow()) {
        offerToFoundations(card, other);
        // The exchange and the moves it set off undo together.
        const int pushed = fnSnapshotStepCount(1) - steps;
        // With 3 steps pushed, the last 2 go and the one saved before the swap stays.
        if (pushed > 1)
            fnDropLastUndoSteps(pushed - 1);
    }
    // Pushed after the trimming, so that it is not dropped with the extra steps.
    fnPushUndoState(0, 1);
    fnUpdateScore();
    fnSetFlag(kFlagGameWon, fnIsGameWon());
    return true;
}

// A dragged card can cover several cells: they are tried in slot order and the first legal
// exchange ends the search.
bool fnDropOnBoard(int card, const TRect& drag, int row, int firstSlot)
{
    if (row < 0 || row >= fnTableauPilesInPlay())
        return false;
    const int slots = fnPileSlotCount(gFilaPiles.line(row));
    int counted = 0;
    for (int slot = 0; slot < slots; ++slot) {
        const int code = fnPileSlotCode(gFilaPiles.line(row), slot);
        if (isSnakeRow() && code == 0)
            continue;
        // Counted even below firstSlot, or the card number would be too low: codes 5, 0, 9 with
        // firstSlot 2 give card number 2 for the 9.
        ++counted;
        if (slot < firstSlot)
            continue;
        const TCell cell = cellPlace(row, slot);
        if (!fnCardRectsOverlap(drag.Left, drag.Top, drag.Right, drag.Bottom, cell.X, cell.Y,
                cell.X + gCardWidth, cell.Y + gCardHeight, 0.0F))
            continue;
        if (fnMoveCardIntoRowGap(card, row, isSnakeRow() ? counted : slot + 1, false))
            return true;
    }
    return false;
}
