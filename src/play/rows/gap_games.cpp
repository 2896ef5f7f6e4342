/*
 * Moves a card from its slot in a row into a gap; each row is a pile line of three-character slot
 * codes, and a vacated slot is written as 000. A click searches the rows for a gap, a drop tries
 * the slots under the dragged card, and both end in fnMoveCardIntoGap. That function checks the
 * rule, takes the undo step, rewrites both slots and then brings picture and score up to date.
 */
#include "play/rows/gap_games.h"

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
#include "rendering/card_animation.h"
#include "rendering/grid_slots.h"
#include "rendering/pile_drawing.h"
#include "rendering/status_bar.h"
#include "rules/gap_rules.h"
#include "rules/score.h"
#include "rules/won_test.h"

#include <string>

namespace {

constexpr int kRowFanStyle = 9;
// Slot numbers must stay below 100, otherwise a candidate index would run into the next row's
// range.
constexpr int kCandidateRowStep = 100;

bool isGapGame(int id)
{
    return id == GameId::Montana || id == GameId::TwoSidedMontana || id == GameId::CircularMontana
        || id == GameId::ColumnsToThirty || id == GameId::FaceCardExchange;
}

struct TSlotPlace {
    // Stays -1 when no row holds the card.
    int Row = -1;
    int Slot = 0; // 1-based
};

// The first slot of the rows, rows in order and each from the left, that holds the card.
TSlotPlace findCard(int card)
{
    for (int row = 0; row < fnTableauPilesInPlay(); ++row) {
        const std::string& line = gFilaPiles.line(row);
        for (int k = 0; k < fnPileSlotCount(line); ++k) {
            if (fnPileSlotCode(line, k) == card)
                return {row, k + 1};
        }
    }
    return {};
}

TRect slotRect(int row, int slot)
{
    const int x = fnTableauSlotX(slot - 1, row);
    const int y = fnTableauY(row);
    return {x, y, x + gCardWidth, y + gCardHeight};
}

void setSlot(int row, int slot, int code)
{
    std::string line = gFilaPiles.line(row);
    // Slot 4 covers characters 9 to 11. Code 0 becomes 000, so the line keeps its length and the
    // slots to the right keep their numbers.
    line.replace(static_cast<std::size_t>(3 * (slot - 1)), 3, fnZeroPad(code, 3));
    gFilaPiles.setLine(row, line);
}

void cancelPointAndClick()
{
    TMainGame* game = gMainGame.get();
    if (!game || !game->Table || !game->Table->PointAndClick || game->SelectedCard == 0)
        return;
    if (game->MoveMode == 1 || game->MoveMode == 2)
        game->Table->PointAndClick->CancelSelection();
}

// Shows the two rows as they now are: the old slot is table again, the new one holds the card.
void redrawRows(const TSlotPlace& from, int row, int slot)
{
    const TRect old = slotRect(from.Row, from.Slot);
    const TRect now = slotRect(row, slot);
    fnEraseTableRect(DrawSurface::BackBuffer, old);
    fnRedrawPileByName(fnTableauPile(from.Row).Name(), 0, 0, DrawSurface::BackBuffer);
    if (row != from.Row)
        fnRedrawPileByName(fnTableauPile(row).Name(), 0, 0, DrawSurface::BackBuffer);
    fnInvalidateMainRect(old);
    fnInvalidateMainRect(now);
}

bool overlapsSlot(const TRect& drag, int row, int slot)
{
    const TRect area = slotRect(row, slot);
    // The comparisons are strict, so rectangles that only share an edge do not overlap.
    return drag.Left < area.Right && area.Left < drag.Right && drag.Top < area.Bottom
        && area.Top < drag.Bottom;
}

} // namespace

bool fnIsGapRowGame()
{
    return isGapGame(gGameRules[Rule::GameId]) || gGameRules[Rule::TableauFanStyle] == kRowFanStyle;
}

int fnRowSlotCandidateIndex(int row, int slot0)
{
    // Row 2 with slot0 5 gives 305; adding 1 to the row keeps 0 to 99 free for whole-pile
    // candidates.
    return kCandidateRowStep * (row + 1) + slot0;
}

void fnRowSlotOfCandidate(int candidateIndex, int& row, int& slot0)
{
    // 305 gives row 2 and slot0 5, while 7 gives row 7 from slot 0.
    row = candidateIndex < kCandidateRowStep ? candidateIndex : candidateIndex / kCandidateRowStep - 1;
    slot0 = candidateIndex < kCandidateRowStep ? 0 : candidateIndex % kCandidateRowStep;
}

bool fnMoveCardIntoGap(int card, int row, int slot, bool fromClick)
{
    if (!fnGapRuleAllows(card, row, slot))
        return false;
    const TSlotPlace from = findCard(card);
    if (from.Row < 0)
        return false;
    // Taken after the checks, so a refused move leaves no undo step, and before either slot is
    // rewritten, so the step holds the old rows.
    fnPushUndoState(1, 1);
    const TRect target = slotRect(row, slot);
    if (fromClick) {
        fnLiftCardFromPile(card, true);
        fnPlaySound("card_up", fnGetSetting(TSettingsStore::SoundsCardUp) == "Y");
        const TRect start = slotRect(from.Row, from.Slot);
        fnAnimateCardMove(card, start.Left, start.Top, target.Left, target.Top, 0, TPileKind::Tableau, row,
            false, false, false, true);
    }
    cancelPointAndClick();
    fnIncMoves();
    // setSlot reads the line afresh each time, so both edits survive when the two slots lie in the
    // same row.
    setSlot(row, slot, card);
    setSlot(from.Row, from.Slot, 0);
    // Tested only once both slots are written, so the card is neither missing nor in two places.
    fnSetFlag(kFlagGameWon, fnIsGameWon());
    if (!fromClick)
        fnAnimateCardMove(card, gDragRect.Left, gDragRect.Top, target.Left, target.Top, 0, TPileKind::Tableau,
            row, false, false, false, true);
    redrawRows(from, row, slot);
    fnPlaySound("card_down", fnGetSetting(TSettingsStore::SoundsCardDown) == "Y");
    fnUpdateScore();
    fnAssertDeckInvariant();
    return true;
}

bool fnPlayCardIntoGap(int card)
{
    for (int row = 0; row < fnTableauPilesInPlay(); ++row) {
        for (int slot = 1; slot <= fnPileSlotCount(gFilaPiles.line(row)); ++slot) {
            // The first gap the search accepts decides the result: if fnMoveCardIntoGap then
            // returns false, no later gap is tried.
            if (fnGapSearchAccepts(card, row, slot))
                return fnMoveCardIntoGap(card, row, slot, true);
        }
    }
    return false;
}

bool fnDropIntoRowSlots(int card, const TRect& drag, int candidateIndex)
{
    // Narrower than fnIsGapRowGame: a game that counts as a row game only by its fan style takes
    // no drop here.
    if (!isGapGame(gGameRules[Rule::GameId]))
        return false;
    int row = 0;
    int first = 0;
    fnRowSlotOfCandidate(candidateIndex, row, first);
    if (row < 0 || row >= fnTableauPilesInPlay())
        return false;
    const int slots = fnPileSlotCount(gFilaPiles.line(row));
    for (int slot = first + 1; slot <= slots; ++slot) {
        if (overlapsSlot(drag, row, slot) && fnMoveCardIntoGap(card, row, slot, false))
            return true;
    }
    return false;
}
