/*
 * Keeps the table's history as text lines on the undo and redo stacks of four pile lists and
 * rebuilds the table from them. stackedLists() sets the order in which the lists are visited: a
 * push appends in that order, a pop takes lines off the ends in reverse. Each push also adds a
 * group to the matching history log, so the routines that drop undo steps shorten stacks and log
 * together, while fnPopSnapshotStep() leaves the log alone. The setters at the end record command
 * states and count real changes.
 */
#include "model/undo_snapshots.h"

#include "foundation/history_log.h"
#include "foundation/text_routines.h"
#include "model/cards_table.h"

#include <algorithm>
#include <array>

TCommandStates gCommandStates;

namespace {

constexpr int kGroupWidth = 4;
constexpr int kUndoLog = 1;
constexpr int kRedoLog = 2;

// One of the four pile lists together with the stacks that hold its lines.
struct StackedList {
    TPileList& piles;
    StringList& undo;
    StringList& redo;
};

std::array<StackedList, 4> stackedLists()
{
    return {{{gMazzoPiles, gUndoMazzoPiles, gRedoMazzoPiles}, {gDestPiles, gUndoDestPiles, gRedoDestPiles},
        {gFilaPiles, gUndoFilaPiles, gRedoFilaPiles}, {gAppoggPiles, gUndoAppoggPiles, gRedoAppoggPiles}}};
}

StringList& stackOf(StackedList& list, std::uint8_t target)
{
    return target == 1 ? list.undo : list.redo;
}

// The numeric value of a three-digit code, or -1 for a group that is not one.
int groupCode(std::string_view group)
{
    int value = 0;
    // Digits build up from the left: "012" gives 0, 1, then 12.
    for (const char c : group.substr(0, 3)) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool removeLastLine(StringList& stack)
{
    return stack.removeAt(stack.count() - 1);
}

int logGroupCount(const std::string& log)
{
    return static_cast<int>(std::ranges::count(log, ','));
}

} // namespace

std::string fnSnapshotLine(std::string_view pileLine)
{
    std::string text;
    // Code 7 gives "0071" face up and "0070" face down.
    for (int slot = 0; slot < fnPileSlotCount(pileLine); ++slot) {
        const int code = fnPileSlotCode(pileLine, slot);
        if (code < 1)
            text += "0000";
        else
            text += fnZeroPad(code, 3) + (fnIsCardFaceDown(code) ? '0' : '1');
    }
    return text;
}

void fnSnapshotTable(StringList& target)
{
    target.clear();
    for (auto& list : stackedLists()) {
        for (int i = 0; i < list.piles.count(); ++i)
            target.append(fnSnapshotLine(list.piles.line(i)));
    }
}

void fnRestorePileFromSnapshot(TPileList& list, int index, std::string_view snapshotLine)
{
    list.setLine(index, {});
    // Integer division ignores a broken tail: 10 characters give 2 groups.
    const int groups = static_cast<int>(snapshotLine.size()) / kGroupWidth;
    for (int g = 0; g < groups; ++g) {
        const std::string_view group
            = snapshotLine.substr(static_cast<std::size_t>(g) * kGroupWidth, kGroupWidth);
        // An empty slot, "0000", gives code 0, not -1, so it is appended too and later cards keep
        // their slots.
        const int code = groupCode(group);
        // A damaged group holds no card to restore; a damaged face flag leaves the card's flag alone.
        if (code < 0)
            continue;
        const char flag = group[3];
        fnAppendCardToPile(
            list, index, code, flag == '0' || flag == '1' ? group.substr(3, 1) : std::string_view {});
    }
}

void fnPushUndoState(std::uint8_t target, std::uint8_t clearRedo)
{
    // Only this pair clears. Target 1 with clear-redo 1 still pushes and leaves the redo stacks as
    // they are.
    if (target == 0 && clearRedo == 1) {
        for (auto& list : stackedLists())
            list.redo.clear();
        fnHistoryClear(kRedoLog);
        return;
    }
    StringList snapshot;
    fnSnapshotTable(snapshot);
    const bool foundationOneEmpty = fnFoundationOneIsSelection();
    int line = 0;
    for (auto& list : stackedLists()) {
        StringList& stack = stackOf(list, target);
        for (int i = 0; i < list.piles.count(); ++i, ++line) {
            // The blanked pile still gets a line, because a step must hold one line per pile; a
            // pop then restores it as an empty pile.
            const bool storedEmpty = foundationOneEmpty && &list.piles == &gDestPiles && i == 0;
            stack.append(storedEmpty ? std::string() : snapshot.at(line));
        }
    }
    fnHistoryAppend(target == 1 ? kUndoLog : kRedoLog, "");
}

void fnDropLastUndoSteps(int n)
{
    // With steps A, B, C and n = 2, the lines of C and B go, then A's lines stand beside C's log
    // group.
    for (int step = 0; step < n; ++step) {
        bool anyLines = false;
        for (auto& list : stackedLists()) {
            // The removal stands left of ||, or it would be skipped once one line had been
            // removed.
            for (int i = 0; i < list.piles.count(); ++i)
                anyLines = removeLastLine(list.undo) || anyLines;
        }
        // The merged step keeps the newest group: it restores the table from before the earlier move and
        // carries the later move's event code. A log of no groups gets none.
        const int groups = logGroupCount(fnHistoryGet(kUndoLog));
        if (groups > 0)
            fnHistoryDropSecondLast(kUndoLog);
        // Nothing further can change: stop a large count early.
        if (!anyLines && groups <= 1)
            break;
    }
}

void fnForgetLastUndoStep()
{
    if (fnSnapshotStepCount(1) == 0)
        return;
    for (auto& list : stackedLists()) {
        for (int i = 0; i < list.piles.count(); ++i)
            removeLastLine(list.undo);
    }
    fnHistoryDropLast(kUndoLog);
}

void fnDropPreviousUndoStep(int n)
{
    fnDropLastUndoSteps(n);
}

int fnSnapshotStepCount(std::uint8_t target)
{
    // The stock stack stands for all four: 7 lines give 2 whole steps.
    return (target == 1 ? gUndoMazzoPiles : gRedoMazzoPiles).count() / kStockPileCount;
}

bool fnPopSnapshotStep(std::uint8_t target)
{
    auto lists = stackedLists();
    // All four stacks are checked before the first pile is touched, so a false result leaves no
    // half-restored table.
    for (auto& list : lists) {
        if (stackOf(list, target).count() < list.piles.count())
            return false;
    }
    // Last pile first, as the step was written.
    for (auto it = lists.rbegin(); it != lists.rend(); ++it) {
        StringList& stack = stackOf(*it, target);
        for (int i = it->piles.count() - 1; i >= 0; --i) {
            fnRestorePileFromSnapshot(it->piles, i, stack.at(stack.count() - 1));
            removeLastLine(stack);
        }
    }
    fnAssertDeckInvariant();
    return true;
}

void fnClearUndoRedo()
{
    for (auto& list : stackedLists()) {
        list.undo.clear();
        list.redo.clear();
    }
    fnHistoryClear(kUndoLog);
    fnHistoryClear(kRedoLog);
}

namespace {

void setCommandState(bool& state, bool enabled)
{
    // Returning here keeps Changes a count of real changes, not of calls.
    if (state == enabled)
        return;
    state = enabled;
    ++gCommandStates.Changes;
}

} // namespace

void fnEnableUndoRedoButtons(bool enabled)
{
    setCommandState(gCommandStates.UndoRedoEnabled, enabled);
}

void fnEnableAutoplayButtons(bool enabled)
{
    setCommandState(gCommandStates.AutoplayEnabled, enabled);
}

void fnEnableSaveButton(bool enabled)
{
    setCommandState(gCommandStates.SaveEnabled, enabled);
}

void fnUpdateUndoRedoButtons()
{
    fnEnableUndoRedoButtons(true);
}
