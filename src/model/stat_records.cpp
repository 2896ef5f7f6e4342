#include "model/stat_records.h"

#include "foundation/program_state.h"
#include "foundation/progression_file.h"
#include "foundation/raw_ini.h"
#include "foundation/settings_store.h"
#include "foundation/stat_files.h"
#include "foundation/text_routines.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::array<int, kStatFieldCount> kFieldWidths = {6, 6, 6, 6, 6, 6, 12, 12};

std::int64_t settingNumber(SettingField field)
{
    std::int64_t value = 0;
    return fnReadWholeNumber(fnTrimLeft(fnGetSetting(field)), value) ? value : 0;
}

// A number that outgrew its field would be written as asterisks, and the whole record would then read
// back as no games at all; it stays at the largest (or smallest) number the field holds.
std::int64_t heldInField(std::int64_t value, int width)
{
    std::int64_t negativeLimit = 1; // 10 to the power width - 1: a minus sign takes one place
    for (int k = 1; k < width; ++k)
        negativeLimit *= 10;
    return std::clamp(value, 1 - negativeLimit, negativeLimit * 10 - 1);
}

} // namespace

bool fnReadWholeNumber(std::string_view text, std::int64_t& value)
{
    value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && stop == end;
}

std::string fnStatFilePath()
{
    return gDataFolder + kStatFileName;
}

TStatRecord fnParseStatRecord(std::string_view text)
{
    TStatRecord record {};
    std::size_t at = 0;
    for (std::size_t k = 0; k < record.size(); ++k) {
        const auto width = static_cast<std::size_t>(kFieldWidths[k]);
        // Each field stands in its own columns: one damaged digit costs its own field only.
        if (at >= text.size())
            break;
        if (!fnReadWholeNumber(text.substr(at, width), record[k]) || at + width > text.size()) {
            record[k] = 0;
            at += width + 1;
            continue;
        }
        // Games and runs of games are never fewer than none; a damaged record's negative count would
        // cancel out the others, and a game played would read as never played.
        if (k < kStatTotalScore)
            record[k] = std::max<std::int64_t>(record[k], 0);
        at += width + 1;
    }
    return record;
}

std::string fnFormatStatRecord(const TStatRecord& record)
{
    std::string text;
    for (std::size_t k = 0; k < record.size(); ++k) {
        if (k > 0)
            text += ' ';
        text += fnZeroPad(heldInField(record[k], kFieldWidths[k]), kFieldWidths[k]);
    }
    return text;
}

std::string fnStatRecordKey(std::string_view player)
{
    return fnFileSafePlayerName(player);
}

TGameStatRecord fnReadGameStatRecord(QFile* handle, int gameId, const std::string& player)
{
    if (handle == nullptr)
        fnEnsureStatFiles();
    const std::string section = fnZeroPad(gameId, 4);
    const std::string key = fnStatRecordKey(player);
    std::string value;
    if (!fnReadIniBlockValue(handle, fnStatFilePath(), section, key, "", value) && key != player
        && !player.starts_with('['))
        fnReadIniBlockValue(handle, fnStatFilePath(), section, player, "", value);

    TGameStatRecord result;
    result.Record = fnParseStatRecord(fnTrimLeft(value));
    if (fnTrimLeft(player) == fnTrimLeft(fnGetSetting(TSettingsStore::PlayerName))
        && gameId == settingNumber(TSettingsStore::GameId)) {
        result.SessionWon = settingNumber(TSettingsStore::SessionWon);
        result.SessionLost = settingNumber(TSettingsStore::SessionLost);
    }
    return result;
}
