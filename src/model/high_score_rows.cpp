/*
 * Loads the rows of a high-score table and cuts a row into the texts to show. Loading builds the
 * section name and the rank keys, makes sure of the statistics files, reads the block and may
 * append a blank table. The order of the keys is the order of the ranks.
 */
#include "model/high_score_rows.h"

#include "foundation/program_state.h"
#include "foundation/raw_ini.h"
#include "foundation/record_fields.h"
#include "foundation/stat_files.h"
#include "foundation/text_routines.h"
#include "model/main_game.h"
#include "platform/one_based.h"

THiScoreCells fnHiScoreCells(int rank, const std::string& row)
{
    THiScoreCells cells;
    cells.Rank = fnZeroPad(rank, 2);
    cells.Player = fnTrimRight(Copy(row, 33, 30));
    cells.Result = Copy(row, 80, 4);
    cells.Number = Copy(row, 64, 13);
    const std::string score = Copy(row, 1, 6);
    // Player, result and number are already cut at this point, so a row with a blank score still
    // returns what those columns hold.
    if (fnTrimRight(score).empty())
        return cells;
    int value = 0;
    int seconds = 0;
    const std::string date = fnShortDateOfField(Copy(row, 15, 8));
    if (fnReadCountField(score, value)) {
        cells.Score = std::to_string(value);
        // Time and date are shown together or not at all: a bad date also resets a readable time
        // to 0 seconds, while the score stays.
        if (fnReadCountField(Copy(row, 8, 6), seconds) && !date.empty()) {
            cells.Time = fnSecondsToTimeText(seconds, 1);
            cells.Date = date;
            return cells;
        }
    }
    cells.Time = fnSecondsToTimeText(0, 1);
    return cells;
}

std::vector<std::string> fnHiScoreKeys(const std::string& scoringType)
{
    std::vector<std::string> keys;
    // Rank 7 of scoring type "AB" gives the key "AB-07".
    for (int rank = 1; rank <= kHiScoreRows; ++rank)
        keys.push_back(scoringType + "-" + fnZeroPad(rank, 2));
    return keys;
}

std::vector<std::string> fnLoadHiScores(bool gameFile, int gameId, const std::string& scoringType)
{
    // Folder and name are joined as they stand, so gDataFolder has to end with its own separator.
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
    // Without a game object the statistics count as enabled.
    const bool enabled = gMainGame == nullptr || gMainGame->Disable_Statistics == 0;
    if (gameFile && enabled && !fnFindIniSection(nullptr, fileName, "[" + section + "]", offset))
        fnAppendIniBlock(nullptr, fileName, section, keys, empty);
    return rows;
}
