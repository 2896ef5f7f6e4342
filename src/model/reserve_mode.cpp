/*
 * Keeps a one-time choice in GameValue1, with the undo log as its lasting copy: choosing acts only
 * while no value above 0 is set, recording marks the undo step, and restoring derives the value
 * again from the log.
 */
#include "model/reserve_mode.h"

#include "foundation/history_log.h"
#include "model/main_game.h"

namespace {

constexpr int kUndoLog = 1;
constexpr int kFirstSecondGroupPile = 12;
constexpr int kLastSecondGroupPile = 27;

bool logged(bool lastOnly, int code)
{
    return lastOnly ? fnHistoryLastHasCode(kUndoLog, code) : fnHistoryCountCode(kUndoLog, code) > 0;
}

} // namespace

bool fnChooseReserveMode(int pileIndex)
{
    if (gMainGame == nullptr || gMainGame->GameValue1 > 0)
        return false;
    const bool second = pileIndex >= kFirstSecondGroupPile && pileIndex <= kLastSecondGroupPile;
    gMainGame->GameValue1 = second ? 2 : 1;
    return true;
}

void fnRecordReserveMode()
{
    if (gMainGame == nullptr)
        return;
    // Any value but 1 is logged as mode 2, so the mode must be chosen first.
    fnHistoryReplaceLast(gMainGame->GameValue1 == 1 ? kHistoryReserveModeOff : kHistoryReserveModeOn);
}

void fnRestoreReserveModeFromHistory(bool lastOnly)
{
    if (gMainGame == nullptr)
        return;
    gMainGame->GameValue1 = logged(lastOnly, kHistoryReserveModeOff) ? 1
        : logged(lastOnly, kHistoryReserveModeOn)                   ? 2
                                                                    : 0;
}
