/*
 * Answers questions about a tableau that is one row, working in 0-based slot numbers in which
 * cards and gaps both count. The helpers read the row and the selection afresh at each call, so an
 * answer holds only until a card moves or is chosen. The jump and grid tests first turn cards into
 * slots, then walk or step by two slots to the cards concerned, and end in the same comparison of
 * rank or suit.
 */
#include "rules/row_queries.h"

#include "foundation/card_codes.h"
#include "foundation/text_routines.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/grid_slots.h"
#include "model/pile_model.h"
#include "rules/rule_predicates.h"

#include <string>
#include <vector>

namespace {

// Two slots apart in the row: a card and the card beside it, with the empty slot between them.
constexpr int kNeighbourSlots = 2;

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

// The selection line holds codes as three digits, so card 7 is looked up as "007". The test for a
// positive code keeps a gap from ever counting as selected.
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

bool shareRankOrSuit(int a, int b)
{
    return a > 0 && b > 0 && (fnCardRank(a) == fnCardRank(b) || fnSameSuit(a, b));
}

// The slot of the card `count` cards on from `from` in direction `step` (+1 or -1), empty slots skipped;
// -1 when the row ends first.
int cardsAlong(int from, int step, int count)
{
    for (int k = from + step; k >= 0 && k < slotCount(); k += step) {
        // The count drops only on a slot with a card, since the left test fails first on a gap. It
        // must start at 1 or more: from 0 it would go to -1 and never hit zero.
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

// Slots off either end of the row are dropped. A gap may be added as 0, which does no harm because
// shareRankOrSuit refuses codes of 0 or less.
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
        // The first card met in the same column is the nearest one in this direction, so the
        // search ends there.
        if (code > 0 && gridX(code) == x) {
            around.push_back(code);
            addSlot(around, k - kNeighbourSlots);
            addSlot(around, k + kNeighbourSlots);
            return;
        }
    }
}

} // namespace

// With A, B and C in the row and only A and C selected, A sets the count to 1, the gap is skipped
// and B ends the test with false. An empty selection is answered with true, as the loop never
// starts.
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

// Takes for granted that the selected cards stand together: the last one is counted off from the
// first, not looked up. With cards in slots 0, 2, 4 and 6 and those in 2 and 4 selected, slots 0
// and 6 are compared.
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
    // A single card is its own end; cardsAlong cannot be asked for a card zero steps away.
    const int last = count == 1 ? first : cardsAlong(first, 1, count - 1);
    if (last < 0)
        return false;
    const int left = first - kNeighbourSlots;
    const int right = last + kNeighbourSlots;
    return left >= 0 && right < slotCount() && shareRankOrSuit(slotCode(left), slotCode(right));
}

bool fnFindSelectedRowJump(int& earlier, int& later)
{
    if (selectionSize() != 2)
        return false;
    const int x = fnPileSlotCode(selection(), 0);
    const int y = fnPileSlotCode(selection(), 1);
    const int slotX = fnRowSlotOfCard(x);
    if (slotX < 0)
        return false;
    // Both outputs are written before the jump is judged, so they mean something only when the
    // answer is true.
    earlier = x;
    later = y;
    int distance = cardDistance(slotX, 1, y);
    // A distance of 0 says y does not lie after x, so the search turns to the left and the two
    // names change places. If y is not in the row, the second search gives 0 too and the jump
    // fails.
    if (distance == 0) {
        distance = cardDistance(slotX, -1, y);
        earlier = y;
        later = x;
    }
    return (distance == 1 || distance == 3) && shareRankOrSuit(x, y);
}

bool fnIsHeldCardRowJump(int card, int target)
{
    const int slot = fnRowSlotOfCard(card);
    if (slot < 0)
        return false;
    // Only lower slots are searched, so a target after the held card gives 0 and is refused.
    const int distance = cardDistance(slot, -1, target);
    return (distance == 1 || distance == 2) && shareRankOrSuit(card, target);
}

int fnRowSlotOfCard(int card)
{
    for (int k = 0; k < slotCount(); ++k) {
        // Without the test for a positive card, a call with 0 would find the first gap.
        if (card > 0 && slotCode(k) == card)
            return k;
    }
    return -1;
}

bool fnIsMatchingGridNeighbour(int a, int b)
{
    const int slotA = fnRowSlotOfCard(a);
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
