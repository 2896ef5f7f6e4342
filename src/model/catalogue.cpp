/*
 * Reads the game catalogue and answers questions about it: which games exist, their ids, names and
 * types, and the rules of one game. fnBuildCatalogueRows must run first, since the lookups search
 * the rows it stores in gMainGame, and CatalogueIndex turns an id into the matrix column that the
 * parameter readers need. fnLoadGameParameters takes the id from the settings, copies that game's
 * column into gGameRules, applies a customized game's overrides and saves the start ranks for
 * later deals. Customized games, with ids from 8000, are looked up in their own file.
 */
#include "model/catalogue.h"

#include "foundation/catalogue_check.h"
#include "foundation/files.h"
#include "foundation/scramblers.h"
#include "foundation/settings_store.h"
#include "foundation/text_routines.h"
#include "model/catalogue_file.h"
#include "model/game_ids.h"
#include "model/game_rules.h"
#include "model/main_game.h"
#include "platform/one_based.h"

#include <algorithm>
#include <climits>
#include <cstddef>

std::array<std::int16_t, kSavedTableauRanksCount> gSavedTableauStartRanks {};
std::array<std::int16_t, kSavedFoundationRanksCount> gSavedFoundationStartRanks {};

namespace {

std::string catalogueFilePath()
{
    return fnProgramFolder() + kCatalogueFileName;
}

// The name of a catalogue row: up to 50 characters from column 11, right-trimmed.
std::string rowName(const std::string& row)
{
    return fnTrimRight(Copy(row, 11, 50));
}

void showCatalogueReadError()
{
    fnShowInfoMessage(kCatalogueReadError);
}

bool lessIgnoringCase(const std::string& a, const std::string& b)
{
    return fnLowerCaseLatin1(a) < fnLowerCaseLatin1(b);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Text helpers

bool fnTryStrToInt(std::string_view text, int& value)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size())
        return false;
    // The 64-bit sum leaves room for one more digit past the int range. The loop lets 2147483648
    // through because "-2147483648" is valid; without the minus sign the range check below rejects
    // it. Stopping beyond that also keeps a long digit string from overflowing the sum.
    long long number = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + (c - '0');
        if (number > static_cast<long long>(INT_MAX) + 1)
            return false;
    }
    if (negative)
        number = -number;
    if (number < INT_MIN || number > INT_MAX)
        return false;
    value = static_cast<int>(number);
    return true;
}

std::string fnLowerCaseLatin1(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        const auto byte = static_cast<unsigned char>(c);
        // ASCII capitals and the Latin-1 capitals (0xC0..0xDE without the multiplication sign).
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7))
            c = static_cast<char>(byte + 0x20);
    }
    return lower;
}

bool fnReadCatalogueCell(std::string_view line, int column, int& value)
{
    if (column < 0)
        return false;
    // Cells are 11 columns apart, so column 0 starts at 17 and column 3 at 50. The blanks of a
    // cell are scrambled with it, so trimming has to wait until it is unscrambled.
    const std::string cell = Copy(line, 17 + 11 * column, 10);
    return !cell.empty() && fnTryStrToInt(fnTrimRight(fnScrambleShift(cell)), value);
}

// ---------------------------------------------------------------------------------------------
// Catalogue rows and lookups

bool fnBuildCatalogueRows()
{
    if (!gMainGame)
        return false;
    const std::string path = catalogueFilePath();
    if (!fnRequireFile(path))
        return false;
    StringList& rows = *gMainGame->CatalogueRows;
    // Emptied before the check, so a catalogue that fails it leaves no rows of an earlier reading
    // behind.
    rows.clear();
    // A catalogue cut short, emptied or changed would offer a wrong or empty list of games; like a
    // missing one, it ends the program after its message.
    const StringList* file = fnCatalogueFile();
    if (!file || !fnCatalogueCheckFits(*file)) {
        showCatalogueReadError();
        fnEndProgram(kExitMissingFile);
        return false;
    }
    // Every row is kept, in file order, so that a row's index is its game's column of the matrix.
    for (const std::string& line : *fnCatalogueSection("[Sect1]"))
        rows.append(fnScrambleShift(line));
    return true;
}

int TMainGame::CatalogueIndex(int id) const
{
    const StringList& rows = *CatalogueRows;
    // Negative ids are turned away here because an unreadable row id reads as -1 and would match
    // an id of -1.
    if (id < 0 || id >= kFirstCustomGameId || rows.empty())
        return -1;
    // The catalogue is usually stored in id order, so the row at the id's own index is tried first.
    if (id < rows.count() && fnCatalogueRowId(rows.at(id)) == id)
        return id;
    for (int i = 0; i < rows.count(); ++i) {
        if (fnCatalogueRowId(rows.at(i)) == id)
            return i;
    }
    return -1;
}

std::string TMainGame::GameNameById(int id) const
{
    if (id >= kFirstCustomGameId)
        return CustomGameNameById(id);
    const int index = CatalogueIndex(id);
    return index < 0 ? std::string() : rowName(CatalogueRows->at(index));
}

int TMainGame::GameIdByName(std::string_view name) const
{
    const std::string wanted = fnLowerCaseLatin1(fnTrimRight(name));
    for (const std::string& row : *CatalogueRows) {
        // A row without a readable id is passed over, so a later row or a customized game of that
        // name can still be found. Catalogue names win over customized ones.
        if (fnLowerCaseLatin1(rowName(row)) == wanted && fnCatalogueRowId(row) >= 0)
            return fnCatalogueRowId(row);
    }
    return CustomGameIdByName(name);
}

int TMainGame::GameTypeById(int id) const
{
    if (id >= kFirstCustomGameId)
        return kCustomGameType;
    const int index = CatalogueIndex(id);
    int type = -1;
    if (index < 0 || !fnTryStrToInt(fnTrimRight(Copy(CatalogueRows->at(index), 1, 3)), type))
        return -1;
    return type;
}

void TMainGame::ListGameNames(StringList& list) const
{
    list.clear();
    for (const std::string& row : *CatalogueRows) {
        const std::string name = rowName(row);
        if (!name.empty())
            list.append(name);
    }
    StringList names;
    StringList ids;
    StringList overrides;
    StringList baseIds;
    if (ReadCustomGames(names, ids, overrides, baseIds)) {
        for (const std::string& name : names)
            list.append(fnTrimRight(name));
    }
    // The stable sort keeps games whose names are equal apart from case in the order they were
    // added: catalogue games first, then customized ones.
    std::stable_sort(list.lines().begin(), list.lines().end(), lessIgnoringCase);
}

void TMainGame::FillGameListBox(StringList& items, int& selectedIndex, int id) const
{
    ListGameNames(items);
    selectedIndex = -1;
    if (id >= 0) {
        // The list holds names only, so the game is selected by looking its name up; an unknown id
        // leaves -1.
        const std::string name = GameNameById(id);
        if (!name.empty())
            selectedIndex = fnIndexOfTrimmed(items, name);
    }
}

void TMainGame::FillGameComboBox(StringList& items, int& selectedIndex, int id) const
{
    FillGameListBox(items, selectedIndex, id);
}

// ---------------------------------------------------------------------------------------------
// The rules record

bool fnLoadGameParameters()
{
    int id = -1;
    if (!fnTryStrToInt(fnGetSetting(TSettingsStore::GameId), id))
        return false;
    std::string overrides;
    const bool customized = id >= kFirstCustomGameId;
    if (customized) {
        int baseId = -1;
        // GetCustomGame returns true even for an id it does not find; baseId is then -1, which
        // CatalogueIndex refuses below.
        gMainGame->GetCustomGame(id, baseId, overrides);
        id = baseId;
    }
    // A game without a catalogue row (also a customized game whose base game is gone) has no column to
    // load: it cannot be played, and nothing outside the matrix is read for it.
    const int column = gMainGame->CatalogueIndex(id);
    if (column < 0)
        return false;

    const StringList* section = fnCatalogueSection("[Sect2]");
    if (!section) {
        showCatalogueReadError();
        return false;
    }
    for (const std::string& line : *section) {
        int row = 0;
        int value = 0;
        // A damaged catalogue abandons the loading with the installation message instead of playing
        // a game with half its rules.
        if (!fnTryStrToInt(fnTrimRight(Copy(line, 1, 4)), row) || !fnReadCatalogueCell(line, column, value)) {
            showCatalogueReadError();
            return false;
        }
        gGameRules.Set(row, value);
    }
    // The overrides go in before the save: they can change the tableau start ranks, and a later
    // restore would otherwise bring back the catalogue's.
    if (customized)
        fnApplyCustomGameOverrides(overrides);
    fnSaveDealArrays(false);
    return true;
}

void fnSaveDealArrays(bool restore)
{
    // Both blocks are copied whole, whatever the game's number of piles, so a restore leaves no
    // entry as a deal changed it. The saved ranks are held in 16 bits.
    for (int i = 0; i < kSavedTableauRanksCount; ++i) {
        auto& saved = gSavedTableauStartRanks[static_cast<std::size_t>(i)];
        if (restore)
            gGameRules.Set(Rule::TableauStartRank + i, saved);
        else
            saved = static_cast<std::int16_t>(gGameRules[Rule::TableauStartRank + i]);
    }
    for (int i = 0; i < kSavedFoundationRanksCount; ++i) {
        auto& saved = gSavedFoundationStartRanks[static_cast<std::size_t>(i)];
        if (restore)
            gGameRules.Set(Rule::FoundationStartRank + i, saved);
        else
            saved = static_cast<std::int16_t>(gGameRules[Rule::FoundationStartRank + i]);
    }
}

void fnReadGameParameters(int gameId, const std::array<int, 9>& rows, std::array<int, 9>& values)
{
    // Filled first, so an early return leaves -99 in whatever was not read; a failed cell read
    // does not touch its output either.
    values.fill(kParameterNotRead);
    const StringList* section = fnCatalogueSection("[Sect2]");
    if (!section) {
        showCatalogueReadError();
        return;
    }
    // A game without a catalogue row has no column: nothing is read for it.
    const int column = gMainGame->CatalogueIndex(gameId);
    if (column < 0)
        return;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        if (rows[k] < 0)
            continue;
        // Parameter n is taken from line n - 1 of the section, while fnLoadGameParameters goes by
        // the number written in the line. The two agree only while the lines stand in order from 1
        // without gaps.
        if (!fnReadCatalogueCell(section->at(rows[k] - 1), column, values[k])) {
            showCatalogueReadError();
            return;
        }
    }
}

void fnReadParameterPairAllGames(int rowA, int rowB, StringList& list)
{
    const StringList* section = fnCatalogueSection("[Sect2]");
    list.clear();
    if (!section) {
        showCatalogueReadError();
        return;
    }
    for (const std::string& row : *gMainGame->CatalogueRows) {
        // The column is looked up by id, so a row whose id cannot be read gives -1 and ends the
        // list with the error.
        const int column = gMainGame->CatalogueIndex(fnCatalogueRowId(row));
        int a = 0;
        int b = 0;
        if (column < 0 || !fnReadCatalogueCell(section->at(rowA - 1), column, a)
            || !fnReadCatalogueCell(section->at(rowB - 1), column, b)) {
            showCatalogueReadError();
            return;
        }
        list.append(fnZeroPad(a, 10) + fnZeroPad(b, 10));
    }
}

int fnDealtTableauCardTotal()
{
    // At most the 40 tableau piles the record has counts for, whatever the catalogue says.
    const int piles = std::min(gGameRules[Rule::TableauCount], 40);
    // Seven piles dealt 1 to 7 cards give a total of 28; a pile count of 0 or less gives 0.
    int total = 0;
    for (int i = 0; i < piles; ++i)
        total += gGameRules[Rule::TableauDealCount + i];
    return total;
}

bool fnIsSpecialGameVariant(int value)
{
    return gGameRules[Rule::GameId] == GameId::CapacityPiles && gGameRules[Rule::Variant] == value;
}

int fnCatalogueRowId(const std::string& row)
{
    int id = -1;
    // The -1 marks a row without a readable id, which CatalogueIndex and GameIdByName rely on.
    return fnTryStrToInt(fnTrimRight(Copy(row, 5, 3)), id) ? id : -1;
}
