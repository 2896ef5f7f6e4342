#include "foundation/program_state.h"

#include "foundation/history_log.h"
#include "foundation/random.h"
#include "foundation/settings_store.h"

#include <cstddef>

std::string gDataFolder;
std::array<bool, kFlagCount> gFlags {};
std::array<TDateTime, kTimeCount> gTimes {};
std::array<std::int32_t, kIntCount> gIntValues {};
std::array<std::array<std::int16_t, kCardOffsetEntries>, kCardOffsetTables> gCardOffsets {};

namespace {

// The slot of `index` in `values`, or nullptr when the index lies outside.
template <typename Array> auto* slotOf(Array& values, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < values.size()
        ? &values[static_cast<std::size_t>(index)]
        : nullptr;
}

std::int16_t* cardOffsetSlot(int table, int index)
{
    auto* entries = slotOf(gCardOffsets, table - 1);
    return entries ? slotOf(*entries, index) : nullptr;
}

} // namespace

void fnSetFlag(int index, bool value)
{
    if (auto* slot = slotOf(gFlags, index))
        *slot = value;
}

bool fnGetFlag(int index)
{
    const auto* slot = slotOf(gFlags, index);
    return slot ? *slot : false;
}

void fnSetTime(int index, TDateTime value)
{
    if (auto* slot = slotOf(gTimes, index))
        *slot = value;
}

TDateTime fnGetTime(int index)
{
    const auto* slot = slotOf(gTimes, index);
    return slot ? *slot : 0.0;
}

void fnSetIntValue(int index, std::int32_t value)
{
    if (auto* slot = slotOf(gIntValues, index))
        *slot = value;
}

std::int32_t fnGetIntValue(int index)
{
    const auto* slot = slotOf(gIntValues, index);
    return slot ? *slot : 0;
}

void fnSetCardOffset(int table, int index, std::int16_t value)
{
    if (auto* slot = cardOffsetSlot(table, index))
        *slot = value;
}

std::int16_t fnGetCardOffset(int table, int index, std::int16_t fallback)
{
    const auto* slot = cardOffsetSlot(table, index);
    return slot ? *slot : fallback;
}

void fnFillCardOffsets(int table)
{
    // Draws of 0..3 become steps of 0, 1, 2 or -1 pixels. A 3 may only follow another value than 3, and a
    // 1 or 2 only a 3, so most cards keep the line and the jitter stays sparse; the running sum is then
    // folded back into -2..+2 so that a pile never drifts away from its place.
    fnSetCardOffset(table, 0, 0);
    int previous = fnRandom(4);
    int sum = 0;
    for (int i = 1; i <= 12; ++i) {
        int r = fnRandom(4);
        if (previous == 3 && r == 3)
            r = 0;
        if (previous <= 2 && (r == 1 || r == 2))
            r = 0;
        previous = r;
        int step = r <= 2 ? r : -1;
        sum += step;
        if (sum > 2) {
            step -= 2;
            sum -= 2;
        } else if (sum < -2) {
            step += 2;
            sum += 2;
        }
        fnSetCardOffset(table, i, static_cast<std::int16_t>(step));
    }
}

void fnFillAllCardOffsets()
{
    for (int table = 1; table <= kCardOffsetTables; ++table)
        fnFillCardOffsets(table);
}

void fnSetSoundModule(std::int32_t handle)
{
    fnSetIntValue(kIntSoundModule, handle);
}

TModuleHandle gGraphicsModule = 0;
TModuleHandle gIconsModule = 0;

std::int32_t fnGetSoundModule()
{
    return fnGetIntValue(kIntSoundModule);
}

void fnSetIconModule(std::int32_t handle)
{
    fnSetIntValue(kIntIconModule, handle);
}

std::int32_t fnGetIconModule()
{
    return fnGetIntValue(kIntIconModule);
}

void fnFinalizeUtil()
{
    gDataFolder.clear();
    gSettings.Blocks = TSettingsStore::blankBlocks();
    fnHistoryClear(1);
    fnHistoryClear(2);
}
