/*
 * Parses the table that gives matrix rows their names and answers lookups by name. Each line is
 * split, checked and either stored whole or reported and skipped, so one faulty line does not hide
 * faults in the lines after it. The stored parameters therefore never share a name or a row, and
 * later lines are checked against those already accepted.
 */
#include "catalogue_compiler/parameter_dictionary.h"

#include "catalogue_compiler/source_text.h"

#include <algorithm>
#include <array>

namespace {

bool isParameterName(std::string_view name)
{
    if (name.empty() || name.front() < 'a' || name.front() > 'z')
        return false;
    return std::all_of(name.begin(), name.end(),
        [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

bool isEntryKeyword(std::string_view name)
{
    return std::find(kEntryKeywords.begin(), kEntryKeywords.end(), name) != kEntryKeywords.end();
}

// Reads the piles column: empty for a single row, else "<count> <group>". Returns false when malformed.
bool parsePiles(std::string_view text, TParameterInfo& info, std::string& problem)
{
    if (text.empty())
        return true;
    // With no blank in the text, substr takes all of it as the count and the group stays null, so
    // a bare "16" is refused.
    const std::size_t blank = text.find(' ');
    const auto count = fnParseInteger(text.substr(0, blank));
    const TPileGroupInfo* group
        = blank == std::string_view::npos ? nullptr : fnFindPileGroup(fnTrimBlanks(text.substr(blank + 1)));
    if (!count || group == nullptr) {
        problem = "the piles column \"" + std::string(text)
            + "\" is not a pile count followed by foundations, tableau or reserves";
        return false;
    }
    // The count in the table is redundant on purpose of checking only: it has to equal the group's
    // maximum, so a block can be neither shorter nor longer than the piles it serves.
    if (*count != group->MaxPiles) {
        problem = "a block for the " + std::string(group->Word) + " needs " + std::to_string(group->MaxPiles)
            + " rows, one for every pile the game can have";
        return false;
    }
    // The info is changed only after both checks pass; an empty column returns earlier and leaves
    // the row count and group at their initial values.
    info.RowCount = group->MaxPiles;
    info.Group = group->Group;
    return true;
}

} // namespace

// The result points into the vector, so it holds only until the next parse, which clears and
// refills that vector.
const TParameterInfo* TParameterDictionary::find(std::string_view name) const
{
    for (const auto& info : mParameters) {
        if (info.Name == name)
            return &info;
    }
    return nullptr;
}

// Adding up the block sizes counts no row twice, because parse refuses a block that overlaps an
// accepted one.
int TParameterDictionary::namedRowCount() const
{
    int rows = 0;
    for (const auto& info : mParameters)
        rows += info.RowCount;
    return rows;
}

// Replaces the earlier contents. The accepted parameters stay available even when the result is
// false, and messages already in the list before the call do not affect the result.
bool TParameterDictionary::parse(
    std::string_view sourceName, const StringList& lines, std::vector<std::string>& errors)
{
    mParameters.clear();
    const std::size_t errorsBefore = errors.size();
    // Indexed directly by row number, hence the extra element. Zero means that the row is free,
    // which works because line numbers start at 1.
    std::array<int, kLastCatalogueRow + 1> rowOwnerLine {};
    for (int i = 0; i < lines.count(); ++i) {
        const std::string line = fnTrimBlanks(lines.at(i));
        if (line.empty() || line.starts_with('#'))
            continue;
        const int lineNumber = i + 1;
        const std::string where = std::string(sourceName) + ":" + std::to_string(lineNumber) + ": ";
        const std::vector<std::string> fields = fnSplitTrimmed(line, '|');
        if (fields.size() < 4) {
            errors.push_back(where + "expected \"row | name | piles | meaning\"");
            continue;
        }
        TParameterInfo info;
        info.Name = fields[1];
        // The meaning may itself hold "|"; everything after the third separator belongs to it.
        std::size_t meaningStart = 0;
        // At least four fields means at least three separators, so find succeeds each time. For "5
        // | a | | x|y" the start moves to 3, 7 and 9, and the meaning becomes "x|y".
        for (int separators = 0; separators < 3; ++separators)
            meaningStart = line.find('|', meaningStart) + 1;
        info.Meaning = fnTrimBlanks(std::string_view(line).substr(meaningStart));
        const auto row = fnParseInteger(fields[0]);
        std::string problem;
        // The chain stops at the first problem, so a line yields one message at most. parsePiles
        // comes last because it writes its own problem on failure and fills in the row count that
        // the branch below needs.
        if (!row || *row < kFirstCatalogueRow || *row > kLastCatalogueRow) {
            problem = "the row \"" + fields[0] + "\" is not a number from 1 to 522";
        } else if (!isParameterName(info.Name)) {
            problem = "the name \"" + info.Name + "\" must be lower-case letters, digits and \"_\"";
        } else if (isEntryKeyword(info.Name)) {
            problem = "the name \"" + info.Name + "\" is a key word of the entries";
        } else if (find(info.Name) != nullptr) {
            problem = "the name \"" + info.Name + "\" is given twice";
        } else if (info.Meaning.empty()) {
            problem = "the parameter \"" + info.Name + "\" has no meaning";
        } else if (parsePiles(fields[2], info, problem)) {
            info.FirstRow = static_cast<int>(*row);
            // The last row counts as part of the block: 40 rows may start at 483, since 483 + 40 -
            // 1 = 522, but not at 484.
            if (info.FirstRow + info.RowCount - 1 > kLastCatalogueRow)
                problem = "the block of \"" + info.Name + "\" runs past row 522";
        }
        // This runs only once the range checks have passed, since the rows index the owner array.
        // Of several clashing rows only the first is reported.
        if (problem.empty()) {
            for (int r = info.FirstRow; r < info.FirstRow + info.RowCount; ++r) {
                if (rowOwnerLine[static_cast<std::size_t>(r)] != 0 && problem.empty()) {
                    problem = "row " + std::to_string(r) + " is already named on line "
                        + std::to_string(rowOwnerLine[static_cast<std::size_t>(r)]);
                }
            }
        }
        if (!problem.empty()) {
            errors.push_back(where + problem);
            continue;
        }
        // Rows are claimed only by an accepted line, so a rejected one causes no follow-up clash
        // on a later line.
        for (int r = info.FirstRow; r < info.FirstRow + info.RowCount; ++r)
            rowOwnerLine[static_cast<std::size_t>(r)] = lineNumber;
        mParameters.push_back(std::move(info));
    }
    return errors.size() == errorsBefore;
}
