/*
 * Keeps settings as fixed-width text fields in the three blocks of one global store. Reads and
 * writes both find their field through placeOf, which turns a 1-based position into a block and an
 * offset; a position outside the blocks makes them do nothing. The reset routines are built on the
 * same writes.
 */
#include "foundation/settings_store.h"

#include "foundation/text_routines.h"

#include <algorithm>
#include <cstddef>

TSettingsStore gSettings;

namespace {

// Where a field lies: its block and its 0-based start inside the block, and how many of its characters
// fit before the block ends.
struct FieldPlace {
    TSettingsStore::Block* block = nullptr;
    std::size_t start = 0;
    std::size_t length = 0;
};

// Positions 250 and 500 give offset 0 and belong to no block, so 251 is the first character of the
// second block. A null block tells the caller that there is no such field.
FieldPlace placeOf(int position, int length)
{
    if (position < 1 || position >= TSettingsStore::kPositionLimit)
        return {};
    const int blockIndex = position < 250 ? 0 : position < 500 ? 1 : 2;
    const int offset = position - (blockIndex == 0 ? 0 : blockIndex == 1 ? 250 : 500);
    if (offset < 1 || offset > TSettingsStore::kBlockLength)
        return {};
    const auto start = static_cast<std::size_t>(offset) - 1;
    // A field that would run past its block is cut at the end instead of spilling over, and a
    // negative length counts as 0.
    const auto room = static_cast<std::size_t>(TSettingsStore::kBlockLength) - start;
    return {&gSettings.Blocks[static_cast<std::size_t>(blockIndex)], start,
        std::min(room, static_cast<std::size_t>(std::max(length, 0)))};
}

} // namespace

void fnSetSetting(int position, int length, std::string_view value)
{
    const FieldPlace place = placeOf(position, length);
    if (!place.block)
        return;
    // Padding to the full length gives the copy enough characters and wipes the tail of a longer
    // earlier value.
    const std::string fitted = fnPadRight(fnTrimLeft(value), length);
    std::copy_n(
        fitted.begin(), place.length, place.block->begin() + static_cast<std::ptrdiff_t>(place.start));
}

void fnSetSetting(SettingField field, std::string_view value)
{
    fnSetSetting(field.position, field.length, value);
}

// An invalid position leaves the result as it was; the overload that returns a string then gives
// an empty one.
void fnGetSetting(int position, int length, std::string& result)
{
    const FieldPlace place = placeOf(position, length);
    if (!place.block)
        return;
    std::size_t end = place.start + place.length;
    // Stopping at the field's start makes an all-blank field read as empty.
    while (end > place.start && (*place.block)[end - 1] == ' ')
        --end;
    result.assign(place.block->data() + place.start, end - place.start);
}

std::string fnGetSetting(int position, int length)
{
    std::string result;
    fnGetSetting(position, length, result);
    return result;
}

std::string fnGetSetting(SettingField field)
{
    return fnGetSetting(field.position, field.length);
}

void fnInitSettings(bool reset)
{
    if (!reset)
        return;
    // Blanking comes first, or it would erase the file name written next.
    gSettings.Blocks = TSettingsStore::blankBlocks();
    fnSetSetting(TSettingsStore::SettingsFileName, "Cnfg.dat");
}

void fnResetSettings()
{
    fnInitSettings(true);
}

void fnKeepSettings()
{
    fnInitSettings(false);
}

void fnResetSessionCounters()
{
    fnSetSetting(TSettingsStore::SessionWon, "0000");
    fnSetSetting(TSettingsStore::SessionLost, "0000");
}
