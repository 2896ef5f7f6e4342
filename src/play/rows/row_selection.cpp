#include "play/rows/row_selection.h"

#include "foundation/card_codes.h"
#include "foundation/program_state.h"
#include "foundation/text_routines.h"
#include "model/drag_state.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/pile_model.h"
#include "model/undo_snapshots.h"
#include "play/moves/move_followups.h"
#include "play/moves/tableau_fill.h"
#include "play/rows/row_gaps.h"
#include "rendering/card_animation.h"
#include "rendering/grid_slots.h"
#include "rendering/pile_drawing.h"
#include "rendering/status_bar.h"
#include "rendering/table_erase.h"
#include "rules/rule_predicates.h"
#include "rules/score.h"
#include "rules/won_test.h"

#include <string>
#include <vector>

namespace {

// Two slots apart in the row: a card and the card beside it, with the empty slot between them.
constexpr int kNeighbourSlots = 2;
// The pause before the jump of the accordion game.
constexpr int kJumpPauseMs = 200;

const std::string& row()
{
    return gFilaPiles.line(0);
}

int slotCount()
{
    return fnPileSlotCount(row());
}

int slotCode(int slot)
{
    return fnPileSlotCode(row(), slot);
}

const std::string& selection()
{
    return gDestPiles.line(0);
}

int selectionSize()
{
    return fnPileSlotCount(selection());
}

bool isSelected(int code)
{
    return code > 0 && fnCodeInList(fnZeroPad(code, 3), selection());
}

int firstSelectedSlot()
{
    for (int k = 0; k < slotCount(); ++k) {
        if (isSelected(slotCode(k)))
            return k;
    }
    return -1;
}

int slotOfCard(int card)
{
    for (int k = 0; k < slotCount(); ++k) {
        if (card > 0 && slotCode(k) == card)
            return k;
    }
    return -1;
}

bool shareRankOrSuit(int a, int b)
{
    return a > 0 && b > 0 && (fnCardRank(a) == fnCardRank(b) || fnSameSuit(a, b));
}

// The slot of the card `count` cards on from `from` in direction `step` (+1 or -1), empty slots skipped;
// -1 when the row ends first.
int cardsAlong(int from, int step, int count)
{
    for (int k = from + step; k >= 0 && k < slotCount(); k += step) {
        if (slotCode(k) > 0 && --count == 0)
            return k;
    }
    return -1;
}

// How many cards lie between `from` and `card` along `step`, the card counted; 0 when it is not there.
int cardDistance(int from, int step, int card)
{
    int count = 0;
    for (int k = from + step; k >= 0 && k < slotCount(); k += step) {
        if (slotCode(k) <= 0)
            continue;
        ++count;
        if (slotCode(k) == card)
            return count;
    }
    return 0;
}

int gridX(int card)
{
    int x = -1;
    int y = -1;
    fnGridCardPosition(0, card, x, y);
    return x;
}

void addSlot(std::vector<int>& around, int slot)
{
    if (slot >= 0 && slot < slotCount())
        around.push_back(slotCode(slot));
}

// The card above or below `a` in its column, searched from its slot along `step`: it and the cards beside
// it join the neighbours.
void addColumnNeighbours(std::vector<int>& around, int slotA, int step)
{
    const int x = gridX(slotCode(slotA));
    for (int k = slotA + step; k >= 0 && k < slotCount(); k += step) {
        const int code = slotCode(k);
        if (code > 0 && gridX(code) == x) {
            around.push_back(code);
            addSlot(around, k - kNeighbourSlots);
            addSlot(around, k + kNeighbourSlots);
            return;
        }
    }
}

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
    const int earlierSlot = slotOfCard(earlier);
    fnPileFindCard(gFilaPiles, 0, later, kFindRemoveWithGap);
    std::string line = row();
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

bool fnIsSelectionContiguousInRow()
{
    const int wanted = selectionSize();
    int met = 0;
    for (int k = 0; k < slotCount() && met < wanted; ++k) {
        const int code = slotCode(k);
        if (met == 0) {
            met = isSelected(code) ? 1 : 0;
            continue;
        }
        if (code <= 0)
            continue;
        if (!isSelected(code))
            return false;
        ++met;
    }
    return true;
}

bool fnRowJumpMatches()
{
    const int count = selectionSize();
    const int id = gGameRules[Rule::GameId];
    if (count == 0
        || (id != GameId::OpenRoyalMarriage && id != GameId::RoyalMarriage
            && id != GameId::BetweenNeighbours))
        return false;
    const int first = firstSelectedSlot();
    if (first < 0)
        return false;
    const int last = count == 1 ? first : cardsAlong(first, 1, count - 1);
    if (last < 0)
        return false;
    const int left = first - kNeighbourSlots;
    const int right = last + kNeighbourSlots;
    return left >= 0 && right < slotCount() && shareRankOrSuit(slotCode(left), slotCode(right));
}

bool fnJumpSelectedCardInRow(bool doIt)
{
    if (selectionSize() != 2)
        return false;
    const int x = fnPileSlotCode(selection(), 0);
    const int y = fnPileSlotCode(selection(), 1);
    const int slotX = slotOfCard(x);
    if (slotX < 0)
        return false;
    int earlier = x;
    int later = y;
    int distance = cardDistance(slotX, 1, y);
    if (distance == 0) {
        distance = cardDistance(slotX, -1, y);
        earlier = y;
        later = x;
    }
    const bool valid = (distance == 1 || distance == 3) && shareRankOrSuit(x, y);
    if (doIt && valid)
        jumpOnto(later, earlier, false);
    return valid;
}

bool fnJumpHeldCardInRow(int card, int target, bool doIt)
{
    const int slot = slotOfCard(card);
    if (slot < 0)
        return false;
    const int distance = cardDistance(slot, -1, target);
    const bool valid = (distance == 1 || distance == 2) && shareRankOrSuit(card, target);
    if (doIt && valid) {
        fnIncMoves();
        jumpOnto(card, target, true);
    }
    return valid;
}

void fnRemoveCardFromRowAndCloseUp(int card)
{
    // The cards of the row stand on every second slot; the search looks only there.
    int found = -1;
    for (int k = 0; k < slotCount(); k += 2) {
        if (slotCode(k) == card) {
            found = k;
            break;
        }
    }
    if (found < 0)
        return;
    fnPileFindCard(gFilaPiles, 0, card, kFindRemoveWithGap);
    fnAnimateRowCloseUp(found * 3 + 1);
}

bool fnIsMatchingGridNeighbour(int a, int b)
{
    const int slotA = slotOfCard(a);
    if (slotA < 0)
        return false;
    std::vector<int> around;
    addSlot(around, slotA - kNeighbourSlots);
    addSlot(around, slotA + kNeighbourSlots);
    addColumnNeighbours(around, slotA, -1);
    addColumnNeighbours(around, slotA, 1);
    for (const int code : around) {
        if (code == b)
            return shareRankOrSuit(a, b);
    }
    return false;
}

int fnCountCardsInTableauPile(int pile)
{
    const std::string& line = gFilaPiles.line(pile);
    int cards = 0;
    for (int k = 0; k < fnPileSlotCount(line); ++k)
        cards += fnPileSlotCode(line, k) != 0 ? 1 : 0;
    return cards;
}
