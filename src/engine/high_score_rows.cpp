/*
 * Reads one game's score table from a statistics file as a list of texts, one for each generated
 * key. The same keys serve to add a blank section to the game file when it has none for that game.
 */
#include "engine/high_score_rows.h"

#include "engine/main_game.h"
#include "foundation/program_state.h"
#include "foundation/raw_ini.h"
#include "foundation/stat_files.h"
#include "foundation/text_routines.h"

// Ranks start at 1 and are padded to two digits, so scoring type "X" gives "X-01", "X-02" and so
// on.
std::vector<std::string> fnHiScoreKeys(const std::string& scoringType)
{
    std::vector<std::string> keys;
    for (int rank = 1; rank <= kHiScoreRows; ++rank)
        keys.push_back(scoringType + "-" + fnZeroPad(rank, 2));
    return keys;
}

std::vector<std::string> fnLoadHiScores(bool gameFile, int gameId, const std::string& scoringType)
{
    const std::string fileName = gDataFolder + (gameFile ? kGameScoresFileName : kSeriesScoresFileName);
    const std::string section = fnZeroPad(gameId, 4);
    const std::vector<std::string> keys = fnHiScoreKeys(scoringType);
    const std::vector<std::string> empty(keys.size());
    fnEnsureStatFiles();
    std::vector<std::string> rows;
    fnReadIniBlockValues(fileName, section, keys, empty, rows);
    // Rewriting a table that was just read could only damage a section of another shape; a missing
    // one is added whole.
    std::int64_t offset = 0;
    // Without a game object, statistics count as enabled.
    const bool enabled = gMainGame == nullptr || gMainGame->Disable_Statistics == 0;
    if (gameFile && enabled && !fnFindIniSection(nullptr, fileName, "[" + section + "]", offset))
        fnAppendIniBlock(nullptr, fileName, section, keys, empty);
    return rows;
}
