#include "model/catalogue.h"

#include "foundation/damaged_files.h"
#include "foundation/file_size_caps.h"
#include "foundation/files.h"
#include "foundation/program_state.h"
#include "foundation/text_routines.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "platform/file_lookup.h"
#include "platform/file_size_cap.h"
#include "platform/one_based.h"

#include <algorithm>
#include <vector>

// The customized-games file of the data folder holds a header line, then one record of 30 lines per
// customized game. Record line 1: columns 1-4 the game's id, 5-54 its name (blank-filled), 55-58 the
// id of the built-in game it is based on. Record line 2: the override line. The other lines of a
// record belong to the customizing dialog.

namespace {

constexpr int kRecordLines = 30;

struct TCustomGameRecord {
    std::string IdText;
    std::string Name; // blank-filled, as stored
    std::string BaseText;
    std::string Overrides;

    int Id() const { return number(IdText); }
    int BaseId() const { return number(BaseText); }

    static int number(const std::string& text)
    {
        int value = -1;
        if (!fnTryStrToInt(fnTrimRight(text), value))
            return -1;
        return value;
    }
};

// Every record of the file, in file order; false when the file cannot be read. A record cut short by
// the end of the file is read as far as it goes.
bool readRecords(std::vector<TCustomGameRecord>& records)
{
    records.clear();
    StringList file;
    if (!file.loadFromFile(fnResolvePath(gDataFolder + kCustomGamesFileName), kCatalogueFileCap))
        return false;
    for (int first = 1; first < file.count(); first += kRecordLines) {
        const std::string& head = file.at(first);
        records.push_back({Copy(head, 1, 4), Copy(head, 5, 50), Copy(head, 55, 4), file.at(first + 1)});
    }
    return true;
}

bool isTextLine(const std::string& line)
{
    return std::all_of(
        line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x20 || c == '\t'; });
}

// A record the file holds whole: all its lines, all text, and a head line with a customized game's id and
// a base game's id.
bool isSoundRecord(const StringList& file, int first)
{
    if (first + kRecordLines > file.count())
        return false;
    for (int k = first; k < first + kRecordLines; ++k) {
        if (!isTextLine(file.at(k)))
            return false;
    }
    const TCustomGameRecord record {Copy(file.at(first), 1, 4), "", Copy(file.at(first), 55, 4), ""};
    return record.Id() >= kFirstCustomGameId && record.BaseId() >= 0;
}

// The number of lines up to the last one that is not empty: empty lines behind the last record, as an
// editor may leave them, are no record.
int linesBeforeBlankTail(const StringList& file)
{
    int count = file.count();
    while (count > 0 && file.at(count - 1).empty())
        --count;
    return count;
}

// An override field read as a number; false when it is not one.
bool overrideField(std::string_view overrides, int position, int length, int& value)
{
    return fnTryStrToInt(fnTrimRight(Copy(overrides, position, length)), value);
}

// The building directions of the customizing dialog are stored the other way round.
int convertDirection(int value)
{
    if (value == 0)
        return 1;
    if (value == 1)
        return 0;
    return value;
}

// The dialog's numbering of the build rules differs from the record's for three rules.
int convertRuleCode(int value)
{
    switch (value) {
    case 1:
        return 3;
    case 3:
        return 1;
    case 4:
        return 21;
    default:
        return value;
    }
}

// Sets parameters first .. first + count - 1 to the converted field, unless the field is not a number
// or -1 (the dialog's "as the game has it").
void overrideRange(
    std::string_view overrides, int position, int length, int first, int count, int (*convert)(int))
{
    int value = 0;
    if (!overrideField(overrides, position, length, value) || value == -1)
        return;
    for (int i = 0; i < count; ++i)
        gGameRules.Set(first + i, convert(value));
}

} // namespace

void fnApplyCustomGameOverrides(std::string_view overrides)
{
    int value = 0;
    if (overrideField(overrides, 1, 3, value))
        gGameRules.Set(Rule::CardsPerStockClick, value);
    if (overrideField(overrides, 4, 3, value))
        gGameRules.Set(Rule::StockPasses, value);

    // The pile counts come from the catalogue, which is outside input: they are held to the piles the
    // record has entries for, so an override never spills into the next block of parameters.
    const int tableaus = std::clamp(gGameRules[Rule::TableauCount], 0, 40);
    const int foundations = std::clamp(gGameRules[Rule::FoundationCount], 0, 16);

    int startRank = 0;
    switch (CharAt(overrides, 7)) {
    case '1':
        startRank = 91;
        break;
    case '2':
        startRank = -1;
        break;
    case '3':
        startRank = 0;
        break;
    default:
        startRank = -2;
        break;
    }
    if (startRank != -2) {
        for (int i = 0; i < tableaus; ++i)
            gGameRules.Set(Rule::TableauStartRank + i, startRank);
    }
    overrideRange(overrides, 8, 2, 179, tableaus, convertDirection);
    overrideRange(overrides, 10, 3, 219, tableaus, convertRuleCode);
    overrideRange(overrides, 13, 2, 75, foundations, convertDirection);
    overrideRange(overrides, 15, 3, 91, foundations, convertRuleCode);
}

int TMainGame::CustomGameIdByName(std::string_view name) const
{
    std::vector<TCustomGameRecord> records;
    readRecords(records);
    const std::string wanted = fnLowerCaseLatin1(fnTrimRight(name));
    int found = -1;
    for (const TCustomGameRecord& record : records) {
        if (record.Id() >= 0 && fnLowerCaseLatin1(fnTrimRight(record.Name)) == wanted)
            found = record.Id();
    }
    return found;
}

std::string TMainGame::CustomGameNameById(int id) const
{
    std::vector<TCustomGameRecord> records;
    readRecords(records);
    for (const TCustomGameRecord& record : records) {
        if (record.Id() == id)
            return fnTrimRight(record.Name);
    }
    return "";
}

bool TMainGame::GetCustomGame(int id, int& baseId, std::string& overrides) const
{
    baseId = -1;
    std::vector<TCustomGameRecord> records;
    readRecords(records);
    for (const TCustomGameRecord& record : records) {
        if (record.Id() == id) {
            baseId = record.BaseId();
            overrides = record.Overrides;
            break;
        }
    }
    return true;
}

bool TMainGame::ReadCustomGames(
    StringList& names, StringList& ids, StringList& overrides, StringList& baseIds) const
{
    names.clear();
    ids.clear();
    overrides.clear();
    baseIds.clear();
    std::vector<TCustomGameRecord> records;
    if (!readRecords(records))
        return false;
    // A customized game whose base game is not in the catalogue cannot be loaded, so it is not offered.
    std::erase_if(records, [this](const TCustomGameRecord& r) { return CatalogueIndex(r.BaseId()) < 0; });
    // Sorted by name, then by id, base and override, as one text compared without regard to case.
    const auto sortKey = [](const TCustomGameRecord& r) {
        return fnLowerCaseLatin1(fnPadRight(r.Name, 50) + fnPadRight(r.IdText, 4) + fnPadRight(r.BaseText, 4)
            + Copy(r.Overrides, 1, 7));
    };
    std::stable_sort(
        records.begin(), records.end(), [&sortKey](const TCustomGameRecord& a, const TCustomGameRecord& b) {
            return sortKey(a) < sortKey(b);
        });
    for (const TCustomGameRecord& record : records) {
        names.append(fnPadRight(record.Name, 50));
        ids.append(fnPadRight(record.IdText, 4));
        baseIds.append(fnPadRight(record.BaseText, 4));
        overrides.append(Copy(record.Overrides, 1, 7));
    }
    return true;
}

void fnCheckCustomGamesFile()
{
    const std::string path = gDataFolder + kCustomGamesFileName;
    const QString resolved = fnResolvePath(path);
    StringList file;
    std::string problem;
    if (fnFileOverCap(resolved, kCatalogueFileCap))
        problem = fnOverCapProblem(kCatalogueFileCap).toStdString();
    else if (!file.loadFromFile(resolved, kCatalogueFileCap))
        return; // missing, or not to be read now: nothing is offered, as without the file
    const bool textHeader = file.count() == 0 || isTextLine(file.at(0));
    if (!textHeader)
        problem = "the file is not a text file";
    StringList sound {textHeader && file.count() > 0 ? file.at(0) : std::string()};
    const int used = linesBeforeBlankTail(file);
    for (int first = 1; first < used; first += kRecordLines) {
        if (!isSoundRecord(file, first)) {
            problem = "a customized game's record is cut short or unreadable";
            continue;
        }
        for (int k = first; k < first + kRecordLines; ++k)
            sound.append(file.at(k));
    }
    if (problem.empty())
        return;
    const bool carried = sound.count() > 1;
    if (!fnKeepDamagedFileAside(path, problem,
            carried ? "the customized games that could still be read were carried over into a new one"
                    : "no customized game could be read from it")) {
        fnShowInfoMessage("The file " + path + " is damaged (" + problem + ") and cannot be replaced.");
        return;
    }
    if (carried && !sound.saveToFile(resolved))
        fnShowInfoMessage("The customized games could not be written to the file " + path + ".");
}
