/*
 * Removes recorded values from text files by loading the lines, letting a function edit them and
 * writing them back only if they changed. For sectioned files that function splits the lines into
 * sections, drops or edits those in scope and joins the rest in their old order; the log is
 * filtered line by line instead. Failures are thrown, so a run over several files stops at the
 * first one, and what was cleared before stays cleared.
 */
#include "model/stat_clearing.h"

#include "foundation/file_size_caps.h"
#include "foundation/files.h"
#include "foundation/program_state.h"
#include "foundation/raw_ini.h"
#include "foundation/stat_files.h"
#include "foundation/text_routines.h"
#include "model/high_score_rows.h"
#include "model/stat_records.h"
#include "platform/file_lookup.h"
#include "platform/one_based.h"
#include "platform/string_list.h"

#include <QDir>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// A section of an INI-style statistics file: its header line (empty for the lines before the first
// header) and the lines under it.
struct TSection {
    std::string Header;
    Lines Body;
};

std::vector<TSection> splitSections(const Lines& lines)
{
    // Starts with one section without a header, so that back() is valid before the first header
    // line and the lines above it have a place to go.
    std::vector<TSection> sections(1);
    for (const std::string& line : lines) {
        if (line.starts_with('['))
            sections.push_back({line, {}});
        else
            sections.back().Body.push_back(line);
    }
    return sections;
}

Lines joinSections(const std::vector<TSection>& sections)
{
    Lines lines;
    for (const TSection& section : sections) {
        // Skipping the empty header gives back exactly the lines that were split; an added blank
        // line would count as a change and rewrite the file.
        if (!section.Header.empty())
            lines.push_back(section.Header);
        lines.insert(lines.end(), section.Body.begin(), section.Body.end());
    }
    return lines;
}

bool blank(const std::string& line)
{
    return fnTrimLeft(line).empty();
}

// A game's section ("[0012]"), when the scope takes in that game.
bool gameSectionInScope(const std::string& header, const TClearScope& scope)
{
    if (header.empty() || header.starts_with("[Version]"))
        return false;
    // The closing bracket is part of the comparison and the id is padded to four digits: 12 looks
    // for "[0012]".
    return scope.GameId < 0 || header.starts_with("[" + fnZeroPad(scope.GameId, 4) + "]");
}

bool namesPlayer(const std::string& trimmedName, const TClearScope& scope)
{
    return scope.Player.empty() || trimmedName == scope.Player;
}

// The data folder's file, rewritten with what `edit` makes of its lines; nothing when it is missing or
// unchanged.
void editFile(const std::string& fileName, qint64 cap, const std::function<void(Lines&)>& edit)
{
    const std::string path = gDataFolder + fileName;
    if (!fnFileExists(path))
        return;
    StringList list;
    if (!list.loadFromFile(fnResolvePath(path), cap))
        throw TFileOpenError(path);
    const Lines before = list.lines();
    edit(list.lines());
    QString why;
    if (list.lines() != before && !list.saveToFile(fnResolvePath(path), &why))
        throw TFileWriteError(path, why.toStdString());
}

// The file reduced to the two header lines it is created with.
void resetToHeader(const TStatFileHeader& header)
{
    editFile(std::string(header.FileName), kStatisticsFileCap, [&header](Lines& lines) {
        lines = {"[Version]", std::string(header.VersionLine)};
    });
}

// The value of a key line ("key=value"); the key is what comes before the "=", right-trimmed.
void splitKeyLine(const std::string& line, std::string& key, std::string& value)
{
    const std::size_t equal = line.find('=');
    // Without a "=" the whole line becomes the key. Only the first "=" splits, so the value may
    // hold more of them.
    key = fnTrimRight(line.substr(0, equal));
    value = equal == std::string::npos ? std::string() : line.substr(equal + 1);
}

// The rows of one game's tables with the player's rows taken out: each scoring type's rows close up in
// the lines of its keys, and the freed keys at the end get empty rows.
void clearPlayerRows(Lines& body, const TClearScope& scope)
{
    // The first pass notes for each type (the key up to its first dash) which lines it owns and
    // which rows stay; the second writes the kept rows into those lines in order. If keys A-1 to
    // A-3 hold rows of Ann, Bob and Ann, clearing Ann gives A-1 the row of Bob and leaves A-2 and
    // A-3 empty.
    std::map<std::string, std::vector<std::size_t>> linesOfType;
    std::map<std::string, Lines> keptOfType;
    for (std::size_t i = 0; i < body.size(); ++i) {
        std::string key;
        std::string row;
        splitKeyLine(body[i], key, row);
        const std::size_t dash = key.find('-');
        if (blank(body[i]) || dash == std::string::npos)
            continue;
        const std::string type = key.substr(0, dash);
        linesOfType[type].push_back(i);
        // The name stands in characters 33 to 62 of the row; a shorter row that isn't blank names
        // nobody and is kept when a player is given.
        const std::string player = fnTrimRight(fnTrimLeft(row.size() > 32 ? row.substr(32, 30) : ""));
        if (blank(row) || namesPlayer(player, scope))
            continue;
        keptOfType[type].push_back(row);
    }
    for (const auto& [type, indexes] : linesOfType) {
        const Lines& kept = keptOfType[type];
        for (std::size_t k = 0; k < indexes.size(); ++k) {
            std::string key;
            std::string row;
            splitKeyLine(body[indexes[k]], key, row);
            body[indexes[k]] = key + "=" + (k < kept.size() ? kept[k] : std::string());
        }
    }
}

} // namespace

void fnClearStatisticsValues(const TClearScope& scope)
{
    const std::string key = fnStatRecordKey(scope.Player);
    editFile(kStatFileName, kStatisticsFileCap, [&](Lines& lines) {
        std::vector<TSection> sections = splitSections(lines);
        std::erase_if(sections, [&](TSection& section) {
            if (!gameSectionInScope(section.Header, scope))
                return false;
            std::erase_if(section.Body, [&](const std::string& line) {
                std::string name;
                std::string value;
                splitKeyLine(line, name, value);
                // The record may stand under the file-safe key or under the name as given, so both
                // go.
                return !blank(line) && (scope.Player.empty() || name == key || name == scope.Player);
            });
            // all_of is true for an empty body, so a section with nothing but blank lines goes
            // along with its header.
            return std::all_of(section.Body.begin(), section.Body.end(), blank);
        });
        lines = joinSections(sections);
    });
}

void fnClearHiScoreValues(const TClearScope& scope)
{
    editFile(kGameScoresFileName, kStatisticsFileCap, [&](Lines& lines) {
        std::vector<TSection> sections = splitSections(lines);
        std::erase_if(sections, [&](TSection& section) {
            if (!gameSectionInScope(section.Header, scope))
                return false;
            if (scope.Player.empty())
                return true;
            clearPlayerRows(section.Body, scope);
            return false;
        });
        lines = joinSections(sections);
    });
}

void fnClearLogValues(const TClearScope& scope)
{
    const std::string game = fnTrimRight(scope.GameName);
    editFile(kGameLogFileName, kGameLogFileCap, [&](Lines& lines) {
        std::erase_if(lines, [&](const std::string& line) {
            // The columns are counted from 1: the game name fills 31 to 80, the player 82 to 111.
            const std::string lineGame = fnTrimRight(Copy(line, 31, 50));
            const std::string player = fnTrimRight(fnTrimLeft(Copy(line, 82, 30)));
            // Games are matched by name here, so GameName must be filled in whenever GameId is 0
            // or more. Letter case doesn't matter for the game but does for the player.
            const bool gameMatches = scope.GameId < 0
                || QString::fromLatin1(lineGame).compare(QString::fromLatin1(game), Qt::CaseInsensitive) == 0;
            return !blank(line) && gameMatches && namesPlayer(player, scope);
        });
    });
}

void fnClearSeriesValues()
{
    for (const TStatFileHeader& header : kStatFileHeaders)
        if (header.FileName == kSeriesScoresFileName)
            resetToHeader(header);
}

void fnClearAllValues()
{
    for (const TStatFileHeader& header : kStatFileHeaders)
        resetToHeader(header);
    editFile(kGameLogFileName, kGameLogFileCap, [](Lines& lines) { lines.clear(); });
    const QDir folder(fnResolvePath(gDataFolder));
    for (const QString& name : folder.entryList({QStringLiteral("stat_prg_*.dat")}, QDir::Files)) {
        // These files are overwritten with no bytes rather than deleted, so they still exist
        // afterwards.
        QString why;
        if (!fnWriteFileSafely(folder.filePath(name), QByteArray(), &why))
            throw TFileWriteError(gDataFolder + name.toStdString(), why.toStdString());
    }
}
