/*
 * Reads and writes the per-game entries of the card size file. Callers open the C_TIni and pass it
 * in, and fnCardSizeGameKey builds the key for both sections, so a game has the same key in each.
 * An empty value means "no entry" to the readers, which is how the clearing routines for a single
 * game work.
 */
#include "rendering/card_size_file.h"

#include "foundation/card_sizes.h"
#include "foundation/program_state.h"
#include "foundation/text_routines.h"
#include "model/catalogue.h"

namespace {

constexpr const char* kGamesSection = "Games";

} // namespace

std::string fnCardSizeGameKey(int gameId)
{
    return fnZeroPad(gameId, 4);
}

std::string fnCardSizeFilePath()
{
    return gDataFolder + "Crd_sz.dat";
}

std::string fnReadGameCardSize(const C_TIni& file, int gameId)
{
    const std::string value = file.ReadString(kGamesSection, fnCardSizeGameKey(gameId), "");
    if (value.size() != 1 || !fnFindCardSize(value.front()))
        return "";
    return value;
}

bool fnWriteGameCardSize(C_TIni& file, int gameId, char letter)
{
    return file.WriteString(kGamesSection, fnCardSizeGameKey(gameId), std::string(1, letter));
}

std::vector<int> fnGamesWithOwnCardSize(const C_TIni& file)
{
    std::vector<int> ids;
    for (const std::string& key : file.ReadSection(kGamesSection)) {
        int id = -1;
        // The list tests only for a non-empty value, so it can name a game whose damaged entry
        // fnReadGameCardSize rejects.
        if (fnTryStrToInt(key, id) && id >= 0 && !file.ReadString(kGamesSection, key, "").empty())
            ids.push_back(id);
    }
    return ids;
}

bool fnClearAllGameCardSizes(C_TIni& file)
{
    // The first result is kept in a variable so that a failure there can't stop the second section
    // from being erased.
    const bool games = file.EraseSection(kGamesSection);
    return file.EraseSection(kResetCardSizeAdviceSection) && games;
}

bool fnClearGameCardSize(C_TIni& file, int gameId)
{
    return file.WriteString(kGamesSection, fnCardSizeGameKey(gameId), "");
}

bool fnClearResetCardSizeAdvice(C_TIni& file, int gameId)
{
    return file.WriteString(kResetCardSizeAdviceSection, fnCardSizeGameKey(gameId), "");
}

bool fnResetCardSizeAdviceSuppressed(const C_TIni& file, int gameId)
{
    return file.ReadString(kResetCardSizeAdviceSection, fnCardSizeGameKey(gameId), "") == "N";
}
