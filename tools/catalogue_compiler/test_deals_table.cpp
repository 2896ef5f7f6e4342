/*
 * Fills three rule rows of every game from the lines of the test results table, and refuses
 * catalogue entries that set those rows themselves. Games are found through an index of
 * case-folded names, and each line passes decoding, splitting, range checks, name lookup and a
 * duplicate check before anything is stored. A line that fails one of them adds an error and is
 * skipped, so one run reports the faults of the whole table.
 */
#include "catalogue_compiler/test_deals_table.h"

#include "catalogue_compiler/source_text.h"
#include "foundation/rule_parameters.h"

#include <algorithm>
#include <map>
#include <optional>

namespace {

// A count of deals as the catalogue cell holds it.
std::optional<int> readCount(const std::string& text)
{
    const std::optional<long long> value = fnParseInteger(text);
    if (!value || *value < 0 || *value > 32767)
        return std::nullopt;
    return static_cast<int>(*value);
}

// The chance word of a game won in `won` of `played` test deals: the share won in fifths, from 0 "Very
// high" (four fifths or more) to 4 "Very low" (under one fifth).
int chanceOfWinning(int won, int played)
{
    constexpr int kWords = 5;
    // Integer division rounds the share down to whole fifths: 3 won of 4 gives 15 / 4 = 3 and so
    // word 1. The cap is for a game won every time, where 5 fifths would otherwise give -1.
    // `played` must be above 0.
    return kWords - 1 - std::min(kWords - 1, kWords * won / played);
}

} // namespace

void fnApplyTestDealsTable(const std::string& fileName, const StringList& lines,
    std::vector<TCatalogueGame>& games, std::vector<std::string>& errors)
{
    std::map<std::string, TCatalogueGame*> byName;
    for (auto& game : games) {
        // The index points into `games`, so the vector must not grow or be reordered while the
        // lines are read.
        byName[fnFoldCase(game.Name)] = &game;
        game.Rows[Rule::ChanceOfWinning] = kNoChanceOfWinning;
    }
    std::map<std::string, int> namedOnLine;
    for (int i = 0; i < lines.count(); ++i) {
        const std::string origin = fileName + ":" + std::to_string(i + 1) + ": ";
        const std::optional<std::string> line = fnUtf8ToLatin1(lines.at(i));
        if (!line) {
            errors.push_back(origin + "the line is not UTF-8 text made of characters up to U+00FF");
            continue;
        }
        const std::string text = fnTrimBlanks(*line);
        if (text.empty() || text.starts_with('#'))
            continue;
        const std::vector<std::string> fields = fnSplitTrimmed(text, '|');
        // The field count is tested before indexing, so a line with too few or too many separators
        // ends in the same error as a malformed count.
        const std::optional<int> won = fields.size() == 3 ? readCount(fields[1]) : std::nullopt;
        const std::optional<int> played = fields.size() == 3 ? readCount(fields[2]) : std::nullopt;
        if (!won || !played || *won > *played) {
            errors.push_back(origin + "\"" + text + "\" is not \"name | deals won | deals played\"");
            continue;
        }
        const std::string key = fnFoldCase(fields[0]);
        const auto game = byName.find(key);
        if (game == byName.end()) {
            errors.push_back(origin + "\"" + fields[0] + "\" names no game of the catalogue");
            continue;
        }
        // A failed emplace leaves the first entry in place, so a third mention still cites the
        // first line. Lines refused above are not recorded and do not count as a mention.
        if (const auto [earlier, fresh] = namedOnLine.emplace(key, i + 1); !fresh) {
            errors.push_back(
                origin + "\"" + fields[0] + "\" was given on line " + std::to_string(earlier->second));
            continue;
        }
        game->second->Rows[Rule::TestDealsWon] = *won;
        game->second->Rows[Rule::TestDealsPlayed] = *played;
        // A line with 0 won of 0 played is accepted; the test avoids a division by zero and leaves
        // the chance row at kNoChanceOfWinning.
        if (*played > 0)
            game->second->Rows[Rule::ChanceOfWinning] = chanceOfWinning(*won, *played);
    }
}

void fnRefuseTestDealSettings(const std::vector<TCatalogueEntry>& entries, std::vector<std::string>& errors)
{
    for (const auto& entry : entries) {
        for (const auto& setting : entry.Settings) {
            const int row = setting.Parameter->FirstRow;
            if (row == Rule::ChanceOfWinning || row == Rule::TestDealsWon || row == Rule::TestDealsPlayed) {
                errors.push_back(setting.Origin + ": " + fnDescribeEntry(entry.IsTemplate, entry.Name) + ": "
                    + setting.Parameter->Name + " comes from the test deals table, not from an entry");
            }
        }
    }
}
